#include "protocol/CFL_CU/CFL_CU_Video.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The video request's fixed pairs in wire order; "msg1" may follow them.
// Their work line and their reader's pair buffer.
struct VideoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_cameraId);
        f("type", &M::_type);
        f("mobile", &M::_isMobile);
        f("planId", &M::_planID);
        f("_trackID", &M::_trackID);
        f("isMinRoute", &M::_isMinRoute);
        f("hostIp", &M::_hostIp);
        f("busitype", &M::_busiType);
        f("streamtype", &M::_subStream);
        f("isNewMedia", &M::_isNewMedia);
    }
};

// The answer's required elements as they are written...
struct AnswerWritten {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ip", &M::_ip);
        f("port", &M::_port);
        f("rate", &M::_rate);
        f("type", &M::_type);
        f("stum", &M::_stun);
        f("protocol", &M::_proto);
        f("stumport", &M::_stunPort);
        f("session", &M::_sessionId);
        f("token", &M::_token);
        f("url", &M::_rtspUrl);
        f("model", &M::_model);
        f("manufacturer", &M::_manufacturer);
        f("username", &M::_userName);
        f("password", &M::_password);
    }
};

// ...and as they are read.
struct AnswerRead {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("port", &M::_port);
        f("type", &M::_type);
        f("rate", &M::_rate);
        f("stum", &M::_stun);
        f("protocol", &M::_proto);
        f("stumport", &M::_stunPort);
        f("session", &M::_sessionId);
        f("token", &M::_token);
        f("ip", &M::_ip);
        f("url", &M::_rtspUrl);
        f("model", &M::_model);
        f("manufacturer", &M::_manufacturer);
        f("username", &M::_userName);
        f("password", &M::_password);
    }
};

// The answer's last elements, written and read in this order; optional.
struct AnswerOptional {
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("trackID", &M::_trackID);
        f("isFromDeviceGetStream", &M::_isFromDeviceGetStream);
        f("isMinRoute", &M::_isMinRoute);
        f("isDirectMedia", &M::_isDirectMedia);
        f("domainType", &M::_domainType);
    }
};

struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("planId", &M::_planId);
        f("session", &M::_sessionId);
        f("cameraId", &M::_szCameraId);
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
    cfl::UrlFormWriter w(*this, VideoPairs::kKnobs.lineSize, cfl::UrlKind::Plain, VideoPairs::kKnobs.pairCut);
    cfl::putFields<VideoPairs>(w, *this);
    if (_extraData[0] != 0) w.text("msg1", _extraData);
    return w.finish();
}

int CFLCUVideoRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, VideoPairs::kKnobs.pairBufSize);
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
    return cfl::readElements<AnswerOptional>(r, *this).read(data, len);
}

// ---- cuStopVideo ----

CFLCUStopVideoRequest::CFLCUStopVideoRequest() { cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_VIDEO); }
CFLCUStopVideoRequest::~CFLCUStopVideoRequest() {}

int CFLCUStopVideoRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLCUStopVideoRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

CFLCUStopVideoResponse::CFLCUStopVideoResponse() : CFLSaltResponse(CFL_CU_STOP_VIDEO) {}
CFLCUStopVideoResponse::~CFLCUStopVideoResponse() {}

CFL_REQUEST_FACTORY(CFLCUVideoRequest)
CFL_RESPONSE_FACTORY(CFLCUVideoResponse)
CFL_REQUEST_FACTORY(CFLCUStopVideoRequest)
CFL_RESPONSE_FACTORY(CFLCUStopVideoResponse)
