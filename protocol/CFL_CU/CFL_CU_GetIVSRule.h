// "cuGetIVSRule": asks for the intelligent video analysis rule of a device
// channel by rule name and client id:
//
//     id=<device>&channelnum=<%u>&clientid=<%u>&ruleName=<name>
//
// Numbers travel as "%u" (a negative int as its unsigned 32-bit value) and
// read back to the same value. The answer is the head alone; a body its
// sender attaches travels as the large body and is not read by the class.
#ifndef CFL_CU_GETIVSRULE_H
#define CFL_CU_GETIVSRULE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetIVSRuleRequest : public CFLMessageRequest {
public:
    CFLCUGetIVSRuleRequest();
    ~CFLCUGetIVSRuleRequest() override;

    // The URL and the pairs behind any text the host left in the body (a
    // repeat gives the same frame); each pair is cut to 127 characters.
    int serialize() override;
    // Pairs are read through a 128-byte buffer, keys and values trimmed.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    int32 _channel;      // "channelnum"
    int32 _clientId;     // "clientid"
    char _ruleName[64];  // "ruleName"
};

class FERRIN_API CFLCUGetIVSRuleResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetIVSRuleResponse();
    ~CFLCUGetIVSRuleResponse() override;
};

#endif
