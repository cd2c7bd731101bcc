#include "protocol/CFL_Fun/CFL_Fun_CameraClient.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

using cfl::Presence;

// Pair lines of the writers and pair buffers of the readers.
const int kAddCameraLine = 2048;
const int kAddCameraPairBuf = 2112;
const int kAddClientLine = 192;
const int kAddClientPairBuf = 320;

// In wire order, the last one without "&".
struct AddCameraPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("cameraid", m._cameraId);
        f("devip", m._devIp);
        f("devport", m._devPort);
        f("devtype", m._devType);
        f("username", m._userName);
        f("userpsw", m._userPsw);
        f("streamtype", m._streamType);
        f("prot", m._prot);
        f("keyframe", m._forceKeyFrame);
        f("url", m._rtspUrl);
        f("token", m._token);
        f("regid", m._registerId);
        f("multicastIp", m._multicastIp);
        f("multicastPort", m._multicastPort);
        f("subMulticastIp", m._subMulticastIp);
        f("subMulticastPort", m._subMulticastPort);
        f("cvrType", m._cvrType);
        f("audioMulticaseIp", m._audioMulticaseIp);
        f("audioMulticasePort", m._audioMulticasetPort);
    }
};

// In document order; the salt follows as the last element. The reader looks
// for "url" and "cameraSessionId" (those a body must hold) first.
struct AddCameraAnswer {
    static constexpr int kReadOrder[] = {0, 3, 2, 1};
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("url", m._url, Presence::Required);
        f("registerAddr", m._registerAddr, Presence::Optional);
        f("md5", m._md5Token, Presence::Optional);
        f("cameraSessionId", m._cameraSessionId, Presence::Required);
    }
};

// In wire order; the salt follows as the last pair.
struct AddClientPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("clientport", m._clientPort);
        f("clienttype", m._clientType);
        f("prot", m._prot);
        f("token", m._token);
        f("cameraSessionId", m._cameraSessionId);
        f("clientname", m._clientName);
        f("clientip", m._clientIp);
        f("clientid", m._clientId);
        f("_trackID", m._trackID);
    }
};

}  // namespace

// ---- addCamera ----

CFLAddCameraRequest::CFLAddCameraRequest() { cfl::initRequest<AddCameraPairs>(*this, CFL_ADD_CAMERA); }
CFLAddCameraRequest::~CFLAddCameraRequest() {}

int CFLAddCameraRequest::serialize() { return cfl::writeForm<AddCameraPairs>(*this, kAddCameraLine); }

int CFLAddCameraRequest::deserialize(char* data, int len) {
    return cfl::readForm<AddCameraPairs>(*this, kAddCameraPairBuf, data, len);
}

CFLAddCameraResponse::CFLAddCameraResponse() {
    cfl::clearFields<AddCameraAnswer>(*this);
    _operation = CFL_ADD_CAMERA;
}
CFLAddCameraResponse::~CFLAddCameraResponse() {}

int CFLAddCameraResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::putElements<AddCameraAnswer>(w, *this).salt().finish();
}

int CFLAddCameraResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<cfl::InReadOrder<AddCameraAnswer>>(r, *this).salt(_salt).read(data, len);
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

CFLAddClientRequest::CFLAddClientRequest() {
    cfl::initRequest<AddClientPairs>(*this, CFL_ADD_CLIENT);
    _trackID = 701;
}
CFLAddClientRequest::~CFLAddClientRequest() {}

int CFLAddClientRequest::serialize() {
    cfl::UrlFormWriter w(*this, kAddClientLine);
    return cfl::putFields<AddClientPairs>(w, *this, cfl::LastPair::WithAmp).last().salt().finish();
}

int CFLAddClientRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kAddClientPairBuf);
    return cfl::readFields<AddClientPairs>(r, *this).salt(_salt).read(data, len, cfl::Shape::Plain);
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
