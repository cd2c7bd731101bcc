#include "protocol/CFL_CU/CFL_CU_DeviceControl.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line of the writers and pair buffer of the readers.
const int kLine = 128;

// The pairs in wire order.
struct ResetPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelno", &M::_channel);
        f("command", &M::_cmd);
    }
};

struct ControlPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
        f("_control", &M::_control);
    }
};

// Every pair of the sync request keeps its "&", the last one too.
struct SyncTimePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("flag1", &M::m_flag);
        f("userId", &M::m_userId);
        f("devid", &M::m_deviceId);
        f("devip", &M::m_devIP);
        f("username", &M::m_userName);
    }
};

}  // namespace

// ---- cuResetDevice ----

CFLCUResetDeviceRequest::CFLCUResetDeviceRequest() { cfl::initRequest<ResetPairs>(*this, CFL_CU_RESET_DEVICE); }
CFLCUResetDeviceRequest::~CFLCUResetDeviceRequest() {}

int CFLCUResetDeviceRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<ResetPairs>(w, *this);
}

int CFLCUResetDeviceRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<ResetPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUResetDeviceResponse::CFLCUResetDeviceResponse() : CFLSaltResponse(CFL_CU_RESET_DEVICE) {}
CFLCUResetDeviceResponse::~CFLCUResetDeviceResponse() {}

// ---- CU_ControlDevState ----

CFLCUControlDevStateRequest::CFLCUControlDevStateRequest() {
    cfl::initRequest<ControlPairs>(*this, CFL_CU_CONTROL_DEV_STATE);
}
CFLCUControlDevStateRequest::~CFLCUControlDevStateRequest() {}

int CFLCUControlDevStateRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<ControlPairs>(w, *this);
}

int CFLCUControlDevStateRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<ControlPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUControlDevStateResponse::CFLCUControlDevStateResponse() : CFLSaltRequiredResponse(CFL_CU_CONTROL_DEV_STATE) {}
CFLCUControlDevStateResponse::~CFLCUControlDevStateResponse() {}

// ---- CU_SyncTime ----

CFLCUSyncTimeRequest::CFLCUSyncTimeRequest() { cfl::initRequest<SyncTimePairs>(*this, CFL_CU_SYNC_TIME); }
CFLCUSyncTimeRequest::~CFLCUSyncTimeRequest() {}

int CFLCUSyncTimeRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine, cfl::UrlKind::Question);
    return cfl::writeFields<SyncTimePairs>(w, *this, cfl::LastPair::WithAmp);
}

int CFLCUSyncTimeRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<SyncTimePairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUSyncTimeResponse::CFLCUSyncTimeResponse() : m_serverTime(0) { _operation = CFL_CU_SYNC_TIME; }
CFLCUSyncTimeResponse::~CFLCUSyncTimeResponse() {}

int CFLCUSyncTimeResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("time", m_serverTime).finish(); }

int CFLCUSyncTimeResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("time", m_serverTime).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUResetDeviceRequest)
CFL_RESPONSE_FACTORY(CFLCUResetDeviceResponse)
CFL_REQUEST_FACTORY(CFLCUControlDevStateRequest)
CFL_RESPONSE_FACTORY(CFLCUControlDevStateResponse)
CFL_REQUEST_FACTORY(CFLCUSyncTimeRequest)
CFL_RESPONSE_FACTORY(CFLCUSyncTimeResponse)
