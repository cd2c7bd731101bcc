/*
 * Converts the messages that start playback in three ways and stop it again. Requests are URL-form
 * pairs and the start answers are XML, each described by one list that its constructor,
 * serialize() and deserialize() share. Each start answer carries a "session" element, and
 * "session" is also the only pair of the stop request. The stop answer has no list, since a shared
 * base handles its salt.
 */
#include "protocol/CFL_Fun/CFL_Fun_Playback.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

using cfl::Presence;

// The pairs of each request in wire order, the last one without "&".
struct StartPairs {
    // The line and the pair buffer differ in size here, 256 against 192, while the other three
    // requests use one number for both; a longer field has to be checked against the smaller one.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(192);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("token", &M::_token);
        f("id", &M::_userId);
        f("ssId", &M::_ssId);
        f("handle", &M::_handle);
        f("source", &M::_source);
        // Several keys differ from their members in more than case, as "diskid" and _disk do, so a
        // key cannot be derived from the member name.
        f("diskid", &M::_disk);
        f("cameraid", &M::_cameraId);
        f("filename", &M::_fileName);
        f("remoteChnlIP", &M::m_remoteChannelIp);
        f("playbackMode", &M::_playbackMode);
        f("remoteChnlPort", &M::m_remoteChannelPort);
        f("beginTimestamp", &M::_beginTimestamp);
        f("endTimestamp", &M::_endTimestamp);
        // Last in the list and so written without "&"; a pair added after it takes over that role
        // and gives this one a separator.
        f("cvrType", &M::_cvrType);
    }
};

struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // A single pair is also the last one, so a session 5 is sent as "session=5" with no "&".
        f("session", &M::_sessionId);
    }
};

struct TimePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("source", &M::_source);
        f("cameraid", &M::_cameraId);
        // The end goes out before the beginning, with three pairs between them. The reader matches
        // by key, but the bytes sent follow this order.
        f("endtime", &M::_endTime);
        f("token", &M::_token);
        f("streamid", &M::_streamId);
        f("streamtype", &M::_streamType);
        // This request says "begintime" and "endtime" where the other two start requests say
        // "beginTimestamp" and "endTimestamp"; the spellings are not interchangeable, because keys
        // are compared whole.
        f("begintime", &M::_startTime);
        f("port", &M::_port);
        f("channelno", &M::_chnNO);
        f("remoteChnlIP", &M::m_remoteChannelIp);
    }
};

struct DomainPairs {
    // The buffers are far larger than those of the other playback requests; this is the only one
    // of them that carries a "url" pair.
    static constexpr auto kKnobs = cfl::urlForm().line(2048).pairBuf(2048);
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
        // The third argument decides what a missing element means when reading: without one of the
        // three Required ones the body is refused, while a missing "token" is accepted.
        f("url", &M::_rtspUrl, Presence::Required);
        f("prot", &M::_prot, Presence::Required);
        f("session", &M::_sessionId, Presence::Required);
        f("token", &M::_token, Presence::Optional);
    }
};

struct DomainAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // No Presence is given for these four elements, so the codec's default rule applies to
        // them, unlike in the other two answers.
        f("session", &M::_sessionId);
        f("url", &M::_url);
        f("token", &M::_token);
        f("prot", &M::_prot);
    }
};

// In document order; the reader looks for "url", "prot" and "session"
// (those a body must hold) first.
struct TimeAnswer {
    // The numbers are positions in the list below, counted from 0: 2 is "url", 1 is "prot", 0 is
    // "session", and 3 to 5 keep their places. Moving or inserting an entry shifts these
    // positions, so this order must be adjusted with it; a seventh entry would need a 6. Writing
    // still follows the list.
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({2, 1, 0, 3, 4, 5});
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

}  // namespace

// ---- startPlayback ----

CFLStartPlaybackRequest::CFLStartPlaybackRequest() { cfl::initRequest<StartPairs>(*this, CFL_START_PLAYBACK); }
CFLStartPlaybackRequest::~CFLStartPlaybackRequest() {}

int CFLStartPlaybackRequest::serialize() { return cfl::writeForm<StartPairs>(*this); }

int CFLStartPlaybackRequest::deserialize(char* data, int len) { return cfl::readForm<StartPairs>(*this, data, len); }

// The constructor uses the same list as the reader and writer, so an element added to StartAnswer
// is covered in all three places.
CFLStartPlaybackResponse::CFLStartPlaybackResponse() { cfl::initResponse<StartAnswer>(*this, CFL_START_PLAYBACK); }
CFLStartPlaybackResponse::~CFLStartPlaybackResponse() {}

int CFLStartPlaybackResponse::serialize() { return cfl::writeTinyXml<StartAnswer>(*this); }

int CFLStartPlaybackResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartAnswer>(*this, data, len);
}

// ---- stopPlayback ----

CFLStopPlaybackRequest::CFLStopPlaybackRequest() { cfl::initRequest<StopPairs>(*this, CFL_STOP_PLAYBACK); }
CFLStopPlaybackRequest::~CFLStopPlaybackRequest() {}

int CFLStopPlaybackRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLStopPlaybackRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

// The base does the reading and writing, so only the command constant is set here and no
// serialize() or deserialize() follows.
CFLStopPlaybackResponse::CFLStopPlaybackResponse() : CFLSaltRequiredResponse(CFL_STOP_PLAYBACK) {}
CFLStopPlaybackResponse::~CFLStopPlaybackResponse() {}

// ---- startTimePlayback ----

CFLTimePlayRequest::CFLTimePlayRequest() { cfl::initRequest<TimePairs>(*this, CFL_START_TIME_PLAYBACK); }
CFLTimePlayRequest::~CFLTimePlayRequest() {}

int CFLTimePlayRequest::serialize() { return cfl::writeForm<TimePairs>(*this); }

int CFLTimePlayRequest::deserialize(char* data, int len) { return cfl::readForm<TimePairs>(*this, data, len); }

CFLTimePlayResponse::CFLTimePlayResponse() { cfl::initResponse<TimeAnswer>(*this, CFL_START_TIME_PLAYBACK); }
CFLTimePlayResponse::~CFLTimePlayResponse() {}

int CFLTimePlayResponse::serialize() { return cfl::writeTinyXml<TimeAnswer>(*this); }

// The search order comes from the list's kKnobs, so this call looks just like those of the answers
// that have none.
int CFLTimePlayResponse::deserialize(char* data, int len) { return cfl::readTinyXml<TimeAnswer>(*this, data, len); }

// ---- startDomainPlayback ----

CFLDomainPlayRequest::CFLDomainPlayRequest() { cfl::initRequest<DomainPairs>(*this, CFL_START_DOMAIN_PLAYBACK); }
CFLDomainPlayRequest::~CFLDomainPlayRequest() {}

int CFLDomainPlayRequest::serialize() { return cfl::writeForm<DomainPairs>(*this); }

int CFLDomainPlayRequest::deserialize(char* data, int len) { return cfl::readForm<DomainPairs>(*this, data, len); }

CFLDomainPlayResponse::CFLDomainPlayResponse() { cfl::initResponse<DomainAnswer>(*this, CFL_START_DOMAIN_PLAYBACK); }
CFLDomainPlayResponse::~CFLDomainPlayResponse() {}

int CFLDomainPlayResponse::serialize() { return cfl::writeTinyXml<DomainAnswer>(*this); }

int CFLDomainPlayResponse::deserialize(char* data, int len) { return cfl::readTinyXml<DomainAnswer>(*this, data, len); }

// Four commands give eight lines, request before answer; the names must match the classes exactly,
// as the macros take them as they are.
CFL_REQUEST_FACTORY(CFLStartPlaybackRequest)
CFL_RESPONSE_FACTORY(CFLStartPlaybackResponse)
CFL_REQUEST_FACTORY(CFLStopPlaybackRequest)
CFL_RESPONSE_FACTORY(CFLStopPlaybackResponse)
CFL_REQUEST_FACTORY(CFLTimePlayRequest)
CFL_RESPONSE_FACTORY(CFLTimePlayResponse)
CFL_REQUEST_FACTORY(CFLDomainPlayRequest)
CFL_RESPONSE_FACTORY(CFLDomainPlayResponse)
