// A client's connection to a device-management server ("cuConnectToDMS"),
// answered with a session, and the question which of those servers serves a
// device ("cuGetDevDms"):
//
//   connect request   clientid=..&extend=..&sendDevStatus=..&clientname=..&token=..
//   connect answer    TinyXML  "session" (required)
//   device request    id=..&devid=..&reserved=..
//   device answer     TinyXML  "dmsId", "dmsAddr" (both required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits. Pairs are cut in a line of 128 bytes
// and read through a buffer of 128 (192 and 192 for the device request); keys
// a body lacks leave their fields as they were. An answer element without
// text leaves its field.
#ifndef CFL_CU_CONNECTTODMS_H
#define CFL_CU_CONNECTTODMS_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUConnectToDMSRequest : public CFLMessageRequest {
public:
    CFLCUConnectToDMSRequest();
    ~CFLCUConnectToDMSRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _clientId;       // "clientid"
    int32 _token;          // "token", the last pair
    char _clientName[64];  // "clientname"
    int32 _extend;         // "extend", carried unchanged
    int32 _sendDevStatus;  // "sendDevStatus": whether the server sends device status
};

class FERRIN_API CFLCUConnectToDMSResponse : public CFLMessageResponse {
public:
    CFLCUConnectToDMSResponse();
    ~CFLCUConnectToDMSResponse() override;
    int serialize() override;
    // Needs "body" and "session"; a document that does not parse is refused
    // after an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

class FERRIN_API CFLCUGetDevDmsRequest : public CFLMessageRequest {
public:
    CFLCUGetDevDmsRequest();
    ~CFLCUGetDevDmsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;    // "id"
    char _device[64];  // "devid"
    uint32 _reserved;  // "reserved", the last pair; carried unchanged
};

class FERRIN_API CFLCUGetDevDmsResponse : public CFLMessageResponse {
public:
    CFLCUGetDevDmsResponse();
    ~CFLCUGetDevDmsResponse() override;
    int serialize() override;
    // As the connect answer; "dmsId" is read first, so an answer without
    // "dmsAddr" gives -1 with _dmsId already set.
    int deserialize(char* data, int len) override;

    char _dmsId[16];     // "dmsId"
    char _dmsAddr[512];  // "dmsAddr"
};

#endif
