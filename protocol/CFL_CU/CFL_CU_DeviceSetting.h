// Stream settings of a camera channel: "cuDevSet" sets them for a client,
// "cuQueryDevSetting" asks for them.
//
//   set request     URL-form   clientid=..&channelno=..&extend=..&stream=..&size=..
//                              &quality=..&rate=..&cameraid=..&devid=..
//   set answer      TinyXML    "clientname", "level" (optional), "useless" (required)
//   query request   URL-form   clientid=..&channelno=..&extend=..&cameraid=..&devid=..
//   query answer    TinyXML    "rate", "quality", "size", "stream" (all required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; the uint8 settings keep the low 8
// bits of what they receive. The writers' pair lines are 192 bytes, the
// readers' pair buffers 1024 (set) and 512 (query) bytes. Both answers read
// their inline body also when Content-Length announces 8192 bytes or more,
// and give -2 while a smaller body is incomplete.
#ifndef CFL_CU_DEVICESETTING_H
#define CFL_CU_DEVICESETTING_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUDeviceSetRequest : public CFLMessageRequest {
public:
    CFLCUDeviceSetRequest();
    ~CFLCUDeviceSetRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _cameraId[64];  // "cameraid"
    int32 _channelId;    // "channelno"
    char _deviceId[64];  // "devid", the last pair
    uint8 _frameRate;    // "rate"
    uint8 _quality;      // "quality"
    uint8 _size;         // "size"
    uint8 _stream;       // "stream"
    int32 _extend;       // "extend"
};

// The answer names a client: _clientName, _clientLevel and the salt.
class FERRIN_API CFLCUDeviceSetResponse : public CFLClientNameResponse<uint8, cfl::Shape::Large2, true> {
public:
    CFLCUDeviceSetResponse();
    ~CFLCUDeviceSetResponse() override;
};

class FERRIN_API CFLCUQueryDeviceSettingRequest : public CFLMessageRequest {
public:
    CFLCUQueryDeviceSettingRequest();
    ~CFLCUQueryDeviceSettingRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _cameraId[64];  // "cameraid"
    int32 _channelId;    // "channelno"
    char _deviceId[64];  // "devid", the last pair
    int32 _extend;       // "extend"
};

class FERRIN_API CFLCUQueryDeviceSettingResponse : public CFLMessageResponse {
public:
    CFLCUQueryDeviceSettingResponse();
    ~CFLCUQueryDeviceSettingResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a document that
    // does not parse (after an "Error in" line on standard output), no
    // "body" or a missing element (those before it are stored already); -2
    // while a body below 8192 bytes is incomplete. An element without text
    // leaves its field.
    int deserialize(char* data, int len) override;

    uint8 _frameRate;  // "rate"
    uint8 _quality;    // "quality"
    uint8 _size;       // "size"
    uint8 _stream;     // "stream"
};

#endif
