/*
 * Turns the messages that start and stop live video into wire text and back. Each body is
 * described by a field list, a struct whose fields() hands wire keys and member pointers to a
 * visitor, and the codec templates run such a list to initialise, write or read a message. Both
 * requests use the URL-form codec and the video answer the TinyXML codec, while the stop answer
 * takes its reading and writing from CFLSaltResponse. Constructors run the list first and set
 * special defaults after it.
 */
#include "protocol/CFL_CU/CFL_CU_Video.h"

#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The video request's fixed pairs in wire order and their work line; "msg1"
// may follow them.
struct VideoPairs {
    // The line bounds one pair: 192 bytes less "msg1=" (5) and the closing NUL leave 186
    // characters of "msg1". The fixed texts hold at most 63 characters and fit with room to spare.
    static constexpr auto kKnobs = cfl::urlForm().line(192).cut(cfl::PairCut::LastOnly);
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

// The request as it is read: the fixed pairs and "msg1".
struct VideoReadPairs {
    // The same sum on the reading side: 128 less 5 for "msg1=" and 1 for the NUL keeps 122
    // characters.
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The visitor is passed on as an lvalue, not forwarded, because it is used again for
        // "msg1" below.
        VideoPairs::fields<M>(f);
        f("msg1", &M::_extraData);
    }
};

// The answer's last elements, optional, written and read in this order
// behind the required ones.
struct AnswerOptional {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Without the Optional mark a peer that leaves one of these out would have its whole
        // answer refused with -1.
        f("trackID", &M::_trackID, cfl::Presence::Optional);
        f("isFromDeviceGetStream", &M::_isFromDeviceGetStream, cfl::Presence::Optional);
        f("isMinRoute", &M::_isMinRoute, cfl::Presence::Optional);
        f("isDirectMedia", &M::_isDirectMedia, cfl::Presence::Optional);
        f("domainType", &M::_domainType, cfl::Presence::Optional);
    }
};

// The answer's elements as they are written...
struct AnswerWritten {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ip", &M::_ip);
        f("port", &M::_port);
        f("rate", &M::_rate);
        f("type", &M::_type);
        // The wire key is "stum" although the member is _stun; the reading list has to use the
        // same spelling.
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
        AnswerOptional::fields<M>(f);
    }
};

// ...and as they are read: the required ones in an order of their own.
struct AnswerRead {
    // The order shows when a read fails. If "session" is missing, the six fields from _port to
    // _stunPort already hold new values, while _ip, read later, still has its old one. Both lists
    // name the same 19 members, so a new element belongs in both.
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
        AnswerOptional::fields<M>(f);
    }
};

// One list serves both directions and so carries both sizes. "cameraId=" (9), 63 characters and a
// NUL make 73 bytes, well inside 128. The key differs in case from the video request's "cameraid".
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
    // The reading list is used because it also names _extraData, whose first byte serialize()
    // tests; VideoPairs alone would leave it out.
    cfl::initRequest<VideoReadPairs>(*this, CFL_CU_REQUEST_VIDEO);
    // Has to follow initRequest, which covers _trackID too and would overwrite the value.
    _trackID = 701;
}
CFLCUVideoRequest::~CFLCUVideoRequest() {}

// Hand-written: "msg1" follows the last pair only when it is set (a list's optional entry may not stand last).
int CFLCUVideoRequest::serialize() {
    // The writer is built by hand, so the line size and cut rule must be passed from kKnobs
    // explicitly.
    cfl::UrlFormWriter w(*this, VideoPairs::kKnobs.lineSize, cfl::UrlKind::Plain, VideoPairs::kKnobs.pairCut);
    cfl::putFields<VideoPairs>(w, *this);
    if (_extraData[0] != 0) w.text("msg1", _extraData);
    return w.finish();
}

// Absent keys leave their fields alone, so a new message read from a body without "_trackID" still
// holds 701.
int CFLCUVideoRequest::deserialize(char* data, int len) { return cfl::readForm<VideoReadPairs>(*this, data, len); }

CFLCUVideoResponse::CFLCUVideoResponse() { cfl::initResponse<AnswerWritten>(*this, CFL_CU_REQUEST_VIDEO); }
CFLCUVideoResponse::~CFLCUVideoResponse() {}

int CFLCUVideoResponse::serialize() { return cfl::writeTinyXml<AnswerWritten>(*this); }

int CFLCUVideoResponse::deserialize(char* data, int len) { return cfl::readTinyXml<AnswerRead>(*this, data, len); }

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
