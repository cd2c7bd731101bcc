// Playback of recorded video: "startPlayback" plays one record file,
// "startTimePlayback" a camera's recordings between two times,
// "startDomainPlayback" a stream of another domain, and "stopPlayback" ends
// a playback session.
//
//   requests   URL-form bodies, content type 5; numbers "%u" (a negative
//              port or channel as its unsigned 32-bit value, read back to
//              the same value), time stamps "%llu"; a reader keeps the low
//              bits of a number wider than its member
//   answers    TinyXML bodies, content type 1; the stop answer is the salt
//
// Each writer formats a pair in a line of its own width and each reader cuts
// a pair in a buffer of its own (start 256/192, stop 128/128, time 256/256,
// domain 2048/2048), so a long value is cut, never refused: a "filename"
// arrives whole up to 182 characters.
#ifndef CFL_FUN_PLAYBACK_H
#define CFL_FUN_PLAYBACK_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLStartPlaybackRequest : public CFLMessageRequest {
public:
    CFLStartPlaybackRequest();
    ~CFLStartPlaybackRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;              // "id"
    char _cameraId[64];          // "cameraid"
    char _fileName[512];         // "filename"
    uint8 _source;               // "source"
    uint32 _token;               // "token"
    uint32 _ssId;                // "ssId"
    char _disk[32];              // "diskid"
    uint32 _handle;              // "handle"
    char m_remoteChannelIp[64];  // "remoteChnlIP"
    uint32 _playbackMode;        // "playbackMode"
    uint16 m_remoteChannelPort;  // "remoteChnlPort"
    uint32 _cvrType;             // "cvrType"
    uint64 _beginTimestamp;      // "beginTimestamp"
    uint64 _endTimestamp;        // "endTimestamp"
};

class FERRIN_API CFLStartPlaybackResponse : public CFLMessageResponse {
public:
    CFLStartPlaybackResponse();
    ~CFLStartPlaybackResponse() override;
    int serialize() override;
    // Needs "body", "url", "prot" and "session"; a document that does not
    // parse is refused after an "Error in" line on standard output. "token"
    // may be absent; an element without text leaves its field.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;    // "session"
    uint8 _prot;          // "prot"
    char _rtspUrl[1024];  // "url"
    uint32 _token;        // "token"
};

class FERRIN_API CFLStopPlaybackRequest : public CFLMessageRequest {
public:
    CFLStopPlaybackRequest();
    ~CFLStopPlaybackRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

// The salt; its reader needs "useless".
class FERRIN_API CFLStopPlaybackResponse : public CFLSaltRequiredResponse {
public:
    CFLStopPlaybackResponse();
    ~CFLStopPlaybackResponse() override;
};

class FERRIN_API CFLTimePlayRequest : public CFLMessageRequest {
public:
    CFLTimePlayRequest();
    ~CFLTimePlayRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;              // "id"
    char _cameraId[64];          // "cameraid"
    uint8 _source;               // "source"
    uint32 _startTime;           // "begintime"
    uint32 _endTime;             // "endtime"
    uint32 _token;               // "token"
    uint32 _streamId;            // "streamid"
    uint32 _streamType;          // "streamtype"
    char m_remoteChannelIp[64];  // "remoteChnlIP"
    int32 _port;                 // "port"
    int32 _chnNO;                // "channelno"
};

class FERRIN_API CFLTimePlayResponse : public CFLMessageResponse {
public:
    CFLTimePlayResponse();
    ~CFLTimePlayResponse() override;
    int serialize() override;
    // As the start answer's, read in the order "url", "prot", "session"
    // (required), "token", "registerAddr", "md5Token" (optional).
    int deserialize(char* data, int len) override;

    char _url[1024];           // "url"
    uint32 _sessionId;         // "session"
    uint8 _prot;               // "prot"
    uint32 _token;             // "token"
    char _registerAddr[1024];  // "registerAddr"
    char _md5Token[128];       // "md5Token"
};

class FERRIN_API CFLDomainPlayRequest : public CFLMessageRequest {
public:
    CFLDomainPlayRequest();
    ~CFLDomainPlayRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;          // "id"
    char _cameraId[64];      // "cameraid"
    uint32 _devType;         // "devtype"
    char _rtspUrl[1024];     // "url"
    uint64 _beginTimestamp;  // "beginTimestamp"
    uint64 _endTimestamp;    // "endTimestamp"
    uint32 _token;           // "token"
};

class FERRIN_API CFLDomainPlayResponse : public CFLMessageResponse {
public:
    CFLDomainPlayResponse();
    ~CFLDomainPlayResponse() override;
    int serialize() override;
    // As the start answer's; all four elements are required.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
    char _url[1024];    // "url"
    uint32 _token;      // "token"
    uint8 _prot;        // "prot"
};

#endif
