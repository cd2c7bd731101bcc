#include "protocol/CFL_Fun/CFL_Fun_Dvr.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

using cfl::Presence;

// The pairs of addDvr in wire order, each ending in "&"; the JSON text
// follows them.
struct AddDvrPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("port", &M::_devPort);
        f("streamtype", &M::_streamType);
        f("model", &M::_model);
        f("ip", &M::_devIp);
        f("username", &M::_userName);
        f("userpsw", &M::_userPsw);
        f("provider", &M::_provider);
        f("id", &M::_dvrId);
        f("devtype", &M::_devType);
        f("proxyPort", &M::_proxyPort);
        f("regid", &M::_registerId);
        f("deviceThrid", &M::_deviceThird);
        f("streammode", &M::_streamMode);
        f("channelnum", &M::_channelNum);
        f("loginType", &M::_loginType);
        f("spareip", &M::_spareIp);
        f("spareport", &M::_sparePort);
        f("ConnType", &M::_connType);
        f("useless", &M::_salt);
        f("HostURL", &M::_hosturl);
        f("SpareURL", &M::_spareurl);
        f("_combineStatus", &M::_combineStatus);
        f("_supportConnectivity", &M::_supportConnectivity);
        f("isMapping", &M::_isMapping);
        f("onvifPort", &M::_onvifPort);
        f("rtspPort", &M::_rtspPort);
        f("ipcIp", &M::_ipcIp);
        f("ipcPort", &M::_ipcport);
        f("ipcSpareIp", &M::_ipcspareIp);
        f("ipcSparePort", &M::_ipcspareport);
        f("deviceSN", &M::_deviceSN);
        f("needCheckDevSN", &M::_needCheckDevSN);
        f("simulator", &M::_simulator);
        f("function", &M::_function);
    }
};
const char* const kJsonKey = "jsonString";
const int kAddDvrLine = 256;

// addDvr's reader, for the inline body and the large body alike: pairs are
// not cut (the pair buffer is as long as the body), and the JSON text runs
// to the end of the body, so an "&" inside it does not cut it.
cfl::UrlFormReader& addDvrReader(cfl::UrlFormReader& r, CFLAddDvrRequest& m) {
    return cfl::readFields<AddDvrPairs>(r, m)
        .on(kJsonKey, [&m](const char* v) { cfl::keepCopy(v, (int)strlen(v), m._jsonString, m._jsonStringLen); })
        .rawTail(kJsonKey);
}

struct AddDvrAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId, Presence::Required);
        f("proxyPort", &M::_proxyPort, Presence::Optional);
    }
};

// The answers that carry a session id alone.
struct SessionAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId, Presence::Required);
    }
};

struct DeleteDvrPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_sessionId);
    }
};

// timingDvr as it is read: "time" into all 64 bits of the member.
struct TimingDvrPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_dvrId);
        f("time", &M::_dateTime);
        f("useless", &M::_salt);
    }
};

}  // namespace

// ---- addDvr ----

CFLAddDvrRequest::CFLAddDvrRequest() {
    cfl::initRequest<AddDvrPairs>(*this, CFL_ADD_DVR);
    cfl::noBuffers(_jsonString, _jsonStringLen);
}
CFLAddDvrRequest::~CFLAddDvrRequest() { cfl::freeBuffers(_jsonString, _jsonStringLen); }

int CFLAddDvrRequest::setJsonString(char* data, int len) {
    if (data == nullptr || len < 0) {
        cfl::freeBuffers(_jsonString, _jsonStringLen);
        return 0;
    }
    return cfl::keepCopy(data, len, _jsonString, _jsonStringLen);
}

// Written and read by hand: the JSON text is an owned buffer written raw by
// its own length as the last value, the body sent as the large body when it
// does not fit, which no list entry or knob carries.
int CFLAddDvrRequest::serialize() {
    // No text with a length of 0 is an empty text.
    if (_jsonStringLen < 0 || (_jsonString == nullptr && _jsonStringLen != 0)) return -1;
    cfl::UrlFormWriter w(*this, kAddDvrLine);
    cfl::putFields<AddDvrPairs>(w, *this, cfl::LastPair::WithAmp).last();
    w.pairs().rawPair(kJsonKey, _jsonString, (size_t)_jsonStringLen);
    return w.finish(CONTENT_TYPE_OCTET_STREAM, cfl::BodyOverflow::LargeBody);
}

int CFLAddDvrRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, 0);
    return addDvrReader(r, *this).read(data, len, cfl::Shape::Large2);
}

int CFLAddDvrRequest::decode(char* data, int len) {
    if (contentLength < cfl::kInlineBody) return -2;
    if (data == nullptr) return 0;
    if (len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    cfl::UrlFormReader r(*this, 0);
    addDvrReader(r, *this).readBody(data, len);
    return 0;
}

CFLAddDvrResponse::CFLAddDvrResponse() { cfl::initResponse<AddDvrAnswer>(*this, CFL_ADD_DVR); }
CFLAddDvrResponse::~CFLAddDvrResponse() {}

int CFLAddDvrResponse::serialize() { return cfl::writeTinyXml<AddDvrAnswer>(*this); }

int CFLAddDvrResponse::deserialize(char* data, int len) { return cfl::readTinyXml<AddDvrAnswer>(*this, data, len); }

// ---- deleteDvr ----

CFLDeleteDvrRequest::CFLDeleteDvrRequest() { cfl::initRequest<DeleteDvrPairs>(*this, CFL_DELETE_DVR); }
CFLDeleteDvrRequest::~CFLDeleteDvrRequest() {}

int CFLDeleteDvrRequest::serialize() { return cfl::writeForm<DeleteDvrPairs>(*this); }

int CFLDeleteDvrRequest::deserialize(char* data, int len) { return cfl::readForm<DeleteDvrPairs>(*this, data, len); }

CFLDeleteDvrResponse::CFLDeleteDvrResponse() : CFLSaltResponse(CFL_DELETE_DVR) {}
CFLDeleteDvrResponse::~CFLDeleteDvrResponse() {}

// ---- addDvrVolume ----

CFLAddDvrVolumeRequest::CFLAddDvrVolumeRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_ADD_DVR_VOLUME); }
CFLAddDvrVolumeRequest::~CFLAddDvrVolumeRequest() {}

int CFLAddDvrVolumeRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::None, cfl::kKeepContentType, cfl::HeadBody::Keep);
}

int CFLAddDvrVolumeRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFLAddDvrVolumeResponse::CFLAddDvrVolumeResponse() { cfl::initResponse<SessionAnswer>(*this, CFL_ADD_DVR_VOLUME); }
CFLAddDvrVolumeResponse::~CFLAddDvrVolumeResponse() {}

int CFLAddDvrVolumeResponse::serialize() { return cfl::writeTinyXml<SessionAnswer>(*this); }

int CFLAddDvrVolumeResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<SessionAnswer>(*this, data, len);
}

// ---- timingDvr ----

CFLTimingDvrRequest::CFLTimingDvrRequest() { cfl::initRequest<TimingDvrPairs>(*this, CFL_TIMING_DVR); }
CFLTimingDvrRequest::~CFLTimingDvrRequest() {}

// Written by hand: "time" travels as the low 32 bits of the unsigned 64-bit
// member ("%u"), which no list entry writes (low32Unsigned takes a signed
// member).
int CFLTimingDvrRequest::serialize() {
    return cfl::UrlFormWriter(*this, TimingDvrPairs::kKnobs.lineSize)
        .text("id", _dvrId)
        .u32("time", (uint32_t)_dateTime)
        .last()
        .salt()
        .finish();
}

int CFLTimingDvrRequest::deserialize(char* data, int len) { return cfl::readForm<TimingDvrPairs>(*this, data, len); }

CFLTimingDvrResponse::CFLTimingDvrResponse() { cfl::initResponse<SessionAnswer>(*this, CFL_TIMING_DVR); }
CFLTimingDvrResponse::~CFLTimingDvrResponse() {}

int CFLTimingDvrResponse::serialize() { return cfl::writeTinyXml<SessionAnswer>(*this); }

int CFLTimingDvrResponse::deserialize(char* data, int len) { return cfl::readTinyXml<SessionAnswer>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLAddDvrRequest)
CFL_RESPONSE_FACTORY(CFLAddDvrResponse)
CFL_REQUEST_FACTORY(CFLDeleteDvrRequest)
CFL_RESPONSE_FACTORY(CFLDeleteDvrResponse)
CFL_REQUEST_FACTORY(CFLAddDvrVolumeRequest)
CFL_RESPONSE_FACTORY(CFLAddDvrVolumeResponse)
CFL_REQUEST_FACTORY(CFLTimingDvrRequest)
CFL_RESPONSE_FACTORY(CFLTimingDvrResponse)
