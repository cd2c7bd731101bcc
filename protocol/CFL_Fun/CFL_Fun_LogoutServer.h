// "logoutSvr": closes a session with a function server.
#ifndef CFL_FUN_LOGOUTSERVER_H
#define CFL_FUN_LOGOUTSERVER_H

#include "../CFL_SaltMessages.h"

// Neither message adds a field or overrides a body method, so both take their wire form from the
// salt bases, unlike the login answer.
class FERRIN_API CFLLogoutFunServerRequest : public CFLSaltRequest {
public:
    CFLLogoutFunServerRequest();
    ~CFLLogoutFunServerRequest() override;
};

class FERRIN_API CFLLogoutFunServerResponse : public CFLSaltResponse {
public:
    CFLLogoutFunServerResponse();
    ~CFLLogoutFunServerResponse() override;
};

#endif
