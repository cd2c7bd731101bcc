// PTZ control of a camera channel: "cuPtz" moves the head (a direction code
// with step sizes, or a stop), "cuPtzArrange" locks and unlocks PTZ control
// of a channel for a client and asks for the lock status, "cuPtzNotify"
// tells a client about the channel's lock.
//
//   ptz request      URL-form  direct=..&stepX=..&stepY=..&clientid=..&channelno=..&id=..
//                              &extend=..&stop=..&sn=..
//   ptz answer       TinyXML   "clientname", "level" (optional), "useless" (required)
//   arrange request  URL-form  clientid=..&channelno=..&command=..&timelen=..&extend=..
//                              &level=..&id=..&sn=..&clientname=..
//   arrange answer   TinyXML   "level", "clientname", "isLocked" (all optional)
//   notify request   URL-form  msgtype=..&level=..&channelno=..&id=..&clientname=..
//   notify answer    TinyXML   "useless" (required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; the uint8 fields keep the low 8 bits
// of what they receive. Keys absent from a request body leave their fields as
// they were, except _command and _msgType, which become 0 (cmd_unknown,
// msg_unknown) when the body has no "command" / "msgtype". Pairs are written
// through a 128-byte line and read through a 128-byte buffer.
#ifndef CFL_CU_PTZ_H
#define CFL_CU_PTZ_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUPtzRequest : public CFLMessageRequest {
public:
    CFLCUPtzRequest();
    ~CFLCUPtzRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    uint8 _direct;       // "direct"
    uint8 _stepX;        // "stepX"
    uint8 _stepY;        // "stepY"
    int32 _channel;      // "channelno"
    uint32 _clientId;    // "clientid"
    int32 _stop;         // "stop"
    int32 _extend;       // "extend"
    char _sn[64];        // "sn", the last pair
};

// The answer names the client that holds the head: _clientName,
// _clientLevel and the salt.
class FERRIN_API CFLCUPtzResponse : public CFLClientNameResponse<> {
public:
    CFLCUPtzResponse();
    ~CFLCUPtzResponse() override;
};

class FERRIN_API CFLCUPtzArrangeRequest : public CFLMessageRequest {
public:
    // The lock commands. Declared over int, so that any number a peer sends
    // is a defined value.
    enum Command : int {
        cmd_unknown = 0,
        cmd_lock = 1,
        cmd_unlock_one = 2,
        cmd_unlock_all = 3,
        cmd_lock_all = 4,
        cmd_query_lock_status = 5,
    };

    CFLCUPtzArrangeRequest();
    ~CFLCUPtzArrangeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];    // "id"
    int32 _channel;        // "channelno"
    uint32 _clientId;      // "clientid"
    Command _command;      // "command", cmd_unknown when the body has none
    uint32 _lockTime;      // "timelen"
    int32 _extend;         // "extend"
    int32 _clientLevel;    // "level"
    char _sn[64];          // "sn"
    char _clientName[64];  // "clientname", the last pair
};

// "isLocked" travels as "0" or "1" and reads true for any number but 0.
class FERRIN_API CFLCUPtzArrangeResponse : public CFLMessageResponse {
public:
    CFLCUPtzArrangeResponse();
    ~CFLCUPtzArrangeResponse() override;
    int serialize() override;
    // Needs the root "body"; a document that does not parse is refused after
    // an "Error in" line on standard output. A missing element, or one
    // without text, leaves its field.
    int deserialize(char* data, int len) override;

    char _clientName[64];  // "clientname"
    uint8 _clientLevel;    // "level"
    bool m_bIsLocked;      // "isLocked"
};

class FERRIN_API CFLCUPtzNotifyRequest : public CFLMessageRequest {
public:
    // The kinds of notice, declared over int like Command.
    enum MessageType : int {
        msg_unknown = 0,
        msg_lock_lost = 1,
    };

    CFLCUPtzNotifyRequest();
    ~CFLCUPtzNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];    // "id"
    int32 _channel;        // "channelno"
    MessageType _msgType;  // "msgtype", msg_unknown when the body has none
    char _clientName[64];  // "clientname", the last pair
    uint8 _clientLevel;    // "level"
};

// The answer is the salt alone ("useless" required on reading).
class FERRIN_API CFLCUPtzNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLCUPtzNotifyResponse();
    ~CFLCUPtzNotifyResponse() override;
};

#endif
