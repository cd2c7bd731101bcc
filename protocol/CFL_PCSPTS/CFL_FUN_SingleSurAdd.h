// "funSingleSurAdd": adds one surveillance entry (a watched vehicle with its owner,
// contacts, period and the organisations concerned).
#ifndef CFL_FUN_SINGLESURADD_H
#define CFL_FUN_SINGLESURADD_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request: an inline URL-form body of 32 pairs in field order, "oriUrl"
// last without "&"; every serialize() rebuilds the same body (0). Reading
// takes the pairs in any order (the last of a repeated key wins, unknown keys
// are ignored, blanks around keys and values are dropped) but for "oriUrl",
// written raw, which takes all the rest of the body ("&" and "=" included).
class FERRIN_API CFLFUNSingleSurAddRequest : public CFLMessageRequest {
public:
    CFLFUNSingleSurAddRequest();
    ~CFLFUNSingleSurAddRequest() override;
    int serialize() override;
    int deserialize(char* buf, int len) override;

    char _SurveyOpt[30];       // "optSurvet"
    uint32 _SurveyId;          // "surveyId"
    char _surveryOrg[128];     // "optOrg"
    char _arrestOrg[128];      // "captureOrg"
    char _username[128];       // "opteUser"
    int _nalart;               // "optAlart"
    int _nsurlevel;            // "optLevel"
    int _nState;               // "optState"
    int _nCartype;             // "carType"
    char _cartypename[128];    // "carTypeName"
    char _carnum[128];         // "carNum"
    int _nlicentype;           // "carNumColor"
    char _carlicenname[128];   // "carLicenName"
    int _nCarnotype;           // "carNumType"
    char _carnotypename[128];  // "carnoTypeName"
    int _carcolor;             // "carColor"
    char _carpower[128];       // "carPower"
    int _carlen;               // "carLen"
    char _frameno[128];        // "frameNo"
    int _nbckcolor;            // "bckColor"
    int _nSurType;             // "optType"
    uint64 _begindate;         // "beginDate"
    uint64 _enddate;           // "endDate"
    char _Identify[128];       // "identify"
    char _ownname[128];        // "ownName"
    char _ownaddr[128];        // "ownAddr"
    char _ownphone[128];       // "ownPhone"
    char _descirbe[128];       // "optNote"
    char _orderlyphone[32];    // "orderlyPhone"
    char _linkman[16];         // "linkMan"
    char _linkmanphone[32];    // "linkmanPhone"
    char _oriUrl[1024];        // "oriUrl"
};

// The answer: only the salt ("useless" required on reading).
class FERRIN_API CFLFUNSingleSurAddResponse : public CFLSaltRequiredResponse {
public:
    CFLFUNSingleSurAddResponse();
    ~CFLFUNSingleSurAddResponse() override;
};

#endif
