/*
 * Maps the talk and broadcast messages to their wire forms through tables of keys and members. The
 * requests are URL forms that share one set of buffer sizes, while the two start answers share one
 * XML table that adapts to the class it is used with. The stop answers add only their command to a
 * base class that handles the salt. Constructors first clear the fields and then, for the start
 * answers, set the audio defaults, which stay in force when a received body leaves those elements
 * out.
 */
#include "protocol/CFL_CU/CFL_CU_Talk.h"

#include <type_traits>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedTalkPairs.h"
namespace {

using cfl::Presence;

// Every request's pairs pass a 192-byte line, which only the last pair may
// overrun (the others are written whole, the channel list too), and are read
// through a 128-byte pair buffer.
struct RequestForm {
    // The request tables inherit this constant, so a change of size here reaches all four requests
    // at once.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(128).cut(cfl::PairCut::LastOnly);
};

// The request pairs in wire order.
struct StartTalkPairs : RequestForm {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The keys often differ from the members' names, here "cameraid" for _deviceId; the peer
        // sees only the key, so a member may be renamed but a key may not.
        f("cameraid", &M::_deviceId);
        f("autiotype", &M::_audioType);
        f("talkMode", &M::_nMode);
        f("type", &M::_talkType);
        f("audiobit", &M::_audioBit);
        f("auSampleRate", &M::_sampleRate);
        f("channelno", &M::_channel);
        f("source", &M::_sourceId);
        f("channelnum", &M::_nchannelNum);
        // Reading is narrower than writing: the 128-byte buffer holds 127 characters and a NUL,
        // and "strChannelList=" takes 15 of them, which leaves 112 for the list.
        f("strChannelList", &M::strChannelList);
        // Must stay last, since the cut rule goes by position. "target=" with 63 characters is 70
        // and fits the 192-byte line, whereas a channel list moved here would come under that
        // limit and could lose its end.
        f("target", &M::_targetId);
    }
};

struct StopTalkPairs : RequestForm {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The shared table puts its pairs (camera, session, type and channel) in front of the two
        // below. f is passed on without being forwarded because it is used again afterwards.
        cfl::StopTalkSessionPairs::fields<M>(f);
        f("source", &M::_sourceId);
        f("target", &M::_targetId);
    }
};

struct StartBroadCastPairs : RequestForm {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("autiotype", &M::_audioType);
        f("audiobit", &M::_audioBit);
        f("auSampleRate", &M::_sampleRate);
        f("source", &M::_sourceId);
        f("target", &M::_targetId);
    }
};

struct StopBroadCastPairs : RequestForm {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("sessionId", &M::_sessionId);
        f("source", &M::_sourceId);
        f("target", &M::_targetId);
    }
};

// Both start answers, written and read in this order; the broadcast answer
// has no "proType". A new start answer is empty, but 8 bits at 8000 Hz (and
// protocol type 2 for the talk answer).
struct StartAnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // A required element that is missing makes the read fail; an optional one leaves the
        // member alone.
        f("token", &M::_token, Presence::Required);
        f("autiotype", &M::_audioType, Presence::Required);
        f("session", &M::_sessionId, Presence::Required);
        f("url", &M::_rtspUrl, Presence::Required);
        f("audiobit", &M::_audioBit, Presence::Optional);
        f("auSampleRate", &M::_sampleRate, Presence::Optional);
        // The test must be made at compile time: the broadcast answer has no _proType, so naming
        // that member for it would not compile. The const is stripped first because a table walked
        // over a const object would otherwise miss the match and silently leave out "proType".
        if constexpr (std::is_same<std::remove_const_t<M>, CFLCUStartTalkResponse>::value)
            f("proType", &M::_proType, Presence::Optional);
    }
};

}  // namespace

// ---- cuStartTalk ----

CFLCUStartTalkRequest::CFLCUStartTalkRequest() { cfl::initRequest<StartTalkPairs>(*this, CFL_CU_START_TALK); }
CFLCUStartTalkRequest::~CFLCUStartTalkRequest() {}

int CFLCUStartTalkRequest::serialize() { return cfl::writeForm<StartTalkPairs>(*this); }

int CFLCUStartTalkRequest::deserialize(char* data, int len) { return cfl::readForm<StartTalkPairs>(*this, data, len); }

CFLCUStartTalkResponse::CFLCUStartTalkResponse() {
    cfl::initResponse<StartAnswerElements>(*this, CFL_CU_START_TALK);
    // The defaults come after initResponse(), which clears the same fields and would wipe them.
    // They are set only at construction: an object that has read audiobit 16 and then reads a body
    // without "audiobit" still holds 16, not 8.
    _audioBit = 8;
    _sampleRate = 8000;
    _proType = 2;
}
CFLCUStartTalkResponse::~CFLCUStartTalkResponse() {}

int CFLCUStartTalkResponse::serialize() { return cfl::writeTinyXml<StartAnswerElements>(*this); }

int CFLCUStartTalkResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartAnswerElements>(*this, data, len);
}

// ---- cuStopTalk ----

CFLCUStopTalkRequest::CFLCUStopTalkRequest() { cfl::initRequest<StopTalkPairs>(*this, CFL_CU_STOP_TALK); }
CFLCUStopTalkRequest::~CFLCUStopTalkRequest() {}

int CFLCUStopTalkRequest::serialize() { return cfl::writeForm<StopTalkPairs>(*this); }

int CFLCUStopTalkRequest::deserialize(char* data, int len) { return cfl::readForm<StopTalkPairs>(*this, data, len); }

// No fields of its own: the base class writes the salt and demands it on reading.
CFLCUStopTalkResponse::CFLCUStopTalkResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_TALK) {}
CFLCUStopTalkResponse::~CFLCUStopTalkResponse() {}

// ---- CU_StartBroadCast ----

CFLCUStartBroadCastRequest::CFLCUStartBroadCastRequest() {
    // Clears exactly the members that StartBroadCastPairs lists, so a member added to the class
    // but not to the table would start with no defined value.
    cfl::initRequest<StartBroadCastPairs>(*this, CFL_CU_START_BROADCAST);
}
CFLCUStartBroadCastRequest::~CFLCUStartBroadCastRequest() {}

int CFLCUStartBroadCastRequest::serialize() { return cfl::writeForm<StartBroadCastPairs>(*this); }

int CFLCUStartBroadCastRequest::deserialize(char* data, int len) {
    return cfl::readForm<StartBroadCastPairs>(*this, data, len);
}

CFLCUStartBroadCastResponse::CFLCUStartBroadCastResponse() {
    cfl::initResponse<StartAnswerElements>(*this, CFL_CU_START_BROADCAST);
    // Only two defaults here, as the shared table gives this class no protocol type.
    _audioBit = 8;
    _sampleRate = 8000;
}
CFLCUStartBroadCastResponse::~CFLCUStartBroadCastResponse() {}

int CFLCUStartBroadCastResponse::serialize() { return cfl::writeTinyXml<StartAnswerElements>(*this); }

int CFLCUStartBroadCastResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartAnswerElements>(*this, data, len);
}

// ---- CU_StopBroadCast ----

CFLCUStopBroadCastRequest::CFLCUStopBroadCastRequest() {
    // The session starts at 0, so the host has to copy in the _sessionId from the start answer
    // before serializing for the stop to name that broadcast.
    cfl::initRequest<StopBroadCastPairs>(*this, CFL_CU_STOP_BROADCAST);
}
CFLCUStopBroadCastRequest::~CFLCUStopBroadCastRequest() {}

int CFLCUStopBroadCastRequest::serialize() { return cfl::writeForm<StopBroadCastPairs>(*this); }

int CFLCUStopBroadCastRequest::deserialize(char* data, int len) {
    return cfl::readForm<StopBroadCastPairs>(*this, data, len);
}

CFLCUStopBroadCastResponse::CFLCUStopBroadCastResponse() : CFLSaltRequiredResponse(CFL_CU_STOP_BROADCAST) {}
CFLCUStopBroadCastResponse::~CFLCUStopBroadCastResponse() {}

// One line for each message class, request and answer in turn; a new message needs its own pair
// here.
CFL_REQUEST_FACTORY(CFLCUStartTalkRequest)
CFL_RESPONSE_FACTORY(CFLCUStartTalkResponse)
CFL_REQUEST_FACTORY(CFLCUStopTalkRequest)
CFL_RESPONSE_FACTORY(CFLCUStopTalkResponse)
CFL_REQUEST_FACTORY(CFLCUStartBroadCastRequest)
CFL_RESPONSE_FACTORY(CFLCUStartBroadCastResponse)
CFL_REQUEST_FACTORY(CFLCUStopBroadCastRequest)
CFL_RESPONSE_FACTORY(CFLCUStopBroadCastResponse)
