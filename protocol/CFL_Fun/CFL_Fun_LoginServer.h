// "loginSvr": opens a session with a function server.
#ifndef CFL_FUN_LOGINSERVER_H
#define CFL_FUN_LOGINSERVER_H

#include "../CFL_SaltMessages.h"

// The request adds no field to its salt base, while the answer derives from the plain response and
// overrides both body methods because it has two numbers of its own.
class FERRIN_API CFLLoginFunServerRequest : public CFLSaltRequest {
public:
    CFLLoginFunServerRequest();
    ~CFLLoginFunServerRequest() override;
};

class FERRIN_API CFLLoginFunServerResponse : public CFLMessageResponse {
public:
    CFLLoginFunServerResponse();
    ~CFLLoginFunServerResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionkey;  // "sessionkey"
    uint32 _heartbeat;   // "heartbeat"
};

#endif
