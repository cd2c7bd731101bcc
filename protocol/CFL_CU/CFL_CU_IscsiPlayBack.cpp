/*
 * Starts and stops a playback, with URL-form requests and TinyXML answers. The start answer
 * delivers the session number that the caller puts into the stop request, so the start exchange
 * has to finish first. Each request uses one pair list for both directions, while the start answer
 * has separate lists for writing and reading.
 */
#include "protocol/CFL_CU/CFL_CU_IscsiPlayBack.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_PlaybackFields.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The start request's pairs in wire order.
struct StartPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_streamId);
        f("cameraid", &M::_cameraId);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        // The field has 16 bits, so a received "streamtype=65537" is stored as 1.
        f("streamtype", &M::_streamType);
        f("size", &M::_totalsize);
        f("diskid", &M::_diskuuid);
    }
};

// The stop request's pairs in wire order, the salt last.
struct StopPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        // The salt is a member of the base class, not of the stop request itself; listing it here
        // is what makes it travel with the session.
        f("useless", &M::_salt);
    }
};

}  // namespace

// ---- cuIssciTimePlayback ----

CFLCUIscsiPlaybackByTimeRequest::CFLCUIscsiPlaybackByTimeRequest() {
    cfl::initRequest<StartPairs>(*this, CFL_CU_START_ISCSI_TIME_PLAYBACK);
}
CFLCUIscsiPlaybackByTimeRequest::~CFLCUIscsiPlaybackByTimeRequest() {}

int CFLCUIscsiPlaybackByTimeRequest::serialize() { return cfl::writeForm<StartPairs>(*this); }

int CFLCUIscsiPlaybackByTimeRequest::deserialize(char* data, int len) {
    return cfl::readForm<StartPairs>(*this, data, len);
}

CFLCUIscsiPlaybackByTimeResponse::CFLCUIscsiPlaybackByTimeResponse() {
    // The written list also sets up the fields; an element added to it must be added to the read
    // list as well, or the receiver will not pick it up.
    cfl::initResponse<cfl::PlaybackStreamWritten>(*this, CFL_CU_START_ISCSI_TIME_PLAYBACK);
}
CFLCUIscsiPlaybackByTimeResponse::~CFLCUIscsiPlaybackByTimeResponse() {}

int CFLCUIscsiPlaybackByTimeResponse::serialize() { return cfl::writeTinyXml<cfl::PlaybackStreamWritten>(*this); }

// Elements are read one after another into the live fields, with no rollback: if "session" is
// missing, the result is -1 although "token", "url" and "prot" may already hold new values. Use
// the fields only after checking the result.
int CFLCUIscsiPlaybackByTimeResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<cfl::PlaybackStreamRead>(*this, data, len);
}

// ---- cuStopIscsiPlayback ----

CFLCUStopIscsiPlayBackRequest::CFLCUStopIscsiPlayBackRequest() {
    cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_ISCSI_PLAYBACK);
}
CFLCUStopIscsiPlayBackRequest::~CFLCUStopIscsiPlayBackRequest() {}

int CFLCUStopIscsiPlayBackRequest::serialize() { return cfl::writeForm<StopPairs>(*this); }

int CFLCUStopIscsiPlayBackRequest::deserialize(char* data, int len) {
    return cfl::readForm<StopPairs>(*this, data, len);
}

CFLCUStopIscsiPlayBackResponse::CFLCUStopIscsiPlayBackResponse() : CFLSaltResponse(CFL_CU_STOP_ISCSI_PLAYBACK) {}
CFLCUStopIscsiPlayBackResponse::~CFLCUStopIscsiPlayBackResponse() {}

CFL_REQUEST_FACTORY(CFLCUIscsiPlaybackByTimeRequest)
CFL_RESPONSE_FACTORY(CFLCUIscsiPlaybackByTimeResponse)
CFL_REQUEST_FACTORY(CFLCUStopIscsiPlayBackRequest)
CFL_RESPONSE_FACTORY(CFLCUStopIscsiPlayBackResponse)
