// "funAddItcDevice": registers an ITC device (up to 64 channels, each with
// its lane, direction and speed limits) with a picture-service server.
#ifndef CFL_FUN_ADDITCDEVICE_H
#define CFL_FUN_ADDITCDEVICE_H

#include "../CFL_Message.h"

// The request: an inline URL-form body. The per-channel fields travel as
// repeated keys without an index ("chnlname=..&chnlname=.."), all 64 entries
// of each array in index order whatever _chnlNum holds; the position of an
// occurrence among those of its key is its channel. Reading keeps one counter
// per repeated key and ignores the 65th and later occurrences.
class FERRIN_API CFLAddITCDeviceRequset : public CFLMessageRequest {
public:
    CFLAddITCDeviceRequset();
    ~CFLAddITCDeviceRequset() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];              // "id"
    char _devname[256];           // "name"
    char _user[64];               // "username"
    char _password[64];           // "userpsw"
    char _devIp[64];              // "ip"
    char _chnName[64][256];       // "chnlname", repeated
    char _chnID[64][64];          // "channelno", repeated
    int _iStop[64];               // "bPause", repeated
    char _direct[64][32];         // "direct", repeated
    char _laneno[64][32];         // "laneNo", repeated
    char _bigmaxspeed[64][64];    // "bigmax", repeated
    char _bigminspeed[64][64];    // "bigmin", repeated
    char _smallmaxspeed[64][64];  // "smallmax", repeated
    char _smallminspeed[64][64];  // "smallmin", repeated
    int _port;                    // "port"
    int _provider;                // "provider"
    int _model;                   // "model"
    int _devType;                 // "devtype"
    int _chnlNum;                 // "channelnum"
    int _maxSpeed;                // "maxSpeed"
    int _minSpeed;                // "minSpeed"
    int _bigmaxSpeed;             // "bigmaxSpeed"
    int _bigminSpeed;             // "bigminSpeed"
    char _flag1[64][32];          // "flag1", repeated
    char _flag2[64][32];          // "flag2", repeated
};

// The answer: the session id given to the registration, TinyXML element
// "session" (required on reading; without text it keeps the field).
class FERRIN_API CFLAddITCDeviceResponse : public CFLMessageResponse {
public:
    CFLAddITCDeviceResponse();
    ~CFLAddITCDeviceResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

#endif
