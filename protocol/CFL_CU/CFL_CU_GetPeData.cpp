/*
 * Carries a query for PE data records and its answer in two separate ways. The request's pairs go
 * through the UrlHelper codec, while the answer is a bare head and its records travel in a
 * document. A sender fills _infoVec and calls encode() before attaching the text; the receiver
 * hands the body to decode(), which fills _infoVec. One table serves both directions each time, so
 * a changed name alters writing and reading together.
 */
#include "protocol/CFL_CU/CFL_CU_GetPeData.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_PeDataPairs.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

// The filter pairs shared with the count request come first and the two paging pairs follow.
struct FetchPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        pedata::FilterPairs::fields<M>(f);
        f("_startIndex", &M::_startIndex);
        f("_count", &M::_count);
    }
};

// "date" travels before "dataStatus".
const cfl::PugiAttr<PeData> kRecordRows[] = {
    {"devCode", &PeData::devCode}, {"unitSeq", &PeData::unitSeq},       {"channelSeq", &PeData::channelSeq},
    {"type", &PeData::type},       {"value", &PeData::value},           {"picUrl", &PeData::picUrl},
    {"date", &PeData::date},       {"dataStatus", &PeData::dataStatus}, {"pointName", &PeData::pointName},
};
// With Siblings::Any the name counts only for the first record: the nodes "Data", "Other", "Data"
// give three records.
const cfl::PugiList<PeData> kRecords = cfl::PugiList<PeData>("Data", kRecordRows).siblings(cfl::Siblings::Any);
// A null or empty text is no error and changes nothing.
const cfl::ListDocument kRecordDocument{"root", cfl::ListReset::AfterParse, 0};

}  // namespace

CFLCUGetPeDataRequest::CFLCUGetPeDataRequest() {
    cfl::initRequest<FetchPairs>(*this, CFL_CU_GET_PE_DATA);
    // Must follow initRequest(), which zeroes the fields and would otherwise wipe the -1 of type
    // and channel.
    pedata::setNewRequestDefaults(*this);
}
CFLCUGetPeDataRequest::~CFLCUGetPeDataRequest() {}

int CFLCUGetPeDataRequest::serialize() { return cfl::writeUrlHelper<FetchPairs>(*this); }

int CFLCUGetPeDataRequest::deserialize(char* data, int len) { return cfl::readUrlHelper<FetchPairs>(*this, data, len); }

CFLCUGetPeDataResponse::CFLCUGetPeDataResponse() : CFLHeadResponse(CFL_CU_GET_PE_DATA) {}
CFLCUGetPeDataResponse::~CFLCUGetPeDataResponse() {}

int32 CFLCUGetPeDataResponse::encode() {
    return cfl::writeListDocument(_encodeBuf, kRecordDocument, kRecords, _infoVec);
}

// Needs a terminated text, since the length is found by looking for the NUL.
int32 CFLCUGetPeDataResponse::decode(const char* body) { return decode(body, cfl::cappedTextLength(body)); }

int32 CFLCUGetPeDataResponse::decode(const char* body, int len) {
    return cfl::readListDocument(body, len, kRecordDocument, kRecords, _infoVec);
}

CFL_REQUEST_FACTORY(CFLCUGetPeDataRequest)
CFL_RESPONSE_FACTORY(CFLCUGetPeDataResponse)
