#include "protocol/CFL_CU/CFL_CU_IscsiPlayBack.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_PlaybackFields.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line and pair buffer of the stop request.
const int kStopLine = 128;

// The start request's pairs in wire order.
struct StartPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_streamId);
        f("cameraid", &M::_cameraId);
        f("begintime", &M::_beginTime);
        f("endtime", &M::_endTime);
        f("streamtype", &M::_streamType);
        f("size", &M::_totalsize);
        f("diskid", &M::_diskuuid);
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
    cfl::initResponse<cfl::PlaybackStreamWritten>(*this, CFL_CU_START_ISCSI_TIME_PLAYBACK);
}
CFLCUIscsiPlaybackByTimeResponse::~CFLCUIscsiPlaybackByTimeResponse() {}

int CFLCUIscsiPlaybackByTimeResponse::serialize() { return cfl::writeTinyXml<cfl::PlaybackStreamWritten>(*this); }

int CFLCUIscsiPlaybackByTimeResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<cfl::PlaybackStreamRead>(*this, data, len);
}

// ---- cuStopIscsiPlayback ----

CFLCUStopIscsiPlayBackRequest::CFLCUStopIscsiPlayBackRequest() : _sessionId(0) {
    _operation = CFL_CU_STOP_ISCSI_PLAYBACK;
    method = HTTP_METHOD_POST;
}
CFLCUStopIscsiPlayBackRequest::~CFLCUStopIscsiPlayBackRequest() {}

int CFLCUStopIscsiPlayBackRequest::serialize() {
    return cfl::UrlFormWriter(*this, kStopLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly)
        .u32("session", _sessionId)
        .last()
        .salt()
        .finish();
}

int CFLCUStopIscsiPlayBackRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kStopLine)
        .val("session", _sessionId)
        .salt(_salt)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUStopIscsiPlayBackResponse::CFLCUStopIscsiPlayBackResponse() : CFLSaltResponse(CFL_CU_STOP_ISCSI_PLAYBACK) {}
CFLCUStopIscsiPlayBackResponse::~CFLCUStopIscsiPlayBackResponse() {}

CFL_REQUEST_FACTORY(CFLCUIscsiPlaybackByTimeRequest)
CFL_RESPONSE_FACTORY(CFLCUIscsiPlaybackByTimeResponse)
CFL_REQUEST_FACTORY(CFLCUStopIscsiPlayBackRequest)
CFL_RESPONSE_FACTORY(CFLCUStopIscsiPlayBackResponse)
