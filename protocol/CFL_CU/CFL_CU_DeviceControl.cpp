/*
 * Each command is described once by a list that ties a wire key to a member, and the constructor,
 * serialize() and deserialize() of its class hand that same list to the codec templates, so
 * writing and reading stay in step. The three requests travel as URL forms whose line size, buffer
 * size and ending come from the list's kKnobs. The sync answer is a TinyXML document with an
 * element list of its own, while the reset and control answers take their reading and writing from
 * the salt bases and supply only their command.
 */
#include "protocol/CFL_CU/CFL_CU_DeviceControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order.
struct ResetPairs {
    // The longest pair is the device id: "id=", 63 characters and the "&" make 67 when nothing is
    // escaped, inside both sizes. A wider _deviceId has to be checked against the line and the
    // buffer alike.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("command", &M::_cmd);
    }
};

// Both keys keep their leading underscore on the wire, where the reset request sends its device as
// "id".
struct ControlPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
        f("_control", &M::_control);
    }
};

// Every pair of the sync request keeps its "&", the last one too.
struct SyncTimePairs {
    static constexpr auto kKnobs =
        cfl::urlForm().line(128).pairBuf(128).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The order of these calls sets the wire order, not the order of the members in the class:
        // "flag1" goes first although m_flag is declared last.
        f("flag1", &M::m_flag);
        f("userId", &M::m_userId);
        f("devid", &M::m_deviceId);
        f("devip", &M::m_devIP);
        f("username", &M::m_userName);
    }
};

struct TimeElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // No presence is named here, and the answer still requires "time".
        f("time", &M::m_serverTime);
    }
};

}  // namespace

// ---- cuResetDevice ----

CFLCUResetDeviceRequest::CFLCUResetDeviceRequest() { cfl::initRequest<ResetPairs>(*this, CFL_CU_RESET_DEVICE); }
CFLCUResetDeviceRequest::~CFLCUResetDeviceRequest() {}

int CFLCUResetDeviceRequest::serialize() { return cfl::writeForm<ResetPairs>(*this); }

int CFLCUResetDeviceRequest::deserialize(char* data, int len) { return cfl::readForm<ResetPairs>(*this, data, len); }

CFLCUResetDeviceResponse::CFLCUResetDeviceResponse() : CFLSaltResponse(CFL_CU_RESET_DEVICE) {}
CFLCUResetDeviceResponse::~CFLCUResetDeviceResponse() {}

// ---- CU_ControlDevState ----

CFLCUControlDevStateRequest::CFLCUControlDevStateRequest() {
    cfl::initRequest<ControlPairs>(*this, CFL_CU_CONTROL_DEV_STATE);
}
CFLCUControlDevStateRequest::~CFLCUControlDevStateRequest() {}

int CFLCUControlDevStateRequest::serialize() { return cfl::writeForm<ControlPairs>(*this); }

int CFLCUControlDevStateRequest::deserialize(char* data, int len) {
    return cfl::readForm<ControlPairs>(*this, data, len);
}

// The salt must be present in this answer, while the reset answer may come without it.
CFLCUControlDevStateResponse::CFLCUControlDevStateResponse() : CFLSaltRequiredResponse(CFL_CU_CONTROL_DEV_STATE) {}
CFLCUControlDevStateResponse::~CFLCUControlDevStateResponse() {}

// ---- CU_SyncTime ----

CFLCUSyncTimeRequest::CFLCUSyncTimeRequest() { cfl::initRequest<SyncTimePairs>(*this, CFL_CU_SYNC_TIME); }
CFLCUSyncTimeRequest::~CFLCUSyncTimeRequest() {}

int CFLCUSyncTimeRequest::serialize() { return cfl::writeForm<SyncTimePairs>(*this); }

int CFLCUSyncTimeRequest::deserialize(char* data, int len) { return cfl::readForm<SyncTimePairs>(*this, data, len); }

CFLCUSyncTimeResponse::CFLCUSyncTimeResponse() { cfl::initResponse<TimeElement>(*this, CFL_CU_SYNC_TIME); }
CFLCUSyncTimeResponse::~CFLCUSyncTimeResponse() {}

int CFLCUSyncTimeResponse::serialize() { return cfl::writeTinyXml<TimeElement>(*this); }

int CFLCUSyncTimeResponse::deserialize(char* data, int len) { return cfl::readTinyXml<TimeElement>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLCUResetDeviceRequest)
CFL_RESPONSE_FACTORY(CFLCUResetDeviceResponse)
CFL_REQUEST_FACTORY(CFLCUControlDevStateRequest)
CFL_RESPONSE_FACTORY(CFLCUControlDevStateResponse)
CFL_REQUEST_FACTORY(CFLCUSyncTimeRequest)
CFL_RESPONSE_FACTORY(CFLCUSyncTimeResponse)
