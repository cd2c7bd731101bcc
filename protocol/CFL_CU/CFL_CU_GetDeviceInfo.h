// "cuGetDeviceInfo": the information document of devices.
//
//   request  URL-form  id=<device ids>, written and read whole
//   answer   the head alone; encode() builds size=<len>&xml=<document>, which
//            the host attaches as the large body, and decode() reads one
//            back ("xml" runs to the end of the body, "&" included)
//
// The document's layout is the hosts' own.
#ifndef CFL_CU_GETDEVICEINFO_H
#define CFL_CU_GETDEVICEINFO_H

#include "../CFL_Message.h"
#include "../CFL_SizeXml.h"

class FERRIN_API CFLCUGetDeviceInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceInfoRequest();
    ~CFLCUGetDeviceInfoRequest() override;
    int serialize() override;
    // "id" keeps at most 7167 characters; without it the field stays as it
    // was.
    int deserialize(char* data, int len) override;

    char _deviceId[7168];  // "id", the only pair
};

// setData/getData, encode/getEncodeBuf/getEncodeLen and decode as
// CFLSizeXmlResponse describes them.
class FERRIN_API CFLCUGetDeviceInfoResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetDeviceInfoResponse();
    ~CFLCUGetDeviceInfoResponse() override;
};

#endif
