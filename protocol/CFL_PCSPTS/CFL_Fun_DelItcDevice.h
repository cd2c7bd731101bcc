// "fundelItcDevice": removes the registration of an ITC device.
#ifndef CFL_FUN_DELITCDEVICE_H
#define CFL_FUN_DELITCDEVICE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request: the inline URL-form body "id=<session>" (no "&"); every
// serialize() rebuilds the same body (0).
class FERRIN_API CFLDeleteItcDeviceRequest : public CFLMessageRequest {
public:
    CFLDeleteItcDeviceRequest();
    ~CFLDeleteItcDeviceRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "id": the "session" of the registration's answer
};

// The answer: only the salt ("useless" required on reading).
class FERRIN_API CFLDeleteItcDeviceResponse : public CFLSaltRequiredResponse {
public:
    CFLDeleteItcDeviceResponse();
    ~CFLDeleteItcDeviceResponse() override;
};

#endif
