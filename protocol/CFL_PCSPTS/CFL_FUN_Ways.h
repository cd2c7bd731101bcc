// "funConfigWay": the lane configuration of a device.
#ifndef CFL_FUN_WAYS_H
#define CFL_FUN_WAYS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request: the inline URL-form body "id=..&channelno=..&way=.." (the lane
// text last, without "&"; at most 4187 bytes); every serialize() rebuilds the
// same body (0). Reading cuts no pair.
class FERRIN_API CFL_FUN_WayRequest : public CFLMessageRequest {
public:
    CFL_FUN_WayRequest();
    ~CFL_FUN_WayRequest() override;
    int serialize() override;
    int deserialize(char* buf, int len) override;

    char _devId[64];   // "id"
    int _chnNum;       // "channelno"
    char _Ways[4096];  // "way"
};

// The answer: only the salt ("useless" required on reading).
class FERRIN_API CFL_FUN_WayResponse : public CFLSaltRequiredResponse {
public:
    CFL_FUN_WayResponse();
    ~CFL_FUN_WayResponse() override;
};

#endif
