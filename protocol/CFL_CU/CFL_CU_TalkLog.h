// "CU_TalkLog": a head-only request and its head-only answer. The request
// writes its URL and no content type; a body the host puts into the frame (or
// attaches as the large body) travels as it stands and is not read.
#ifndef CFL_CU_TALKLOG_H
#define CFL_CU_TALKLOG_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCU_TalkLogRequest : public CFLMessageRequest {
public:
    CFLCU_TalkLogRequest();
    ~CFLCU_TalkLogRequest() override;
    // The head: the request URL, Content-Length of the body the host left (0
    // in a new message).
    int serialize() override;
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCU_TalkLogResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCU_TalkLogResponse();
    ~CFLCU_TalkLogResponse() override;
};

#endif
