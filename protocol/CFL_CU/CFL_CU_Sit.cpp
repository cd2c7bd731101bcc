#include "protocol/CFL_CU/CFL_CU_Sit.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line of the writer and pair buffer of the reader.
const int kLine = 384;
const int kPairBuf = 512;

// The pairs in wire order (the declaration order differs).
struct SitPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("clientid", m._clientId);
        f("pointX", m._pointX);
        f("pointY", m._pointY);
        f("pointZ", m._pointZ);
        f("channelno", m._channelId);
        f("devid", m._deviceId);
        f("extend", m._extend);
        f("stepX", m._pointX_ext);
        f("stepY", m._pointY_ext);
        f("cameraid", m._cameraId);
        f("sn", m._sn);
    }
};

}  // namespace

CFLCUSitRequest::CFLCUSitRequest() { cfl::initRequest<SitPairs>(*this, CFL_CU_SIT); }
CFLCUSitRequest::~CFLCUSitRequest() {}

int CFLCUSitRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<SitPairs>(w, *this);
}

int CFLCUSitRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuf);
    return cfl::readFields<SitPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUSitResponse::CFLCUSitResponse() : CFLClientNameResponse(CFL_CU_SIT) {}
CFLCUSitResponse::~CFLCUSitResponse() {}

CFL_REQUEST_FACTORY(CFLCUSitRequest)
CFL_RESPONSE_FACTORY(CFLCUSitResponse)
