// "CU_DiskRecordParam": the disc record parameters of a device.
//
//   request    URL-form   _devId=..&_password=..&_expectTime=..&_dataCheckOsdEn=..
//                         &_multiBurnerDataCheck=..&_multiBurnerDataCheckSpeed=..&_appendFile=..&_dbOper=..
//   response   head only
//
// The password travels in the clear, as the peer reads it; it is never
// logged. Signed fields travel as the unsigned value of their 32 bits.
// Threading: a message object is used by one thread at a time.
#ifndef CFL_CU_DISKRECORDPARAM_H
#define CFL_CU_DISKRECORDPARAM_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUDiskRecordParamRequest : public CFLMessageRequest {
public:
    CFLCUDiskRecordParamRequest();
    ~CFLCUDiskRecordParamRequest() override;
    // Writes the frame (the body is rebuilt on every call): 0, or -1 when
    // the frame is refused.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or the body is
    // incomplete. Keys that do not come leave their fields.
    int deserialize(char* data, int len) override;

    char _devId[32];                     // "_devId"
    char _password[32];                  // "_password"
    int32 _expectTime;                   // "_expectTime"
    int32 _dataCheckOsdEn;               // "_dataCheckOsdEn"
    int32 _multiBurnerDataCheck;         // "_multiBurnerDataCheck"
    uint32 _multiBurnerDataCheckSpeed;   // "_multiBurnerDataCheckSpeed"
    int32 _appendFile;                   // "_appendFile"
    int32 _dbOper;                       // "_dbOper"
};

class FERRIN_API CFLCUDiskRecordParamResponse : public CFLMessageResponse {
public:
    CFLCUDiskRecordParamResponse();
    ~CFLCUDiskRecordParamResponse() override;
    // Writes the head as the fields stand. 0, or -1 when the frame is
    // refused.
    int serialize() override;
    // Reads the head, not the body: the bytes used, or -1 when the frame does
    // not parse or the body is incomplete.
    int deserialize(char* data, int len) override;
};

#endif
