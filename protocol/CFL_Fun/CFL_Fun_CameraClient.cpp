#include "protocol/CFL_Fun/CFL_Fun_CameraClient.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

// ---- addCamera ----

CFLAddCameraRequest::CFLAddCameraRequest()
    : _devPort(0),
      _devType(0),
      _streamType(0),
      _prot(0),
      _forceKeyFrame(0),
      _token(0),
      _multicastPort(0),
      _subMulticastPort(0),
      _cvrType(0),
      _audioMulticasetPort(0) {
    _operation = CFL_ADD_CAMERA;
    method = HTTP_METHOD_POST;
    _cameraId[0] = _devIp[0] = _userName[0] = _userPsw[0] = _rtspUrl[0] = _registerId[0] = 0;
    _multicastIp[0] = _subMulticastIp[0] = _audioMulticaseIp[0] = 0;
}
CFLAddCameraRequest::~CFLAddCameraRequest() {}

int CFLAddCameraRequest::serialize() {
    return cfl::UrlFormWriter(*this, 2048)
        .text("cameraid", _cameraId)
        .text("devip", _devIp)
        .u32("devport", _devPort)
        .u32("devtype", _devType)
        .text("username", _userName)
        .text("userpsw", _userPsw)
        .u32("streamtype", _streamType)
        .u32("prot", _prot)
        .u32("keyframe", _forceKeyFrame)
        .text("url", _rtspUrl)
        .u32("token", _token)
        .text("regid", _registerId)
        .text("multicastIp", _multicastIp)
        .u32("multicastPort", _multicastPort)
        .text("subMulticastIp", _subMulticastIp)
        .u32("subMulticastPort", _subMulticastPort)
        .u32("cvrType", _cvrType)
        .text("audioMulticaseIp", _audioMulticaseIp)
        .last()
        .u32("audioMulticasePort", _audioMulticasetPort)
        .finish();
}

int CFLAddCameraRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 2112)
        .val("cameraid", _cameraId)
        .val("devip", _devIp)
        .val("devport", _devPort)
        .val("devtype", _devType)
        .val("username", _userName)
        .val("userpsw", _userPsw)
        .val("streamtype", _streamType)
        .val("prot", _prot)
        .val("keyframe", _forceKeyFrame)
        .val("url", _rtspUrl)
        .val("token", _token)
        .val("regid", _registerId)
        .val("multicastIp", _multicastIp)
        .val("multicastPort", _multicastPort)
        .val("subMulticastIp", _subMulticastIp)
        .val("subMulticastPort", _subMulticastPort)
        .val("cvrType", _cvrType)
        .val("audioMulticaseIp", _audioMulticaseIp)
        .val("audioMulticasePort", _audioMulticasetPort)
        .read(data, len, cfl::Shape::Plain);
}

CFLAddCameraResponse::CFLAddCameraResponse() : _cameraSessionId(0) {
    _operation = CFL_ADD_CAMERA;
    _url[0] = _registerAddr[0] = _md5Token[0] = 0;
}
CFLAddCameraResponse::~CFLAddCameraResponse() {}

int CFLAddCameraResponse::serialize() {
    return cfl::TinyXmlWriter(*this)
        .text("url", _url)
        .text("registerAddr", _registerAddr)
        .text("md5", _md5Token)
        .u32("cameraSessionId", _cameraSessionId)
        .salt()
        .finish();
}

int CFLAddCameraResponse::deserialize(char* data, int len) {
    using cfl::Presence;
    return cfl::TinyXmlReader(*this)
        .val("url", _url)
        .val("cameraSessionId", _cameraSessionId)
        .salt(_salt)
        .val("md5", _md5Token, Presence::Optional)
        .val("registerAddr", _registerAddr, Presence::Optional)
        .read(data, len);
}

// ---- deleteCamera ----

CFLDeleteCameraRequest::CFLDeleteCameraRequest() : _cameraSessionId(0) {
    _operation = CFL_DELETE_CAMERA;
    method = HTTP_METHOD_POST;
}
CFLDeleteCameraRequest::~CFLDeleteCameraRequest() {}

int CFLDeleteCameraRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128).u32("cameraSessionId", _cameraSessionId).last().salt().finish();
}

int CFLDeleteCameraRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128)
        .val("cameraSessionId", _cameraSessionId)
        .salt(_salt)
        .read(data, len, cfl::Shape::Plain);
}

CFLDeleteCameraResponse::CFLDeleteCameraResponse() : CFLSaltResponse(CFL_DELETE_CAMERA) {}
CFLDeleteCameraResponse::~CFLDeleteCameraResponse() {}

// ---- addClient ----

CFLAddClientRequest::CFLAddClientRequest()
    : _clientPort(0), _clientType(0), _prot(0), _token(0), _cameraSessionId(0), _clientId(0), _trackID(701) {
    _operation = CFL_ADD_CLIENT;
    method = HTTP_METHOD_POST;
    _clientName[0] = _clientIp[0] = 0;
}
CFLAddClientRequest::~CFLAddClientRequest() {}

int CFLAddClientRequest::serialize() {
    return cfl::UrlFormWriter(*this, 192)
        .u32("clientport", _clientPort)
        .u32("clienttype", _clientType)
        .u32("prot", _prot)
        .u32("token", _token)
        .u32("cameraSessionId", _cameraSessionId)
        .text("clientname", _clientName)
        .text("clientip", _clientIp)
        .u64("clientid", _clientId)
        .u32("_trackID", _trackID)
        .last()
        .salt()
        .finish();
}

int CFLAddClientRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 320)
        .val("clientport", _clientPort)
        .val("clienttype", _clientType)
        .val("prot", _prot)
        .val("token", _token)
        .val("cameraSessionId", _cameraSessionId)
        .val("clientname", _clientName)
        .val("clientip", _clientIp)
        .val("clientid", _clientId)
        .val("_trackID", _trackID)
        .salt(_salt)
        .read(data, len, cfl::Shape::Plain);
}

CFLAddClientResponse::CFLAddClientResponse() : _clientSessionId(0), _token(0) { _operation = CFL_ADD_CLIENT; }
CFLAddClientResponse::~CFLAddClientResponse() {}

int CFLAddClientResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("clientSessionId", _clientSessionId).u32("token", _token).finish();
}

int CFLAddClientResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("clientSessionId", _clientSessionId)
        .val("token", _token, cfl::Presence::Optional)
        .read(data, len);
}

// ---- deleteClient ----

CFLDeleteClientRequest::CFLDeleteClientRequest() : _clientSessionId(0) {
    _operation = CFL_DELETE_CLIENT;
    method = HTTP_METHOD_POST;
}
CFLDeleteClientRequest::~CFLDeleteClientRequest() {}

int CFLDeleteClientRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128).u32("clientSessionId", _clientSessionId).last().salt().finish();
}

int CFLDeleteClientRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128)
        .val("clientSessionId", _clientSessionId)
        .salt(_salt)
        .read(data, len, cfl::Shape::Plain);
}

CFLDeleteClientResponse::CFLDeleteClientResponse() : CFLSaltResponse(CFL_DELETE_CLIENT) {}
CFLDeleteClientResponse::~CFLDeleteClientResponse() {}

CFL_REQUEST_FACTORY(CFLAddCameraRequest)
CFL_RESPONSE_FACTORY(CFLAddCameraResponse)
CFL_REQUEST_FACTORY(CFLDeleteCameraRequest)
CFL_RESPONSE_FACTORY(CFLDeleteCameraResponse)
CFL_REQUEST_FACTORY(CFLAddClientRequest)
CFL_RESPONSE_FACTORY(CFLAddClientResponse)
CFL_REQUEST_FACTORY(CFLDeleteClientRequest)
CFL_RESPONSE_FACTORY(CFLDeleteClientResponse)
