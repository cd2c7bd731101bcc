// "CU_UserPwdUpdate": a client unit changes the password of a user by id.
//
//   request    UrlHelper  userId=..&oldPwd=..&newPwd=..  ("%u")
//   response   head only, read in the large-body shape
//
// The passwords travel as the caller gives them.
#ifndef CFL_CU_USERPWDUPDATE_H
#define CFL_CU_USERPWDUPDATE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUUserPwdUpdateRequest : public CFLMessageRequest {
public:
    CFLCUUserPwdUpdateRequest();
    ~CFLCUUserPwdUpdateRequest() override;
    int serialize() override;
    // The passwords are cut at 49 characters; a key that does not come sets
    // its field to 0 or empty.
    int deserialize(char* data, int len) override;

    uint32 _userId;    // "userId"
    char _oldPwd[50];  // "oldPwd"
    char _newPwd[50];  // "newPwd"
};

// The answer is the head alone: serialize() sends the body the caller placed
// (or attached as the large body) as it stands; deserialize() gives the
// bytes used, -1 for a frame that does not parse, -2 for a body below 8192
// bytes that has not fully arrived (an announced 8192 or more follows as the
// large body and is not checked).
class FERRIN_API CFLCUUserPwdUpdateResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUUserPwdUpdateResponse();
    ~CFLCUUserPwdUpdateResponse() override;
};

#endif
