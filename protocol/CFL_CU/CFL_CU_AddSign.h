// "CU_AddSign": sends a device id; the answer acknowledges with the salt.
//
//   request   URL-form   _deviceId=..
//   answer    TinyXML    the salt ("useless", required on reading)
#ifndef CFL_CU_ADDSIGN_H
#define CFL_CU_ADDSIGN_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUAddSignRequest : public CFLMessageRequest {
public:
    // Empty device id; method POST.
    CFLCUAddSignRequest();
    ~CFLCUAddSignRequest() override;
    // Writes the request URL, the one pair and the frame (the body is rebuilt
    // on every call).
    int serialize() override;
    // The pair is read through a 128-byte buffer; without the key the id
    // stays as it was.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
};

class FERRIN_API CFLCUAddSignResponse : public CFLSaltRequiredResponse {
public:
    CFLCUAddSignResponse();
    ~CFLCUAddSignResponse() override;
};

#endif
