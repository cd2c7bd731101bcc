#include "protocol/CFL_PCSPTS/CFL_Fun_SaveDomainFile.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLSaveDomainFileRequest::CFLSaveDomainFileRequest()
    : _srcId(0), _srcType(0), _serverId(0), _serverType(0), _len(0), _data(nullptr), _encodeBuf(nullptr), _encodeLen(0) {
    _operation = CFL_SAVE_DOMAIN_FILE;
    method = HTTP_METHOD_POST;
    _configName[0] = 0;
    _authString[0] = 0;
}

CFLSaveDomainFileRequest::~CFLSaveDomainFileRequest() {
    delete[] _data;
    delete[] _encodeBuf;
    _len = 0;
    _encodeLen = 0;
}

int CFLSaveDomainFileRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLSaveDomainFileRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLSaveDomainFileRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLSaveDomainFileRequest::encode() {
    cfl::TwoStepEncoder e(1024);
    e.pairs()
        .u32("srcId", _srcId)
        .u32("srcType", _srcType)
        .u32("server", _serverId)
        .u32("type", _serverType)
        .text("name", _configName)
        .text("authString", _authString)
        .u32("count", _len);
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen);
}

int32 CFLSaveDomainFileRequest::decode(char* buf, int32 len) {
    return cfl::TwoStepDecoder(8)
        .val("srcId", _srcId)
        .val("srcType", _srcType)
        .val("server", _serverId)
        .val("type", _serverType)
        .val("name", _configName)
        .val("authString", _authString)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLSaveDomainFileResponse::CFLSaveDomainFileResponse() : CFLSaltRequiredResponse(CFL_SAVE_DOMAIN_FILE) {}
CFLSaveDomainFileResponse::~CFLSaveDomainFileResponse() {}

CFL_REQUEST_FACTORY(CFLSaveDomainFileRequest)
CFL_RESPONSE_FACTORY(CFLSaveDomainFileResponse)
