// Commands to a device: "cuResetDevice" sends a command to a device channel,
// "CU_ControlDevState" a control value, "CU_SyncTime" asks a device to
// synchronise its clock.
//
//   reset request     URL-form   id=..&channelno=..&command=..
//   reset answer      TinyXML    the salt ("useless", optional)
//   control request   URL-form   _deviceId=..&_control=..
//   control answer    TinyXML    the salt ("useless", required)
//   sync request      URL-form   flag1=..&userId=..&devid=..&devip=..&username=..&
//                                (every pair ends with "&"; the URL ends with "?")
//   sync answer       TinyXML    "time" (required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits. Pair lines and pair buffers are 128
// bytes.
#ifndef CFL_CU_DEVICECONTROL_H
#define CFL_CU_DEVICECONTROL_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUResetDeviceRequest : public CFLMessageRequest {
public:
    CFLCUResetDeviceRequest();
    ~CFLCUResetDeviceRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    int32 _channel;      // "channelno"
    int32 _cmd;          // "command", the last pair
};

class FERRIN_API CFLCUResetDeviceResponse : public CFLSaltResponse {
public:
    CFLCUResetDeviceResponse();
    ~CFLCUResetDeviceResponse() override;
};

class FERRIN_API CFLCUControlDevStateRequest : public CFLMessageRequest {
public:
    CFLCUControlDevStateRequest();
    ~CFLCUControlDevStateRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
    int32 _control;      // "_control", the last pair
};

class FERRIN_API CFLCUControlDevStateResponse : public CFLSaltRequiredResponse {
public:
    CFLCUControlDevStateResponse();
    ~CFLCUControlDevStateResponse() override;
};

class FERRIN_API CFLCUSyncTimeRequest : public CFLMessageRequest {
public:
    CFLCUSyncTimeRequest();
    ~CFLCUSyncTimeRequest() override;
    // Writes the frame, URL "http://ip:port/CU_SyncTime?", the "&" behind the
    // last pair counted in Content-Length.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char m_deviceId[32];  // "devid"
    char m_devIP[32];     // "devip"
    uint32 m_userId;      // "userId"
    char m_userName[32];  // "username"
    int32 m_flag;         // "flag1"
};

class FERRIN_API CFLCUSyncTimeResponse : public CFLMessageResponse {
public:
    CFLCUSyncTimeResponse();
    ~CFLCUSyncTimeResponse() override;
    int serialize() override;
    // Needs "body" and "time"; a document that does not parse is refused
    // after an "Error in" line on standard output. A "time" without text
    // leaves the field.
    int deserialize(char* data, int len) override;

    uint32 m_serverTime;  // "time"
};

#endif
