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
    // Needs "body" and "streamtype"; a document that does not parse is
    // refused after an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    int32 _streamType;  // "streamtype"
};

#endif
