// Route plans of one device: "cuModifyPathPlan" sends a device (by its id
// and phone number) a route with a start point, navigation settings, five
// waypoints and five points to avoid, and a short message.
//
//   request   URL-form, 53 pairs:
//             id=..&phoneNum=..&msgTime=..&msgType=..&smsContext=..
//             &stLogi=..&stLati=..&stLongitude=..&stLatitude=..
//             &flag=..&navigationType=..&address=..&navigationMode=..
//             then passLogi, passLati, passLongitude, passLatitude for each of the five waypoints
//             and the same with "nopass" for the five points to avoid (the last pair without "&")
//   answer    TinyXML    the salt ("useless", required on reading)
//
// Prefix characters travel as their codes sign-extended to 32 bits and
// written "%u" (E is 69, the code 200 is 4294967240) and read back into the
// character's 8 bits; coordinates as "%f". The request puts its pairs behind
// any text the host left in the body; serializing again gives the same frame.
#ifndef CFL_CU_PATHPLAN_H
#define CFL_CU_PATHPLAN_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUModifyPathPlanRequest : public CFLMessageRequest {
public:
    CFLCUModifyPathPlanRequest();
    ~CFLCUModifyPathPlanRequest() override;
    int serialize() override;
    // The waypoint keys fill the entry at a running index that starts at 0 in
    // every body and that "passLatitude" moves on; the same for the points to
    // avoid with "nopassLatitude". Keys for a sixth entry are ignored.
    int deserialize(char* data, int len) override;

    char _deviceId[64];                         // "id"
    char _szPhoneNum[16];                       // "phoneNum"
    uint32 _stMsgTime;                          // "msgTime"
    char _szMsgType[32];                        // "msgType"
    char _szSmsContext[256];                    // "smsContext"
    DevLongitudeLatitude _stLogiLati;           // "stLogi", "stLati", "stLongitude", "stLatitude"
    unsigned int _uFlag;                        // "flag"
    char _szNavigationType[16];                 // "navigationType"
    char _szAddress[32];                        // "address"
    char _szNavigationMode[32];                 // "navigationMode"
    DevLongitudeLatitude _stPassLogiLati[5];    // "passLogi", "passLati", "passLongitude", "passLatitude"
    DevLongitudeLatitude _stNoPassLogiLati[5];  // "nopassLogi", "nopassLati", "nopassLongitude", "nopassLatitude"
};

class FERRIN_API CFLCUModifyPathPlanResponse : public CFLSaltRequiredResponse {
public:
    CFLCUModifyPathPlanResponse();
    ~CFLCUModifyPathPlanResponse() override;
};

#endif
