/*
 * Carries four kinds of interrogation record between their fields and a request body, each
 * answered by a bare frame head. A pair list per request names keys and fields once, and the
 * constructor, serialize() and deserialize() of that request all walk the same list. Two requests
 * use the URL-form codec and two the UrlHelper codec, which differ in how they treat negative
 * numbers, long texts and keys that do not come. The operation id given to a request's constructor
 * is also the one its answer is built with.
 */
#include "protocol/CFL_CU/CFL_CU_SaveInterrogationCase.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// ---- the pairs, in wire order ----
//
// The URL-form bodies end every pair with "&", the last one too; their work
// line is also the readers' pair buffer.

struct CasePairs {
    // The two sizes belong together: a larger line() alone would let the writer send pairs that
    // the 128-byte pair buffer of the reader cannot take. A text field may be wider than the line:
    // m_CaseRemark holds up to 255 characters, and a value that long goes out shortened.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_Id", &M::m_Id);
        // Signed in memory but unsigned on the wire: -1 goes out as 4294967295, whose 32 bits read
        // back as -1.
        f("m_dbOperator", &M::m_dbOperator);
        f("m_CaseID", &M::m_CaseID);
        f("m_CaseName", &M::m_CaseName);
        f("m_CaseReason", &M::m_CaseReason);
        f("m_CaseDep", &M::m_CaseDep);
        f("m_CaseUnderTaker", &M::m_CaseUnderTaker);
        f("m_CaseRemark", &M::m_CaseRemark);
        f("m_CaseSeq", &M::m_CaseSeq);
        f("m_CaseReferPerson", &M::m_CaseReferPerson);
        f("m_CaseRecordName", &M::m_CaseRecordName);
    }
};

// Same sizes and ending as CasePairs. The order here is the wire order and differs from the
// declaration order of the class, where m_CaseID comes second.
struct PersonPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_Id", &M::m_Id);
        f("m_Age", &M::m_Age);
        // Sent as a number, not as a character: the letter 'M' would travel as 77. A value of -1
        // is widened to 32 bits, goes out as 4294967295, and its low 8 bits give -1 again.
        f("m_Sex", &M::m_Sex);
        f("m_dbOperator", &M::m_dbOperator);
        f("m_CaseID", &M::m_CaseID);
        f("m_Name", &M::m_Name);
        f("m_Type", &M::m_Type);
        f("m_TrialSeq", &M::m_TrialSeq);
        f("m_TrialObjIDCard", &M::m_TrialObjIDCard);
        f("m_TrialObjNation", &M::m_TrialObjNation);
        f("m_TrialObjBirthDay", &M::m_TrialObjBirthDay);
        f("m_TrialObjAddr", &M::m_TrialObjAddr);
        f("m_TrialObjWorkUnits", &M::m_TrialObjWorkUnits);
        f("m_TrialObjTelephone", &M::m_TrialObjTelephone);
    }
};

// Used with the UrlHelper codec, so it has no kKnobs and no 128-byte line. Its reader splits a
// pair at the last "=": "remark=a=b" gives the key "remark=a", which is not in this list, so
// m_remark comes out empty.
struct DevCasePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("trialStartTime", &M::m_trialStartTime);
        f("trialEndTime", &M::m_trialEndTime);
        f("devId", &M::m_devId);
        // A signed field keeps its sign in this codec: -1 travels as "-1", where the URL-form
        // lists would send 4294967295.
        f("channelNum", &M::m_channelNum);
        f("caseId", &M::m_caseId);
        f("trialSeq", &M::m_trialSeq);
        f("caseName", &M::m_caseName);
        f("caseDepartment", &M::m_caseDepartment);
        f("caseUnderTaker", &M::m_caseUnderTaker);
        f("caseReferPerson", &M::m_caseReferPerson);
        f("caseRecordName", &M::m_caseRecordName);
        f("CDID", &M::m_CDID);
        f("recordPerson", &M::m_recordPerson);
        f("remark", &M::m_remark);
        f("dbOper", &M::m_dbOper);
    }
};

// Also for the UrlHelper codec. m_filePath can hold 2047 characters, far more than the line of the
// URL-form lists would carry.
struct GeneralPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_caseCode", &M::m_caseCode);
        f("m_end_stat", &M::m_end_stat);
        f("m_caseDep", &M::m_caseDep);
        f("m_caseDepCode", &M::m_caseDepCode);
        f("m_caseUnderTaker", &M::m_caseUnderTaker);
        f("m_caseReferPerson", &M::m_caseReferPerson);
        f("m_caseReason", &M::m_caseReason);
        f("m_caseReasonCode", &M::m_caseReasonCode);
        f("m_caseRecordName", &M::m_caseRecordName);
        f("m_caseRemark", &M::m_caseRemark);
        f("m_trialObjName", &M::m_trialObjName);
        f("m_trialObjSex", &M::m_trialObjSex);
        f("m_trialObjID", &M::m_trialObjID);
        f("m_trialObjNation", &M::m_trialObjNation);
        f("m_trialObjBirthday", &M::m_trialObjBirthday);
        f("m_age", &M::m_age);
        f("m_trialObjTelephone", &M::m_trialObjTelephone);
        f("m_trialObjWorkUnits", &M::m_trialObjWorkUnits);
        f("m_trialObjHomeAddr", &M::m_trialObjHomeAddr);
        f("m_fileName", &M::m_fileName);
        f("m_filePath", &M::m_filePath);
        f("_type", &M::_type);
    }
};

}  // namespace

// ---- interrogationCase ----

CFLCUSaveInterrogationCaseInfoRequest::CFLCUSaveInterrogationCaseInfoRequest() {
    // The list also tells initRequest which fields to clear, so a member added to the class but
    // not to CasePairs would start with an undefined value and would not travel.
    cfl::initRequest<CasePairs>(*this, CFL_INTERROGATION_CASE);
}
CFLCUSaveInterrogationCaseInfoRequest::~CFLCUSaveInterrogationCaseInfoRequest() {}

int CFLCUSaveInterrogationCaseInfoRequest::serialize() { return cfl::writeForm<CasePairs>(*this); }

int CFLCUSaveInterrogationCaseInfoRequest::deserialize(char* data, int len) {
    // Fields whose keys do not come keep what they held, so an object used for a second record can
    // carry values over from the first.
    return cfl::readForm<CasePairs>(*this, data, len);
}

// ---- interrogationPerson ----

CFLCUSaveInterrogationPersonInfoRequest::CFLCUSaveInterrogationPersonInfoRequest() {
    cfl::initRequest<PersonPairs>(*this, CFL_INTERROGATION_PERSON);
}
CFLCUSaveInterrogationPersonInfoRequest::~CFLCUSaveInterrogationPersonInfoRequest() {}

int CFLCUSaveInterrogationPersonInfoRequest::serialize() { return cfl::writeForm<PersonPairs>(*this); }

int CFLCUSaveInterrogationPersonInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<PersonPairs>(*this, data, len);
}

// ---- cuDevInterrogationCaseInfo ----

CFLCUDevInterrogationCaseInfoRequest::CFLCUDevInterrogationCaseInfoRequest() {
    cfl::initRequest<DevCasePairs>(*this, CFL_CU_DEV_INTERROGATION_CASE_INFO);
}
CFLCUDevInterrogationCaseInfoRequest::~CFLCUDevInterrogationCaseInfoRequest() {}

int CFLCUDevInterrogationCaseInfoRequest::serialize() { return cfl::writeUrlHelper<DevCasePairs>(*this); }

int CFLCUDevInterrogationCaseInfoRequest::deserialize(char* data, int len) {
    // Unlike the URL-form readers above, this one sets every listed field, so nothing of an
    // earlier record remains once the body has been read.
    return cfl::readUrlHelper<DevCasePairs>(*this, data, len);
}

// ---- PCaseGeneral ----

CFLCUPCaseGeneralRequest::CFLCUPCaseGeneralRequest() { cfl::initRequest<GeneralPairs>(*this, CFL_P_CASE_GENERAL); }
CFLCUPCaseGeneralRequest::~CFLCUPCaseGeneralRequest() {}

int CFLCUPCaseGeneralRequest::serialize() { return cfl::writeUrlHelper<GeneralPairs>(*this); }

int CFLCUPCaseGeneralRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<GeneralPairs>(*this, data, len);
}

// ---- the answers ----

CFLCUSaveInterrogationCaseInfoResponse::CFLCUSaveInterrogationCaseInfoResponse()
    : CFLHeadResponse(CFL_INTERROGATION_CASE) {}
CFLCUSaveInterrogationCaseInfoResponse::~CFLCUSaveInterrogationCaseInfoResponse() {}

// The base class gets the operation id of the matching request; the two must stay equal for the
// answer to belong to its request.
CFLCUSaveInterrogationPersonInfoResponse::CFLCUSaveInterrogationPersonInfoResponse()
    : CFLHeadResponse(CFL_INTERROGATION_PERSON) {}
CFLCUSaveInterrogationPersonInfoResponse::~CFLCUSaveInterrogationPersonInfoResponse() {}

CFLCUDevInterrogationCaseInfoResponse::CFLCUDevInterrogationCaseInfoResponse()
    : CFLHeadResponse(CFL_CU_DEV_INTERROGATION_CASE_INFO) {}
CFLCUDevInterrogationCaseInfoResponse::~CFLCUDevInterrogationCaseInfoResponse() {}

CFLCUPCaseGeneralResponse::CFLCUPCaseGeneralResponse() : CFLHeadResponse(CFL_P_CASE_GENERAL) {}
CFLCUPCaseGeneralResponse::~CFLCUPCaseGeneralResponse() {}

// Each request and response class here has its own factory line, grouped by operation; a new
// message class needs its line as well.
CFL_REQUEST_FACTORY(CFLCUSaveInterrogationCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveInterrogationCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUSaveInterrogationPersonInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveInterrogationPersonInfoResponse)
CFL_REQUEST_FACTORY(CFLCUDevInterrogationCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUDevInterrogationCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUPCaseGeneralRequest)
CFL_RESPONSE_FACTORY(CFLCUPCaseGeneralResponse)
