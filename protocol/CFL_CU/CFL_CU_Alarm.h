// Alarm reports of the client units: "cuAlarm", "cuAlarmUpdate",
// "CU_AlarmUpdateConfirm", "cuSystemAlarm" and "cuOsdAlarm".
#ifndef CFL_CU_ALARM_H
#define CFL_CU_ALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Holds the data of five alarm messages, each a request with public fields and its answer. A
// sender fills the fields and calls serialize(); a receiver calls deserialize() and then reads the
// same fields. The wire keys differ between the classes even where the member name is the same.
// Texts are fixed arrays with room for the terminating NUL, so a 64-byte id holds 63 characters.
// As the fields are public, changing an array size or the order of members changes the layout that
// callers are compiled against.
class FERRIN_API CFLCUAlarmRequest : public CFLMessageRequest {
public:
    CFLCUAlarmRequest();
    ~CFLCUAlarmRequest() override;
    int serialize() override;
    // A key the body lacks leaves its field as it was, so in a fresh object a missing "lastTime"
    // still reads -1 and can be told from a sent 0.
    int deserialize(char* data, int len) override;

    int32 _channel;       // "channelno"
    char _deviceId[64];   // "id"
    int32 _type;          // "type"
    uint8 _status;        // "status"
    int32 _alarmLevel;    // "alarmLevel"
    uint32 _alarmTime;    // "alarmTime"
    int32 _deviceType;    // "devtype"
    char _message[4096];  // "message"
    int32 _gpsType;       // "gpsType"
    char _picPath[256];   // "picPath"
    int32 _lastTime;      // "lastTime", -1 by default
};

class FERRIN_API CFLCUAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUAlarmResponse();
    ~CFLCUAlarmResponse() override;
};

class FERRIN_API CFLCUAlarmUpdateRequest : public CFLMessageRequest {
public:
    CFLCUAlarmUpdateRequest();
    ~CFLCUAlarmUpdateRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _channel;        // "channelno"
    char _deviceId[64];    // "devid"
    int32 _type;           // "type"
    uint8 _status;         // "status"
    // Unsigned here, although CFLCUAlarmRequest holds its level as int32: a -1 copied from there
    // becomes 4294967295. The new level below is signed again.
    uint32 _alarmLevel;    // "alarmLevel"
    uint32 _alarmTime;     // "alarmTime"
    uint32 _userId;        // "userId"
    char _userName[64];    // "username"
    uint32 _confirmTime;   // "confirmTime"
    char _message[1024];   // "message"
    int32 _alarmNewLevel;  // "alarmNewLevel"
    char _alarmId[64];     // "alarmId"
    int32 _userType;       // "userType"
    char _reserve[2000];   // "reserve"
};

class FERRIN_API CFLCUAlarmUpdateResponse : public CFLSaltRequiredResponse {
public:
    CFLCUAlarmUpdateResponse();
    ~CFLCUAlarmUpdateResponse() override;
};

// Differs from CFLCUAlarmUpdateRequest in carrying a handling mode instead of user name, user type
// and reserve, and in room for a message of 4095 characters instead of 1023.
class FERRIN_API CFLCUAlarmUpdateConfirmRequest : public CFLMessageRequest {
public:
    CFLCUAlarmUpdateConfirmRequest();
    ~CFLCUAlarmUpdateConfirmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _channel;        // "channel"
    char _deviceId[64];    // "deviceId"
    int32 _type;           // "type"
    uint8 _status;         // "status"
    uint32 _alarmLevel;    // "alarmLevel"
    int32 _alarmNewLevel;  // "alarmNewLevel"
    uint32 _alarmTime;     // "alarmTime"
    uint32 _userId;        // "userId"
    uint32 _confirmTime;   // "confirmTime"
    char _message[4096];   // "message"
    char _alarmId[64];     // "alarmId"
    int32 _handleMode;     // "handleMode"
};

// Head only: the answer carries no body of its own.
class FERRIN_API CFLCUAlarmUpdateConfirmResponse : public CFLMessageResponse {
public:
    CFLCUAlarmUpdateConfirmResponse();
    ~CFLCUAlarmUpdateConfirmResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;
};

// The source is a numeric server id, so "id" carries a number here and text in CFLCUAlarmRequest.
// Likewise "type" is the server's type, and the alarm's own type travels as "subType".
class FERRIN_API CFLCUSystemAlarmRequest : public CFLMessageRequest {
public:
    CFLCUSystemAlarmRequest();
    ~CFLCUSystemAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _serverID;     // "id"
    uint32 _serverType;   // "type"
    uint32 _alarmType;    // "subType"
    uint32 _alarmLevel;   // "alarmLevel"
    uint32 _alarmTime;    // "alarmTime"
    uint32 _status;       // "status"
    char _message[4096];  // "message"
};

class FERRIN_API CFLCUSystemAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSystemAlarmResponse();
    ~CFLCUSystemAlarmResponse() override;
};

class FERRIN_API CFLCUOSDAlarmRequest : public CFLMessageRequest {
public:
    CFLCUOSDAlarmRequest();
    ~CFLCUOSDAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    // One byte wide, so it holds 0 to 255; the other alarm requests with a channel use int32, and
    // 256 copied from one of them would become 0.
    uint8 _channel;       // "channelno"
    char _deviceId[64];   // "id"
    char _message[4096];  // "message"
};

class FERRIN_API CFLCUOSDAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUOSDAlarmResponse();
    ~CFLCUOSDAlarmResponse() override;
};

#endif
