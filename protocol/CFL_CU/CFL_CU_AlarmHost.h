// Alarm hosts of the client units: "cuSetAlarmHost" sets an alarm host's
// configuration for a user, "CU_ControlAlarmHost" sends a control type for a
// channel of an alarm host, "CU_ReportAlarmHostStatus" reports the status of
// a channel (the status, its time, how it was triggered, a client status).
//
//   cuSetAlarmHost            large message: inside "Params"
//                               <SetAlarmHost><UserId/><DeviceId/><Type/>
//                               <StartTime/><EndTime/></SetAlarmHost>
//                             and the opaque parameter block as the raw data
//                             (any bytes, NUL included, travel as they are);
//                             answer: TinyXML "useless" (the salt, required
//                             on reading)
//   CU_ControlAlarmHost       UrlHelper  deviceId=..&channel=..&controlType=..
//   CU_ReportAlarmHostStatus  UrlHelper  deviceId=..&channel=..&status=..&time=..
//                                        &triggerMode=..&cuStat=..
//                             answers of both: head only
//
// The UrlHelper numbers travel as signed decimal text (the time whole, 64
// bits). Their readers set every field: a key the body lacks gives 0 or
// empty. Sending "cuSetAlarmHost": fill the fields, setParam(), encode(),
// attach getEncodeBuf() / getEncodeLen() as the large body and send;
// receiving: deserialize() reads the head, decode() the envelope.
#ifndef CFL_CU_ALARMHOST_H
#define CFL_CU_ALARMHOST_H

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSetAlarmHostRequest : public CFLLargeMessageRequest {
public:
    // Every field zero or empty, no block; method POST.
    CFLCUSetAlarmHostRequest();
    ~CFLCUSetAlarmHostRequest() override;

    // Writes "SetAlarmHost" with its five values.
    int encode_params(CTCXml& xml) override;
    // Reads "SetAlarmHost" back, "DeviceId" cut to 63 characters.
    int decode_params(CTCXml& xml) override;

    // Replaces the parameter block: the old one is released, and a copy of
    // length bytes (with a NUL behind them) is kept when data is not null
    // and length is above 0 (none otherwise). data may point into the old
    // block.
    void setParam(char* data, int length);
    // The parameter block (owned by the message, null when there is none)
    // and its length.
    char* getParam();
    int getParamLen();

    uint32 _userId;      // "UserId"
    char _deviceId[64];  // "DeviceId"
    uint32 _type;        // "Type"
    uint32 _startTime;   // "StartTime"
    uint32 _endTime;     // "EndTime"
};

class FERRIN_API CFLCUSetAlarmHostResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetAlarmHostResponse();
    ~CFLCUSetAlarmHostResponse() override;
};

class FERRIN_API CFLCUControlAlarmHostRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUControlAlarmHostRequest();
    ~CFLCUControlAlarmHostRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "deviceId"
    int32 _channel;      // "channel"
    int32 _controlType;  // "controlType"
};

class FERRIN_API CFLCUControlAlarmHostResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUControlAlarmHostResponse();
    ~CFLCUControlAlarmHostResponse() override;
};

// How an alarm host's status change was triggered. Held over int and sent as
// an int; a received value outside the list is kept as it comes.
enum TriggerMode : int {
    TRIGGER_MODE_UNKNOWN = 0,
    TRIGGER_MODE_NET = 1,
    TRIGGER_MODE_KEYBOARD = 2,
    TRIGGER_MODE_REMOTECONTROL = 3,
};
typedef TriggerMode TriggerMode_t;

class FERRIN_API CFLCUReportAlarmHostStatusRequest : public CFLMessageRequest {
public:
    // Every field zero or empty (trigger mode unknown); method POST.
    CFLCUReportAlarmHostStatusRequest();
    ~CFLCUReportAlarmHostStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];           // "deviceId"
    int32 _channel;               // "channel"
    int32 _status;                // "status"
    int64 _time;                  // "time"
    TriggerMode_t m_triggerMode;  // "triggerMode"
    int32 _cuStat;                // "cuStat"
};

// As CFLCUControlAlarmHostResponse.
class FERRIN_API CFLCUReportAlarmHostStatusResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUReportAlarmHostStatusResponse();
    ~CFLCUReportAlarmHostStatusResponse() override;
};

#endif
