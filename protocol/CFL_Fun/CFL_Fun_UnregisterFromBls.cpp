#include "protocol/CFL_Fun/CFL_Fun_UnregisterFromBls.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLUnregisterFromBlsRequest::CFLUnregisterFromBlsRequest() {
    _operation = CFL_UNREGISTER_FROM_BLS;
    method = HTTP_METHOD_POST;
}
CFLUnregisterFromBlsRequest::~CFLUnregisterFromBlsRequest() {}

int CFLUnregisterFromBlsRequest::serialize() { return cfl::UrlFormWriter(*this, 128).finish(); }

int CFLUnregisterFromBlsRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLUnregisterFromBlsResponse::CFLUnregisterFromBlsResponse() : _time(0) { _operation = CFL_UNREGISTER_FROM_BLS; }
CFLUnregisterFromBlsResponse::~CFLUnregisterFromBlsResponse() {}

int CFLUnregisterFromBlsResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("time", _time).finish(); }

int CFLUnregisterFromBlsResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("time", _time).read(data, len);
}

CFL_REQUEST_FACTORY(CFLUnregisterFromBlsRequest)
CFL_RESPONSE_FACTORY(CFLUnregisterFromBlsResponse)
