#include "protocol/CFL_PCSPTS/CFL_CU_CarInfo.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLCUCarInfoRequest::CFLCUCarInfoRequest() : _type(0), _subStream(0) {
    _operation = CFL_CU_START_CAR_INFO;
    method = HTTP_METHOD_POST;
    _cameraId[0] = _extraData[0] = 0;
}
CFLCUCarInfoRequest::~CFLCUCarInfoRequest() {}

int CFLCUCarInfoRequest::serialize() {
    cfl::UrlFormWriter w(*this, 192);
    w.text("cameraid", _cameraId).u32("type", _type).last().u32("streamtype", _subStream);
    if (_extraData[0]) w.text("msg1", _extraData);
    return w.finish();
}

int CFLCUCarInfoRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128)
        .val("cameraid", _cameraId)
        .val("type", _type)
        .val("streamtype", _subStream)
        .val("msg1", _extraData)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUCarInfoResponse::CFLCUCarInfoResponse()
    : _rate(0),
      _proto(0),
      _port(0),
      _stun(0),
      _stunPort(0),
      _type(0),
      _manufacturer(0),
      _model(0),
      _sessionId(0),
      _token(0) {
    _operation = CFL_CU_START_CAR_INFO;
    _ip[0] = _rtspUrl[0] = _userName[0] = _password[0] = 0;
}
CFLCUCarInfoResponse::~CFLCUCarInfoResponse() {}

int CFLCUCarInfoResponse::serialize() {
    return cfl::TinyXmlWriter(*this)
        .text("ip", _ip)
        .u32("port", _port)
        .u32("rate", _rate)
        .u32("type", _type)
        .u32("stum", (int8)_stun)
        .u32("protocol", _proto)
        .u32("stumport", _stunPort)
        .u32("model", _model)
        .u32("manufacturer", _manufacturer)
        .u32("session", _sessionId)
        .u32("token", _token)
        .text("url", _rtspUrl)
        .text("username", _userName)
        .text("password", _password)
        .finish();
}

int CFLCUCarInfoResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("port", _port)
        .val("type", _type)
        .val("rate", _rate)
        .val("stum", _stun)
        .val("protocol", _proto)
        .val("stumport", _stunPort)
        .val("model", _model)
        .val("manufacturer", _manufacturer)
        .val("session", _sessionId)
        .val("token", _token)
        .val("ip", _ip)
        .val("url", _rtspUrl)
        .val("username", _userName)
        .val("password", _password)
        .read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUCarInfoResponse)
