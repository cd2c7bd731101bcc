#include "protocol/CFL_CU/CFL_CU_FocuseControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line of both request writers and pair buffer of their readers.
const int kLine = 128;
const int kPairBuf = 1024;

// The pairs in wire order; every pair, the last one too, ends with "&".
struct ValuePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
    }
};

struct ControlPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("focuseControl", &M::_focuseControl);
        f("id", &M::_deviceId);
        f("focus", &M::_focus);
        f("zoom", &M::_zoom);
        f("channelno", &M::_channel);
        f("type", &M::_type);
    }
};

// The value answer's elements, in writing and reading order.
struct ValueElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId, cfl::Presence::Optional);
        f("zoom", &M::_zoom, cfl::Presence::Required);
        f("focus", &M::_focus, cfl::Presence::Required);
        f("channelno", &M::_channel, cfl::Presence::Required);
        f("statue", &M::_statue, cfl::Presence::Required);
    }
};

template <class List, class M>
int writeRequest(M& m) {
    cfl::UrlFormWriter w(m, kLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<List>(w, m, cfl::LastPair::WithAmp);
}

template <class List, class M>
int readRequest(M& m, char* data, int len) {
    cfl::UrlFormReader r(m, kPairBuf);
    return cfl::readFields<List>(r, m).read(data, len, cfl::Shape::Plain);
}

}  // namespace

// ---- getFocuseControlValue ----

CFLCUGetFocuseControlValueRequest::CFLCUGetFocuseControlValueRequest() {
    cfl::initRequest<ValuePairs>(*this, CFL_GET_FOCUSE_CONTROL_VALUE);
}
CFLCUGetFocuseControlValueRequest::~CFLCUGetFocuseControlValueRequest() {}
int CFLCUGetFocuseControlValueRequest::serialize() { return writeRequest<ValuePairs>(*this); }
int CFLCUGetFocuseControlValueRequest::deserialize(char* data, int len) {
    return readRequest<ValuePairs>(*this, data, len);
}

CFLCUGetFocuseControlValueResponse::CFLCUGetFocuseControlValueResponse() {
    cfl::initResponse<ValueElements>(*this, CFL_GET_FOCUSE_CONTROL_VALUE);
}
CFLCUGetFocuseControlValueResponse::~CFLCUGetFocuseControlValueResponse() {}

int CFLCUGetFocuseControlValueResponse::serialize() { return cfl::writeTinyXml<ValueElements>(*this); }

int CFLCUGetFocuseControlValueResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ValueElements>(*this, data, len);
}

// ---- focuseControl ----

CFLCUFocuseControlRequest::CFLCUFocuseControlRequest() { cfl::initRequest<ControlPairs>(*this, CFL_FOCUSE_CONTROL); }
CFLCUFocuseControlRequest::~CFLCUFocuseControlRequest() {}
int CFLCUFocuseControlRequest::serialize() { return writeRequest<ControlPairs>(*this); }
int CFLCUFocuseControlRequest::deserialize(char* data, int len) { return readRequest<ControlPairs>(*this, data, len); }

CFLCUFocuseControlResponse::CFLCUFocuseControlResponse() : CFLHeadResponse(CFL_FOCUSE_CONTROL) {}
CFLCUFocuseControlResponse::~CFLCUFocuseControlResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetFocuseControlValueRequest)
CFL_RESPONSE_FACTORY(CFLCUGetFocuseControlValueResponse)
CFL_REQUEST_FACTORY(CFLCUFocuseControlRequest)
CFL_RESPONSE_FACTORY(CFLCUFocuseControlResponse)
