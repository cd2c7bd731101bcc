#include "protocol/CFL_PCSPTS/CFL_FUN_RegDev_Complete.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLFUNRegDevCompleteRequest::CFLFUNRegDevCompleteRequest() : _nComplete(0) {
    _operation = CFL_FUN_REGDEV_COMPLETE;
    method = HTTP_METHOD_POST;
}
CFLFUNRegDevCompleteRequest::~CFLFUNRegDevCompleteRequest() {}

int CFLFUNRegDevCompleteRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128).u32("complete", _nComplete).finish();
}

int CFLFUNRegDevCompleteRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4224).val("complete", _nComplete).read(data, len, cfl::Shape::Plain);
}

CFLFUNRegDevCompleteResponse::CFLFUNRegDevCompleteResponse() : CFLSaltRequiredResponse(CFL_FUN_REGDEV_COMPLETE) {}
CFLFUNRegDevCompleteResponse::~CFLFUNRegDevCompleteResponse() {}

CFL_REQUEST_FACTORY(CFLFUNRegDevCompleteRequest)
CFL_RESPONSE_FACTORY(CFLFUNRegDevCompleteResponse)
