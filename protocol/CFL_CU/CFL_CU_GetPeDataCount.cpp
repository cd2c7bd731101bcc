/*
 * Asks how many PE data records match a filter and carries the number back. Both messages are
 * plain UrlHelper pairs, so no document has to be built or read. The request uses the same filter
 * table as the record request, which keeps the keys of the two queries alike.
 */
#include "protocol/CFL_CU/CFL_CU_GetPeDataCount.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_PeDataPairs.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Here "_count" is the result and signed; in the record request the same key is an unsigned field
// beside "_startIndex".
struct CountPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_count", &M::_count);
    }
};

}  // namespace

CFLCUGetPeDataCountRequest::CFLCUGetPeDataCountRequest() {
    cfl::initRequest<pedata::FilterPairs>(*this, CFL_CU_GET_PE_DATA_COUNT);
    // Comes after initRequest(), whose zeroes would otherwise replace these defaults.
    pedata::setNewRequestDefaults(*this);
}
CFLCUGetPeDataCountRequest::~CFLCUGetPeDataCountRequest() {}

int CFLCUGetPeDataCountRequest::serialize() { return cfl::writeUrlHelper<pedata::FilterPairs>(*this); }

int CFLCUGetPeDataCountRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<pedata::FilterPairs>(*this, data, len);
}

CFLCUGetPeDataCountResponse::CFLCUGetPeDataCountResponse() {
    cfl::initResponse<CountPairs>(*this, CFL_CU_GET_PE_DATA_COUNT);
}
CFLCUGetPeDataCountResponse::~CFLCUGetPeDataCountResponse() {}

int CFLCUGetPeDataCountResponse::serialize() { return cfl::writeUrlHelper<CountPairs>(*this); }

int CFLCUGetPeDataCountResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CountPairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetPeDataCountRequest)
CFL_RESPONSE_FACTORY(CFLCUGetPeDataCountResponse)
