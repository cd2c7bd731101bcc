// Clients of the device-management server: "dmsAddClient" adds one,
// "dmsDeleteClient" deletes one.
//
//   requests    URL-form, behind any text the host left in the body:
//               token=..&clientid=..&clientname=..  /  session=..&clientid=..
//   add answer  TinyXML: the session, the client, one address and port with
//               a protocol number and four further address and port pairs
//   delete answer
//               TinyXML: the salt alone
//
// Every body travels inline. The token is never logged.
#ifndef CFL_DMS_CLIENT_H
#define CFL_DMS_CLIENT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLAddDMSClientRequest : public CFLMessageRequest {
public:
    CFLAddDMSClientRequest();
    ~CFLAddDMSClientRequest() override;
    // Each pair goes through a 128-byte line; a repeat gives the same frame.
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;      // "clientid"
    uint32 _token;         // "token"
    char _clientName[64];  // "clientname"
};

// The answer. Its reader takes "session" first, then the others in writing
// order; "ip", "port", "devip", "devport", "prot" and "session" must be
// there (a missing one gives -1, the fields read before keep their values),
// the rest may be missing. Ports keep the low 16 bits of their number, the
// protocol the low 8. An element without text keeps its field.
class FERRIN_API CFLAddDMSClientResponse : public CFLMessageResponse {
public:
    CFLAddDMSClientResponse();
    ~CFLAddDMSClientResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _ip[1024];     // "ip"
    uint16 _port;       // "port"
    char _DmzIp[64];    // "devip"
    uint16 _DmzPort;    // "devport"
    uint8 _prot;        // "prot"
    uint32 _sessionId;  // "session"
    uint32 _clientId;   // "clientid"
    uint32 _token;      // "token"
    char _DmzIp2[64];   // "ip2"
    uint16 _DmzPort2;   // "port2"
    char _DmzIp3[64];   // "ip3"
    uint16 _DmzPort3;   // "port3"
    char _DmzIp4[64];   // "ip4"
    uint16 _DmzPort4;   // "port4"
};

class FERRIN_API CFLDeleteDMSClientRequest : public CFLMessageRequest {
public:
    CFLDeleteDMSClientRequest();
    ~CFLDeleteDMSClientRequest() override;
    // As CFLAddDMSClientRequest::serialize().
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;   // "clientid"
    uint32 _sessionId;  // "session"
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLDeleteDMSClientResponse : public CFLSaltRequiredResponse {
public:
    CFLDeleteDMSClientResponse();
    ~CFLDeleteDMSClientResponse() override;
};

#endif
