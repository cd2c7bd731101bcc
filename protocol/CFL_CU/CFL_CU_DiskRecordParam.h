// "CU_DiskRecordParam": the disc record parameters of a device.
//
//   request    URL-form   _devId=..&_password=..&_expectTime=..&_dataCheckOsdEn=..
//                         &_multiBurnerDataCheck=..&_multiBurnerDataCheckSpeed=..&_appendFile=..&_dbOper=..
//   response   head only
//
// The password travels in the clear, as the peer reads it; it is never
// logged. Signed fields travel as the unsigned value of their 32 bits.
#ifndef CFL_CU_DISKRECORDPARAM_H
#define CFL_CU_DISKRECORDPARAM_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUDiskRecordParamRequest : public CFLMessageRequest {
public:
    CFLCUDiskRecordParamRequest();
    ~CFLCUDiskRecordParamRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[32];                    // "_devId"
    char _password[32];                 // "_password"
    int32 _expectTime;                  // "_expectTime"
    int32 _dataCheckOsdEn;              // "_dataCheckOsdEn"
    int32 _multiBurnerDataCheck;        // "_multiBurnerDataCheck"
    uint32 _multiBurnerDataCheckSpeed;  // "_multiBurnerDataCheckSpeed"
    int32 _appendFile;                  // "_appendFile"
    int32 _dbOper;                      // "_dbOper"
};

class FERRIN_API CFLCUDiskRecordParamResponse : public CFLMessageResponse {
public:
    CFLCUDiskRecordParamResponse();
    ~CFLCUDiskRecordParamResponse() override;
    // Writes the head as the fields stand.
    int serialize() override;
    // Reads the head, not the body.
    int deserialize(char* data, int len) override;
};

#endif
