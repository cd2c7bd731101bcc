/*
 * Converts the PTZ move, lock and notify messages between members and bodies. The requests are
 * URL-form pairs, and each has one struct that its constructor, writer and reader share. Only the
 * arrange answer describes its TinyXML elements here; the other two answers pass their message
 * code to a base class that brings the layout.
 */
#include "protocol/CFL_CU/CFL_CU_Ptz.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// The pairs in wire order (the declaration orders differ).
struct PtzPairs {
    // No cut rule is given here, unlike the playback and preset requests. Unescaped, the longest
    // texts, "id=" and "sn=" with 63 characters each, take 66 of the 128 bytes.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("direct", &M::_direct);
        // The member is a uint8, so a received 300 is stored as 44, its low 8 bits.
        f("stepX", &M::_stepX);
        f("stepY", &M::_stepY);
        f("clientid", &M::_clientId);
        // Signed but sent as "%u": channel -1 travels as "4294967295" and reads back as -1.
        f("channelno", &M::_channel);
        f("id", &M::_deviceId);
        f("extend", &M::_extend);
        f("stop", &M::_stop);
        f("sn", &M::_sn);
    }
};

struct ArrangePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channel);
        // Without the reset, a reused object given a body with no "command" would keep the last
        // one, such as cmd_lock_all, and repeat it. The other rows do keep their old values.
        f("command", cfl::resetIfAbsent(&M::_command));
        f("timelen", &M::_lockTime);
        f("extend", &M::_extend);
        // This level is an int32, while the notify request and the arrange answer hold a uint8:
        // 300 survives here but becomes 44 there.
        f("level", &M::_clientLevel);
        f("id", &M::_deviceId);
        f("sn", &M::_sn);
        f("clientname", &M::_clientName);
    }
};

struct NotifyPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Reset for the same reason as "command": an old msg_lock_lost must not be taken for a new
        // notice.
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
        // As every element is optional, a "body" with none of them still reads successfully and
        // changes no field.
        f("level", &M::_clientLevel, Presence::Optional);
        f("clientname", &M::_clientName, Presence::Optional);
        // Any number but 0 reads as true, so a received "2" is written again as "1".
        f("isLocked", &M::m_bIsLocked, Presence::Optional);
    }
};

}  // namespace

// ---- cuPtz ----

CFLCUPtzRequest::CFLCUPtzRequest() { cfl::initRequest<PtzPairs>(*this, CFL_CU_PTZ); }
CFLCUPtzRequest::~CFLCUPtzRequest() {}

int CFLCUPtzRequest::serialize() { return cfl::writeForm<PtzPairs>(*this); }

int CFLCUPtzRequest::deserialize(char* data, int len) { return cfl::readForm<PtzPairs>(*this, data, len); }

// The code is all this class adds; the client name, level and salt are handled by the base.
CFLCUPtzResponse::CFLCUPtzResponse() : CFLClientNameResponse(CFL_CU_PTZ) {}
CFLCUPtzResponse::~CFLCUPtzResponse() {}

// ---- cuPtzArrange ----

CFLCUPtzArrangeRequest::CFLCUPtzArrangeRequest() { cfl::initRequest<ArrangePairs>(*this, CFL_CU_PTZ_ARRANGE); }
CFLCUPtzArrangeRequest::~CFLCUPtzArrangeRequest() {}

int CFLCUPtzArrangeRequest::serialize() { return cfl::writeForm<ArrangePairs>(*this); }

int CFLCUPtzArrangeRequest::deserialize(char* data, int len) { return cfl::readForm<ArrangePairs>(*this, data, len); }

CFLCUPtzArrangeResponse::CFLCUPtzArrangeResponse() { cfl::initResponse<ArrangeElements>(*this, CFL_CU_PTZ_ARRANGE); }
CFLCUPtzArrangeResponse::~CFLCUPtzArrangeResponse() {}

int CFLCUPtzArrangeResponse::serialize() { return cfl::writeTinyXml<ArrangeElements>(*this); }

// Success does not show that a lock status came, because "isLocked" may be absent. Use a fresh
// object, or set m_bIsLocked beforehand, where the difference matters.
int CFLCUPtzArrangeResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ArrangeElements>(*this, data, len);
}

// ---- cuPtzNotify ----

CFLCUPtzNotifyRequest::CFLCUPtzNotifyRequest() { cfl::initRequest<NotifyPairs>(*this, CFL_CU_PTZ_NOTIFY); }
CFLCUPtzNotifyRequest::~CFLCUPtzNotifyRequest() {}

int CFLCUPtzNotifyRequest::serialize() { return cfl::writeForm<NotifyPairs>(*this); }

int CFLCUPtzNotifyRequest::deserialize(char* data, int len) { return cfl::readForm<NotifyPairs>(*this, data, len); }

// This base requires the salt on reading, whereas the base of the stop playback answer accepts a
// body without it.
CFLCUPtzNotifyResponse::CFLCUPtzNotifyResponse() : CFLSaltRequiredResponse(CFL_CU_PTZ_NOTIFY) {}
CFLCUPtzNotifyResponse::~CFLCUPtzNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLCUPtzRequest)
CFL_RESPONSE_FACTORY(CFLCUPtzResponse)
CFL_REQUEST_FACTORY(CFLCUPtzArrangeRequest)
CFL_RESPONSE_FACTORY(CFLCUPtzArrangeResponse)
CFL_REQUEST_FACTORY(CFLCUPtzNotifyRequest)
CFL_RESPONSE_FACTORY(CFLCUPtzNotifyResponse)
