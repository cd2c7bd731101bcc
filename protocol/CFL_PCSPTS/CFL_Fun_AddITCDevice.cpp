#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDevice.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Pairs are formatted in a line of this size (the longest value is 255
// characters, so no pair is cut); readers take pairs of up to 2175
// characters.
const int kItcLine = 2176;

// The pairs in wire order, each per-channel array as a repeated key of all
// 64 entries; the salt follows as the last pair.
struct ItcPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("port", m._port);
        f("devtype", m._devType);
        f("id", m._devId);
        f("name", m._devname);
        f("username", m._user);
        f("userpsw", m._password);
        f("ip", m._devIp);
        f("chnlname", cfl::repeatedKey(m._chnName));
        f("channelno", cfl::repeatedKey(m._chnID));
        f("bPause", cfl::repeatedKey(m._iStop));
        f("direct", cfl::repeatedKey(m._direct));
        f("laneNo", cfl::repeatedKey(m._laneno));
        f("flag1", cfl::repeatedKey(m._flag1));
        f("flag2", cfl::repeatedKey(m._flag2));
        f("bigmax", cfl::repeatedKey(m._bigmaxspeed));
        f("bigmin", cfl::repeatedKey(m._bigminspeed));
        f("smallmax", cfl::repeatedKey(m._smallmaxspeed));
        f("smallmin", cfl::repeatedKey(m._smallminspeed));
        f("model", m._model);
        f("provider", m._provider);
        f("channelnum", m._chnlNum);
        f("minSpeed", m._minSpeed);
        f("maxSpeed", m._maxSpeed);
        f("bigminSpeed", m._bigminSpeed);
        f("bigmaxSpeed", m._bigmaxSpeed);
    }
};

}  // namespace

CFLAddITCDeviceRequset::CFLAddITCDeviceRequset() { cfl::initRequest<ItcPairs>(*this, CFL_FUN_ADD_ITCDEVICE); }
CFLAddITCDeviceRequset::~CFLAddITCDeviceRequset() {}

int CFLAddITCDeviceRequset::serialize() {
    cfl::UrlFormWriter w(*this, kItcLine);
    return cfl::putFields<ItcPairs>(w, *this, cfl::LastPair::WithAmp).last().salt().finish();
}

int CFLAddITCDeviceRequset::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kItcLine);
    return cfl::readFields<ItcPairs>(r, *this).salt(_salt).read(data, len, cfl::Shape::Plain);
}

CFLAddITCDeviceResponse::CFLAddITCDeviceResponse() : _sessionId(0) { _operation = CFL_FUN_ADD_ITCDEVICE; }
CFLAddITCDeviceResponse::~CFLAddITCDeviceResponse() {}

int CFLAddITCDeviceResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("session", _sessionId).finish(); }

int CFLAddITCDeviceResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("session", _sessionId).read(data, len);
}

CFL_REQUEST_FACTORY(CFLAddITCDeviceRequset)
CFL_RESPONSE_FACTORY(CFLAddITCDeviceResponse)
