/*
 * Turns the two lens messages into frames and back by means of field lists. A list names its wire
 * keys once, and a message's constructor, writer and reader are instantiated with the same list,
 * so both directions agree on keys and order. The requests go through the URL-form codec and the
 * value answer through the TinyXML one. The control answer has no list and leaves its work to its
 * base class.
 */
#include "protocol/CFL_CU/CFL_CU_FocuseControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The form of both requests: every pair, the last one too, ends with "&";
// a pair another one follows is written whole.
struct RequestForm {
    // Both pair lists inherit this constant, so a change here alters the two requests together. A
    // full 64-byte id gives "id=", 63 characters and "&", which is 67 characters and fits the
    // 128-byte line.
    static constexpr auto kKnobs =
        cfl::urlForm().line(128).pairBuf(1024).cut(cfl::PairCut::LastOnly).last(cfl::LastPair::WithAmp);
};

// The pairs in wire order.
struct ValuePairs : RequestForm {
    // M is the message class, so the member pointers are resolved at compile time without an
    // object; a class that lacks one of the named members does not compile.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
    }
};

struct ControlPairs : RequestForm {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The order of these calls, not that of the class members, decides the wire order: this
        // pair goes ahead of "id" although _deviceId is declared first.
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
        // An answer without "id" is still accepted and _deviceId keeps its value, while the lack
        // of one of the four below makes the read fail.
        f("id", &M::_deviceId, cfl::Presence::Optional);
        f("zoom", &M::_zoom, cfl::Presence::Required);
        f("focus", &M::_focus, cfl::Presence::Required);
        f("channelno", &M::_channel, cfl::Presence::Required);
        f("statue", &M::_statue, cfl::Presence::Required);
    }
};

}  // namespace

// ---- getFocuseControlValue ----

CFLCUGetFocuseControlValueRequest::CFLCUGetFocuseControlValueRequest() {
    cfl::initRequest<ValuePairs>(*this, CFL_GET_FOCUSE_CONTROL_VALUE);
}
CFLCUGetFocuseControlValueRequest::~CFLCUGetFocuseControlValueRequest() {}
int CFLCUGetFocuseControlValueRequest::serialize() { return cfl::writeForm<ValuePairs>(*this); }
// A missing key leaves its field alone, so an object used for a second request still holds the
// first one's value there.
int CFLCUGetFocuseControlValueRequest::deserialize(char* data, int len) {
    return cfl::readForm<ValuePairs>(*this, data, len);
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
int CFLCUFocuseControlRequest::serialize() { return cfl::writeForm<ControlPairs>(*this); }
int CFLCUFocuseControlRequest::deserialize(char* data, int len) {
    return cfl::readForm<ControlPairs>(*this, data, len);
}

CFLCUFocuseControlResponse::CFLCUFocuseControlResponse() : CFLHeadResponse(CFL_FOCUSE_CONTROL) {}
CFLCUFocuseControlResponse::~CFLCUFocuseControlResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetFocuseControlValueRequest)
CFL_RESPONSE_FACTORY(CFLCUGetFocuseControlValueResponse)
CFL_REQUEST_FACTORY(CFLCUFocuseControlRequest)
CFL_RESPONSE_FACTORY(CFLCUFocuseControlResponse)
