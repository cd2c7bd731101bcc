#include "protocol/CFL_CU/CFL_CU_DeviceStreamType.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Work line of the request's pair and its reader's pair buffer.
const int kLine = 128;

}  // namespace

CFLCUGetDeviceStreamTypeRequest::CFLCUGetDeviceStreamTypeRequest() {
    memset(_deviceId, 0, sizeof _deviceId);
    _operation = CFL_CU_GET_DEVICE_STREAM_TYPE;
    method = HTTP_METHOD_POST;
}
CFLCUGetDeviceStreamTypeRequest::~CFLCUGetDeviceStreamTypeRequest() {}

int CFLCUGetDeviceStreamTypeRequest::serialize() {
    return cfl::UrlFormWriter(*this, kLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly)
        .last()
        .text("id", _deviceId)
        .finish();
}

int CFLCUGetDeviceStreamTypeRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kLine).val("id", _deviceId).read(data, len, cfl::Shape::Plain);
}

CFLCUGetDeviceStreamTypeResponse::CFLCUGetDeviceStreamTypeResponse() : _streamType(0) {
    _operation = CFL_CU_GET_DEVICE_STREAM_TYPE;
}
CFLCUGetDeviceStreamTypeResponse::~CFLCUGetDeviceStreamTypeResponse() {}

int CFLCUGetDeviceStreamTypeResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("streamtype", (uint32)_streamType).finish();
}

int CFLCUGetDeviceStreamTypeResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("streamtype", _streamType).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetDeviceStreamTypeRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceStreamTypeResponse)
