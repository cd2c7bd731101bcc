// Recordings on ISCSI storage: "deleteIscsiRecord", "addIscsiRecord",
// "issciTimePlayback", "queryIscsiRunningRecord" and "stopIscsiPlayback".
// The requests are URL-form bodies but for the playback request, whose
// document encode() builds for the large body; the answers are TinyXML
// bodies but for the running-record answer, a document in the inline body.
#ifndef CFL_FUN_ISCSIRECORD_H
#define CFL_FUN_ISCSIRECORD_H

#include <list>

#include "CFL_Fun_Common.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The records of a stream within a time span were deleted. Every pair ends
// with "&", the last one too.
class FERRIN_API CFLDelISCSIRecordNotifyRequest : public CFLMessageRequest {
public:
    CFLDelISCSIRecordNotifyRequest();
    ~CFLDelISCSIRecordNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _streamId;   // "streamid"
    uint32 _beginTime;  // "begintime"
    uint32 _endTime;    // "endtime"
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLDelISCSIRecordNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLDelISCSIRecordNotifyResponse();
    ~CFLDelISCSIRecordNotifyResponse() override;
};

// A record file was written.
class FERRIN_API CFLAddISCSIRecordNotifyRequest : public CFLMessageRequest {
public:
    CFLAddISCSIRecordNotifyRequest();
    ~CFLAddISCSIRecordNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];   // "id"
    uint16 _channel;      // "channelno"
    uint16 _streamType;   // "streamtype"
    uint32 _streamId;     // "streamid"
    uint32 _beginTime;    // "begintime"
    uint32 _endTime;      // "endtime"
    uint32 _totalSize;    // "filesize"
    char _diskuuId[128];  // "diskid"
    // "filename", the last pair, raw: read to the end of the body (the
    // 256-byte pair line and pair buffer keep 246 characters)
    char _filename[256];
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLAddISCSIRecordNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLAddISCSIRecordNotifyResponse();
    ~CFLAddISCSIRecordNotifyResponse() override;
};

// Starts the playback of a stream over a time span from its storage blocks.
//
// The body is a document that encode() builds into _encodebuf (the sender
// attaches _encodebuf / _encodelen as the large body):
//     <xml><other id=".." cameraid=".." begintime=".." endtime=".."
//                 streamtype=".." diskid=".." size=".."/>
//          <BLOCK><List id=".." streamid=".." recycleTimestamp=".."
//                       beginTimestamp=".." endTimestamp=".." isLocked=".."/>...</BLOCK></xml>
// serialize() writes the head alone; a receiver gives the body (large, or
// inline when it fitted the frame) to decode().
class FERRIN_API CFLIscsiPlaybackByTimeRequest : public CFLMessageRequest {
public:
    CFLIscsiPlaybackByTimeRequest();
    ~CFLIscsiPlaybackByTimeRequest() override;

    // The head: request URL, the content type as it is (encode() sets 5),
    // Content-Length the attached large body's length.
    int serialize() override;
    // Reads the head (large-2 shape) and no body.
    int deserialize(char* data, int len) override;

    // Builds the document into a new _encodebuf (text and NUL; _encodelen
    // the text's length) and sets content type 5.
    int encode();
    // Reads a document of len bytes (an earlier NUL ends it): the stream
    // fields when "other" is there, and the blocks of "BLOCK" appended to
    // _blocInfoList. 0; -1 for a null text, a negative or oversized len or
    // a document that does not read, an empty text among them (blocks
    // appended before stay).
    int decode(char* data, int len);

    uint32 _streamId;             // "other"/"id"
    char _cameraId[64];           // "other"/"cameraid"
    uint16 _streamType;           // "other"/"streamtype"
    uint32 _beginTime;            // "other"/"begintime"
    uint32 _endTime;              // "other"/"endtime"
    char _diskuuid[128];          // "other"/"diskid"
    uint32 _totalsize;            // "other"/"size"
    BlockInfoList _blocInfoList;  // "BLOCK"/"List"
    char* _encodebuf;             // the document encode() built, owned
    int32 _encodelen;
};

// The answer: written "session", "prot", "url", "token"; read in the order
// "token", "url", "prot", "session", all required.
class FERRIN_API CFLIscsiPlaybackByTimeResponse : public CFLMessageResponse {
public:
    CFLIscsiPlaybackByTimeResponse();
    ~CFLIscsiPlaybackByTimeResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
    uint8 _prot;        // "prot"
    char _url[1024];    // "url"
    int32 _token;       // "token" (its 32 bits as unsigned)
};

// Asks for the running records of a device channel and stream type.
class FERRIN_API CFLQueryIscsiRunningRecordRequest : public CFLMessageRequest {
public:
    CFLQueryIscsiRunningRecordRequest();
    ~CFLQueryIscsiRunningRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    uint16 _channel;     // "channelno"
    uint16 _streamType;  // "streamtype"
};

// One running record (an "ISCSIList" element, attributes in this order).
struct _IscsiRecordInfo {
    char _deviceId[64];   // "devid"
    uint16 _channel;      // "channelno"
    uint16 _streamType;   // "streamtype"
    uint32 _streamId;     // "streamid"
    uint32 _beginTime;    // "begintime"
    uint32 _endTime;      // "endtime"
    char _diskuuid[128];  // "diskuuid"
    char _filename[256];  // "filename"
    uint32 _totalsize;    // "totalsize"
};
typedef std::list<_IscsiRecordInfo> IscsiRecordInfoList;

// The answer: a document in the inline body (content type 1),
//     <ISCSI count="_count"><ISCSIList devid=".." .../>...</ISCSI>
// "count" travels as the host set it. serialize() gives -1 when the
// document does not fit the 8191-byte inline body; deserialize() appends
// the records (those read before a failure stay).
class FERRIN_API CFLQueryIscsiRunningRecordResponse : public CFLMessageResponse {
public:
    CFLQueryIscsiRunningRecordResponse();
    ~CFLQueryIscsiRunningRecordResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    IscsiRecordInfoList _iscsiRunningRecordInfoList;  // "ISCSIList"
    int32 _count;                                     // "count"
};

// Ends a playback session.
class FERRIN_API CFLStopIscsiPlaybackRequest : public CFLMessageRequest {
public:
    CFLStopIscsiPlaybackRequest();
    ~CFLStopIscsiPlaybackRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

// The answer: the salt ("useless" required on reading).
class FERRIN_API CFLStopIscsiPlaybackResponse : public CFLSaltRequiredResponse {
public:
    CFLStopIscsiPlaybackResponse();
    ~CFLStopIscsiPlaybackResponse() override;
};

#endif
