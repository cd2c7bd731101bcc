/*
 * Carries the camera share and RTSP share messages, requests and answers alike, as UrlHelper
 * pairs. Four field lists describe the four bodies, and the two longer ones are built by running a
 * shorter list first. Every message uses a single list to initialise, write and read, so its two
 * directions cannot drift apart in keys or order.
 */
#include "protocol/CFL_CU/CFL_CU_VideoShare.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order. The RTSP share request starts with the video
// share request's pairs; both answers start with the two cameras.
struct SharePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_operateCode", &M::_operateCode);
        f("_fromCameraID", &M::_fromCameraID);
        f("_toCameraID", &M::_toCameraID);
        // The URL has to be free of "&": one ending in "?x=1&y=2" is read back only up to "?x=1".
        f("_rtspUrl", &M::_rtspUrl);
        f("_shareCameraID", &M::_shareCameraID);
    }
};

// The shared list finds members by name, so any class used with it must declare all five under
// exactly these names; that is why the RTSP request repeats them.
struct RtspSharePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        SharePairs::fields<M>(f);
        // The unsigned value survives the signed getter because the bits are kept: 3000000000
        // passes through as -1294967296 and is 3000000000 again in the uint32 field.
        f("_token", &M::_token);
        f("_grade", &M::_grade);
        f("_sessionId", &M::_sessionId);
    }
};

struct CameraPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_fromCameraID", &M::_fromCameraID);
        f("_toCameraID", &M::_toCameraID);
    }
};

// Here "_operateCode" comes last, whereas both requests send it first.
struct RtspAnswerPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        CameraPairs::fields<M>(f);
        f("_sessionId", &M::_sessionId);
        f("_operateCode", &M::_operateCode);
    }
};

}  // namespace

// ---- CU_VideoShare ----

CFLCU_VideoShareRequest::CFLCU_VideoShareRequest() { cfl::initRequest<SharePairs>(*this, CFL_CU_VIDEOSHARE); }
CFLCU_VideoShareRequest::~CFLCU_VideoShareRequest() {}

int CFLCU_VideoShareRequest::serialize() { return cfl::writeUrlHelper<SharePairs>(*this); }

// Unlike the URL-form messages, a key missing from the body resets its field to 0 or the empty
// text, so nothing from an earlier read survives in a listed field.
int CFLCU_VideoShareRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SharePairs>(*this, data, len);
}

CFLCU_VideoShareResponse::CFLCU_VideoShareResponse() { cfl::initResponse<CameraPairs>(*this, CFL_CU_VIDEOSHARE); }
CFLCU_VideoShareResponse::~CFLCU_VideoShareResponse() {}

int CFLCU_VideoShareResponse::serialize() { return cfl::writeUrlHelper<CameraPairs>(*this); }

int CFLCU_VideoShareResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<CameraPairs>(*this, data, len);
}

// ---- ShareRtspUrl ----

CFLShareRtspUrlRequest::CFLShareRtspUrlRequest() { cfl::initRequest<RtspSharePairs>(*this, CFL_SHARERTSPURL); }
CFLShareRtspUrlRequest::~CFLShareRtspUrlRequest() {}

int CFLShareRtspUrlRequest::serialize() { return cfl::writeUrlHelper<RtspSharePairs>(*this); }

int CFLShareRtspUrlRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<RtspSharePairs>(*this, data, len);
}

// The list must name all the answer's own fields, since a member left out would be neither
// initialised nor sent.
CFLShareRtspUrlResponse::CFLShareRtspUrlResponse() { cfl::initResponse<RtspAnswerPairs>(*this, CFL_SHARERTSPURL); }
CFLShareRtspUrlResponse::~CFLShareRtspUrlResponse() {}

int CFLShareRtspUrlResponse::serialize() { return cfl::writeUrlHelper<RtspAnswerPairs>(*this); }

int CFLShareRtspUrlResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<RtspAnswerPairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCU_VideoShareRequest)
CFL_RESPONSE_FACTORY(CFLCU_VideoShareResponse)
CFL_REQUEST_FACTORY(CFLShareRtspUrlRequest)
CFL_RESPONSE_FACTORY(CFLShareRtspUrlResponse)
