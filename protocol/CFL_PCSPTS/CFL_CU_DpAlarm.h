// "cuDpAlarm": one peccancy (traffic-violation) alarm for the PCS.
#ifndef CFL_CU_DPALARM_H
#define CFL_CU_DPALARM_H

#include "../CFL_SaltMessages.h"

// URL-form body of 41 pairs in the order of the fields below (keys beside
// them); numbers travel as "%u". The whole inline body is rebuilt by every
// serialize(). The reader keeps at most 255 characters of each picture path.
class FERRIN_API CFLCUDpAlarmRequest : public CFLMessageRequest {
public:
    CFLCUDpAlarmRequest();
    ~CFLCUDpAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _channel;                // "channelno"
    char _deviceId[64];          // "id"
    int _type;                   // "type"
    unsigned char _status;       // "status"
    char _ptsIp[64];             // "ptsIp"
    char _ptsIpy[64];            // "ptsIpy"
    int _nlicentype;             // "carNumColor"
    int _carcolor;               // "carColor"
    int _nCarLogo;               // "logo"
    int _nWay;                   // "wayNo"
    char _picUrl[6][1024];       // "img0Path" ... "img5Path"
    uint32 _ulPicGroupStoreID;   // "picGroupStoreID"
    int _bNeedStore;             // "isNeedStore", 1 unless sent
    int _bStored;                // "isStored"
    int _alarmLevel;             // "alarmLevel"
    uint32 _alarmTime;           // "alarmTime"
    int _deviceType;             // "devtype"
    char _message[4096];         // "message"
    int _picPort;                // "picPort"
    int _picPorty;               // "picPorty"
    char _szCameraId[64];        // "_szCameraId"
    char _szDeviceName[256];     // "_szDeviceName"
    char _szDeviceChnName[256];  // "_szDeviceChnName"
    char _szCarNum[32];          // "_szCarNum"
    int _nCarType;               // "_nCarType"
    int _nCarSpeed;              // "_nCarSpeed"
    int _nCarLen;                // "_nCarLen"
    int _nCardirect;             // "_nCardirect"
    int _nMaxSpeed;              // "_nMaxSpeed"
    int _nMinSpeed;              // "_nMinSpeed"
    int _nRtPlate[4];            // "_nRtPlate0" ... "_nRtPlate3"
    char _szCountry[256];        // "_szCountry"
    char _szViolationCode[32];   // "_szViolationCode"
};

// The answer carries only the salt, which its reader requires.
class FERRIN_API CFLCUDpAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUDpAlarmResponse();
    ~CFLCUDpAlarmResponse() override;
};

#endif
