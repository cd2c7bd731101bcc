#include "protocol/CFL_DMS/CFL_DMS_GeneralJson.h"

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_Factory.h"
#include "protocol/CFL_JsonCodec.h"

CFLDMSGeneralJsonRequest::CFLDMSGeneralJsonRequest() {
    _operation = CFL_GENERAL_JSON_FOR_DMS;
    method = HTTP_METHOD_POST;
}
CFLDMSGeneralJsonRequest::~CFLDMSGeneralJsonRequest() {}

int CFLDMSGeneralJsonRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_JSON); }
int CFLDMSGeneralJsonRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}
int CFLDMSGeneralJsonRequest::encode() { return cfl::encodeJson(*this, jdata, _encodeBuf); }
int CFLDMSGeneralJsonRequest::decode(const char* data, int len) { return cfl::decodeJson(*this, jdata, data, len); }
CFLDMSGeneralJsonResponse* CFLDMSGeneralJsonRequest::createResponse(int code, const char* text) {
    return cfl::jsonResponse(*this, jdata, &CFLDMSGeneralJsonResponse::jdata, code, text, cfl::JsonAnswer::CopyAll);
}

CFLDMSGeneralJsonResponse::CFLDMSGeneralJsonResponse() { _operation = CFL_GENERAL_JSON_FOR_DMS; }
CFLDMSGeneralJsonResponse::~CFLDMSGeneralJsonResponse() {}

int CFLDMSGeneralJsonResponse::serialize() { return cfl::writeHead(*this, CONTENT_TYPE_JSON); }
int CFLDMSGeneralJsonResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}
int CFLDMSGeneralJsonResponse::encode() { return cfl::encodeJson(*this, jdata, _encodeBuf); }
int CFLDMSGeneralJsonResponse::decode(const char* data, int len) { return cfl::decodeJson(*this, jdata, data, len); }

CFL_REQUEST_FACTORY(CFLDMSGeneralJsonRequest)
CFL_RESPONSE_FACTORY(CFLDMSGeneralJsonResponse)
