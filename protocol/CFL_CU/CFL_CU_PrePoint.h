// One action on a preset point of a camera ("cuPrePoint"): go to it, set it,
// clear it and the like, as _type says (the system gives the kinds no
// meaning of its own).
//
//   request   URL-form   channelno=..&type=..&point=..&clientid=..&devid=..&extend=..
//                        &filename=..&begintime=..&endtime=..&sn=..
//   answer    TinyXML    "clientname", "level" (optional), "useless" (required)
//
// The request writes its pairs through a 384-byte line and reads them through
// a 384-byte pair buffer. Numbers travel as "%u" (a negative one as the
// unsigned value of its 32 bits) and read back to the same bits; "type"
// keeps the low 8 bits; keys that do not come leave their fields.
//
// CFLCUPointResponse also answers "prePoint" (the function server's preset
// request): it is made with the code of cuPrePoint, and one made by
// createResponse or read from a frame carries the code of its own row.
#ifndef CFL_CU_PREPOINT_H
#define CFL_CU_PREPOINT_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUPointRequest : public CFLMessageRequest {
public:
    CFLCUPointRequest();
    ~CFLCUPointRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];   // "devid"
    int32 _channelId;     // "channelno"
    uint32 _clientId;     // "clientid"
    uint32 _point;        // "point": the preset point number
    char _name[256];      // "filename": the preset name
    uint8 _type;          // "type": the kind of action
    int32 _extend;        // "extend"
    char _begintime[32];  // "begintime"
    char _endtime[32];    // "endtime"
    char _sn[64];         // "sn", the last pair
};

// The answer names a client: _clientName, _clientLevel and the salt.
class FERRIN_API CFLCUPointResponse : public CFLClientNameResponse<> {
public:
    CFLCUPointResponse();
    ~CFLCUPointResponse() override;
};

#endif
