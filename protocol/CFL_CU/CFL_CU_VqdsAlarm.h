// An alarm of the diagnosis service for a device channel ("CU_VqdsAlarm").
//
//   request  UrlHelper pairs channel=..&deviceId=..&type=..&status=..
//            &alarmTime=..&deviceType=.. (signed numbers as their signed
//            text, the time as "%u"), content type 5
//   answer   the head alone
#ifndef CFL_CU_VQDSALARM_H
#define CFL_CU_VQDSALARM_H

#include "../CFL_SaltMessages.h"

class FERRIN_API CFLVqdsAlarmRequest : public CFLMessageRequest {
public:
    CFLVqdsAlarmRequest();
    ~CFLVqdsAlarmRequest() override;
    int serialize() override;
    // Every field is set: a key absent from the body gives 0 or the empty
    // text.
    int deserialize(char* data, int len) override;

    int32 _channel;      // "channel"
    char _deviceId[64];  // "deviceId"
    int32 _type;         // "type"
    int32 _status;       // "status"
    uint32 _alarmTime;   // "alarmTime"
    int32 _deviceType;   // "deviceType"
};

// serialize() sends whatever body the caller placed (Content-Length its
// length); deserialize() reads the head and no body.
class FERRIN_API CFLVqdsAlarmResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLVqdsAlarmResponse();
    ~CFLVqdsAlarmResponse() override;
};

#endif
