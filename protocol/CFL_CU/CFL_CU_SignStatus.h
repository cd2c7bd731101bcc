// "cuSignStatus": sends a user's id, name and job number, a message text and
// a sign status code; the answer only acknowledges.
//
//   request   UrlHelper body
//               userId=..&userName=..&userJobNum=..&msgContent=..&signStatus=..
//   answer    head only
//
// Texts travel unescaped: a text holding "&" or "=" does not read back (the
// reader splits at every "&" and at a pair's last "=").
#ifndef CFL_CU_SIGNSTATUS_H
#define CFL_CU_SIGNSTATUS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSignStatusRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUSignStatusRequest();
    ~CFLCUSignStatusRequest() override;
    // Writes the request URL, the pairs (the body replaced) and the frame.
    int serialize() override;
    // Every field is set: a key that does not come gives 0 or the empty text.
    int deserialize(char* data, int len) override;

    uint32 _userId;         // "userId"
    char _userName[256];    // "userName"
    char _userJobNum[64];   // "userJobNum"
    char _msgContent[512];  // "msgContent"
    int32 _signStatus;      // "signStatus", a signed decimal
};

// The answer has no fields: serialize() writes the head with the body the
// host placed; deserialize() reads the head only (a Content-Length of 8192
// or more at once, -2 for a short inline body).
class FERRIN_API CFLCUSignStatusResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUSignStatusResponse();
    ~CFLCUSignStatusResponse() override;
};

#endif
