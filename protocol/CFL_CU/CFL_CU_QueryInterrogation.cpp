/*
 * Sends three kinds of interrogation query as GET requests with their conditions in the body, and
 * sets up the three answers that bring the results back as large data. Each request has its own
 * table of keys and members, used by both serialize() and deserialize(), so the table alone fixes
 * the wire order while the members may stand in another. The answers have no table: their
 * constructors only tie them to an operation, and the large-message base does the encoding and
 * decoding. A request and its answer must name the same operation constant.
 */
#include "protocol/CFL_CU/CFL_CU_QueryInterrogation.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// ---- the pairs, in wire order ----
//
// Each query is sent as a GET whose URL ends in "?"; the work line of the
// pairs is also the readers' pair buffer.

struct CasePairs {
    // The longest pair is "m_CaseReferPerson=" with 255 characters, 273 in all, so 512 bytes leave
    // room for the "&" and the NUL. A wider member needs this sum done again. There is no
    // append(true), so the body is rebuilt on every call and text placed in it beforehand does not
    // stay.
    static constexpr auto kKnobs = cfl::urlForm().line(512).pairBuf(512).url(cfl::UrlKind::Question);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Signed, but sent as the unsigned value of its bits: -1 goes out as 4294967295 and reads
        // back as -1.
        f("m_dbOperator", &M::m_dbOperator);
        f("m_CaseID", &M::m_CaseID);
        f("m_CaseName", &M::m_CaseName);
        f("m_CaseReason", &M::m_CaseReason);
        f("m_CaseDepartment", &M::m_CaseDepartment);
        f("m_CaseUnderTaker", &M::m_CaseUnderTaker);
        f("m_PersonName", &M::m_PersonName);
        f("m_InterrogateType", &M::m_InterrogateType);
        f("m_InterrogateAddr", &M::m_InterrogateAddr);
        f("m_InterrogateName", &M::m_InterrogateName);
        f("m_InterrogateDept", &M::m_InterrogateDept);
        f("m_InterrogatePerson", &M::m_InterrogatePerson);
        f("m_InterrogateStartTime", &M::m_InterrogateStartTime);
        f("m_InterrogateEndTime", &M::m_InterrogateEndTime);
        f("m_CaseSeq", &M::m_CaseSeq);
        f("m_CaseReferPerson", &M::m_CaseReferPerson);
        f("m_CaseRemark", &M::m_CaseRemark);
        f("m_CaseRecordName", &M::m_CaseRecordName);
        f("m_CDID", &M::m_CDID);
        // Up to 255 characters here, but the person query keeps only 31 under the same key, so a
        // longer name matches in one query and is cut in the other.
        f("m_RecordPerson", &M::m_RecordPerson);
        f("m_DevID", &M::m_DevID);
        f("m_caseChargeCode", &M::m_caseChargeCode);
        f("m_trialType", &M::m_trialType);
        f("m_guid", &M::m_guid);
        // Goes out without "&" because it is last; a pair added below it would give this one an
        // "&" and change the text on the wire.
        f("m_channelNum", &M::m_channelNum);
    }
};

struct PersonPairs {
    // WithAmp closes the last pair with "&" too, which the other two queries leave off.
    static constexpr auto kKnobs =
        cfl::urlForm().line(512).pairBuf(512).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_dbOperator", &M::m_dbOperator);
        f("m_PersonName", &M::m_PersonName);
        f("m_InterrogateType", &M::m_InterrogateType);
        f("m_InterrogateAddr", &M::m_InterrogateAddr);
        f("m_InterrogateName", &M::m_InterrogateName);
        f("m_InterrogateDept", &M::m_InterrogateDept);
        f("m_InterrogatePerson", &M::m_InterrogatePerson);
        f("m_InterrogateStartTime", &M::m_InterrogateStartTime);
        f("m_InterrogateEndTime", &M::m_InterrogateEndTime);
        // The case conditions follow the person conditions here, the reverse of most of the case
        // query. Readers find a pair by its key, so the order shapes the text sent and not which
        // field is filled.
        f("m_CaseID", &M::m_CaseID);
        f("m_CaseName", &M::m_CaseName);
        f("m_CaseReason", &M::m_CaseReason);
        f("m_CaseDepartment", &M::m_CaseDepartment);
        f("m_CaseUnderTaker", &M::m_CaseUnderTaker);
        f("m_CaseSeq", &M::m_CaseSeq);
        f("m_CaseReferPerson", &M::m_CaseReferPerson);
        f("m_CaseRemark", &M::m_CaseRemark);
        f("m_CaseRecordName", &M::m_CaseRecordName);
        f("m_CDID", &M::m_CDID);
        // The member has 32 bytes: a received value of 40 characters is stored as its first 31 and
        // a NUL.
        f("m_RecordPerson", &M::m_RecordPerson);
    }
};

struct TrialPairs {
    // The widest pair is "case_type=" with 255 characters, 265 in all, so the line holds every
    // pair whole.
    static constexpr auto kKnobs = cfl::urlForm().line(512).pairBuf(512).url(cfl::UrlKind::Question);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("trial_start_time", &M::trial_start_time);
        f("trial_end_time", &M::trial_end_time);
        f("case_number", &M::case_number);
        // The keys are wire text, spelling included. A peer that gets a key it does not know
        // ignores the pair and leaves its field as it was, with no error to show for it.
        f("trail_seq", &M::trail_seq);
        f("unique", &M::unique);
        f("case_dep", &M::case_dep);
        f("main_judge", &M::main_judge);
        f("case_type", &M::case_type);
        // Travels as text of at most 63 characters, unlike the start and end times above, which
        // are unsigned numbers.
        f("resister_time", &M::resister_time);
        f("master", &M::master);
        f("case_suspect", &M::case_suspect);
    }
};

}  // namespace

// ---- queryInterrogationCase ----

CFLCUQueryInterrogationCaseInfoRequest::CFLCUQueryInterrogationCaseInfoRequest() {
    // The method has to be passed: the same call without it makes a POST request.
    cfl::initRequest<CasePairs>(*this, CFL_QUERY_INTERROGATION_CASE, HTTP_METHOD_GET);
}
CFLCUQueryInterrogationCaseInfoRequest::~CFLCUQueryInterrogationCaseInfoRequest() {}

int CFLCUQueryInterrogationCaseInfoRequest::serialize() { return cfl::writeForm<CasePairs>(*this); }

int CFLCUQueryInterrogationCaseInfoRequest::deserialize(char* data, int len) {
    // Keys that do not come leave their fields, so an object read into twice can keep conditions
    // from the first request; a fresh one starts with all of them zero or empty.
    return cfl::readForm<CasePairs>(*this, data, len);
}

// ---- CU_QueryInterrogationPersonInfo ----

CFLCUQueryInterrogationPersonInfoRequest::CFLCUQueryInterrogationPersonInfoRequest() {
    cfl::initRequest<PersonPairs>(*this, CFL_CU_QUERY_INTERROGATION_PERSON_INFO, HTTP_METHOD_GET);
}
CFLCUQueryInterrogationPersonInfoRequest::~CFLCUQueryInterrogationPersonInfoRequest() {}

int CFLCUQueryInterrogationPersonInfoRequest::serialize() { return cfl::writeForm<PersonPairs>(*this); }

int CFLCUQueryInterrogationPersonInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<PersonPairs>(*this, data, len);
}

// ---- QueryInterrogationEx ----

CFLCUQueryInterrogationPersonInfoRequestEx::CFLCUQueryInterrogationPersonInfoRequestEx() {
    // The class name speaks of persons, but the operation and the table are those of the trial
    // query.
    cfl::initRequest<TrialPairs>(*this, CFL_QUERY_INTERROGATION_EX, HTTP_METHOD_GET);
}
CFLCUQueryInterrogationPersonInfoRequestEx::~CFLCUQueryInterrogationPersonInfoRequestEx() {}

int CFLCUQueryInterrogationPersonInfoRequestEx::serialize() { return cfl::writeForm<TrialPairs>(*this); }

int CFLCUQueryInterrogationPersonInfoRequestEx::deserialize(char* data, int len) {
    return cfl::readForm<TrialPairs>(*this, data, len);
}

// ---- the answers ----

CFLCUQueryInterrogationCaseInfoResponse::CFLCUQueryInterrogationCaseInfoResponse() {
    // NoFields because the parameter document holds nothing of its own; the result goes in through
    // setLargeData() before encode() and comes out through getLargeData() after decode().
    cfl::initResponse<cfl::NoFields>(*this, CFL_QUERY_INTERROGATION_CASE);
}
CFLCUQueryInterrogationCaseInfoResponse::~CFLCUQueryInterrogationCaseInfoResponse() {}

CFLCUQueryInterrogationPersonInfoResponse::CFLCUQueryInterrogationPersonInfoResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_QUERY_INTERROGATION_PERSON_INFO);
}
CFLCUQueryInterrogationPersonInfoResponse::~CFLCUQueryInterrogationPersonInfoResponse() {}

CFLCUQueryInterrogationPersonInfoResponseEx::CFLCUQueryInterrogationPersonInfoResponseEx() {
    // Must stay the constant that the trial request uses, not that of the similarly named person
    // query.
    cfl::initResponse<cfl::NoFields>(*this, CFL_QUERY_INTERROGATION_EX);
}
CFLCUQueryInterrogationPersonInfoResponseEx::~CFLCUQueryInterrogationPersonInfoResponseEx() {}

CFL_REQUEST_FACTORY(CFLCUQueryInterrogationCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryInterrogationCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUQueryInterrogationPersonInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryInterrogationPersonInfoResponse)
CFL_REQUEST_FACTORY(CFLCUQueryInterrogationPersonInfoRequestEx)
CFL_RESPONSE_FACTORY(CFLCUQueryInterrogationPersonInfoResponseEx)
