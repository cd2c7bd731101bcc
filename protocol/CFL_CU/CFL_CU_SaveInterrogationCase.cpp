#include "protocol/CFL_CU/CFL_CU_SaveInterrogationCase.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line of the URL-form pairs, and the readers' pair buffer.
const int kLine = 128;

// ---- the pairs, in wire order ----

struct CasePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_Id", m.m_Id);
        f("m_dbOperator", m.m_dbOperator);
        f("m_CaseID", m.m_CaseID);
        f("m_CaseName", m.m_CaseName);
        f("m_CaseReason", m.m_CaseReason);
        f("m_CaseDep", m.m_CaseDep);
        f("m_CaseUnderTaker", m.m_CaseUnderTaker);
        f("m_CaseRemark", m.m_CaseRemark);
        f("m_CaseSeq", m.m_CaseSeq);
        f("m_CaseReferPerson", m.m_CaseReferPerson);
        f("m_CaseRecordName", m.m_CaseRecordName);
    }
};

struct PersonPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_Id", m.m_Id);
        f("m_Age", m.m_Age);
        f("m_Sex", m.m_Sex);
        f("m_dbOperator", m.m_dbOperator);
        f("m_CaseID", m.m_CaseID);
        f("m_Name", m.m_Name);
        f("m_Type", m.m_Type);
        f("m_TrialSeq", m.m_TrialSeq);
        f("m_TrialObjIDCard", m.m_TrialObjIDCard);
        f("m_TrialObjNation", m.m_TrialObjNation);
        f("m_TrialObjBirthDay", m.m_TrialObjBirthDay);
        f("m_TrialObjAddr", m.m_TrialObjAddr);
        f("m_TrialObjWorkUnits", m.m_TrialObjWorkUnits);
        f("m_TrialObjTelephone", m.m_TrialObjTelephone);
    }
};

struct DevCasePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("trialStartTime", m.m_trialStartTime);
        f("trialEndTime", m.m_trialEndTime);
        f("devId", m.m_devId);
        f("channelNum", m.m_channelNum);
        f("caseId", m.m_caseId);
        f("trialSeq", m.m_trialSeq);
        f("caseName", m.m_caseName);
        f("caseDepartment", m.m_caseDepartment);
        f("caseUnderTaker", m.m_caseUnderTaker);
        f("caseReferPerson", m.m_caseReferPerson);
        f("caseRecordName", m.m_caseRecordName);
        f("CDID", m.m_CDID);
        f("recordPerson", m.m_recordPerson);
        f("remark", m.m_remark);
        f("dbOper", m.m_dbOper);
    }
};

struct GeneralPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_caseCode", m.m_caseCode);
        f("m_end_stat", m.m_end_stat);
        f("m_caseDep", m.m_caseDep);
        f("m_caseDepCode", m.m_caseDepCode);
        f("m_caseUnderTaker", m.m_caseUnderTaker);
        f("m_caseReferPerson", m.m_caseReferPerson);
        f("m_caseReason", m.m_caseReason);
        f("m_caseReasonCode", m.m_caseReasonCode);
        f("m_caseRecordName", m.m_caseRecordName);
        f("m_caseRemark", m.m_caseRemark);
        f("m_trialObjName", m.m_trialObjName);
        f("m_trialObjSex", m.m_trialObjSex);
        f("m_trialObjID", m.m_trialObjID);
        f("m_trialObjNation", m.m_trialObjNation);
        f("m_trialObjBirthday", m.m_trialObjBirthday);
        f("m_age", m.m_age);
        f("m_trialObjTelephone", m.m_trialObjTelephone);
        f("m_trialObjWorkUnits", m.m_trialObjWorkUnits);
        f("m_trialObjHomeAddr", m.m_trialObjHomeAddr);
        f("m_fileName", m.m_fileName);
        f("m_filePath", m.m_filePath);
        f("_type", m._type);
    }
};

// URL-form bodies whose every pair ends with "&", the last one too.
template <class List, class Msg>
int writeForm(Msg& m) {
    cfl::UrlFormWriter w(m, kLine);
    return cfl::writeFields<List>(w, m, cfl::LastPair::WithAmp);
}

template <class List, class Msg>
int readForm(Msg& m, char* data, int len) {
    cfl::UrlFormReader r(m, kLine);
    return cfl::readFields<List>(r, m).read(data, len, cfl::Shape::Plain);
}

template <class List, class Msg>
int writeHelper(Msg& m) {
    cfl::UrlHelperWriter w(m);
    return cfl::writeFields<List>(w, m);
}

template <class List, class Msg>
int readHelper(Msg& m, char* data, int len) {
    cfl::UrlHelperReader r(m);
    return cfl::readFields<List>(r, m).read(data, len, cfl::Shape::Plain);
}

}  // namespace

// ---- interrogationCase ----

CFLCUSaveInterrogationCaseInfoRequest::CFLCUSaveInterrogationCaseInfoRequest() {
    cfl::initRequest<CasePairs>(*this, CFL_INTERROGATION_CASE);
}
CFLCUSaveInterrogationCaseInfoRequest::~CFLCUSaveInterrogationCaseInfoRequest() {}

int CFLCUSaveInterrogationCaseInfoRequest::serialize() { return writeForm<CasePairs>(*this); }

int CFLCUSaveInterrogationCaseInfoRequest::deserialize(char* data, int len) {
    return readForm<CasePairs>(*this, data, len);
}

// ---- interrogationPerson ----

CFLCUSaveInterrogationPersonInfoRequest::CFLCUSaveInterrogationPersonInfoRequest() {
    cfl::initRequest<PersonPairs>(*this, CFL_INTERROGATION_PERSON);
}
CFLCUSaveInterrogationPersonInfoRequest::~CFLCUSaveInterrogationPersonInfoRequest() {}

int CFLCUSaveInterrogationPersonInfoRequest::serialize() { return writeForm<PersonPairs>(*this); }

int CFLCUSaveInterrogationPersonInfoRequest::deserialize(char* data, int len) {
    return readForm<PersonPairs>(*this, data, len);
}

// ---- cuDevInterrogationCaseInfo ----

CFLCUDevInterrogationCaseInfoRequest::CFLCUDevInterrogationCaseInfoRequest() {
    cfl::initRequest<DevCasePairs>(*this, CFL_CU_DEV_INTERROGATION_CASE_INFO);
}
CFLCUDevInterrogationCaseInfoRequest::~CFLCUDevInterrogationCaseInfoRequest() {}

int CFLCUDevInterrogationCaseInfoRequest::serialize() { return writeHelper<DevCasePairs>(*this); }

int CFLCUDevInterrogationCaseInfoRequest::deserialize(char* data, int len) {
    return readHelper<DevCasePairs>(*this, data, len);
}

// ---- PCaseGeneral ----

CFLCUPCaseGeneralRequest::CFLCUPCaseGeneralRequest() { cfl::initRequest<GeneralPairs>(*this, CFL_P_CASE_GENERAL); }
CFLCUPCaseGeneralRequest::~CFLCUPCaseGeneralRequest() {}

int CFLCUPCaseGeneralRequest::serialize() { return writeHelper<GeneralPairs>(*this); }

int CFLCUPCaseGeneralRequest::deserialize(char* data, int len) { return readHelper<GeneralPairs>(*this, data, len); }

// ---- the answers ----

CFLCUSaveInterrogationCaseInfoResponse::CFLCUSaveInterrogationCaseInfoResponse()
    : CFLHeadResponse(CFL_INTERROGATION_CASE) {}
CFLCUSaveInterrogationCaseInfoResponse::~CFLCUSaveInterrogationCaseInfoResponse() {}

CFLCUSaveInterrogationPersonInfoResponse::CFLCUSaveInterrogationPersonInfoResponse()
    : CFLHeadResponse(CFL_INTERROGATION_PERSON) {}
CFLCUSaveInterrogationPersonInfoResponse::~CFLCUSaveInterrogationPersonInfoResponse() {}

CFLCUDevInterrogationCaseInfoResponse::CFLCUDevInterrogationCaseInfoResponse()
    : CFLHeadResponse(CFL_CU_DEV_INTERROGATION_CASE_INFO) {}
CFLCUDevInterrogationCaseInfoResponse::~CFLCUDevInterrogationCaseInfoResponse() {}

CFLCUPCaseGeneralResponse::CFLCUPCaseGeneralResponse() : CFLHeadResponse(CFL_P_CASE_GENERAL) {}
CFLCUPCaseGeneralResponse::~CFLCUPCaseGeneralResponse() {}

CFL_REQUEST_FACTORY(CFLCUSaveInterrogationCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveInterrogationCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSaveInterrogationPersonInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveInterrogationPersonInfoResponse)
CFL_REQUEST_FACTORY(CFLCUDevInterrogationCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUDevInterrogationCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUPCaseGeneralRequest)
CFL_RESPONSE_FACTORY(CFLCUPCaseGeneralResponse)
