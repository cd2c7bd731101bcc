// Camera steering on a function server: "internalPtz" (a direction code and a
// step for a device) and "prePoint" (a preset-point command for a device
// channel).
//
//   internalPtz  direct=..&step=..&id=..
//   prePoint     channelno=..&type=..&point=..&clientid=..&devid=..&filename=..
//                &begintime=..&endtime=..&memo=..
//
// Numbers travel as "%u" (a negative channel as the unsigned value of its 32
// bits) and read back to the same bits; "direct", "step" and "type" keep
// their low 8 bits. Neither request carries the salt.
//
// "prePoint" is answered with CFLCUPointResponse, the answer the client
// unit's preset command shares: createResponse() makes one, and an answer
// frame of the operation reads into one. CFLPointResponse, an answer that
// carries the salt alone, exists only for hosts that make it themselves.
#ifndef CFL_FUN_PTZPOINT_H
#define CFL_FUN_PTZPOINT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Pairs through a 128-byte line and a 128-byte pair buffer.
class FERRIN_API CFLPtzRequest : public CFLMessageRequest {
public:
    CFLPtzRequest();
    ~CFLPtzRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint8 _direct;       // "direct": the direction code
    uint8 _step;         // "step"
    char _deviceId[64];  // "id", the last pair
};

class FERRIN_API CFLPtzResponse : public CFLSaltResponse {
public:
    CFLPtzResponse();
    ~CFLPtzResponse() override;
};

// Pairs through a 192-byte line and a 192-byte pair buffer: a memo of more
// than 186 characters is cut to fit its pair.
class FERRIN_API CFLPointRequest : public CFLMessageRequest {
public:
    CFLPointRequest();
    ~CFLPointRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _channelId;     // "channelno"
    uint8 _type;          // "type": the kind of command
    uint32 _point;        // "point": the preset point number
    uint32 _clientId;     // "clientid"
    char _deviceId[64];   // "devid"
    char _name[64];       // "filename": the preset name
    char _begintime[32];  // "begintime"
    char _endtime[32];    // "endtime"
    char _memo[2000];     // "memo", the last pair
};

// The salt alone ("useless", optional on reading), with the code of
// "prePoint".
class FERRIN_API CFLPointResponse : public CFLSaltResponse {
public:
    CFLPointResponse();
    ~CFLPointResponse() override;
};

#endif
