// A client's rights over a device's channels, and one tracking command:
// "dmsGrantClient" gives them, "dmsCancelGrant" withdraws them, "checkGrant"
// asks for the right of a user's session and "cuTracker" gives a device
// channel's tracker an object and a rectangle.
//
//   requests  URL-form, behind any text the host left in the body
//   answers   TinyXML: the session and the salt (grant), the right (check),
//             the salt alone (cancel, tracker)
//
// Every body travels inline. A message object is used by one thread at a
// time.
#ifndef CFL_DMS_GRANT_H
#define CFL_DMS_GRANT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The channel flags travel as texts of one character per channel, "1" for a
// flag that is not 0 and "0" for one that is, up to the last "1" (a single
// "0" when none is set). Reading a text sets flag i to 0 for "0" and to 1 for
// any other character, for i below both the text's length and the array's
// size; later flags keep their values.
class FERRIN_API CFLGrantClientRequest : public CFLMessageRequest {
public:
    CFLGrantClientRequest();
    ~CFLGrantClientRequest() override;
    // Every pair is written whole, behind the host's text (the longest body,
    // some 6.7 KB, fits the inline body); a repeat gives the same frame.
    int serialize() override;
    // Pairs are read through a 5120-byte buffer.
    int deserialize(char* data, int len) override;

    uint32 _clientId;            // "clientid"
    char _dvrId[64];             // "id"
    uint8 _controlLevel;         // "level"
    uint8 _ptzRight;             // "ptzRight"
    uint8 _ptzChannel[2048];     // "ptzChannel"
    uint8 _configRight;          // "configRight"
    uint8 _configChannel[2048];  // "configChannel"
    uint8 _alarmRight;           // "alarmRight"
    uint8 _alarmChannel[256];    // "alarmChannel"
    uint8 _statusRight;          // "statusRight"
    uint8 _videoRight;           // "videoRight"
    uint8 _videoChannel[2048];   // "videoChannel"
    uint8 _diskFull;             // "diskspace"
    uint8 _diskFailed;           // "diskfailed"
    uint32 _reserved;            // "reserved"
};

// The answer: "session" and "useless", both required on reading.
class FERRIN_API CFLGrantClientResponse : public CFLMessageResponse {
public:
    CFLGrantClientResponse();
    ~CFLGrantClientResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

class FERRIN_API CFLCancelGrantRequest : public CFLMessageRequest {
public:
    CFLCancelGrantRequest();
    ~CFLCancelGrantRequest() override;
    // Pairs through a 128-byte line; the reader's pair buffer is as long.
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
    uint32 _clientId;   // "clientid"
    char _dvrId[64];    // "cameraid"
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLCancelGrantResponse : public CFLSaltRequiredResponse {
public:
    CFLCancelGrantResponse();
    ~CFLCancelGrantResponse() override;
};

class FERRIN_API CFLCheckGrantRequest : public CFLMessageRequest {
public:
    CFLCheckGrantRequest();
    ~CFLCheckGrantRequest() override;
    // Pairs through a 256-byte line; the reader's pair buffer is as long.
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;       // "id"
    uint32 _userSession;  // "session"
};

// The answer: "right" (required on reading), written as the unsigned value
// of its 32 bits and read back to the same value.
class FERRIN_API CFLCheckGrantResponse : public CFLMessageResponse {
public:
    CFLCheckGrantResponse();
    ~CFLCheckGrantResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _right;  // "right"
};

// The signed channel and object travel as the unsigned value of their 32
// bits and read back to the same value.
class FERRIN_API CFLCUConIntelliTraclerRequest : public CFLMessageRequest {
public:
    CFLCUConIntelliTraclerRequest();
    ~CFLCUConIntelliTraclerRequest() override;
    // Pairs through a 4224-byte line; the reader's pair buffer is as long.
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    int _channel;        // "channelno"
    int _objectId;       // "object"
    uint32 _left;        // "left"
    uint32 _top;         // "top"
    uint32 _right;       // "right"
    uint32 _bottom;      // "bottom"
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLCUConIntelliTraclerResponse : public CFLSaltRequiredResponse {
public:
    CFLCUConIntelliTraclerResponse();
    ~CFLCUConIntelliTraclerResponse() override;
};

#endif
