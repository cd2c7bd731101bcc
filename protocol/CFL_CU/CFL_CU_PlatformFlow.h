// "queryPlatformFlow": the bandwidth and channel figures of the platform for
// an organisation.
//
//   request   UrlHelper  _orgCode=..
//   answer    UrlHelper  _platformName=p&_totalWB=100&_totalWay=8&_usedWB=20&_resultFlag=0
//
// The answer's keys begin with "_", its members do not; "_totalWay" travels
// before "_usedWB". Every figure is a text. Writers replace the whole body;
// readers set every field (an absent key gives an empty text; longer texts
// are cut to the field).
#ifndef CFL_CU_PLATFORMFLOW_H
#define CFL_CU_PLATFORMFLOW_H

#include "../CFL_Message.h"

class FERRIN_API CFLQueryPlatformFlowRequest : public CFLMessageRequest {
public:
    CFLQueryPlatformFlowRequest();
    ~CFLQueryPlatformFlowRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _orgcode[256];  // "_orgCode"
};

class FERRIN_API CFLQueryPlatformFlowResponse : public CFLMessageResponse {
public:
    CFLQueryPlatformFlowResponse();
    ~CFLQueryPlatformFlowResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char platformName[256];  // "_platformName"
    char totalWB[64];        // "_totalWB", total bandwidth
    char usedWB[64];         // "_usedWB", used bandwidth
    char totalWay[64];       // "_totalWay", number of channels
    char resultFlag[64];     // "_resultFlag"
};

#endif
