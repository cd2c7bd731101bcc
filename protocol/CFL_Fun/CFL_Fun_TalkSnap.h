// Talk and snapshots on a device: "startTalk" and "stopTalk" open and end a
// talk session; "startSnap" asks for one snapshot, answered with a binary
// snapshot record that travels as the large body; "TaskStartSnap" starts a
// timed snapshot task.
#ifndef CFL_FUN_TALKSNAP_H
#define CFL_FUN_TALKSNAP_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLStartTalkRequest : public CFLMessageRequest {
public:
    CFLStartTalkRequest();
    ~CFLStartTalkRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];         // "cameraid"
    char _devIp[64];            // "devip"
    uint32 _devPort;            // "devport"
    char _userName[64];         // "username"
    char _userPsw[64];          // "userpsw": never logged
    int32 _audioType;           // "autiotype"
    char _provider[8];          // "provider"
    int32 _devType;             // "devtype"
    int32 _nMode;               // "talkMode"
    int32 _talkType;            // "type"
    int32 _channel;             // "channelno"
    int32 _audioBit;            // "audiobit"
    uint32 _sampleRate;         // "auSampleRate"
    int32 _loginType;           // "loginType"
    char _rtspUrl[1024];        // "url"
    uint32 _token;              // "token", the last pair
    int32 _nchannelNum;         // "channelnum"
    char strChannelList[2048];  // "strChannelList": up to 2032 characters arrive whole
    int32 _proType;             // "proType", 2 by default
};

class FERRIN_API CFLStartTalkResponse : public CFLMessageResponse {
public:
    CFLStartTalkResponse();
    ~CFLStartTalkResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];        // "cameraid", required
    char _rtspUrl[1024];       // "url", required
    uint32 _token;             // "token", required
    uint32 _sessionId;         // "session", required
    int32 _audioType;          // "autiotype", required
    int32 _audioBit;           // "audiobit", 8 by default
    uint32 _sampleRate;        // "auSampleRate", 8000 by default
    int32 _talkType;           // "type"
    int32 _channel;            // "channelno"
    char _registerAddr[1024];  // "_registerAddr"
    char _md5Token[128];       // "_md5Token"
    int32 _proType;            // "proType", 2 by default
};

class FERRIN_API CFLStopTalkRequest : public CFLMessageRequest {
public:
    CFLStopTalkRequest();
    ~CFLStopTalkRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "cameraid"
    uint32 _sessionId;   // "session"
    int32 _talkType;     // "type"
    int32 _channel;      // "channelno"
};

// "cameraid" then the salt, both required by the reader.
class FERRIN_API CFLStopTalkResponse : public CFLMessageResponse {
public:
    CFLStopTalkResponse();
    ~CFLStopTalkResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "cameraid"
};

class FERRIN_API CFLSnapRequest : public CFLMessageRequest {
public:
    CFLSnapRequest();
    ~CFLSnapRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _snapType;       // "snapType", 1 by default
    uint32 _snapPixel;     // "snapPixel", the last pair
    char _cameraId[64];    // "cameraid"
    char _storePath[256];  // "snapStorePath": up to 176 characters travel whole
};

// The snapshot answer: a binary record, every number little-endian, no
// padding:
//
//     offset  width  field
//     0       4      header length, 12 (the three fields that follow)
//     4       4      _snapType
//     8       4      _format
//     12      4      _pictureLen
//     16      n      the picture, when _pictureLen is positive
//
// The sender fills the fields, calls encode() and attaches getEncodeBuf() /
// getEncodeLen() as the large body; the receiver hands the large body (or
// the inline body with the frame's Content-Length) to decode().
class FERRIN_API CFLSnapResponse : public CFLMessageResponse {
public:
    CFLSnapResponse();
    // Frees the record; the picture is never freed (it is not owned).
    ~CFLSnapResponse() override;
    // The head as it stands (Content-Length: the attached large body's length
    // when one is attached).
    int serialize() override;
    // The head in the large-2 shape, no body: the bytes used, -1 for a bad
    // frame, -2 for a record below 8192 bytes not fully arrived.
    int deserialize(char* data, int len) override;

    // Builds the record from the fields in a new buffer that then replaces
    // the old one, so _pictureData may point into the record a decode() left
    // (it is moved to the picture's place in the new record). A negative
    // length, or one without picture data, is written as set and no picture
    // follows. 0, or -1 with nothing changed when the record would pass 2 GiB
    // or memory runs out.
    int encode();
    // Copies the len bytes at data into a new record buffer (which replaces
    // the old one; data may point into it) and reads the fields:
    //   -1  null data, len below 1 or above 64 MiB, or no memory: nothing
    //       changed;
    //   -2  fewer than 4 bytes, or fewer than 16 that pass the header test
    //       (a record without its whole header);
    //   -3  a header length above len - 4;
    //   -4  a picture length above the bytes behind the header;
    //    0  read; _pictureData points 16 bytes into the copy when the
    //       picture length is positive.
    // _pictureData is null after any other outcome but -1; after -2, -3 or
    // -4 the copy stays, with the fields read before the failing test.
    int decode(char* data, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }

    int32 _snapType;
    uint32 _format;  // 1 by default
    int32 _pictureLen;
    char* _pictureData;  // not owned: the sender's picture, or into _encodeBuf
    char* _encodeBuf;    // owned: the record built or copied
    int32 _encodeLen;
};

class FERRIN_API CFLStartSnapTaskRequest : public CFLMessageRequest {
public:
    CFLStartSnapTaskRequest();
    ~CFLStartSnapTaskRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _reserved;       // "reserved"
    uint32 _snapPixel;     // "snapPixel", the last pair
    char _cameraId[64];    // "cameraid"
    char _storePath[256];  // "snapStorePath": up to 176 characters travel whole
    uint32 _beginTime;     // "begintime"
    uint32 _endTime;       // "endtime"
    uint32 _interval;      // "interval"
};

class FERRIN_API CFLStartSnapTaskResponse : public CFLSaltRequiredResponse {
public:
    CFLStartSnapTaskResponse();
    ~CFLStartSnapTaskResponse() override;
};

#endif
