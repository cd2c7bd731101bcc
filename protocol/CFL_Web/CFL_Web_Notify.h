// The notifications of the web post family (CFL_Web_Post.h), sent to web
// applications rather than to the administration actions:
//
//   vokTrialRoomPrebook_cmsNotify  large-body post  sessionId, jsonInfo
//                                  (_domainId is held, not posted)
//   cuPatrolMsgUpdate              head only: the numbers in the URL's query
//   webUrl                         head only: a path the caller names
//
// The trial-room answer is a result text, the other two the head alone.
#ifndef CFL_WEB_NOTIFY_H
#define CFL_WEB_NOTIFY_H

#include <string>

#include "CFL_Web_Post.h"

class FERRIN_API CFLWebTrialStateRequest : public CFLWebLargePost {
public:
    CFLWebTrialStateRequest();
    ~CFLWebTrialStateRequest() override;
};

class FERRIN_API CFLWebTrialStateResponse : public CFLWebResultResponse {
public:
    CFLWebTrialStateResponse();
    ~CFLWebTrialStateResponse() override;
};

// Asks the patrol application to refresh.
class FERRIN_API CFLWebPatrolMsgUpdateRequest : public CFLWebHeadPost {
public:
    CFLWebPatrolMsgUpdateRequest();
    ~CFLWebPatrolMsgUpdateRequest() override;
    // Empties the body and writes the head to
    // "http://<address>:<port>/customize-patrol/reflash.action?type=<_patrolMsgType>&act=<_optType>"
    // (both numbers signed) with the form content type and Content-Length 0
    // (or the attached large body's length).
    int serialize() override;

    int _patrolMsgType;  // the query's "type"
    int _optType;        // the query's "act"
};

class FERRIN_API CFLWebPatrolMsgUpdateResponse : public CFLWebHeadResponse {
public:
    CFLWebPatrolMsgUpdateResponse();
    ~CFLWebPatrolMsgUpdateResponse() override;
};

// Calls a path of the web server that the caller names.
class FERRIN_API CFLWebUrlRequest : public CFLWebHeadPost {
public:
    CFLWebUrlRequest();
    ~CFLWebUrlRequest() override;
    // Writes the head to "http://<address>:<port>/<m_strUrl>", the path as it
    // stands (a leading "/" gives a doubled one; nothing escaped), with the
    // form content type and the body as the caller left it in the frame
    // (Content-Length its text's length, or the attached large body's). 0,
    // or -1 when the address or the path holds a blank, a NUL or another
    // control character, when the URL does not fit its 1024 bytes (it is
    // never sent to a cut path) or the frame is refused.
    int serialize() override;

    std::string m_strUrl;  // the path behind the address and port
};

class FERRIN_API CFLWebUrlResponse : public CFLWebHeadResponse {
public:
    CFLWebUrlResponse();
    ~CFLWebUrlResponse() override;
};

#endif
