// Burner settings and burner state of a device, each a small set of named
// values acknowledged with the salt alone:
//
//   "CU_SET_BurnRecordFormat"   id=..&format=..&reserved=..
//   "CU_SET_BurnRecordStatus"   deviceId=..&burnerName=..&status=..&totalSpace=..&remainSpace=..
//                               &remainTime=..&burnErrCode=..&reserved=..
//   "SetBurnerFullConfig"       id=..&burnerId=..&isEnable=0|1&lowerLimit=..&reserve=..
//
// The reserved text travels last, without "&"; it goes by "reserved" in the
// first two requests and by "reserve" in the third. Texts travel as they are:
// an "&" inside one splits it on reading. The answers carry the salt
// ("useless", required on reading).
#ifndef CFL_CU_BURNERSETTINGS_H
#define CFL_CU_BURNERSETTINGS_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSetBurnRecordFormatRequest : public CFLMessageRequest {
public:
    CFLCUSetBurnRecordFormatRequest();
    ~CFLCUSetBurnRecordFormatRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[32];   // "id"
    char _format[32];     // "format"
    char _reserve[1024];  // "reserved"
};

class FERRIN_API CFLCUSetBurnRecordFormatResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetBurnRecordFormatResponse();
    ~CFLCUSetBurnRecordFormatResponse() override;
};

class FERRIN_API CFLCUSetBurnRecordStatusRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _burnErrCode 4294967295.
    CFLCUSetBurnRecordStatusRequest();
    ~CFLCUSetBurnRecordStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[32];     // "deviceId"
    char _burnerName[256];  // "burnerName"
    char _status[256];      // "status"
    uint32 _totalSpace;     // "totalSpace"
    uint32 _remainSpace;    // "remainSpace"
    uint32 _remainTime;     // "remainTime"
    uint32 _burnErrCode;    // "burnErrCode", all bits set by default
    char _reserve[1024];    // "reserved"
};

class FERRIN_API CFLCUSetBurnRecordStatusResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetBurnRecordStatusResponse();
    ~CFLCUSetBurnRecordStatusResponse() override;
};

class FERRIN_API CFLCUSetBurnerFullConfigRequest : public CFLMessageRequest {
public:
    CFLCUSetBurnerFullConfigRequest();
    ~CFLCUSetBurnerFullConfigRequest() override;
    int serialize() override;
    // "isEnable" is true for any value other than 0.
    int deserialize(char* data, int len) override;

    char _deviceId[64];   // "id"
    uint32 _burnerId;     // "burnerId"
    bool _isEnable;       // "isEnable", written 0 or 1
    uint32 _lowerLimit;   // "lowerLimit"
    char _reserve[1024];  // "reserve"
};

class FERRIN_API CFLCUSetBurnerFullConfigResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetBurnerFullConfigResponse();
    ~CFLCUSetBurnerFullConfigResponse() override;
};

#endif
