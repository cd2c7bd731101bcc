// "cuStopCarInfo": a client unit ends a car-information stream.
//
//   request    URL-form   session=..&useless=<salt>
//   response   TinyXML    the salt ("useless") only
#ifndef CFL_CU_STOPCARINFO_H
#define CFL_CU_STOPCARINFO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUStopCarInfoRequest : public CFLMessageRequest {
public:
    // Session 0, empty salt, method POST.
    CFLCUStopCarInfoRequest();
    ~CFLCUStopCarInfoRequest() override;
    int serialize() override;
    // "useless" keeps its first three characters in _salt.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

// The answer: its body is the salt; its reader needs "useless".
class FERRIN_API CFLCUStopCarInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUStopCarInfoResponse();
    ~CFLCUStopCarInfoResponse() override;
};

#endif
