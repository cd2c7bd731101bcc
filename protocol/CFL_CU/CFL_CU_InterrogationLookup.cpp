/*
 * Three lookups share one scheme: a request's key list goes to its constructor, its writer and its
 * reader, so the three agree on keys and order. The sender fills the fields and calls serialize();
 * on the other side deserialize() runs the same list to put the values back. Of the answers, two
 * get their data through the large-message base and the third is a bare head, so none needs a key
 * list.
 */
#include "protocol/CFL_CU/CFL_CU_InterrogationLookup.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The lookups are queries: their URL ends in "?" and their last pair keeps
// its "&".
struct SingleCasePairs {
    // Writer line and reader buffer have the same size, so a pair that fits one fits the other.
    // The longest pair is m_strMsg2: 10 characters for the key and "=", up to 127 of text and the
    // "&" make 138, under 256.
    static constexpr auto kKnobs =
        cfl::urlForm().line(256).pairBuf(256).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_roomId", &M::m_roomId);
        f("m_iParam1", &M::m_iParam1);
        f("m_iParam2", &M::m_iParam2);
        f("m_strMsg1", &M::m_strMsg1);
        f("m_strMsg2", &M::m_strMsg2);
    }
};

// The case lookup's list without the room; it is separate because the label request has no
// m_roomId for a member pointer to name.
struct LabelPairs {
    static constexpr auto kKnobs =
        cfl::urlForm().line(256).pairBuf(256).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_iParam1", &M::m_iParam1);
        f("m_iParam2", &M::m_iParam2);
        f("m_strMsg1", &M::m_strMsg1);
        f("m_strMsg2", &M::m_strMsg2);
    }
};

// Both fields are signed but travel unsigned: m_userId 7 and m_role -1 give
// "m_userId=7&m_role=4294967295&", and the reader turns the second number back into -1.
struct GroupsPairs {
    static constexpr auto kKnobs =
        cfl::urlForm().line(128).pairBuf(128).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_userId", &M::m_userId);
        f("m_role", &M::m_role);
    }
};

}  // namespace

// ---- CU_GetSingleCaseInfo ----

CFLCUGetSingleCaseInfoRequest::CFLCUGetSingleCaseInfoRequest() {
    cfl::initRequest<SingleCasePairs>(*this, CFL_CU_GET_SINGLE_CASE_INFO, HTTP_METHOD_GET);
}
CFLCUGetSingleCaseInfoRequest::~CFLCUGetSingleCaseInfoRequest() {}

int CFLCUGetSingleCaseInfoRequest::serialize() { return cfl::writeForm<SingleCasePairs>(*this); }

int CFLCUGetSingleCaseInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<SingleCasePairs>(*this, data, len);
}

CFLCUGetSingleCaseInfoResponse::CFLCUGetSingleCaseInfoResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_SINGLE_CASE_INFO);
}
CFLCUGetSingleCaseInfoResponse::~CFLCUGetSingleCaseInfoResponse() {}

// ---- CU_GetInterrogateLabelInfo ----

CFLCUGetInterrogateLabelInfoRequest::CFLCUGetInterrogateLabelInfoRequest() {
    cfl::initRequest<LabelPairs>(*this, CFL_CU_GET_INTERROGATE_LABEL_INFO, HTTP_METHOD_GET);
}
CFLCUGetInterrogateLabelInfoRequest::~CFLCUGetInterrogateLabelInfoRequest() {}

int CFLCUGetInterrogateLabelInfoRequest::serialize() { return cfl::writeForm<LabelPairs>(*this); }

int CFLCUGetInterrogateLabelInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<LabelPairs>(*this, data, len);
}

CFLCUGetInterrogateLabelInfoResponse::CFLCUGetInterrogateLabelInfoResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_INTERROGATE_LABEL_INFO);
}
CFLCUGetInterrogateLabelInfoResponse::~CFLCUGetInterrogateLabelInfoResponse() {}

// ---- CU_GetInterrogationUserGroups ----

CFLCUGetInterrogationUserGroupsRequest::CFLCUGetInterrogationUserGroupsRequest() {
    // No method is passed, so the default of initRequest applies, which makes this a POST, unlike
    // the two lookups above.
    cfl::initRequest<GroupsPairs>(*this, CFL_CU_GET_INTERROGATION_USER_GROUPS);
}
CFLCUGetInterrogationUserGroupsRequest::~CFLCUGetInterrogationUserGroupsRequest() {}

int CFLCUGetInterrogationUserGroupsRequest::serialize() { return cfl::writeForm<GroupsPairs>(*this); }

int CFLCUGetInterrogationUserGroupsRequest::deserialize(char* data, int len) {
    return cfl::readForm<GroupsPairs>(*this, data, len);
}

// The reading shape comes from the base class template, so only the operation is set here.
CFLCUGetInterrogationUserGroupsResponse::CFLCUGetInterrogationUserGroupsResponse()
    : CFLHeadResponse(CFL_CU_GET_INTERROGATION_USER_GROUPS) {}
CFLCUGetInterrogationUserGroupsResponse::~CFLCUGetInterrogationUserGroupsResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetSingleCaseInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetSingleCaseInfoResponse)
CFL_REQUEST_FACTORY(CFLCUGetInterrogateLabelInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetInterrogateLabelInfoResponse)
CFL_REQUEST_FACTORY(CFLCUGetInterrogationUserGroupsRequest)
CFL_RESPONSE_FACTORY(CFLCUGetInterrogationUserGroupsResponse)
