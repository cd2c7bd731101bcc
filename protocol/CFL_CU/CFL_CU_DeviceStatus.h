// Status of one device: "cuGetDeviceStatus" asks for it, "cuDeviceStatus"
// reports it, "cuDeviceStatusVolume" carries a status body that the sender
// supplies whole.
//
//   get request      URL-form   type=..&id=..
//   get answer       TinyXML    "status" (required)
//   report request   URL-form   status=..&id=..&cuStat=..
//   report answer    TinyXML    the salt ("useless", required)
//   volume request   the head alone: URL, content type and body as the
//                    sender set them
//   volume answer    TinyXML    the salt ("useless", required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; "status" of the report keeps its low
// 8 bits. Pair lines and pair buffers are 128 bytes.
#ifndef CFL_CU_DEVICESTATUS_H
#define CFL_CU_DEVICESTATUS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetDeviceStatusRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceStatusRequest();
    ~CFLCUGetDeviceStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id", the last pair
    int32 _type;         // "type", the first pair
};

class FERRIN_API CFLCUGetDeviceStatusResponse : public CFLMessageResponse {
public:
    CFLCUGetDeviceStatusResponse();
    ~CFLCUGetDeviceStatusResponse() override;
    int serialize() override;
    // Needs "body" and "status"; a document that does not parse is refused
    // after an "Error in" line on standard output. A "status" without text
    // leaves the field.
    int deserialize(char* data, int len) override;

    int32 _status;       // "status"
    char _deviceId[64];  // never on the wire
};

class FERRIN_API CFLCUDeviceStatusRequest : public CFLMessageRequest {
public:
    CFLCUDeviceStatusRequest();
    ~CFLCUDeviceStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id", the second pair
    uint8 _status;       // "status", the first pair
    int32 _cuStat;       // "cuStat", the last pair
};

class FERRIN_API CFLCUDeviceStatusResponse : public CFLSaltRequiredResponse {
public:
    CFLCUDeviceStatusResponse();
    ~CFLCUDeviceStatusResponse() override;
};

// No fields of its own: the sender fills url, the content type and the body
// (or attaches the large body) before serialize().
class FERRIN_API CFLCUDeviceStatusVolumeRequest : public CFLMessageRequest {
public:
    CFLCUDeviceStatusVolumeRequest();
    ~CFLCUDeviceStatusVolumeRequest() override;
    // Writes the head with the body as set: Content-Length is the attached
    // large body's length, else the body text's.
    int serialize() override;
    // The bytes used; -1 when the frame does not parse, -2 while a body
    // below 8192 bytes is incomplete; a larger one is accepted at once (it
    // follows as the large body).
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCUDeviceStatusVolumeResponse : public CFLSaltRequiredResponse {
public:
    CFLCUDeviceStatusVolumeResponse();
    ~CFLCUDeviceStatusVolumeResponse() override;
};

#endif
