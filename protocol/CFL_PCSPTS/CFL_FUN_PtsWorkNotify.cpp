#include "protocol/CFL_PCSPTS/CFL_FUN_PtsWorkNotify.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLFUNPtsWorkNotifyRequest::CFLFUNPtsWorkNotifyRequest() : _nWork(0) {
    _operation = CFL_FUN_PTS_WORKNOTIFY;
    method = HTTP_METHOD_POST;
}
CFLFUNPtsWorkNotifyRequest::~CFLFUNPtsWorkNotifyRequest() {}

int CFLFUNPtsWorkNotifyRequest::serialize() {
    return cfl::UrlFormWriter(*this, 4224).u32("workNotify", _nWork).finish();
}

int CFLFUNPtsWorkNotifyRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4224).val("workNotify", _nWork).read(data, len, cfl::Shape::Plain);
}

CFLFUNPtsWorkNotifyResponse::CFLFUNPtsWorkNotifyResponse() : CFLSaltRequiredResponse(CFL_FUN_PTS_WORKNOTIFY) {}
CFLFUNPtsWorkNotifyResponse::~CFLFUNPtsWorkNotifyResponse() {}

CFL_REQUEST_FACTORY(CFLFUNPtsWorkNotifyRequest)
CFL_RESPONSE_FACTORY(CFLFUNPtsWorkNotifyResponse)
