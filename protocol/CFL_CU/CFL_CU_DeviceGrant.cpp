#include "protocol/CFL_CU/CFL_CU_DeviceGrant.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The grant's pairs are formatted in a line that holds its longest pair (a
// channel text of 2048 characters with its key and "&") and read through a
// buffer of the same size, so every pair travels whole both ways.
const int kGrantLine = 5120;
const int kCancelLine = 128;

// The pairs in wire order.
struct GrantPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._dvrId);
        f("reserved", m._reserved);
        f("diskspace", m._diskFull);
        f("diskfailed", m._diskFailed);
        f("clientid", m._clientId);
        f("level", m._controlLevel);
        f("ptzRight", m._ptzRight);
        f("ptzChannel", cfl::channelFlags(m._ptzChannel));
        f("configRight", m._configRight);
        f("configChannel", cfl::channelFlags(m._configChannel));
        f("alarmRight", m._alarmRight);
        f("alarmChannel", cfl::channelFlags(m._alarmChannel));
        f("statusRight", m._statusRight);
        f("videoRight", m._videoRight);
        f("videoChannel", cfl::channelFlags(m._videoChannel));
    }
};

// The answer's elements in wire and reading order: the first six must be
// there.
struct GrantElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        using cfl::Presence;
        f("session", m._sessionId, Presence::Required);
        f("port", m._port, Presence::Required);
        f("token", m._token, Presence::Required);
        f("ip", m._ip, Presence::Required);
        f("devip", m._ip2, Presence::Required);
        f("devport", m._port2, Presence::Required);
        f("ip1", m._ip1, Presence::Optional);
        f("port1", m._port1, Presence::Optional);
        f("ip3", m._ip3, Presence::Optional);
        f("port3", m._port3, Presence::Optional);
        f("ip4", m._ip4, Presence::Optional);
        f("port4", m._port4, Presence::Optional);
    }
};

struct CancelPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("session", m._sessionId);
    }
};

}  // namespace

// ---- cuDeviceGrant ----

CFLCUDeviceGrantRequest::CFLCUDeviceGrantRequest() {
    cfl::clearFields<GrantPairs>(*this);
    _operation = CFL_CU_DEVICE_GRANT;
    method = HTTP_METHOD_POST;
}
CFLCUDeviceGrantRequest::~CFLCUDeviceGrantRequest() {}

int CFLCUDeviceGrantRequest::serialize() { return cfl::writeForm<GrantPairs>(*this, kGrantLine); }

int CFLCUDeviceGrantRequest::deserialize(char* data, int len) {
    return cfl::readForm<GrantPairs>(*this, kGrantLine, data, len);
}

CFLCUDeviceGrantResponse::CFLCUDeviceGrantResponse() {
    cfl::clearFields<GrantElements>(*this);
    _operation = CFL_CU_DEVICE_GRANT;
}
CFLCUDeviceGrantResponse::~CFLCUDeviceGrantResponse() {}

int CFLCUDeviceGrantResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<GrantElements>(w, *this);
}

int CFLCUDeviceGrantResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<GrantElements>(r, *this).read(data, len);
}

// ---- cuCancelGrant ----

CFLCUCancelGrantRequest::CFLCUCancelGrantRequest() {
    cfl::clearFields<CancelPairs>(*this);
    _operation = CFL_CU_CANCEL_GRANT;
    method = HTTP_METHOD_POST;
}
CFLCUCancelGrantRequest::~CFLCUCancelGrantRequest() {}

int CFLCUCancelGrantRequest::serialize() { return cfl::writeForm<CancelPairs>(*this, kCancelLine); }

int CFLCUCancelGrantRequest::deserialize(char* data, int len) {
    return cfl::readForm<CancelPairs>(*this, kCancelLine, data, len);
}

CFLCUCancelGrantResponse::CFLCUCancelGrantResponse() : CFLSaltRequiredResponse(CFL_CU_CANCEL_GRANT) {}
CFLCUCancelGrantResponse::~CFLCUCancelGrantResponse() {}

CFL_REQUEST_FACTORY(CFLCUDeviceGrantRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceGrantResponse)
CFL_REQUEST_FACTORY(CFLCUCancelGrantRequest)
CFL_RESPONSE_FACTORY(CFLCUCancelGrantResponse)
