// "cuLogout": a client unit ends the session of a user.
//
//   request    URL-form   id=..  ("%u", the only pair)
//   response   TinyXML    the salt ("useless", optional on reading)
#ifndef CFL_CU_LOGOUT_H
#define CFL_CU_LOGOUT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCULogoutRequest : public CFLMessageRequest {
public:
    CFLCULogoutRequest();
    ~CFLCULogoutRequest() override;
    int serialize() override;
    // A body without "id" leaves _userId.
    int deserialize(char* data, int len) override;

    uint32 _userId;  // "id"
};

// The answer: only the salt.
class FERRIN_API CFLCULogoutResponse : public CFLSaltResponse {
public:
    CFLCULogoutResponse();
    ~CFLCULogoutResponse() override;
};

#endif
