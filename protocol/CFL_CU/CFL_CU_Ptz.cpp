#include "protocol/CFL_CU/CFL_CU_Ptz.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// Pair line of the request writers and pair buffer of their readers.
const int kLine = 128;

// The pairs in wire order (the declaration orders differ).
struct PtzPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("direct", &M::_direct);
        f("stepX", &M::_stepX);
        f("stepY", &M::_stepY);
        f("clientid", &M::_clientId);
        f("channelno", &M::_channel);
        f("id", &M::_deviceId);
        f("extend", &M::_extend);
        f("stop", &M::_stop);
        f("sn", &M::_sn);
    }
};

struct ArrangePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channel);
        f("command", cfl::resetIfAbsent(&M::_command));
        f("timelen", &M::_lockTime);
        f("extend", &M::_extend);
        f("level", &M::_clientLevel);
        f("id", &M::_deviceId);
        f("sn", &M::_sn);
        f("clientname", &M::_clientName);
    }
};

struct NotifyPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("msgtype", cfl::resetIfAbsent(&M::_msgType));
        f("level", &M::_clientLevel);
        f("channelno", &M::_channel);
        f("id", &M::_deviceId);
        f("clientname", &M::_clientName);
    }
};

// The arrange answer's elements, in writing and reading order.
struct ArrangeElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("level", &M::_clientLevel, Presence::Optional);
        f("clientname", &M::_clientName, Presence::Optional);
        f("isLocked", &M::m_bIsLocked, Presence::Optional);
    }
};

}  // namespace

// ---- cuPtz ----

CFLCUPtzRequest::CFLCUPtzRequest() { cfl::initRequest<PtzPairs>(*this, CFL_CU_PTZ); }
CFLCUPtzRequest::~CFLCUPtzRequest() {}

int CFLCUPtzRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<PtzPairs>(w, *this);
}

int CFLCUPtzRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<PtzPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUPtzResponse::CFLCUPtzResponse() : CFLClientNameResponse(CFL_CU_PTZ) {}
CFLCUPtzResponse::~CFLCUPtzResponse() {}

// ---- cuPtzArrange ----

CFLCUPtzArrangeRequest::CFLCUPtzArrangeRequest() { cfl::initRequest<ArrangePairs>(*this, CFL_CU_PTZ_ARRANGE); }
CFLCUPtzArrangeRequest::~CFLCUPtzArrangeRequest() {}

int CFLCUPtzArrangeRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<ArrangePairs>(w, *this);
}

int CFLCUPtzArrangeRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<ArrangePairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUPtzArrangeResponse::CFLCUPtzArrangeResponse() {
    cfl::clearFields<ArrangeElements>(*this);
    _operation = CFL_CU_PTZ_ARRANGE;
}
CFLCUPtzArrangeResponse::~CFLCUPtzArrangeResponse() {}

int CFLCUPtzArrangeResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<ArrangeElements>(w, *this);
}

int CFLCUPtzArrangeResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<ArrangeElements>(r, *this).read(data, len);
}

// ---- cuPtzNotify ----

CFLCUPtzNotifyRequest::CFLCUPtzNotifyRequest() { cfl::initRequest<NotifyPairs>(*this, CFL_CU_PTZ_NOTIFY); }
CFLCUPtzNotifyRequest::~CFLCUPtzNotifyRequest() {}

int CFLCUPtzNotifyRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<NotifyPairs>(w, *this);
}

int CFLCUPtzNotifyRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<NotifyPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUPtzNotifyResponse::CFLCUPtzNotifyResponse() : CFLSaltRequiredResponse(CFL_CU_PTZ_NOTIFY) {}
CFLCUPtzNotifyResponse::~CFLCUPtzNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLCUPtzRequest)
CFL_RESPONSE_FACTORY(CFLCUPtzResponse)
CFL_REQUEST_FACTORY(CFLCUPtzArrangeRequest)
CFL_RESPONSE_FACTORY(CFLCUPtzArrangeResponse)
CFL_REQUEST_FACTORY(CFLCUPtzNotifyRequest)
CFL_RESPONSE_FACTORY(CFLCUPtzNotifyResponse)
