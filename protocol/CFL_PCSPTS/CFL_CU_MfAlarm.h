// "cuMfAlarm": an alarm of a device channel with its two alarm codes.
//
//   request    URL-form   type=..&status=..& ... &omtype=..&message=..
//   response   TinyXML    the salt ("useless") only
#ifndef CFL_CU_MFALARM_H
#define CFL_CU_MFALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUMfAlarmRequest : public CFLMessageRequest {
public:
    // Everything zero or empty, method POST.
    CFLCUMfAlarmRequest();
    ~CFLCUMfAlarmRequest() override;
    int serialize() override;
    // The 8-bit fields keep the low 8 bits of their numbers.
    int deserialize(char* data, int len) override;

    uint8 _channel;       // "channelno"
    char _deviceId[64];   // "id"
    uint8 _type;          // "type"
    uint8 _status;        // "status"
    int32 _nDevMfMsg1;    // "mfAlarmMsg1"
    int32 _nDevMfMsg2;    // "mfAlarmMsg2"
    int32 _alarmLevel;    // "alarmLevel"
    uint32 _alarmTime;    // "alarmTime"
    int32 _deviceType;    // "devtype"
    uint8 _omType;        // "omtype"
    char _message[4096];  // "message"
};

// The answer: its body is the salt; its reader needs "useless".
class FERRIN_API CFLCUMfAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUMfAlarmResponse();
    ~CFLCUMfAlarmResponse() override;
};

#endif
