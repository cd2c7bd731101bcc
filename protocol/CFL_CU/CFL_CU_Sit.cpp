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
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("pointX", &M::_pointX);
        f("pointY", &M::_pointY);
        f("pointZ", &M::_pointZ);
        f("channelno", &M::_channelId);
        f("devid", &M::_deviceId);
        f("extend", &M::_extend);
        f("stepX", &M::_pointX_ext);
        f("stepY", &M::_pointY_ext);
        f("cameraid", &M::_cameraId);
        f("sn", &M::_sn);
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
