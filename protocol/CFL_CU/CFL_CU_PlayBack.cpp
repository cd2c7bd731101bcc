#include "protocol/CFL_CU/CFL_CU_PlayBack.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_PlaybackFields.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line and pair buffer of the stop request, and of the time request.
const int kStopLine = 128;
const int kTimeLine = 256;

// The file request's pairs in wire order (the reader takes them by key).
struct FilePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("source", &M::_source);
        f("ssId", &M::_ssId);
        f("handle", &M::_handle);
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
        f("isNewMedia", &M::_isNewMedia);
        f("videoOnLowerPlatform", &M::_videoOnLowerPlatform);
    }
};

struct StopPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::_sessionId);
        f("cameraId", &M::_szCameraId);
    }
};

// The time request's pairs in wire order: "endtime" before "begintime".
struct TimePairs {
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
        f("videoOnLowerPlatform", &M::_videoOnLowerPlatform);
        f("isNewMedia", &M::_isNewMedia);
    }
};

// The time answer's flags as they are written...
struct TimeFlagsWritten {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("isFromDeviceGetStream", &M::_isFromDeviceGetStream);
        f("isMinRoute", &M::_isMinRoute);
        f("isDirectMedia", &M::_isDirectMedia);
    }
};

// ...and as they are read, all optional.
struct TimeFlagsRead {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("isMinRoute", &M::_isMinRoute);
        f("isFromDeviceGetStream", &M::_isFromDeviceGetStream);
        f("isDirectMedia", &M::_isDirectMedia);
    }
};

}  // namespace

// ---- cuStartPlayBack ----

CFLCUStartPlayBackRequest::CFLCUStartPlayBackRequest() { cfl::initRequest<FilePairs>(*this, CFL_CU_START_PLAYBACK); }
CFLCUStartPlayBackRequest::~CFLCUStartPlayBackRequest() {}

int CFLCUStartPlayBackRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<FilePairs>(w, *this);
}

int CFLCUStartPlayBackRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<FilePairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUStartPlayBackResponse::CFLCUStartPlayBackResponse() : _isMinRoute(0) {
    cfl::clearFields<cfl::PlaybackStreamWritten>(*this);
    _operation = CFL_CU_START_PLAYBACK;
}
CFLCUStartPlayBackResponse::~CFLCUStartPlayBackResponse() {}

int CFLCUStartPlayBackResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::putElements<cfl::PlaybackStreamWritten>(w, *this).u32("isMinRoute", (uint32)_isMinRoute).finish();
}

int CFLCUStartPlayBackResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<cfl::PlaybackStreamRead>(r, *this)
        .val("isMinRoute", _isMinRoute, cfl::Presence::Optional)
        .read(data, len);
}

// ---- cuStopPlayBack ----

CFLCUStopPlayBackRequest::CFLCUStopPlayBackRequest() { cfl::initRequest<StopPairs>(*this, CFL_CU_STOP_PLAYBACK); }
CFLCUStopPlayBackRequest::~CFLCUStopPlayBackRequest() {}

int CFLCUStopPlayBackRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStopLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<StopPairs>(w, *this);
}

int CFLCUStopPlayBackRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStopLine);
    return cfl::readFields<StopPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUStopPlayBackResponse::CFLCUStopPlayBackResponse() : CFLSaltResponse(CFL_CU_STOP_PLAYBACK) {}
CFLCUStopPlayBackResponse::~CFLCUStopPlayBackResponse() {}

// ---- cuStartTimePlayback ----

CFLCUTimePlayRequest::CFLCUTimePlayRequest() { cfl::initRequest<TimePairs>(*this, CFL_CU_START_TIME_PLAYBACK); }
CFLCUTimePlayRequest::~CFLCUTimePlayRequest() {}

int CFLCUTimePlayRequest::serialize() {
    cfl::UrlFormWriter w(*this, kTimeLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<TimePairs>(w, *this);
}

int CFLCUTimePlayRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kTimeLine);
    return cfl::readFields<TimePairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUTimePlayResponse::CFLCUTimePlayResponse() {
    cfl::clearFields<cfl::PlaybackStreamWritten>(*this);
    cfl::clearFields<TimeFlagsWritten>(*this);
    _operation = CFL_CU_START_TIME_PLAYBACK;
}
CFLCUTimePlayResponse::~CFLCUTimePlayResponse() {}

int CFLCUTimePlayResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    cfl::putElements<cfl::PlaybackStreamWritten>(w, *this);
    return cfl::putElements<TimeFlagsWritten>(w, *this).finish();
}

int CFLCUTimePlayResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    cfl::readElements<cfl::PlaybackStreamRead>(r, *this);
    return cfl::readElements<TimeFlagsRead>(r, *this, cfl::Presence::Optional).read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUStartPlayBackRequest)
CFL_RESPONSE_FACTORY(CFLCUStartPlayBackResponse)
CFL_REQUEST_FACTORY(CFLCUStopPlayBackRequest)
CFL_RESPONSE_FACTORY(CFLCUStopPlayBackResponse)
CFL_REQUEST_FACTORY(CFLCUTimePlayRequest)
CFL_RESPONSE_FACTORY(CFLCUTimePlayResponse)
