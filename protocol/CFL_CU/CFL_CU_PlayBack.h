// Playback of recordings: "cuStartPlayBack" plays one record file,
// "cuStopPlayBack" stops a playback by its session, "cuStartTimePlayback"
// plays a time range of a camera's recordings.
//
//   file request    UrlHelper  id, source, ssId, handle, diskid, cameraid, filename, nvrId,
//                              playbackMode, bBackupRecord, beginTimestamp, endTimestamp, hostIp,
//                              busitype, isNewMedia, videoOnLowerPlatform
//   time request    URL-form   id, source, cameraid, endtime, streamtype, recordType, begintime,
//                              nvrId, bBackupRecord, hostIp, busitype, videoOnLowerPlatform, isNewMedia
//   stop request    URL-form   session=..&cameraId=..
//   start answers   TinyXML    session, prot, url, token, then the answer's flags
//   stop answer     TinyXML    the salt ("useless", optional on reading)
//
// The file request writes its signed fields as signed decimals and reads a
// body without a key as 0 or empty; the URL-form requests write every number
// "%u" and leave the field of an absent key as it was. Numbers read back to
// the same bits: "source" and "prot" keep their low 8 bits.
#ifndef CFL_CU_PLAYBACK_H
#define CFL_CU_PLAYBACK_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUStartPlayBackRequest : public CFLMessageRequest {
public:
    CFLCUStartPlayBackRequest();
    ~CFLCUStartPlayBackRequest() override;
    int serialize() override;
    // Every field is set: an absent key gives 0 or empty.
    int deserialize(char* data, int len) override;

    uint32 _userId;             // "id": the requesting user
    char _cameraId[64];         // "cameraid"
    char _filename[512];        // "filename": the record file to play
    unsigned char _source;      // "source": recording source
    uint32 _ssId;               // "ssId"
    char _disk[32];             // "diskid": disk that holds the file
    uint32 _handle;             // "handle": file handle
    char m_nvrId[64];           // "nvrId": recorder that holds the file
    uint32 _playbackMode;       // "playbackMode"
    bool _bBackupRecord;        // "bBackupRecord": "0" or "1"
    uint64 _beginTimestamp;     // "beginTimestamp"
    uint64 _endTimestamp;       // "endTimestamp"
    char _hostIp[64];           // "hostIp"
    uint32 m_busiType;          // "busitype"
    int _isNewMedia;            // "isNewMedia", signed
    int _videoOnLowerPlatform;  // "videoOnLowerPlatform", signed
};

// Where to fetch the played file. The reader needs "token", "url", "prot"
// and "session" (a missing one ends it with -1, the fields read before it
// keeping their new values) and takes "isMinRoute" when present; an element
// without text leaves its field.
class FERRIN_API CFLCUStartPlayBackResponse : public CFLMessageResponse {
public:
    CFLCUStartPlayBackResponse();
    ~CFLCUStartPlayBackResponse() override;
    int serialize() override;
    // "body" and the required elements must be present; a document that does
    // not parse first prints an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    char _url[1024];      // "url": the playback stream
    uint32 _sessionId;    // "session": the playback session
    unsigned char _prot;  // "prot": protocol code
    int32 _token;         // "token"
    int _isMinRoute;      // "isMinRoute"
};

class FERRIN_API CFLCUStopPlayBackRequest : public CFLMessageRequest {
public:
    CFLCUStopPlayBackRequest();
    ~CFLCUStopPlayBackRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;     // "session"
    char _szCameraId[64];  // "cameraId", the last pair
};

class FERRIN_API CFLCUStopPlayBackResponse : public CFLSaltResponse {
public:
    CFLCUStopPlayBackResponse();
    ~CFLCUStopPlayBackResponse() override;
};

class FERRIN_API CFLCUTimePlayRequest : public CFLMessageRequest {
public:
    CFLCUTimePlayRequest();
    ~CFLCUTimePlayRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;             // "id": the requesting user
    char _cameraId[64];         // "cameraid"
    unsigned char _source;      // "source": recording source
    uint32 _startTime;          // "begintime"
    uint32 _endTime;            // "endtime", written before "begintime"
    uint32 _streamType;         // "streamtype"
    uint32 _recordType;         // "recordType"
    char m_nvrId[64];           // "nvrId"
    bool _bBackupRecord;        // "bBackupRecord": play backup records
    char _hostIp[64];           // "hostIp"
    uint32 m_busiType;          // "busitype"
    int _isNewMedia;            // "isNewMedia", the last pair
    int _videoOnLowerPlatform;  // "videoOnLowerPlatform"
};

// Where to fetch the played time range. The reader needs "token", "url",
// "prot" and "session" and takes "isMinRoute", "isFromDeviceGetStream" and
// "isDirectMedia" when present (see CFLCUStartPlayBackResponse).
class FERRIN_API CFLCUTimePlayResponse : public CFLMessageResponse {
public:
    CFLCUTimePlayResponse();
    ~CFLCUTimePlayResponse() override;
    int serialize() override;
    // As CFLCUStartPlayBackResponse::deserialize.
    int deserialize(char* data, int len) override;

    char _url[1024];             // "url": the playback stream
    uint32 _sessionId;           // "session": the playback session
    unsigned char _prot;         // "prot": protocol code
    int32 _token;                // "token"
    int _isFromDeviceGetStream;  // "isFromDeviceGetStream"
    int _isMinRoute;             // "isMinRoute"
    int _isDirectMedia;          // "isDirectMedia"
};

#endif
