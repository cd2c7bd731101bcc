// Playback of a time range kept on iSCSI storage: "cuIssciTimePlayback"
// starts it, "cuStopIscsiPlayback" stops it by the session its answer gave.
//
//   start request   URL-form   id=..&cameraid=..&begintime=..&endtime=..&streamtype=..&size=..&diskid=..
//   start answer    TinyXML    session, prot, url, token
//   stop request    URL-form   session=..&useless=<salt>
//   stop answer     TinyXML    the salt ("useless", optional on reading)
//
// Numbers travel as "%u" and read back to the same bits ("streamtype" keeps
// its low 16 bits, "prot" its low 8); keys absent from a request body leave
// their fields as they were.
#ifndef CFL_CU_ISCSIPLAYBACK_H
#define CFL_CU_ISCSIPLAYBACK_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUIscsiPlaybackByTimeRequest : public CFLMessageRequest {
public:
    CFLCUIscsiPlaybackByTimeRequest();
    ~CFLCUIscsiPlaybackByTimeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _streamId;     // "id"
    char _cameraId[64];   // "cameraid"
    uint16 _streamType;   // "streamtype"
    uint32 _beginTime;    // "begintime"
    uint32 _endTime;      // "endtime"
    char _diskuuid[128];  // "diskid": the iSCSI disk, the last pair
    uint32 _totalsize;    // "size"
};

// Where to fetch the played range. The reader needs "token", "url", "prot"
// and "session" (a missing one ends it with -1, the fields read before it
// keeping their new values); an element without text leaves its field.
class FERRIN_API CFLCUIscsiPlaybackByTimeResponse : public CFLMessageResponse {
public:
    CFLCUIscsiPlaybackByTimeResponse();
    ~CFLCUIscsiPlaybackByTimeResponse() override;
    int serialize() override;
    // "body" and every element must be present; a document that does not
    // parse first prints an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    char _url[1024];      // "url": the playback stream
    uint32 _sessionId;    // "session": the playback session
    unsigned char _prot;  // "prot": protocol code
    int32 _token;         // "token"
};

// Stops the playback of a session. The salt travels as the last pair
// "useless" (at most 3 characters are read back).
class FERRIN_API CFLCUStopIscsiPlayBackRequest : public CFLMessageRequest {
public:
    CFLCUStopIscsiPlayBackRequest();
    ~CFLCUStopIscsiPlayBackRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

class FERRIN_API CFLCUStopIscsiPlayBackResponse : public CFLSaltResponse {
public:
    CFLCUStopIscsiPlayBackResponse();
    ~CFLCUStopIscsiPlayBackResponse() override;
};

#endif
