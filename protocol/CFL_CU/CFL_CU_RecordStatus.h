// Record status: "cuGetRecordStatus" asks, for one channel and one date, for
// the record status of the days; "cuGetRecordStatusPlus" asks the same for a
// list of cameras at once, the request carried as a document that encode()
// builds; "cfl_queryRecordStatus" asks whether one camera is recording and
// since when.
//
//   status request       URL-form  id=..&channelno=..&type=..&data=..&bBackupRecord=..&
//                                  (the date's key is "data"; the body ends with "&")
//   status answers       TinyXML   "day" (optional)
//   status plus request  the head alone (content type 1, no URL); the
//                        document travels as the large body:
//                          <Record type=".." day=".." count="n">
//                            <list camaraID=".."/> ... one per camera, in order
//                          </Record>
//   query request        URL-form  id=..&cameraid=..
//   query answer         TinyXML   "recordingStatus", "begintime" (both required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits. Keys absent from a request body leave
// their fields as they were. A message object is used by one thread at a
// time.
#ifndef CFL_CU_RECORDSTATUS_H
#define CFL_CU_RECORDSTATUS_H

#include <list>
#include <string>

#include "../CFL_Message.h"

// Pairs through a 128-byte line and a 128-byte buffer.
class FERRIN_API CFLCUGetRecordStatusRequest : public CFLMessageRequest {
public:
    CFLCUGetRecordStatusRequest();
    ~CFLCUGetRecordStatusRequest() override;
    // Writes the frame (the body is rebuilt on every call): 0, or -1 when
    // the frame is refused.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or the body is
    // incomplete.
    int deserialize(char* data, int len) override;

    int32 _type;          // "type"
    char _deviceId[64];   // "id"
    int32 _channel;       // "channelno"
    char _date[10];       // "data"
    bool _bBackupRecord;  // "bBackupRecord", the last pair (with its "&")
};

class FERRIN_API CFLCUGetRecordStatusResponse : public CFLMessageResponse {
public:
    CFLCUGetRecordStatusResponse();
    ~CFLCUGetRecordStatusResponse() override;
    // 0, or -1 (no frame) when the document does not fit the body.
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a short body, a
    // document that does not parse (after an "Error in" line on standard
    // output) or no "body". A missing "day", or one without text, leaves
    // the field.
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

// The host calls encode() and attaches _encodebuf (_encodelen bytes) as the
// large body before it sends the request; a receiver gives the inline body
// or the large body delivered with the message to decode().
class FERRIN_API CFLCUGetRecordStatusPlusRequest : public CFLMessageRequest {
public:
    CFLCUGetRecordStatusPlusRequest();
    ~CFLCUGetRecordStatusPlusRequest() override;
    // The head alone, content type 1, no URL of its own (url as the sender
    // left it); Content-Length announces the attached large body. 0, or -1
    // when the frame is refused.
    int serialize() override;
    // Reads the head in the large-2 shape and no body: the bytes used, -1
    // for a frame that does not parse, -2 while a body below 8192 bytes is
    // incomplete.
    int deserialize(char* data, int len) override;

    // Builds the document from _type, _date and _camaraIDList into a new
    // _encodebuf (the text and a NUL; _encodelen the text's length). 0, or
    // -1 with _encodebuf and _encodelen as they were.
    int encode();
    // Reads a document of len bytes at buf (an earlier NUL ends it) into
    // _type, _date (at most 9 characters) and the end of _camaraIDList
    // (each id at most 63 characters; the list is not emptied first, and
    // "count" is not read). 0; -1 for a null buf, a negative len or one
    // above 64 MiB, a text that does not parse (an empty one too) or has no
    // "Record", or once the ids read would pass 64 MiB: what was read
    // before stays.
    int decode(char* buf, int len);

    int32 _type;                          // attribute "type" of "Record"
    char _date[10];                       // attribute "day"
    std::list<std::string> _camaraIDList; // one "list" with "camaraID" each
    char* _encodebuf;                     // the encoded document, owned
    int32 _encodelen;                     // its length without the NUL
};

// The answer of "cuGetRecordStatusPlus" (code 2045): the same body as
// CFLCUGetRecordStatusResponse.
class FERRIN_API CFLCUGetRecordStatusPlusResponse : public CFLMessageResponse {
public:
    CFLCUGetRecordStatusPlusResponse();
    ~CFLCUGetRecordStatusPlusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

// Pairs through a 1024-byte line and a 1024-byte buffer.
class FERRIN_API CFLCUQueryRecordStatusRequest : public CFLMessageRequest {
public:
    CFLCUQueryRecordStatusRequest();
    ~CFLCUQueryRecordStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _id;           // "id"
    char _cameraId[64];  // "cameraid", the last pair
};

class FERRIN_API CFLCUQueryRecordStatusResponse : public CFLMessageResponse {
public:
    CFLCUQueryRecordStatusResponse();
    ~CFLCUQueryRecordStatusResponse() override;
    // 0, or -1 (no frame) when the document does not fit the body.
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a short body, a
    // document that does not parse (after an "Error in" line on standard
    // output), no "body" or a missing element (those before it are stored
    // already). An element without text leaves its field.
    int deserialize(char* data, int len) override;

    int32 _recording;   // "recordingStatus"
    uint64 _beginTime;  // "begintime"
};

#endif
