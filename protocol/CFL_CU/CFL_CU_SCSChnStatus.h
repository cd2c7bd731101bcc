// "cuGetSCSChnStatus": the state of one channel of a device, both bodies
// UrlHelper pairs (content type 5):
//
//   request   deviceId=..&chnId=..&label=..
//   answer    res=..&chnId=..&devType=..&time=..&var=..&des=..
//
// Numbers travel as signed decimals. A key that a received body lacks reads
// as 0 or empty text, not as the constructor's default.
#ifndef CFL_CU_SCSCHNSTATUS_H
#define CFL_CU_SCSCHNSTATUS_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetSCSChnStateRequest : public CFLMessageRequest {
public:
    // Empty texts, label 1; method POST.
    CFLCUGetSCSChnStateRequest();
    ~CFLCUGetSCSChnStateRequest() override;
    // Replaces the body with the pairs and writes the frame.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char deviceId[64];  // "deviceId"
    char chnId[128];    // "chnId"
    int32 label;        // "label", 1 by default
};

class FERRIN_API CFLCUGetSCSChnStateResponse : public CFLMessageResponse {
public:
    // res and var -1, the rest zero or empty.
    CFLCUGetSCSChnStateResponse();
    ~CFLCUGetSCSChnStateResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 res;        // "res", -1 by default
    char chnId[128];  // "chnId"
    int32 devType;    // "devType"
    char time[64];    // "time"
    int32 var;        // "var", -1 by default
    char des[256];    // "des"
};

#endif
