#include "protocol/CFL_CU/CFL_CU_PrePoint.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line of the writer and pair buffer of the reader.
const int kLine = 384;
const int kPairBuf = 384;

// The pairs in wire order (the declaration order differs).
struct PointPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channelId);
        f("type", &M::_type);
        f("point", &M::_point);
        f("clientid", &M::_clientId);
        f("devid", &M::_deviceId);
        f("extend", &M::_extend);
        f("filename", &M::_name);
        f("begintime", &M::_begintime);
        f("endtime", &M::_endtime);
        f("sn", &M::_sn);
    }
};

}  // namespace

CFLCUPointRequest::CFLCUPointRequest() { cfl::initRequest<PointPairs>(*this, CFL_CU_PRE_POINT); }
CFLCUPointRequest::~CFLCUPointRequest() {}

int CFLCUPointRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<PointPairs>(w, *this);
}

int CFLCUPointRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuf);
    return cfl::readFields<PointPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUPointResponse::CFLCUPointResponse() : CFLClientNameResponse(CFL_CU_PRE_POINT) {}
CFLCUPointResponse::~CFLCUPointResponse() {}

CFL_REQUEST_FACTORY(CFLCUPointRequest)
CFL_RESPONSE_FACTORY(CFLCUPointResponse)
