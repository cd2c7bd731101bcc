// "cuChangePassword": a client unit changes the password of a user.
//
//   request    URL-form   unitId=..&newpassword=..&oldpassword=..
//                         (the signed id as "%u"; the new password before
//                         the old one)
//   response   TinyXML    the salt ("useless", optional on reading)
//
// The passwords travel as the caller gives them.
#ifndef CFL_CU_CHANGEPASSWORD_H
#define CFL_CU_CHANGEPASSWORD_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUChangePasswordRequest : public CFLMessageRequest {
public:
    CFLCUChangePasswordRequest();
    ~CFLCUChangePasswordRequest() override;
    int serialize() override;
    // The passwords are cut at 127 characters; a key that does not come
    // leaves its field.
    int deserialize(char* data, int len) override;

    int32 _userID;           // "unitId"
    char _oldPassword[128];  // "oldpassword", the last pair
    char _newPassword[128];  // "newpassword"
};

// The answer: only the salt.
class FERRIN_API CFLCUChangePasswordResponse : public CFLSaltResponse {
public:
    CFLCUChangePasswordResponse();
    ~CFLCUChangePasswordResponse() override;
};

#endif
