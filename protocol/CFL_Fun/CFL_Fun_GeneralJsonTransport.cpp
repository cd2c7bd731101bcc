#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonTransport.h"

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_Factory.h"
#include "protocol/CFL_JsonCodec.h"

CFLGeneralJsonTransportRequest::CFLGeneralJsonTransportRequest() {
    _operation = CFL_GENERAL_JSON_TRANSPORT;
    method = HTTP_METHOD_POST;
}
CFLGeneralJsonTransportRequest::~CFLGeneralJsonTransportRequest() {}

int CFLGeneralJsonTransportRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_JSON);
}
int CFLGeneralJsonTransportRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}
int CFLGeneralJsonTransportRequest::encode() { return cfl::encodeJson(*this, content, _encodeBuf); }
int CFLGeneralJsonTransportRequest::decode(const char* data, int len) {
    return cfl::decodeJson(*this, content, data, len);
}
CFLGeneralJsonTransportResponse* CFLGeneralJsonTransportRequest::createResponse(int code, const char* text) {
    return cfl::jsonResponse(*this, content, &CFLGeneralJsonTransportResponse::content, code, text,
                             cfl::JsonAnswer::ResultError);
}

CFLGeneralJsonTransportResponse::CFLGeneralJsonTransportResponse() { _operation = CFL_GENERAL_JSON_TRANSPORT; }
CFLGeneralJsonTransportResponse::~CFLGeneralJsonTransportResponse() {}

int CFLGeneralJsonTransportResponse::serialize() { return cfl::writeHead(*this, CONTENT_TYPE_JSON); }
int CFLGeneralJsonTransportResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}
int CFLGeneralJsonTransportResponse::encode() { return cfl::encodeJson(*this, content, _encodeBuf); }
int CFLGeneralJsonTransportResponse::decode(const char* data, int len) {
    return cfl::decodeJson(*this, content, data, len);
}

CFL_REQUEST_FACTORY(CFLGeneralJsonTransportRequest)
CFL_RESPONSE_FACTORY(CFLGeneralJsonTransportResponse)
