// "cuGetDeviceStreamType": which stream type a device delivers.
//
//   request   URL-form   id=<device id>
//   answer    TinyXML    streamtype ("%u", required on reading)
#ifndef CFL_CU_DEVICESTREAMTYPE_H
#define CFL_CU_DEVICESTREAMTYPE_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetDeviceStreamTypeRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceStreamTypeRequest();
    ~CFLCUGetDeviceStreamTypeRequest() override;
    int serialize() override;
    // Without "id" the field stays as it was.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
};

class FERRIN_API CFLCUGetDeviceStreamTypeResponse : public CFLMessageResponse {
public:
    CFLCUGetDeviceStreamTypeResponse();
    ~CFLCUGetDeviceStreamTypeResponse() override;
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse, a short body, a
    // document that does not parse (after an "Error in" line on standard
    // output), no "body" or no "streamtype".
    int deserialize(char* data, int len) override;

    int32 _streamType;  // "streamtype"
};

#endif
