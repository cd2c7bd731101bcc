#include "protocol/CFL_Fun/CFL_Fun_CameraClient.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_DeviceLoginPairs.h"

namespace {

using cfl::Presence;

// The add-client request's pair line and pair buffer.
const int kAddClientLine = 192;
const int kAddClientPairBuf = 320;

// In wire order, the last one without "&".
struct AddCameraPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(2048).pairBuf(2112);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        cfl::DeviceLoginPairs::fields<M>(f);
        f("streamtype", &M::_streamType);
        f("prot", &M::_prot);
        f("keyframe", &M::_forceKeyFrame);
        f("url", &M::_rtspUrl);
        f("token", &M::_token);
        f("regid", &M::_registerId);
        f("multicastIp", &M::_multicastIp);
        f("multicastPort", &M::_multicastPort);
        f("subMulticastIp", &M::_subMulticastIp);
        f("subMulticastPort", &M::_subMulticastPort);
        f("cvrType", &M::_cvrType);
        f("audioMulticaseIp", &M::_audioMulticaseIp);
        f("audioMulticasePort", &M::_audioMulticasetPort);
    }
};

// In document order; the salt follows as the last element. The reader looks
// for "url" and "cameraSessionId" (those a body must hold) first.
struct AddCameraAnswer {
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({0, 3, 2, 1});
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("url", &M::_url, Presence::Required);
        f("registerAddr", &M::_registerAddr, Presence::Optional);
        f("md5", &M::_md5Token, Presence::Optional);
        f("cameraSessionId", &M::_cameraSessionId, Presence::Required);
    }
};

// In wire order; the salt follows as the last pair.
struct AddClientPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientport", &M::_clientPort);
        f("clienttype", &M::_clientType);
        f("prot", &M::_prot);
        f("token", &M::_token);
        f("cameraSessionId", &M::_cameraSessionId);
        f("clientname", &M::_clientName);
        f("clientip", &M::_clientIp);
        f("clientid", &M::_clientId);
        f("_trackID", &M::_trackID);
    }
};

}  // namespace

// ---- addCamera ----

CFLAddCameraRequest::CFLAddCameraRequest() { cfl::initRequest<AddCameraPairs>(*this, CFL_ADD_CAMERA); }
CFLAddCameraRequest::~CFLAddCameraRequest() {}

int CFLAddCameraRequest::serialize() { return cfl::writeForm<AddCameraPairs>(*this); }

int CFLAddCameraRequest::deserialize(char* data, int len) { return cfl::readForm<AddCameraPairs>(*this, data, len); }

CFLAddCameraResponse::CFLAddCameraResponse() { cfl::initResponse<AddCameraAnswer>(*this, CFL_ADD_CAMERA); }
CFLAddCameraResponse::~CFLAddCameraResponse() {}

int CFLAddCameraResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::putElements<AddCameraAnswer>(w, *this).salt().finish();
}

int CFLAddCameraResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<AddCameraAnswer>(r, *this).salt(_salt).read(data, len);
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
