// "cuCameraOperation" sends a client's operation on a camera of a device
// channel: an operation code with a value and a step, or a stop.
//
//   request   URL-form   clientid=..&operation=..&id=..&cameraid=..&channelno=..&type=..
//                        &step=..&extend=..&stop=..&sn=..
//   answer    TinyXML    "clientname", "level" (optional), "useless" (required)
//
// The request writes its pairs through a 256-byte line and reads them through
// a 128-byte pair buffer. Numbers travel as "%u" (a negative one as the
// unsigned value of its 32 bits) and read back to the same bits; the uint8
// fields keep the low 8 bits of what they receive; keys that do not come
// leave their fields.
#ifndef CFL_CU_CAMERAOPERATION_H
#define CFL_CU_CAMERAOPERATION_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUCameraOperationRequest : public CFLMessageRequest {
public:
    CFLCUCameraOperationRequest();
    ~CFLCUCameraOperationRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;        // "clientid"
    char _deviceId[64];      // "id": the device code
    uint8 _clientOperation;  // "operation": the camera operation code
    uint8 _value;            // "type": the value of the operation
    uint8 _step;             // "step"
    int32 _channelId;        // "channelno"
    char _cameraId[64];      // "cameraid"
    int32 _stop;             // "stop"
    int32 _extend;           // "extend"
    char _sn[64];            // "sn", the last pair
};

// The answer names a client: _clientName, _clientLevel and the salt.
class FERRIN_API CFLCUCameraOperationResponse : public CFLClientNameResponse<> {
public:
    CFLCUCameraOperationResponse();
    ~CFLCUCameraOperationResponse() override;
};

#endif
