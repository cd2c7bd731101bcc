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
    static void each(M& m, F&& f) {
        f("channelno", m._channelId);
        f("type", m._type);
        f("point", m._point);
        f("clientid", m._clientId);
        f("devid", m._deviceId);
        f("extend", m._extend);
        f("filename", m._name);
        f("begintime", m._begintime);
        f("endtime", m._endtime);
        f("sn", m._sn);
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
