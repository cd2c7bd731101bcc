#include "protocol/CFL_Fun/CFL_Fun_Playback.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// Pair lines of the writers and pair buffers of the readers.
const int kStartLine = 256;
const int kStartPairBuf = 192;
const int kStopLine = 128;
const int kTimeLine = 256;
const int kDomainLine = 2048;

// The pairs of each request in wire order, the last one without "&".
struct StartPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("token", &M::_token);
        f("id", &M::_userId);
        f("ssId", &M::_ssId);
        f("handle", &M::_handle);
        f("source", &M::_source);
        f("diskid", &M::_disk);
        f("cameraid", &M::_cameraId);
        f("filename", &M::_fileName);
        f("remoteChnlIP", &M::m_remoteChannelIp);
        f("playbackMode", &M::_playbackMode);
        f("remoteChnlPort", &M::m_remoteChannelPort);
        f("beginTimestamp", &M::_beginTimestamp);
        f("endTimestamp", &M::_endTimestamp);
        f("cvrType", &M::_cvrType);
    }
};

struct StopPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
    }
};

struct TimePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("source", &M::_source);
        f("cameraid", &M::_cameraId);
        f("endtime", &M::_endTime);
        f("token", &M::_token);
        f("streamid", &M::_streamId);
        f("streamtype", &M::_streamType);
        f("begintime", &M::_startTime);
        f("port", &M::_port);
        f("channelno", &M::_chnNO);
        f("remoteChnlIP", &M::m_remoteChannelIp);
    }
};

struct DomainPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("cameraid", &M::_cameraId);
        f("devtype", &M::_devType);
        f("url", &M::_rtspUrl);
        f("beginTimestamp", &M::_beginTimestamp);
        f("endTimestamp", &M::_endTimestamp);
        f("token", &M::_token);
    }
};

// The answers whose writing order is also their reading order.
struct StartAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("url", &M::_rtspUrl, Presence::Required);
        f("prot", &M::_prot, Presence::Required);
        f("session", &M::_sessionId, Presence::Required);
        f("token", &M::_token, Presence::Optional);
    }
};

struct DomainAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("url", &M::_url);
        f("token", &M::_token);
        f("prot", &M::_prot);
    }
};

// In document order; the reader looks for "url", "prot" and "session"
// (those a body must hold) first.
struct TimeAnswer {
    static constexpr int kReadOrder[] = {2, 1, 0, 3, 4, 5};
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId, Presence::Required);
        f("prot", &M::_prot, Presence::Required);
        f("url", &M::_url, Presence::Required);
        f("token", &M::_token, Presence::Optional);
        f("registerAddr", &M::_registerAddr, Presence::Optional);
        f("md5Token", &M::_md5Token, Presence::Optional);
    }
};

template <class List, class Msg>
int writeAnswer(Msg& m) {
    cfl::TinyXmlWriter w(m);
    return cfl::writeElements<List>(w, m);
}

template <class List, class Msg>
int readAnswer(Msg& m, char* data, int len) {
    cfl::TinyXmlReader r(m);
    return cfl::readElements<List>(r, m).read(data, len);
}

}  // namespace

// ---- startPlayback ----

CFLStartPlaybackRequest::CFLStartPlaybackRequest() {
    cfl::clearFields<StartPairs>(*this);
    _operation = CFL_START_PLAYBACK;
    method = HTTP_METHOD_POST;
}
CFLStartPlaybackRequest::~CFLStartPlaybackRequest() {}

int CFLStartPlaybackRequest::serialize() { return cfl::writeForm<StartPairs>(*this, kStartLine); }

int CFLStartPlaybackRequest::deserialize(char* data, int len) {
    return cfl::readForm<StartPairs>(*this, kStartPairBuf, data, len);
}

CFLStartPlaybackResponse::CFLStartPlaybackResponse() {
    cfl::clearFields<StartAnswer>(*this);
    _operation = CFL_START_PLAYBACK;
}
CFLStartPlaybackResponse::~CFLStartPlaybackResponse() {}

int CFLStartPlaybackResponse::serialize() { return writeAnswer<StartAnswer>(*this); }

int CFLStartPlaybackResponse::deserialize(char* data, int len) { return readAnswer<StartAnswer>(*this, data, len); }

// ---- stopPlayback ----

CFLStopPlaybackRequest::CFLStopPlaybackRequest() {
    cfl::clearFields<StopPairs>(*this);
    _operation = CFL_STOP_PLAYBACK;
    method = HTTP_METHOD_POST;
}
CFLStopPlaybackRequest::~CFLStopPlaybackRequest() {}

int CFLStopPlaybackRequest::serialize() { return cfl::writeForm<StopPairs>(*this, kStopLine); }

int CFLStopPlaybackRequest::deserialize(char* data, int len) {
    return cfl::readForm<StopPairs>(*this, kStopLine, data, len);
}

CFLStopPlaybackResponse::CFLStopPlaybackResponse() : CFLSaltRequiredResponse(CFL_STOP_PLAYBACK) {}
CFLStopPlaybackResponse::~CFLStopPlaybackResponse() {}

// ---- startTimePlayback ----

CFLTimePlayRequest::CFLTimePlayRequest() {
    cfl::clearFields<TimePairs>(*this);
    _operation = CFL_START_TIME_PLAYBACK;
    method = HTTP_METHOD_POST;
}
CFLTimePlayRequest::~CFLTimePlayRequest() {}

int CFLTimePlayRequest::serialize() { return cfl::writeForm<TimePairs>(*this, kTimeLine); }

int CFLTimePlayRequest::deserialize(char* data, int len) {
    return cfl::readForm<TimePairs>(*this, kTimeLine, data, len);
}

CFLTimePlayResponse::CFLTimePlayResponse() {
    cfl::clearFields<TimeAnswer>(*this);
    _operation = CFL_START_TIME_PLAYBACK;
}
CFLTimePlayResponse::~CFLTimePlayResponse() {}

int CFLTimePlayResponse::serialize() { return writeAnswer<TimeAnswer>(*this); }

int CFLTimePlayResponse::deserialize(char* data, int len) {
    return readAnswer<cfl::InReadOrder<TimeAnswer>>(*this, data, len);
}

// ---- startDomainPlayback ----

CFLDomainPlayRequest::CFLDomainPlayRequest() {
    cfl::clearFields<DomainPairs>(*this);
    _operation = CFL_START_DOMAIN_PLAYBACK;
    method = HTTP_METHOD_POST;
}
CFLDomainPlayRequest::~CFLDomainPlayRequest() {}

int CFLDomainPlayRequest::serialize() { return cfl::writeForm<DomainPairs>(*this, kDomainLine); }

int CFLDomainPlayRequest::deserialize(char* data, int len) {
    return cfl::readForm<DomainPairs>(*this, kDomainLine, data, len);
}

CFLDomainPlayResponse::CFLDomainPlayResponse() {
    cfl::clearFields<DomainAnswer>(*this);
    _operation = CFL_START_DOMAIN_PLAYBACK;
}
CFLDomainPlayResponse::~CFLDomainPlayResponse() {}

int CFLDomainPlayResponse::serialize() { return writeAnswer<DomainAnswer>(*this); }

int CFLDomainPlayResponse::deserialize(char* data, int len) { return readAnswer<DomainAnswer>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLStartPlaybackRequest)
CFL_RESPONSE_FACTORY(CFLStartPlaybackResponse)
CFL_REQUEST_FACTORY(CFLStopPlaybackRequest)
CFL_RESPONSE_FACTORY(CFLStopPlaybackResponse)
CFL_REQUEST_FACTORY(CFLTimePlayRequest)
CFL_RESPONSE_FACTORY(CFLTimePlayResponse)
CFL_REQUEST_FACTORY(CFLDomainPlayRequest)
CFL_RESPONSE_FACTORY(CFLDomainPlayResponse)
