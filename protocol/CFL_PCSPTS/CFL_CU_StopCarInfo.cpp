#include "protocol/CFL_PCSPTS/CFL_CU_StopCarInfo.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLCUStopCarInfoRequest::CFLCUStopCarInfoRequest() : _sessionId(0) {
    _operation = CFL_CU_STOP_CAR_INFO;
    method = HTTP_METHOD_POST;
}
CFLCUStopCarInfoRequest::~CFLCUStopCarInfoRequest() {}

int CFLCUStopCarInfoRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128).u32("session", _sessionId).last().salt().finish();
}

int CFLCUStopCarInfoRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128).val("session", _sessionId).salt(_salt).read(data, len, cfl::Shape::Plain);
}

CFLCUStopCarInfoResponse::CFLCUStopCarInfoResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_CAR_INFO) {}
CFLCUStopCarInfoResponse::~CFLCUStopCarInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUStopCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUStopCarInfoResponse)
