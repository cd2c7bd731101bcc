// "peccancyAlarm": a violation (peccancy) alarm of a vehicle in an area: the
// area (id, type, code), the current and the limit speed and their
// difference, a time difference, the driver, the device (id, name, coding,
// channel), the alarm's type, time, state and id, the position as longitude
// and latitude texts, and a message.
//
//   request  URL-form   type=..&alarmTime=..&id=..&areaId=..&areaType=..&driverId=..
//                       &currentSpeed=..&message=..&diffSpeed=..&diffAlarmTime=..
//                       &limitSpeed=..&code=..&longitude=..&latidude=..&State=..
//                       &chnId=..&devName=..&AlarmID=..&DevCoding=..
//   answer   TinyXML    "useless" (the salt, required on reading)
//
// The keys are spelt as the peers spell them ("latidude", "State", "AlarmID",
// "DevCoding"). Numbers travel "%u" (a negative one as the unsigned value of
// its 32 bits) and read back; texts as they are, cut to their fields on
// reading. Each pair is formatted in a 4224-byte line and read through a
// 4224-byte pair buffer, so a full message travels whole. The writer replaces
// the body on every call; the reader leaves the fields of keys the body
// lacks.
#ifndef CFL_CU_PECCANCYALARM_H
#define CFL_CU_PECCANCYALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLPeccancyAlarmRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLPeccancyAlarmRequest();
    ~CFLPeccancyAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _areaId;          // "areaId"
    int32 _areatype;        // "areaType"
    int32 _currrentSpeed;   // "currentSpeed"
    int32 _maxSpeed;        // "limitSpeed"
    char _driverId[64];     // "driverId"
    char _deviceId[64];     // "id"
    int32 _alarmType;       // "type"
    uint32 _alarmTime;      // "alarmTime"
    char _message[4096];    // "message"
    int32 _diffSpeed;       // "diffSpeed"
    int32 _diffAlarmTime;   // "diffAlarmTime"
    char _areaCode[64];     // "code"
    char _dbLongitude[32];  // "longitude"
    char _dbLatitude[32];   // "latidude"
    int32 _alarmStat;       // "State"
    int32 _channelSeq;      // "chnId"
    char _deviceName[64];   // "devName"
    char _alarmID[64];      // "AlarmID"
    char _coding[32];       // "DevCoding"
};

class FERRIN_API CFLPeccancyAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLPeccancyAlarmResponse();
    ~CFLPeccancyAlarmResponse() override;
};

#endif
