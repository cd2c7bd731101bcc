#include "protocol/CFL_PCSPTS/CFL_Fun_DelItcDevice.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLDeleteItcDeviceRequest::CFLDeleteItcDeviceRequest() : _sessionId(0) {
    _operation = CFL_FUN_DEL_ITCDEVICE;
    method = HTTP_METHOD_POST;
}
CFLDeleteItcDeviceRequest::~CFLDeleteItcDeviceRequest() {}

int CFLDeleteItcDeviceRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128).last().u32("id", _sessionId).finish();
}

int CFLDeleteItcDeviceRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128).val("id", _sessionId).read(data, len, cfl::Shape::Plain);
}

CFLDeleteItcDeviceResponse::CFLDeleteItcDeviceResponse() : CFLSaltRequiredResponse(CFL_FUN_DEL_ITCDEVICE) {}
CFLDeleteItcDeviceResponse::~CFLDeleteItcDeviceResponse() {}

CFL_REQUEST_FACTORY(CFLDeleteItcDeviceRequest)
CFL_RESPONSE_FACTORY(CFLDeleteItcDeviceResponse)
