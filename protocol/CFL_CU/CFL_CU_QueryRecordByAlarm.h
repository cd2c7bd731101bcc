// Record queries by alarm: "cuRecQueryByAlarm" names the alarm by the user,
// the plan id and the alarm time, "queryRecordByAlarmInfo" by the alarm id
// and the device id.
//
//   by alarm request       URL-form   id=..&planId=..&alarmTime=..
//   by alarm info request  URL-form   AlarmID=..&DeviceID=..
//   answers                head only  (a body, if any, is the host's: large-body aware)
//
// Numbers travel "%u", the plan id "%llu"; texts as they are, not escaped.
// Each pair is formatted in a 256-byte line (a longer one is cut inside its
// value and keeps its "&"); the pairs go behind whatever text the host left
// in the body, and a repeated serialize() replaces its own pairs. The readers
// take pairs of at most 1023 characters.
#ifndef CFL_CU_QUERYRECORDBYALARM_H
#define CFL_CU_QUERYRECORDBYALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUQueryRecordByAlarmRequest : public CFLMessageRequest {
public:
    // Every field zero; method POST.
    CFLCUQueryRecordByAlarmRequest();
    ~CFLCUQueryRecordByAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;     // "id"
    uint32 _alarmTime;  // "alarmTime", the last pair
    uint64 _planId;     // "planId"
};

// The answer: the head alone. _count never travels.
class FERRIN_API CFLCUQueryRecordByAlarmResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryRecordByAlarmResponse();
    ~CFLCUQueryRecordByAlarmResponse() override;

    uint16 _count;
};

class FERRIN_API CFLCUQueryRecordByAlarmInfoRequest : public CFLMessageRequest {
public:
    // Every field empty; method POST.
    CFLCUQueryRecordByAlarmInfoRequest();
    ~CFLCUQueryRecordByAlarmInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _alarmId[64];  // "AlarmID"
    char _devId[64];    // "DeviceID", the last pair
};

// The answer: the head alone. _count never travels.
class FERRIN_API CFLCUQueryRecordByAlarmInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryRecordByAlarmInfoResponse();
    ~CFLCUQueryRecordByAlarmInfoResponse() override;

    uint16 _count;
};

#endif
