/*
 * Moves the messages that start and stop a playback between class members and message bodies. Each
 * struct describes one layout, and the constructors, serialize() and deserialize() hand it to the
 * cfl template for their format. A request uses one struct in both directions; the two start
 * answers use a written and a read struct, because the reader has to mark some elements as
 * optional. The stop answer has no struct here and takes its layout from CFLSaltResponse.
 */
#include "protocol/CFL_CU/CFL_CU_PlayBack.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_PlaybackFields.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The file request's pairs in wire order (the reader takes them by key).
struct FilePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("source", &M::_source);
        f("ssId", &M::_ssId);
        f("handle", &M::_handle);
        // The key is what the peer matches, and it can differ from the member's name in spelling
        // and case: _disk travels as "diskid", _cameraId as "cameraid".
        f("diskid", &M::_disk);
        f("cameraid", &M::_cameraId);
        f("filename", &M::_filename);
        f("nvrId", &M::m_nvrId);
        f("playbackMode", &M::_playbackMode);
        f("bBackupRecord", &M::_bBackupRecord);
        f("beginTimestamp", &M::_beginTimestamp);
        f("endTimestamp", &M::_endTimestamp);
        f("hostIp", &M::_hostIp);
        f("busitype", &M::m_busiType);
        // This request writes signed fields as signed decimals, so -1 travels as "-1", whereas the
        // time request sends the same member as "4294967295".
        f("isNewMedia", &M::_isNewMedia);
        f("videoOnLowerPlatform", &M::_videoOnLowerPlatform);
    }
};

struct StopPairs {
    // LastOnly lets just the last pair overrun its line, so the order of the rows matters. Without
    // escaping both pairs fit in 128 bytes: "session=4294967295" takes 18 characters, and
    // "cameraId=" with a full 63-character id takes 72.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("cameraId", &M::_szCameraId);
    }
};

// The time request's pairs in wire order: "endtime" before "begintime".
struct TimePairs {
    // The last row is a number here, so the texts before it have to fit the 256-byte line. Without
    // escaping, "cameraid=" with 63 characters takes 72. Recheck this limit when adding a longer
    // text field.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("source", &M::_source);
        f("cameraid", &M::_cameraId);
        f("endtime", &M::_endTime);
        f("streamtype", &M::_streamType);
        f("recordType", &M::_recordType);
        f("begintime", &M::_startTime);
        f("nvrId", &M::m_nvrId);
        f("bBackupRecord", &M::_bBackupRecord);
        f("hostIp", &M::_hostIp);
        f("busitype", &M::m_busiType);
        // An int sent as "%u": -1 goes out as "4294967295" and reads back to the same 32 bits,
        // thus -1 again.
        f("videoOnLowerPlatform", &M::_videoOnLowerPlatform);
        f("isNewMedia", &M::_isNewMedia);
    }
};

// The start answer's elements as they are written...
struct StartAnswerWritten {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The stream elements shared with the time answer come first, so a change to them alters
        // both start answers.
        cfl::PlaybackStreamWritten::fields<M>(f);
        f("isMinRoute", &M::_isMinRoute);
    }
};

// ...and as they are read: "isMinRoute" optional.
struct StartAnswerRead {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The required elements are read first. When one is missing the reader stops with -1
        // before it reaches the flag, and _isMinRoute keeps its earlier value.
        cfl::PlaybackStreamRead::fields<M>(f);
        f("isMinRoute", &M::_isMinRoute, cfl::Presence::Optional);
    }
};

// The time answer's elements as they are written...
struct TimeAnswerWritten {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::PlaybackStreamWritten::fields<M>(f);
        f("isFromDeviceGetStream", &M::_isFromDeviceGetStream);
        f("isMinRoute", &M::_isMinRoute);
        f("isDirectMedia", &M::_isDirectMedia);
    }
};

// ...and as they are read: the flags optional.
struct TimeAnswerRead {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        cfl::PlaybackStreamRead::fields<M>(f);
        // The flags stand in another order than in TimeAnswerWritten. One that is absent leaves
        // its member alone, so an answer object used twice can still show the flag of the earlier
        // body.
        f("isMinRoute", &M::_isMinRoute, cfl::Presence::Optional);
        f("isFromDeviceGetStream", &M::_isFromDeviceGetStream, cfl::Presence::Optional);
        f("isDirectMedia", &M::_isDirectMedia, cfl::Presence::Optional);
    }
};

}  // namespace

// ---- cuStartPlayBack ----

CFLCUStartPlayBackRequest::CFLCUStartPlayBackRequest() { cfl::initRequest<FilePairs>(*this, CFL_CU_START_PLAYBACK); }
CFLCUStartPlayBackRequest::~CFLCUStartPlayBackRequest() {}

int CFLCUStartPlayBackRequest::serialize() { return cfl::writeUrlHelper<FilePairs>(*this); }

// An absent key sets its field to 0 or empty, so an object can be reused without values of the
// previous body showing through. The two URL-form requests below do not give this.
int CFLCUStartPlayBackRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<FilePairs>(*this, data, len);
}

// Initialisation goes by the written struct although deserialize() uses the read one. A new member
// has to be added to both, or initResponse is not told of it.
CFLCUStartPlayBackResponse::CFLCUStartPlayBackResponse() {
    cfl::initResponse<StartAnswerWritten>(*this, CFL_CU_START_PLAYBACK);
}
CFLCUStartPlayBackResponse::~CFLCUStartPlayBackResponse() {}

int CFLCUStartPlayBackResponse::serialize() { return cfl::writeTinyXml<StartAnswerWritten>(*this); }

int CFLCUStartPlayBackResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StartAnswerRead>(*this, data, len);
}

// ---- cuStopPlayBack ----

CFLCUStopPlayBackRequest::CFLCUStopPlayBackRequest() { cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_PLAYBACK); }
CFLCUStopPlayBackRequest::~CFLCUStopPlayBackRequest() {}

int CFLCUStopPlayBackRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

// A body without "session" leaves _sessionId as it was, so a reused object would still name the
// previous playback.
int CFLCUStopPlayBackRequest::deserialize(char* data, int len) { return cfl::readForm<StopPairs>(*this, data, len); }

CFLCUStopPlayBackResponse::CFLCUStopPlayBackResponse() : CFLSaltResponse(CFL_CU_STOP_PLAYBACK) {}
CFLCUStopPlayBackResponse::~CFLCUStopPlayBackResponse() {}

// ---- cuStartTimePlayback ----

CFLCUTimePlayRequest::CFLCUTimePlayRequest() { cfl::initRequest<TimePairs>(*this, CFL_CU_START_TIME_PLAYBACK); }
CFLCUTimePlayRequest::~CFLCUTimePlayRequest() {}

int CFLCUTimePlayRequest::serialize() { return cfl::writeForm<TimePairs>(*this); }

int CFLCUTimePlayRequest::deserialize(char* data, int len) { return cfl::readForm<TimePairs>(*this, data, len); }

CFLCUTimePlayResponse::CFLCUTimePlayResponse() {
    cfl::initResponse<TimeAnswerWritten>(*this, CFL_CU_START_TIME_PLAYBACK);
}
CFLCUTimePlayResponse::~CFLCUTimePlayResponse() {}

int CFLCUTimePlayResponse::serialize() { return cfl::writeTinyXml<TimeAnswerWritten>(*this); }

int CFLCUTimePlayResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<TimeAnswerRead>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUStartPlayBackRequest)
CFL_RESPONSE_FACTORY(CFLCUStartPlayBackResponse)
CFL_REQUEST_FACTORY(CFLCUStopPlayBackRequest)
CFL_RESPONSE_FACTORY(CFLCUStopPlayBackResponse)
CFL_REQUEST_FACTORY(CFLCUTimePlayRequest)
CFL_RESPONSE_FACTORY(CFLCUTimePlayResponse)
