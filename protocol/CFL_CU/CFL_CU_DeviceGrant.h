// Granting a client rights on a device ("cuDeviceGrant") and cancelling a
// grant by its session ("cuCancelGrant").
//
//   grant request    id=..&reserved=..&diskspace=..&diskfailed=..&clientid=..&level=..
//                    &ptzRight=..&ptzChannel=<flags>&configRight=..&configChannel=<flags>
//                    &alarmRight=..&alarmChannel=<flags>&statusRight=..&videoRight=..
//                    &videoChannel=<flags>
//   grant answer     TinyXML  "session", "port", "token", "ip", "devip", "devport"
//                    (required), "ip1", "port1", "ip3", "port3", "ip4", "port4"
//                    (optional)
//   cancel request   session=..
//   cancel answer    TinyXML  "useless" (the salt, required)
//
// A channel array travels as one text of "0" and "1", one character per
// channel from channel 0 ("1" for a non-zero entry), ending after the last
// "1"; no channel set gives "0". Every pair is written whole, the longest
// channel text included. Reading sets entry i from character i of the text
// ("0" gives 0, any other character 1), at most the array's size; entries
// past the text keep their values. Numbers travel as "%u" and narrow fields
// keep the low bits of what they read (a port of 70000 reads as 4464). The
// disk-full flag travels under "diskspace", the device address and port
// under "devip" and "devport". A message object is used by one thread at a
// time.
#ifndef CFL_CU_DEVICEGRANT_H
#define CFL_CU_DEVICEGRANT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUDeviceGrantRequest : public CFLMessageRequest {
public:
    CFLCUDeviceGrantRequest();
    ~CFLCUDeviceGrantRequest() override;
    int serialize() override;
    // Pairs are read through a 5120-byte buffer, keys and values trimmed.
    int deserialize(char* data, int len) override;

    uint32 _clientId;            // "clientid"
    char _dvrId[64];             // "id"
    uint8 _controlLevel;         // "level"
    uint8 _ptzRight;             // "ptzRight"
    uint8 _ptzChannel[2048];     // "ptzChannel", one flag per channel
    uint8 _configRight;          // "configRight"
    uint8 _configChannel[2048];  // "configChannel"
    uint8 _alarmRight;           // "alarmRight"
    uint8 _alarmChannel[256];    // "alarmChannel"
    uint8 _statusRight;          // "statusRight"
    uint8 _videoRight;           // "videoRight"
    uint8 _videoChannel[2048];   // "videoChannel", the last pair
    uint8 _diskFull;             // "diskspace"
    uint8 _diskFailed;           // "diskfailed"
    uint32 _reserved;            // "reserved", carried unchanged
};

class FERRIN_API CFLCUDeviceGrantResponse : public CFLMessageResponse {
public:
    CFLCUDeviceGrantResponse();
    ~CFLCUDeviceGrantResponse() override;
    int serialize() override;
    // A document that does not parse is refused after an "Error in" line on
    // standard output. Elements without text leave their fields.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
    char _ip[1024];     // "ip"
    uint16 _port;       // "port"
    uint32 _token;      // "token"
    char _ip2[64];      // "devip"
    uint32 _port2;      // "devport"
    char _ip1[64];      // "ip1"
    uint16 _port1;      // "port1"
    char _ip3[64];      // "ip3"
    uint16 _port3;      // "port3"
    char _ip4[64];      // "ip4"
    uint16 _port4;      // "port4"
};

// Pairs through a 128-byte line and a 128-byte buffer.
class FERRIN_API CFLCUCancelGrantRequest : public CFLMessageRequest {
public:
    CFLCUCancelGrantRequest();
    ~CFLCUCancelGrantRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

class FERRIN_API CFLCUCancelGrantResponse : public CFLSaltRequiredResponse {
public:
    CFLCUCancelGrantResponse();
    ~CFLCUCancelGrantResponse() override;
};

#endif
