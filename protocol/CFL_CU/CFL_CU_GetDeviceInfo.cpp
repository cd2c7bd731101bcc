#include "protocol/CFL_CU/CFL_CU_GetDeviceInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line and pair buffer: the key, a whole id and the "&".
struct DeviceInfoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(7296).pairBuf(7296);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
    }
};

}  // namespace

CFLCUGetDeviceInfoRequest::CFLCUGetDeviceInfoRequest() {
    cfl::initRequest<DeviceInfoPairs>(*this, CFL_CU_GET_DEVICE_INFO);
}
CFLCUGetDeviceInfoRequest::~CFLCUGetDeviceInfoRequest() {}

int CFLCUGetDeviceInfoRequest::serialize() { return cfl::writeForm<DeviceInfoPairs>(*this); }

int CFLCUGetDeviceInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeviceInfoPairs>(*this, data, len);
}

CFLCUGetDeviceInfoResponse::CFLCUGetDeviceInfoResponse() : CFLSizeXmlResponse(CFL_CU_GET_DEVICE_INFO) {}
CFLCUGetDeviceInfoResponse::~CFLCUGetDeviceInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDeviceInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceInfoResponse)
