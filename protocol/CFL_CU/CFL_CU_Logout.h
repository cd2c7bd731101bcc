// "cuLogout": a client unit ends the session of a user.
//
//   request    URL-form   id=..  ("%u", the only pair)
//   response   TinyXML    the salt ("useless", optional on reading)
//
// Threading: a message object is used by one thread at a time.
#ifndef CFL_CU_LOGOUT_H
#define CFL_CU_LOGOUT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCULogoutRequest : public CFLMessageRequest {
public:
    CFLCULogoutRequest();
    ~CFLCULogoutRequest() override;
    // Writes the frame (the body is rebuilt on every call): 0, or -1 when
    // the frame is refused.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or the body is
    // incomplete. A body without "id" leaves _userId.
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
