// Alarm queries of a client unit: "cuQueryAlarm" asks for a page of alarms,
// "cuQueryAlarmCount" for the number of alarms under nearly the same filters.
//
//   query request   URL-form   userId=..&devid=..&channelno=..&startTime=..&endtime=..&alarmLevel=..
//                              &source=..&devtype=..&type=..&channelAlarmType=..&planname=..&firstNo=..
//                              &count=..&handle=..&userType=..&strChannels=..&strStatus=..&dbid=..&
//   query answer    head only  (a body, if any, is the host's: large-body aware)
//   count request   URL-form   userId=..&devid=..&channelno=..&startTime=..&endtime=..&alarmLevel=..
//                              &source=..&devtype=..&alarmtype=..&type=..&planname=..&userType=..
//                              &strChannels=..&strStatus=..&
//   count answer    CTCXml     <result count=".."><plan name=".."/>...</result>, inline
//
// Every request pair ends with "&", the last one too. Numbers travel "%u"
// (signed fields as the unsigned value of their 32 bits) but "handle" of the
// query, which travels signed. Values are not escaped: a value holding "&"
// cannot travel. A pair longer than 1087 characters is cut inside its value
// and keeps its "&". The pairs go behind whatever text the host left in the
// body; a repeated serialize() replaces its own pairs, so it writes the same
// frame. The readers take pairs of at most 1023 characters.
#ifndef CFL_CU_QUERYALARM_H
#define CFL_CU_QUERYALARM_H

#include <list>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUQueryAlarmRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _channelNo, _deviceType and _handle -1 and
    // _endTime 4294967295; method POST.
    CFLCUQueryAlarmRequest();
    ~CFLCUQueryAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;            // "userId"
    char _devId[64];           // "devid"
    int32 _channelNo;          // "channelno", -1 by default
    uint32 _startTime;         // "startTime"
    uint32 _endTime;           // "endtime", 4294967295 by default
    uint32 _level;             // "alarmLevel"
    int32 _source;             // "source"
    int32 _alarmType;          // "type"
    int32 _deviceType;         // "devtype", -1 by default
    int32 _handle;             // "handle" (signed), -1 by default
    int32 _channelAlarmType;   // "channelAlarmType"
    uint32 _firstNo;           // "firstNo"
    uint32 _maxCount;          // "count"
    char _planName[512];       // "planname"
    int32 _userType;           // "userType"
    std::string _strChannels;  // "strChannels"
    std::string _strStatus;    // "strStatus"
    int32 _nDBID;              // "dbid"
};

// The answer to a query: the head alone.
class FERRIN_API CFLCUQueryAlarmResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryAlarmResponse();
    ~CFLCUQueryAlarmResponse() override;
};

class FERRIN_API CFLCUQueryAlarmCountRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUQueryAlarmCountRequest();
    ~CFLCUQueryAlarmCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;            // "userId"
    char _devId[64];           // "devid"
    int32 _channelNo;          // "channelno"
    uint32 _startTime;         // "startTime"
    uint32 _endTime;           // "endtime"
    uint32 _level;             // "alarmLevel"
    int32 _source;             // "source"
    int32 _alarmType;          // "alarmtype"
    int32 _deviceType;         // "devtype"
    int32 _type;               // "type"
    char _planName[512];       // "planname"
    int32 _userType;           // "userType"
    std::string _strChannels;  // "strChannels"
    std::string _strStatus;    // "strStatus"
};

// The count and the names of the plans, as one small document carried
// inline (content type 1).
class FERRIN_API CFLCUQueryAlarmCountResponse : public CFLMessageResponse {
public:
    // _count -1, no plans.
    CFLCUQueryAlarmCountResponse();
    ~CFLCUQueryAlarmCountResponse() override;
    // A document that cannot be built or does not fit in 8191 bytes leaves
    // the body as it was.
    int serialize() override;
    // Needs "result". The plans read are appended to _plans.
    int deserialize(char* data, int len) override;

    int32 _count;                   // attribute "count" of "result"
    std::list<std::string> _plans;  // attribute "name" of each "plan"
};

#endif
