#include "protocol/CFL_CU/CFL_CU_Video.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line of the video request's pairs and its reader's pair buffer.
const int kVideoLine = 192;
const int kVideoPairBuf = 128;
// The same for the stop request.
const int kStopLine = 128;

// The video request's fixed pairs in wire order; "msg1" may follow them.
struct VideoPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("cameraid", m._cameraId);
        f("type", m._type);
        f("mobile", m._isMobile);
        f("planId", m._planID);
        f("_trackID", m._trackID);
        f("isMinRoute", m._isMinRoute);
        f("hostIp", m._hostIp);
        f("busitype", m._busiType);
        f("streamtype", m._subStream);
        f("isNewMedia", m._isNewMedia);
    }
};

// The answer's required elements as they are written...
struct AnswerWritten {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("ip", m._ip);
        f("port", m._port);
        f("rate", m._rate);
        f("type", m._type);
        f("stum", m._stun);
        f("protocol", m._proto);
        f("stumport", m._stunPort);
        f("session", m._sessionId);
        f("token", m._token);
        f("url", m._rtspUrl);
        f("model", m._model);
        f("manufacturer", m._manufacturer);
        f("username", m._userName);
        f("password", m._password);
    }
};

// ...and as they are read.
struct AnswerRead {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("port", m._port);
        f("type", m._type);
        f("rate", m._rate);
        f("stum", m._stun);
        f("protocol", m._proto);
        f("stumport", m._stunPort);
        f("session", m._sessionId);
        f("token", m._token);
        f("ip", m._ip);
        f("url", m._rtspUrl);
        f("model", m._model);
        f("manufacturer", m._manufacturer);
        f("username", m._userName);
        f("password", m._password);
    }
};

// The answer's last elements, written and read in this order; optional.
struct AnswerOptional {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("trackID", m._trackID);
        f("isFromDeviceGetStream", m._isFromDeviceGetStream);
        f("isMinRoute", m._isMinRoute);
        f("isDirectMedia", m._isDirectMedia);
        f("domainType", m._domainType);
    }
};

struct StopPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("planId", m._planId);
        f("session", m._sessionId);
        f("cameraId", m._szCameraId);
    }
};

}  // namespace

// ---- cuRequestVideo ----

CFLCUVideoRequest::CFLCUVideoRequest() {
    cfl::initRequest<VideoPairs>(*this, CFL_CU_REQUEST_VIDEO);
    memset(_extraData, 0, sizeof _extraData);
    _trackID = 701;
}
CFLCUVideoRequest::~CFLCUVideoRequest() {}

int CFLCUVideoRequest::serialize() {
    cfl::UrlFormWriter w(*this, kVideoLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    cfl::putFields<VideoPairs>(w, *this);
    if (_extraData[0] != 0) w.text("msg1", _extraData);
    return w.finish();
}

int CFLCUVideoRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kVideoPairBuf);
    return cfl::readFields<VideoPairs>(r, *this).val("msg1", _extraData).read(data, len, cfl::Shape::Plain);
}

CFLCUVideoResponse::CFLCUVideoResponse() {
    cfl::clearFields<AnswerWritten>(*this);
    cfl::clearFields<AnswerOptional>(*this);
    _operation = CFL_CU_REQUEST_VIDEO;
}
CFLCUVideoResponse::~CFLCUVideoResponse() {}

int CFLCUVideoResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    cfl::putElements<AnswerWritten>(w, *this);
    return cfl::putElements<AnswerOptional>(w, *this).finish();
}

int CFLCUVideoResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    cfl::readElements<AnswerRead>(r, *this);
    return cfl::readElements<AnswerOptional>(r, *this, cfl::Presence::Optional).read(data, len);
}

// ---- cuStopVideo ----

CFLCUStopVideoRequest::CFLCUStopVideoRequest() { cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_VIDEO); }
CFLCUStopVideoRequest::~CFLCUStopVideoRequest() {}

int CFLCUStopVideoRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStopLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<StopPairs>(w, *this);
}

int CFLCUStopVideoRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStopLine);
    return cfl::readFields<StopPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUStopVideoResponse::CFLCUStopVideoResponse() : CFLSaltResponse(CFL_CU_STOP_VIDEO) {}
CFLCUStopVideoResponse::~CFLCUStopVideoResponse() {}

CFL_REQUEST_FACTORY(CFLCUVideoRequest)
CFL_RESPONSE_FACTORY(CFLCUVideoResponse)
CFL_REQUEST_FACTORY(CFLCUStopVideoRequest)
CFL_RESPONSE_FACTORY(CFLCUStopVideoResponse)
