// "CU_GetUserInfo": a user's login name and password.
//
//   request   URL-form  username=..&userId=..         (every pair whole)
//   answer    TinyXML   <body><loginname>..</loginname><loginpwd>..</loginpwd></body>
//
// The member _usercode travels under the key "userId". The password is an
// ordinary field of the answer: nothing here logs or prints it.
#ifndef CFL_CU_GETUSERINFO_H
#define CFL_CU_GETUSERINFO_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetUserInfoRequest : public CFLMessageRequest {
public:
    // Both texts empty; method POST.
    CFLCUGetUserInfoRequest();
    ~CFLCUGetUserInfoRequest() override;
    // Replaces the body with the pairs.
    int serialize() override;
    // Pairs are read through a 1024-byte line, each text cut at its width; a
    // key that does not come leaves its field as it was.
    int deserialize(char* data, int len) override;

    char _username[256];  // "username"
    char _usercode[256];  // "userId"
};

class FERRIN_API CFLCUGetUserInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetUserInfoResponse();
    ~CFLCUGetUserInfoResponse() override;
    int serialize() override;
    // Needs "body", "loginname" and "loginpwd"; a body that is no XML is
    // refused after the parser's "Error in %s: %s" line is printed. An
    // element without text leaves its field as it was.
    int deserialize(char* data, int len) override;

    char _loginname[256];  // "loginname"
    char _loginpwd[256];   // "loginpwd": the password as the server holds it
};

#endif
