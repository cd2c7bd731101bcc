// "cuGetFunRight": whether a user holds one function right.
//
//   request   UrlHelper  userName=..&password=..&right=..
//   answer    UrlHelper  right=..&enable=..
//
// Numbers travel as signed decimals. The password is an ordinary field of the
// request: nothing here logs or prints it.
#ifndef CFL_CU_GETFUNRIGHT_H
#define CFL_CU_GETFUNRIGHT_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetFunRightRequest : public CFLMessageRequest {
public:
    // Every field 0 or empty; method POST.
    CFLCUGetFunRightRequest();
    ~CFLCUGetFunRightRequest() override;
    // Replaces the body with the pairs.
    int serialize() override;
    // Every field is assigned: a key that does not come gives 0 or an empty
    // text.
    int deserialize(char* data, int len) override;

    char _userName[64];  // "userName"
    char _password[64];  // "password": the user's password
    int32 _right;        // "right": the function right asked about
};

class FERRIN_API CFLCUGetFunRightResponse : public CFLMessageResponse {
public:
    CFLCUGetFunRightResponse();
    ~CFLCUGetFunRightResponse() override;
    int serialize() override;
    // The bytes used; -1 when the frame does not parse, -2 when a body below
    // 8192 bytes has not fully arrived. The inline body is read also when
    // Content-Length announces 8192 or more; a key that does not come gives
    // 0.
    int deserialize(char* data, int len) override;

    int32 _right;   // "right": the function right answered
    int32 _enable;  // "enable": whether it is granted
};

#endif
