// Subscriptions, notifications, alarms and status reports of the function
// server: "msgSubscribe", "msgNotify", "internalAlarm",
// "internalDeviceStatus", "funSystemAlarm", "funDevRecordStatus",
// "funNotifyDevFrameType" and "funDecoderPrint". The requests are URL-form
// bodies (content type 5) but for the frame-type notice, which is the head
// alone; every answer is the salt alone but for the record-status answer,
// which is the head alone.
#ifndef CFL_FUN_NOTIFYALARMSTATUS_H
#define CFL_FUN_NOTIFYALARMSTATUS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Subscribes an address and port to the messages of one type:
// "type=..&port=..&ip=..&useless=<salt>". The reader keeps the low 16 bits
// of "port".
class FERRIN_API CFLMessageSubscribeRequest : public CFLMessageRequest {
public:
    CFLMessageSubscribeRequest();
    ~CFLMessageSubscribeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _type;  // "type": the message type
    char _ip[64];  // "ip"
    uint16 _port;  // "port"
};

// The answer: the salt ("useless" optional on reading).
class FERRIN_API CFLMessageSubscribeResponse : public CFLSaltResponse {
public:
    CFLMessageSubscribeResponse();
    ~CFLMessageSubscribeResponse() override;
};

// A message of a type with up to 1024 bytes of raw data:
// "msgtype=..&size=..&data=" and the _length bytes of _data as they are
// (any byte value, NUL and "&" included); Content-Length counts the pairs
// and the data.
class FERRIN_API CFLMessageNotifyRequest : public CFLMessageRequest {
public:
    CFLMessageNotifyRequest();
    ~CFLMessageNotifyRequest() override;
    // 0, or -1 with nothing written for a _length outside 0 to 1024.
    int serialize() override;
    // Reads "msgtype" and "size" from the pairs before the data, then the
    // data: the bytes behind "data=" to the end of the body, of which the
    // smaller of "size", 1024 and the bytes received are copied into _data;
    // _length becomes that count (0 without a data pair or without a "size"
    // before it; the rest of _data keeps what it held). A negative "size"
    // gives -1 with nothing changed.
    int deserialize(char* data, int len) override;

    uint32 _msgType;   // "msgtype"
    char _data[1024];  // the raw data, not a text
    int32 _length;     // "size": the valid bytes of _data, 0 to 1024
};

// The answer: the salt ("useless" optional on reading).
class FERRIN_API CFLMessageNotifyResponse : public CFLSaltResponse {
public:
    CFLMessageNotifyResponse();
    ~CFLMessageNotifyResponse() override;
};

// An alarm of a device. The signed numbers travel as the unsigned value of
// their 32 bits (-1 as 4294967295) and read back unchanged; the reader keeps
// the low 8 bits of "status".
class FERRIN_API CFLAlarmRequest : public CFLMessageRequest {
public:
    CFLAlarmRequest();
    ~CFLAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _channel;       // "channelno"
    char _deviceId[64];   // "id"
    int32 _type;          // "type": the alarm type
    uint8 _status;        // "status"
    int32 _alarmLevel;    // "alarmLevel"
    uint32 _alarmTime;    // "alarmTime"
    int32 _deviceType;    // "devtype"
    char _message[4096];  // "message", the last pair
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLAlarmResponse();
    ~CFLAlarmResponse() override;
};

// The status of a device with its type, serial number and login error.
class FERRIN_API CFLDeviceStatusRequest : public CFLMessageRequest {
public:
    CFLDeviceStatusRequest();
    ~CFLDeviceStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];         // "id"
    uint8 _status;              // "status"
    uint32 _deviceType;         // "devtype"
    char _deviceSN[48];         // "sn", the last pair
    uint32 _devLogInErrorCode;  // "devLoginErrorCode"
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLDeviceStatusResponse : public CFLSaltRequiredResponse {
public:
    CFLDeviceStatusResponse();
    ~CFLDeviceStatusResponse() override;
};

// A system alarm of a server, with its disk capacities (64-bit, read back
// over their whole range).
class FERRIN_API CFLFUNSystemAlarmRequest : public CFLMessageRequest {
public:
    CFLFUNSystemAlarmRequest();
    ~CFLFUNSystemAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _serverID;           // "id"
    uint32 _serverType;         // "type"
    uint32 _alarmType;          // "subType"
    uint32 _alarmLevel;         // "alarmLevel"
    uint32 _alarmTime;          // "alarmTime"
    uint32 _status;             // "status"
    uint64 _totalDiskCapacity;  // "diskCapacity"
    uint64 _usedDiskCapacity;   // "usedCapacity"
    char _message[4096];        // "message", the last pair
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLFUNSystemAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLFUNSystemAlarmResponse();
    ~CFLFUNSystemAlarmResponse() override;
};

// Asks for the recording status of a device: the one pair "devid".
class FERRIN_API CFLDeviceRecordStatusRequest : public CFLMessageRequest {
public:
    CFLDeviceRecordStatusRequest();
    ~CFLDeviceRecordStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid"
};

// The answer is the head alone: serialize() writes the frame with the body
// the caller placed or attached; deserialize() reads the head in the large-2
// shape and no body.
class FERRIN_API CFLDeviceRecordStatusResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLDeviceRecordStatusResponse();
    ~CFLDeviceRecordStatusResponse() override;
};

// A notice without fields of its own: the head alone, with the URL, content
// type and body the caller set (an empty URL in a new request); read in the
// large-2 shape.
class FERRIN_API CFLNotifyDevFrameTypeRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLNotifyDevFrameTypeRequest();
    ~CFLNotifyDevFrameTypeRequest() override;
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLotifyDevFrameTypeResponse : public CFLSaltRequiredResponse {
public:
    CFLotifyDevFrameTypeResponse();
    ~CFLotifyDevFrameTypeResponse() override;
};

// Names a decoder device and a time.
class FERRIN_API CFLDecoderPrintRequest : public CFLMessageRequest {
public:
    CFLDecoderPrintRequest();
    ~CFLDecoderPrintRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id", the last pair
    uint32 _time;        // "time"
};

// The answer: the salt ("useless" needed on reading).
class FERRIN_API CFLDecoderPrintResponse : public CFLSaltRequiredResponse {
public:
    CFLDecoderPrintResponse();
    ~CFLDecoderPrintResponse() override;
};

#endif
