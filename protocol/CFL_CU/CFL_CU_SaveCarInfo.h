// "cuSaveCarInfo": one passage record at a door, to be stored; the answer
// acknowledges with the salt.
//
//   request   URL-form   doorID=..&doorName=..&orgCode=..&orgName=..&cardID=..&swipeName=..&time=..
//                        &username=..&open=..&operation=..&url=..&url2=..&url3=..&url4=..&type=..
//                        &itcId=..&carNum=..&carColor=..&state=..&remark=..&authorizerName=..
//                        &alarmType=..&                       (every pair ends with "&")
//   answer    TinyXML    <body><useless>salt</useless></body>
//
// The pairs travel in this order, which is not the order of the fields.
// Numbers travel "%u"; the two times as the unsigned decimal of their low 32
// bits, read back whole (a time of 2^32 goes out as 0; a received value of
// more digits is kept as it came). With every text at its full width the body
// is 4473 bytes, so nothing is cut. The pairs go behind whatever text the
// host left in the body; a repeated serialize() replaces its own pairs. The
// reader takes pairs of at most 2559 characters, key and value trimmed; a key
// that does not come leaves its field. Values are not escaped: a text holding
// "&" is cut there and its rest read as a pair of its own.
#ifndef CFL_CU_SAVECARINFO_H
#define CFL_CU_SAVECARINFO_H

#include <time.h>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSaveCarInfoRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUSaveCarInfoRequest();
    ~CFLCUSaveCarInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _doorId[64];          // "doorID"
    char _doorName[256];       // "doorName"
    char _orgCode[2048];       // "orgCode"
    char _orgName[256];        // "orgName"
    char _carId[32];           // "cardID"
    char _swipeName[64];       // "swipeName"
    time_t _time;              // "time", its low 32 bits on the wire
    char _username[64];        // "username"
    int32 _open;               // "open"
    time_t _operateTime;       // "operation", its low 32 bits on the wire
    char _picUrl[256];         // "url"
    char _picUrl2[256];        // "url2"
    char _picUrl3[256];        // "url3"
    char _picUrl4[256];        // "url4"
    char _remark[256];         // "remark"
    int32 _subType;            // "type"
    char _itcId[32];           // "itcId"
    char _carNumber[32];       // "carNum"
    char _carColor[32];        // "carColor"
    char _state[32];           // "state"
    char _authorizerName[64];  // "authorizerName"
    int32 m_nAlarmType;        // "alarmType"
};

// The salt answer; its reader needs "body" and "useless".
class FERRIN_API CFLCUSaveCarInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveCarInfoResponse();
    ~CFLCUSaveCarInfoResponse() override;
};

#endif
