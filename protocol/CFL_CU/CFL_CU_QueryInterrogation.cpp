#include "protocol/CFL_CU/CFL_CU_QueryInterrogation.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line of the URL-form pairs, and the readers' pair buffer.
const int kLine = 512;

// ---- the pairs, in wire order ----

struct CasePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_dbOperator", m.m_dbOperator);
        f("m_CaseID", m.m_CaseID);
        f("m_CaseName", m.m_CaseName);
        f("m_CaseReason", m.m_CaseReason);
        f("m_CaseDepartment", m.m_CaseDepartment);
        f("m_CaseUnderTaker", m.m_CaseUnderTaker);
        f("m_PersonName", m.m_PersonName);
        f("m_InterrogateType", m.m_InterrogateType);
        f("m_InterrogateAddr", m.m_InterrogateAddr);
        f("m_InterrogateName", m.m_InterrogateName);
        f("m_InterrogateDept", m.m_InterrogateDept);
        f("m_InterrogatePerson", m.m_InterrogatePerson);
        f("m_InterrogateStartTime", m.m_InterrogateStartTime);
        f("m_InterrogateEndTime", m.m_InterrogateEndTime);
        f("m_CaseSeq", m.m_CaseSeq);
        f("m_CaseReferPerson", m.m_CaseReferPerson);
        f("m_CaseRemark", m.m_CaseRemark);
        f("m_CaseRecordName", m.m_CaseRecordName);
        f("m_CDID", m.m_CDID);
        f("m_RecordPerson", m.m_RecordPerson);
        f("m_DevID", m.m_DevID);
        f("m_caseChargeCode", m.m_caseChargeCode);
        f("m_trialType", m.m_trialType);
        f("m_guid", m.m_guid);
        f("m_channelNum", m.m_channelNum);
    }
};

struct PersonPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("m_dbOperator", m.m_dbOperator);
        f("m_PersonName", m.m_PersonName);
        f("m_InterrogateType", m.m_InterrogateType);
        f("m_InterrogateAddr", m.m_InterrogateAddr);
        f("m_InterrogateName", m.m_InterrogateName);
        f("m_InterrogateDept", m.m_InterrogateDept);
        f("m_InterrogatePerson", m.m_InterrogatePerson);
        f("m_InterrogateStartTime", m.m_InterrogateStartTime);
        f("m_InterrogateEndTime", m.m_InterrogateEndTime);
        f("m_CaseID", m.m_CaseID);
        f("m_CaseName", m.m_CaseName);
        f("m_CaseReason", m.m_CaseReason);
        f("m_CaseDepartment", m.m_CaseDepartment);
        f("m_CaseUnderTaker", m.m_CaseUnderTaker);
        f("m_CaseSeq", m.m_CaseSeq);
        f("m_CaseReferPerson", m.m_CaseReferPerson);
        f("m_CaseRemark", m.m_CaseRemark);
        f("m_CaseRecordName", m.m_CaseRecordName);
        f("m_CDID", m.m_CDID);
        f("m_RecordPerson", m.m_RecordPerson);
    }
};

struct TrialPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("trial_start_time", m.trial_start_time);
        f("trial_end_time", m.trial_end_time);
        f("case_number", m.case_number);
        f("trail_seq", m.trail_seq);
        f("unique", m.unique);
        f("case_dep", m.case_dep);
        f("main_judge", m.main_judge);
        f("case_type", m.case_type);
        f("resister_time", m.resister_time);
        f("master", m.master);
        f("case_suspect", m.case_suspect);
    }
};

}  // namespace

// ---- queryInterrogationCase ----

CFLCUQueryInterrogationCaseInfoRequest::CFLCUQueryInterrogationCaseInfoRequest() {
    cfl::initRequest<CasePairs>(*this, CFL_QUERY_INTERROGATION_CASE, HTTP_METHOD_GET);
}
CFLCUQueryInterrogationCaseInfoRequest::~CFLCUQueryInterrogationCaseInfoRequest() {}

int CFLCUQueryInterrogationCaseInfoRequest::serialize() {
    return cfl::writeForm<CasePairs>(*this, kLine, cfl::UrlKind::Question);
}

int CFLCUQueryInterrogationCaseInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<CasePairs>(*this, kLine, data, len);
}

// ---- CU_QueryInterrogationPersonInfo ----

CFLCUQueryInterrogationPersonInfoRequest::CFLCUQueryInterrogationPersonInfoRequest() {
    cfl::initRequest<PersonPairs>(*this, CFL_CU_QUERY_INTERROGATION_PERSON_INFO, HTTP_METHOD_GET);
}
CFLCUQueryInterrogationPersonInfoRequest::~CFLCUQueryInterrogationPersonInfoRequest() {}

int CFLCUQueryInterrogationPersonInfoRequest::serialize() {
    return cfl::writeForm<PersonPairs>(*this, kLine, cfl::UrlKind::Question, cfl::LastPair::WithAmp);
}

int CFLCUQueryInterrogationPersonInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<PersonPairs>(*this, kLine, data, len);
}

// ---- QueryInterrogationEx ----

CFLCUQueryInterrogationPersonInfoRequestEx::CFLCUQueryInterrogationPersonInfoRequestEx() {
    cfl::initRequest<TrialPairs>(*this, CFL_QUERY_INTERROGATION_EX, HTTP_METHOD_GET);
}
CFLCUQueryInterrogationPersonInfoRequestEx::~CFLCUQueryInterrogationPersonInfoRequestEx() {}

int CFLCUQueryInterrogationPersonInfoRequestEx::serialize() {
    return cfl::writeForm<TrialPairs>(*this, kLine, cfl::UrlKind::Question);
}

int CFLCUQueryInterrogationPersonInfoRequestEx::deserialize(char* data, int len) {
    return cfl::readForm<TrialPairs>(*this, kLine, data, len);
}

// ---- the answers ----

CFLCUQueryInterrogationCaseInfoResponse::CFLCUQueryInterrogationCaseInfoResponse() {
    _operation = CFL_QUERY_INTERROGATION_CASE;
}
CFLCUQueryInterrogationCaseInfoResponse::~CFLCUQueryInterrogationCaseInfoResponse() {}

CFLCUQueryInterrogationPersonInfoResponse::CFLCUQueryInterrogationPersonInfoResponse() {
    _operation = CFL_CU_QUERY_INTERROGATION_PERSON_INFO;
}
CFLCUQueryInterrogationPersonInfoResponse::~CFLCUQueryInterrogationPersonInfoResponse() {}

CFLCUQueryInterrogationPersonInfoResponseEx::CFLCUQueryInterrogationPersonInfoResponseEx() {
    _operation = CFL_QUERY_INTERROGATION_EX;
}
CFLCUQueryInterrogationPersonInfoResponseEx::~CFLCUQueryInterrogationPersonInfoResponseEx() {}

CFL_REQUEST_FACTORY(CFLCUQueryInterrogationCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryInterrogationCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUQueryInterrogationPersonInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryInterrogationPersonInfoResponse)
CFL_REQUEST_FACTORY(CFLCUQueryInterrogationPersonInfoRequestEx)
CFL_RESPONSE_FACTORY(CFLCUQueryInterrogationPersonInfoResponseEx)
