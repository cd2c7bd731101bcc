// "cuSit" sends a camera to a position given by coordinates and steps.
//
//   request   URL-form   clientid=..&pointX=..&pointY=..&pointZ=..&channelno=..&devid=..
//                        &extend=..&stepX=..&stepY=..&cameraid=..&sn=..
//   answer    TinyXML    "clientname", "level" (optional), "useless" (required)
//
// The request writes its pairs through a 384-byte line and reads them through
// a 512-byte pair buffer. The signed coordinates travel as "%u" (-1 as
// 4294967295) and read back to the same bits; keys that do not come leave
// their fields.
#ifndef CFL_CU_SIT_H
#define CFL_CU_SIT_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUSitRequest : public CFLMessageRequest {
public:
    CFLCUSitRequest();
    ~CFLCUSitRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _deviceId[64];  // "devid"
    uint32 _channelId;   // "channelno"
    char _cameraId[64];  // "cameraid"
    int32 _pointX;       // "pointX"
    int32 _pointY;       // "pointY"
    int32 _pointZ;       // "pointZ"
    int32 _pointX_ext;   // "stepX"
    int32 _pointY_ext;   // "stepY"
    int32 _extend;       // "extend"
    char _sn[64];        // "sn", the last pair
};

// The answer names a client: _clientName, _clientLevel and the salt.
class FERRIN_API CFLCUSitResponse : public CFLClientNameResponse<> {
public:
    CFLCUSitResponse();
    ~CFLCUSitResponse() override;
};

#endif
