#include "protocol/CFL_CU/CFL_CU_Talk.h"

#include <type_traits>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// Every request's pairs pass a 192-byte line, which only the last pair may
// overrun (the others are written whole, the channel list too), and are read
// through a 128-byte pair buffer.
const int kRequestLine = 192;
const int kRequestPairBuf = 128;

// The request pairs in wire order.
struct StartTalkPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_deviceId);
        f("autiotype", &M::_audioType);
        f("talkMode", &M::_nMode);
        f("type", &M::_talkType);
        f("audiobit", &M::_audioBit);
        f("auSampleRate", &M::_sampleRate);
        f("channelno", &M::_channel);
        f("source", &M::_sourceId);
        f("channelnum", &M::_nchannelNum);
        f("strChannelList", &M::strChannelList);
        f("target", &M::_targetId);
    }
};

struct StopTalkPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_deviceId);
        f("session", &M::_sessionId);
        f("type", &M::_talkType);
        f("channelno", &M::_channel);
        f("source", &M::_sourceId);
        f("target", &M::_targetId);
    }
};

struct StartBroadCastPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("autiotype", &M::_audioType);
        f("audiobit", &M::_audioBit);
        f("auSampleRate", &M::_sampleRate);
        f("source", &M::_sourceId);
        f("target", &M::_targetId);
    }
};

struct StopBroadCastPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("sessionId", &M::_sessionId);
        f("source", &M::_sourceId);
        f("target", &M::_targetId);
    }
};

// Both start answers, written and read in this order; the broadcast answer
// has no "proType".
struct StartAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("token", &M::_token, Presence::Required);
        f("autiotype", &M::_audioType, Presence::Required);
        f("session", &M::_sessionId, Presence::Required);
        f("url", &M::_rtspUrl, Presence::Required);
        f("audiobit", &M::_audioBit, Presence::Optional);
        f("auSampleRate", &M::_sampleRate, Presence::Optional);
        if constexpr (std::is_same<std::remove_const_t<M>, CFLCUStartTalkResponse>::value)
            f("proType", &M::_proType, Presence::Optional);
    }
};

template <class List, class M>
int writeRequest(M& m) {
    cfl::UrlFormWriter w(m, kRequestLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<List>(w, m);
}

template <class List, class M>
int readRequest(M& m, char* data, int len) {
    cfl::UrlFormReader r(m, kRequestPairBuf);
    return cfl::readFields<List>(r, m).read(data, len, cfl::Shape::Plain);
}

// A new start answer: empty, but 8 bits at 8000 Hz (and protocol type 2 for
// the talk answer, set by its constructor).
template <class M>
void clearStartAnswer(M& m) {
    cfl::clearFields<StartAnswerElements>(m);
    m._audioBit = 8;
    m._sampleRate = 8000;
}

template <class M>
int writeStartAnswer(M& m) {
    cfl::TinyXmlWriter w(m);
    return cfl::writeElements<StartAnswerElements>(w, m);
}

template <class M>
int readStartAnswer(M& m, char* data, int len) {
    cfl::TinyXmlReader r(m);
    return cfl::readElements<StartAnswerElements>(r, m).read(data, len);
}

}  // namespace

// ---- cuStartTalk ----

CFLCUStartTalkRequest::CFLCUStartTalkRequest() { cfl::initRequest<StartTalkPairs>(*this, CFL_CU_START_TALK); }
CFLCUStartTalkRequest::~CFLCUStartTalkRequest() {}

int CFLCUStartTalkRequest::serialize() { return writeRequest<StartTalkPairs>(*this); }

int CFLCUStartTalkRequest::deserialize(char* data, int len) { return readRequest<StartTalkPairs>(*this, data, len); }

CFLCUStartTalkResponse::CFLCUStartTalkResponse() {
    clearStartAnswer(*this);
    _proType = 2;
    _operation = CFL_CU_START_TALK;
}
CFLCUStartTalkResponse::~CFLCUStartTalkResponse() {}

int CFLCUStartTalkResponse::serialize() { return writeStartAnswer(*this); }

int CFLCUStartTalkResponse::deserialize(char* data, int len) { return readStartAnswer(*this, data, len); }

// ---- cuStopTalk ----

CFLCUStopTalkRequest::CFLCUStopTalkRequest() { cfl::initRequest<StopTalkPairs>(*this, CFL_CU_STOP_TALK); }
CFLCUStopTalkRequest::~CFLCUStopTalkRequest() {}

int CFLCUStopTalkRequest::serialize() { return writeRequest<StopTalkPairs>(*this); }

int CFLCUStopTalkRequest::deserialize(char* data, int len) { return readRequest<StopTalkPairs>(*this, data, len); }

CFLCUStopTalkResponse::CFLCUStopTalkResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_TALK) {}
CFLCUStopTalkResponse::~CFLCUStopTalkResponse() {}

// ---- CU_StartBroadCast ----

CFLCUStartBroadCastRequest::CFLCUStartBroadCastRequest() {
    cfl::initRequest<StartBroadCastPairs>(*this, CFL_CU_START_BROADCAST);
}
CFLCUStartBroadCastRequest::~CFLCUStartBroadCastRequest() {}

int CFLCUStartBroadCastRequest::serialize() { return writeRequest<StartBroadCastPairs>(*this); }

int CFLCUStartBroadCastRequest::deserialize(char* data, int len) {
    return readRequest<StartBroadCastPairs>(*this, data, len);
}

CFLCUStartBroadCastResponse::CFLCUStartBroadCastResponse() {
    clearStartAnswer(*this);
    _operation = CFL_CU_START_BROADCAST;
}
CFLCUStartBroadCastResponse::~CFLCUStartBroadCastResponse() {}

int CFLCUStartBroadCastResponse::serialize() { return writeStartAnswer(*this); }

int CFLCUStartBroadCastResponse::deserialize(char* data, int len) { return readStartAnswer(*this, data, len); }

// ---- CU_StopBroadCast ----

CFLCUStopBroadCastRequest::CFLCUStopBroadCastRequest() {
    cfl::initRequest<StopBroadCastPairs>(*this, CFL_CU_STOP_BROADCAST);
}
CFLCUStopBroadCastRequest::~CFLCUStopBroadCastRequest() {}

int CFLCUStopBroadCastRequest::serialize() { return writeRequest<StopBroadCastPairs>(*this); }

int CFLCUStopBroadCastRequest::deserialize(char* data, int len) {
    return readRequest<StopBroadCastPairs>(*this, data, len);
}

CFLCUStopBroadCastResponse::CFLCUStopBroadCastResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_BROADCAST) {}
CFLCUStopBroadCastResponse::~CFLCUStopBroadCastResponse() {}

CFL_REQUEST_FACTORY(CFLCUStartTalkRequest)
CFL_RESPONSE_FACTORY(CFLCUStartTalkResponse)
CFL_REQUEST_FACTORY(CFLCUStopTalkRequest)
CFL_RESPONSE_FACTORY(CFLCUStopTalkResponse)
CFL_REQUEST_FACTORY(CFLCUStartBroadCastRequest)
CFL_RESPONSE_FACTORY(CFLCUStartBroadCastResponse)
CFL_REQUEST_FACTORY(CFLCUStopBroadCastRequest)
CFL_RESPONSE_FACTORY(CFLCUStopBroadCastResponse)
