// "DARUTrafficFlow": one traffic-flow count of a camera channel, and
// "DARUSubscribeTrafficFlow": switches the subscription to such reports.
//
//   DARUTrafficFlow request    URL-form   channelid=..&direct=..&interval=..&time=..&type=<count>
//   DARUTrafficFlow response   TinyXML    the salt ("useless") only
//   DARUSubscribeTrafficFlow request    URL-form (UrlHelper)   flag1=..&type=..
//   DARUSubscribeTrafficFlow response   TinyXML    "result"
#ifndef CFL_TRAFFICFLOW_H
#define CFL_TRAFFICFLOW_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLTrafficFlowRequest : public CFLMessageRequest {
public:
    // Everything zero or empty, method POST.
    CFLTrafficFlowRequest();
    ~CFLTrafficFlowRequest() override;
    int serialize() override;
    // Keys are trimmed; the numbers keep their low 16 bits.
    int deserialize(char* data, int len) override;

    char _channelId[64];  // "channelid"
    char _direct[4];      // "direct"
    uint16 _interval;     // "interval"
    uint16 _trafficFlow;  // "type": the count
    int64 _time;          // "time"
};

// The answer: its body is the salt; its reader needs "useless".
class FERRIN_API CFLTrafficFlowResponse : public CFLSaltRequiredResponse {
public:
    CFLTrafficFlowResponse();
    ~CFLTrafficFlowResponse() override;
};

class FERRIN_API CFLSubscribeTrafficFlowRequest : public CFLMessageRequest {
public:
    // Everything zero, method POST.
    CFLSubscribeTrafficFlowRequest();
    ~CFLSubscribeTrafficFlowRequest() override;
    int serialize() override;
    // Pairs split at their last "=", nothing trimmed; a missing key reads as
    // 0.
    int deserialize(char* data, int len) override;

    int _subscribeFlag;  // "flag1"
    int _type;           // "type"
};

class FERRIN_API CFLSubscribeTrafficFlowResponse : public CFLMessageResponse {
public:
    CFLSubscribeTrafficFlowResponse();
    ~CFLSubscribeTrafficFlowResponse() override;
    // Writes "result" as an unsigned 32-bit number.
    int serialize() override;
    // Needs "body" and "result"; a "result" without text leaves _result.
    int deserialize(char* data, int len) override;

    int _result;  // "result"
};

#endif
