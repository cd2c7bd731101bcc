/*
 * Describes the body of each camera and client message once, as a struct whose fields() calls a
 * visitor with a wire name and a member pointer. The constructor, serialize() and deserialize() of
 * a message all use that struct, so its names and order hold for both directions. Requests travel
 * as URL forms and the two add answers as TinyXML, while the delete answers leave everything to
 * the salt base class. The calls are linked by ids: the "cameraSessionId" answered by addCamera
 * goes into addClient and deleteCamera, and the "clientSessionId" answered by addClient goes into
 * deleteClient.
 */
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

// In wire order, the last one without "&".
struct AddCameraPairs {
    // Both sizes are in bytes and have to suit the longest form. The text members alone can hold 7
    // * 63 + 1023 + 127 = 1591 characters, before names, numbers and separators are added, so
    // recheck both sizes when a member is widened or a pair is added.
    static constexpr auto kKnobs = cfl::urlForm().line(2048).pairBuf(2112);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        // Puts the shared device login pairs at this point of the sequence. M must have the login
        // members under the names that struct expects, and moving the call changes the wire order.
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
        // The quoted names go on the wire exactly as spelled, so they cannot be changed on one
        // side alone; the member names are free.
        f("audioMulticaseIp", &M::_audioMulticaseIp);
        f("audioMulticasePort", &M::_audioMulticasetPort);
    }
};

// In document order, the salt last. The reader looks for "url" and
// "cameraSessionId" (those a body must hold) first.
struct AddCameraAnswer {
    // The numbers are positions in fields() counted from 0, so the reading order is "url",
    // "cameraSessionId", "md5", "registerAddr", "useless". Adding or moving an entry below means
    // adjusting this list as well.
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({0, 3, 2, 1, 4});
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("url", &M::_url, Presence::Required);
        f("registerAddr", &M::_registerAddr, Presence::Optional);
        f("md5", &M::_md5Token, Presence::Optional);
        f("cameraSessionId", &M::_cameraSessionId, Presence::Required);
        f("useless", &M::_salt, Presence::Optional);
    }
};

// The delete requests: the session, then the salt.
struct DeleteCameraPairs {
    // A ten-digit id gives "cameraSessionId=" (16) + 10 + "&useless=" (9) = 35 bytes; what is left
    // of the 128 is for the salt.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraSessionId", &M::_cameraSessionId);
        f("useless", &M::_salt);
    }
};

// Separate from DeleteCameraPairs because both the key and the member differ: M must have
// _clientSessionId here.
struct DeleteClientPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientSessionId", &M::_clientSessionId);
        f("useless", &M::_salt);
    }
};

// In wire order, the salt last.
struct AddClientPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(320);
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
        // The underscore is part of the wire name, unlike in the other pairs.
        f("_trackID", &M::_trackID);
        f("useless", &M::_salt);
    }
};

// Sets no knobs, and it names no salt, so unlike the addCamera answer none passes through this
// table. Only the session id must be present; a body may leave out "token".
struct AddClientAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientSessionId", &M::_clientSessionId, Presence::Required);
        f("token", &M::_token, Presence::Optional);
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

int CFLAddCameraResponse::serialize() { return cfl::writeTinyXml<AddCameraAnswer>(*this); }

// A body needs both "url" and "cameraSessionId" to be accepted; the other three elements may be
// missing.
int CFLAddCameraResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<AddCameraAnswer>(*this, data, len);
}

// ---- deleteCamera ----

CFLDeleteCameraRequest::CFLDeleteCameraRequest() { cfl::initRequest<DeleteCameraPairs>(*this, CFL_DELETE_CAMERA); }
CFLDeleteCameraRequest::~CFLDeleteCameraRequest() {}

int CFLDeleteCameraRequest::serialize() { return cfl::writeForm<DeleteCameraPairs>(*this); }

int CFLDeleteCameraRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeleteCameraPairs>(*this, data, len);
}

CFLDeleteCameraResponse::CFLDeleteCameraResponse() : CFLSaltResponse(CFL_DELETE_CAMERA) {}
CFLDeleteCameraResponse::~CFLDeleteCameraResponse() {}

// ---- addClient ----

CFLAddClientRequest::CFLAddClientRequest() {
    cfl::initRequest<AddClientPairs>(*this, CFL_ADD_CLIENT);
    // Has to follow initRequest(), which is given a table that also lists _trackID and could
    // overwrite a value set earlier.
    _trackID = 701;
}
CFLAddClientRequest::~CFLAddClientRequest() {}

int CFLAddClientRequest::serialize() { return cfl::writeForm<AddClientPairs>(*this); }

int CFLAddClientRequest::deserialize(char* data, int len) { return cfl::readForm<AddClientPairs>(*this, data, len); }

CFLAddClientResponse::CFLAddClientResponse() { cfl::initResponse<AddClientAnswer>(*this, CFL_ADD_CLIENT); }
CFLAddClientResponse::~CFLAddClientResponse() {}

int CFLAddClientResponse::serialize() { return cfl::writeTinyXml<AddClientAnswer>(*this); }

int CFLAddClientResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<AddClientAnswer>(*this, data, len);
}

// ---- deleteClient ----

CFLDeleteClientRequest::CFLDeleteClientRequest() { cfl::initRequest<DeleteClientPairs>(*this, CFL_DELETE_CLIENT); }
CFLDeleteClientRequest::~CFLDeleteClientRequest() {}

int CFLDeleteClientRequest::serialize() { return cfl::writeForm<DeleteClientPairs>(*this); }

int CFLDeleteClientRequest::deserialize(char* data, int len) {
    return cfl::readForm<DeleteClientPairs>(*this, data, len);
}

CFLDeleteClientResponse::CFLDeleteClientResponse() : CFLSaltResponse(CFL_DELETE_CLIENT) {}
CFLDeleteClientResponse::~CFLDeleteClientResponse() {}

// One line for each of the eight message classes, request and response in turn; a new message
// needs its own two.
CFL_REQUEST_FACTORY(CFLAddCameraRequest)
CFL_RESPONSE_FACTORY(CFLAddCameraResponse)
CFL_REQUEST_FACTORY(CFLDeleteCameraRequest)
CFL_RESPONSE_FACTORY(CFLDeleteCameraResponse)
CFL_REQUEST_FACTORY(CFLAddClientRequest)
CFL_RESPONSE_FACTORY(CFLAddClientResponse)
CFL_REQUEST_FACTORY(CFLDeleteClientRequest)
CFL_RESPONSE_FACTORY(CFLDeleteClientResponse)
