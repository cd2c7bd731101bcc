/*
 * Moves a preset action request between its members and a URL-form body. PointPairs joins two
 * shared groups of pairs with two rows of its own, and the constructor, the writer and the reader
 * all use it.
 */
#include "protocol/CFL_CU/CFL_CU_PrePoint.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedPointPairs.h"
namespace {

// The pairs in wire order (the declaration order differs); only the last
// pair may overrun its line.
struct PointPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(384).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Two groups are needed because "extend" travels between them, after "devid" and before
        // "filename".
        cfl::PointTargetPairs::fields<M>(f);
        f("extend", &M::_extend);
        cfl::PointFilePairs::fields<M>(f);
        // Must stay last, since LastOnly ties the overrun to this position. Unescaped, "filename="
        // with 255 characters takes 264 of the 384 bytes.
        f("sn", &M::_sn);
    }
};

}  // namespace

CFLCUPointRequest::CFLCUPointRequest() { cfl::initRequest<PointPairs>(*this, CFL_CU_PRE_POINT); }
CFLCUPointRequest::~CFLCUPointRequest() {}

int CFLCUPointRequest::serialize() { return cfl::writeForm<PointPairs>(*this); }

int CFLCUPointRequest::deserialize(char* data, int len) { return cfl::readForm<PointPairs>(*this, data, len); }

CFLCUPointResponse::CFLCUPointResponse() : CFLClientNameResponse(CFL_CU_PRE_POINT) {}
CFLCUPointResponse::~CFLCUPointResponse() {}

CFL_REQUEST_FACTORY(CFLCUPointRequest)
CFL_RESPONSE_FACTORY(CFLCUPointResponse)
