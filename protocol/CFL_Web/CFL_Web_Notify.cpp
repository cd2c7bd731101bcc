/*
 * Sends three notifications to web applications, differing in where their data travels: in a large
 * body, in the query of the URL, or in a path and body the caller supplies. The last two replace
 * the inherited serialize() to build their own URL with the port; the first inherits everything.
 */
#include "protocol/CFL_Web/CFL_Web_Notify.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLWebTrialStateRequest::CFLWebTrialStateRequest() : CFLWebLargePost(CFL_WEB_TRIALSTATE_NOTIFY) {}
CFLWebTrialStateRequest::~CFLWebTrialStateRequest() {}
CFLWebTrialStateResponse::CFLWebTrialStateResponse() : CFLWebResultResponse(CFL_WEB_TRIALSTATE_NOTIFY) {}
CFLWebTrialStateResponse::~CFLWebTrialStateResponse() {}

CFLWebPatrolMsgUpdateRequest::CFLWebPatrolMsgUpdateRequest()
    : CFLWebHeadPost(CFL_WEB_PATROL_MSG_UPDATE), _patrolMsgType(0), _optType(0) {}
CFLWebPatrolMsgUpdateRequest::~CFLWebPatrolMsgUpdateRequest() {}

int CFLWebPatrolMsgUpdateRequest::serialize() {
    // Built anew on every call, so changed numbers take effect at the next serialize(). Types 3
    // and -1 give "type=3&act=-1". The path has no leading "/", as the URL form with a port puts
    // one in front.
    std::string path =
        "customize-patrol/reflash.action?type=" + std::to_string(_patrolMsgType) + "&act=" + std::to_string(_optType);
    // Clear drops any text left in the frame, as the query already carries both numbers.
    return cfl::writeHead(*this, path, cfl::PathUrl::Port, cfl::kFormContentType, cfl::HeadBody::Clear);
}

CFLWebPatrolMsgUpdateResponse::CFLWebPatrolMsgUpdateResponse() : CFLWebHeadResponse(CFL_WEB_PATROL_MSG_UPDATE) {}
CFLWebPatrolMsgUpdateResponse::~CFLWebPatrolMsgUpdateResponse() {}

CFLWebUrlRequest::CFLWebUrlRequest() : CFLWebHeadPost(CFL_WEB_URL) {}
CFLWebUrlRequest::~CFLWebUrlRequest() {}

int CFLWebUrlRequest::serialize() {
    // Keep, unlike Clear above, sends the body the caller placed in the frame, so a reused request
    // repeats its old body unless the caller changes it.
    return cfl::writeHead(*this, m_strUrl, cfl::PathUrl::Port, cfl::kFormContentType, cfl::HeadBody::Keep);
}

CFLWebUrlResponse::CFLWebUrlResponse() : CFLWebHeadResponse(CFL_WEB_URL) {}
CFLWebUrlResponse::~CFLWebUrlResponse() {}

CFL_REQUEST_FACTORY(CFLWebTrialStateRequest)
CFL_RESPONSE_FACTORY(CFLWebTrialStateResponse)
CFL_REQUEST_FACTORY(CFLWebPatrolMsgUpdateRequest)
CFL_RESPONSE_FACTORY(CFLWebPatrolMsgUpdateResponse)
CFL_REQUEST_FACTORY(CFLWebUrlRequest)
CFL_RESPONSE_FACTORY(CFLWebUrlResponse)
