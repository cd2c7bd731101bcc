// "cuWantedAlarm": a vehicle of a surveillance list has been captured.
//
//   request    URL-form   54 pairs, "type" first, "szCountry" last
//   response   TinyXML    the salt ("useless") only
#ifndef CFL_CU_WANTEDALARM_H
#define CFL_CU_WANTEDALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUWantedAlarmRequest : public CFLMessageRequest {
public:
    // Everything zero or empty but _bNeedStore (1), method POST.
    CFLCUWantedAlarmRequest();
    ~CFLCUWantedAlarmRequest() override;
    // Writes the frame with every key.
    int serialize() override;
    // Pairs are cut to 4223 characters; the picture paths keep at most 255
    // characters.
    int deserialize(char* data, int len) override;

    int32 _channel;             // "channelno"
    char _deviceId[64];         // "id"
    int32 _type;                // "type"
    uint8 _status;              // "status"
    char _ptsIp[64];            // "ptsIp"
    char _ptsIpy[64];           // "ptsIpy"
    char _surveyId[64];         // "surveyId"
    char _surveryOrg[256];      // "optOrg"
    char _arrestOrg[128];       // "captureOrg"
    char _username[128];        // "opteUser"
    int32 _nalart;              // "optAlart"
    int32 _nsurlevel;           // "optLevel"
    int32 _nState;              // "optState"
    int32 _nCartype;            // "carType"
    char _cartypename[128];     // "carTypeName"
    char _carnum[128];          // "carNum"
    int32 _nlicentype;          // "carNumColor"
    char _carlicenname[128];    // "carLicenName"
    int32 _nCarnotype;          // "carNumType"
    char _carnotypename[128];   // "carnoTypeName"
    int32 _carcolor;            // "carColor"
    char _carpower[128];        // "carPower"
    int32 _carlen;              // "carLen"
    char _frameno[128];         // "frameNo"
    int32 _nbckcolor;           // "bckColor"
    int32 _nSurType;            // "optType"
    uint64 _begindate;          // "beginDate"
    uint64 _enddate;            // "endDate"
    char _Identify[128];        // "identify"
    char _ownname[128];         // "ownName"
    char _ownaddr[128];         // "ownAddr"
    char _ownphone[128];        // "ownPhone"
    char _descirbe[128];        // "optNote"
    char _orderlyphone[32];     // "orderlyPhone"
    char _linkman[16];          // "linkMan"
    char _linkmanphone[32];     // "linkmanPhone"
    char _oriUrl[1024];         // "oriUrl"
    char _picUrl[6][1024];      // "img0Path" to "img5Path"
    uint32 _ulPicGroupStoreID;  // "picGroupStoreID"
    int32 _bNeedStore;          // "isNeedStore", 1 by default
    int32 _bStored;             // "isStored"
    int32 _nCarLogo;            // "logo"
    int32 _alarmLevel;          // "alarmLevel"
    uint32 _alarmTime;          // "alarmTime"
    int32 _deviceType;          // "devtype"
    char _message[4096];        // "message"
    int32 _picPort;             // "picPort"
    int32 _picPorty;            // "picPorty"
    char _szCountry[256];       // "szCountry"
};

// The answer: its body is the salt; its reader needs "useless".
class FERRIN_API CFLCUWantedAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUWantedAlarmResponse();
    ~CFLCUWantedAlarmResponse() override;
};

#endif
