#include "protocol/CFL_PCSPTS/CFL_FUN_Ways.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFL_FUN_WayRequest::CFL_FUN_WayRequest() : _chnNum(0) {
    _operation = CFL_FUN_WAY;
    method = HTTP_METHOD_POST;
    _devId[0] = 0;
    _Ways[0] = 0;
}
CFL_FUN_WayRequest::~CFL_FUN_WayRequest() {}

int CFL_FUN_WayRequest::serialize() {
    return cfl::UrlFormWriter(*this, 8320)
        .text("id", _devId)
        .u32("channelno", _chnNum)
        .last()
        .text("way", _Ways)
        .finish();
}

int CFL_FUN_WayRequest::deserialize(char* buf, int len) {
    return cfl::UrlFormReader(*this, 8320)
        .val("id", _devId)
        .val("channelno", _chnNum)
        .val("way", _Ways)
        .read(buf, len, cfl::Shape::Plain);
}

CFL_FUN_WayResponse::CFL_FUN_WayResponse() : CFLSaltRequiredResponse(CFL_FUN_WAY) {}
CFL_FUN_WayResponse::~CFL_FUN_WayResponse() {}

CFL_REQUEST_FACTORY(CFL_FUN_WayRequest)
CFL_RESPONSE_FACTORY(CFL_FUN_WayResponse)
