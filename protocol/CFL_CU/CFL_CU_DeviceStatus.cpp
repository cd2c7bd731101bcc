/*
 * Converts three status exchanges between objects and frames. Where a message has a field list,
 * that list drives the constructor, the writer and the reader alike, so a member left out of it is
 * neither reset nor sent. The volume request takes another path: its head is written around a URL,
 * content type and body that must be set before serialize(). Two of the answers carry just a salt
 * and leave their coding to a shared base.
 */
#include "protocol/CFL_CU/CFL_CU_DeviceStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The pairs in wire order.
struct GetStatusPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
        f("id", &M::_deviceId);
    }
};

struct StatusPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member is one byte wide: a received 300 is stored as 44, its low 8 bits.
        f("status", &M::_status);
        f("id", &M::_deviceId);
        // A signed value keeps its bits: -1 goes out as 4294967295 and reads back as -1.
        f("cuStat", &M::_cuStat);
    }
};

struct StatusElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("status", &M::_status);
    }
};

}  // namespace

// ---- cuGetDeviceStatus ----

CFLCUGetDeviceStatusRequest::CFLCUGetDeviceStatusRequest() {
    cfl::initRequest<GetStatusPairs>(*this, CFL_CU_GET_DEVICE_STATUS);
}
CFLCUGetDeviceStatusRequest::~CFLCUGetDeviceStatusRequest() {}

int CFLCUGetDeviceStatusRequest::serialize() { return cfl::writeForm<GetStatusPairs>(*this); }

int CFLCUGetDeviceStatusRequest::deserialize(char* data, int len) {
    return cfl::readForm<GetStatusPairs>(*this, data, len);
}

CFLCUGetDeviceStatusResponse::CFLCUGetDeviceStatusResponse() {
    cfl::initResponse<StatusElement>(*this, CFL_CU_GET_DEVICE_STATUS);
    // This member is not in StatusElement, so initResponse() cannot reach it. Without this line a
    // caller would read indeterminate bytes. One NUL is enough for an empty string; the other 63
    // bytes stay unset.
    _deviceId[0] = 0;
}
CFLCUGetDeviceStatusResponse::~CFLCUGetDeviceStatusResponse() {}

int CFLCUGetDeviceStatusResponse::serialize() { return cfl::writeTinyXml<StatusElement>(*this); }

int CFLCUGetDeviceStatusResponse::deserialize(char* data, int len) {
    // The answer does not name its device, so the caller must remember which one it asked about.
    return cfl::readTinyXml<StatusElement>(*this, data, len);
}

// ---- cuDeviceStatus ----

CFLCUDeviceStatusRequest::CFLCUDeviceStatusRequest() { cfl::initRequest<StatusPairs>(*this, CFL_CU_DEVICE_STATUS); }
CFLCUDeviceStatusRequest::~CFLCUDeviceStatusRequest() {}

int CFLCUDeviceStatusRequest::serialize() { return cfl::writeForm<StatusPairs>(*this); }

int CFLCUDeviceStatusRequest::deserialize(char* data, int len) { return cfl::readForm<StatusPairs>(*this, data, len); }

CFLCUDeviceStatusResponse::CFLCUDeviceStatusResponse() : CFLSaltRequiredResponse(CFL_CU_DEVICE_STATUS) {}
CFLCUDeviceStatusResponse::~CFLCUDeviceStatusResponse() {}

// ---- cuDeviceStatusVolume ----

CFLCUDeviceStatusVolumeRequest::CFLCUDeviceStatusVolumeRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_DEVICE_STATUS_VOLUME);
}
CFLCUDeviceStatusVolumeRequest::~CFLCUDeviceStatusVolumeRequest() {}

// UrlKind::None leaves the sender's URL in place, which is why it has to be filled in first.
int CFLCUDeviceStatusVolumeRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCUDeviceStatusVolumeRequest::deserialize(char* data, int len) {
    // Large2 lets a big body follow later: a Content-Length of 9000 succeeds once the head is
    // there, while 500 gives -2 until all 500 bytes have arrived.
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFLCUDeviceStatusVolumeResponse::CFLCUDeviceStatusVolumeResponse()
    : CFLSaltRequiredResponse(CFL_CU_DEVICE_STATUS_VOLUME) {}
CFLCUDeviceStatusVolumeResponse::~CFLCUDeviceStatusVolumeResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDeviceStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceStatusResponse)
CFL_REQUEST_FACTORY(CFLCUDeviceStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceStatusResponse)
CFL_REQUEST_FACTORY(CFLCUDeviceStatusVolumeRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceStatusVolumeResponse)
