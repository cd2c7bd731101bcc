// Record status: "getRecordStatus" asks for the record status of one device
// channel in a time window; "funGetRecordStatusPlus" asks for that of a list
// of cameras on one date, the request carried as a document that encode()
// builds. Both are answered with one text, "day".
//
//   status request       URL-form through 2048 bytes both ways; the salt
//                        travels as "useless" between "token" and "nvrIp"
//                        and is not read back
//   status plus request  the head alone (content type 1, no URL of its
//                        own); the document travels as the large body:
//                          <Record type=".." day=".." count="n">
//                            <list camaraID=".."/> ... one per camera
//                          </Record>
//   answers              TinyXML "day" (optional), no salt
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits. Keys absent from a request body
// leave their fields as they were. A message object is used by one thread
// at a time.
#ifndef CFL_FUN_RECORDSTATUS_H
#define CFL_FUN_RECORDSTATUS_H

#include <list>
#include <string>

#include "../CFL_Message.h"

// Members in declaration order; the pairs travel in another order (see the
// source). The device password is an ordinary field: written and read as
// given, never logged.
class FERRIN_API CFLGetRecordStatusRequest : public CFLMessageRequest {
public:
    CFLGetRecordStatusRequest();
    ~CFLGetRecordStatusRequest() override;
    // Writes the frame (the body is rebuilt on every call): 0, or -1 when
    // the frame is refused.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or the body is
    // incomplete.
    int deserialize(char* data, int len) override;

    int32 _type;              // "type"
    char _deviceId[64];       // "id"
    int32 _channel;           // "channelno"
    uint32 _beginTime;        // "begintime"
    uint32 _endTime;          // "endtime"
    uint32 _devType;          // "devtype"
    char _devIp[64];          // "devip"
    uint16 _devPort;          // "devport"
    char _userName[64];       // "username"
    char _userPsw[64];        // "userpsw"
    uint32 _streamType;       // "streamtype"
    uint32 _prot;             // "prot"
    uint32 _forceKeyFrame;    // "keyframe"
    char _rtspUrl[1024];      // "url"
    uint32 _token;            // "token"
    char _channelIp[64];      // "nvrIp"
    uint16 _channelPort;      // "channelPort"
    uint32 _cvrType;          // "cvrType"
    char _streamIds[512];     // "_streamIds", the last pair
};

class FERRIN_API CFLGetRecordStatusResponse : public CFLMessageResponse {
public:
    CFLGetRecordStatusResponse();
    ~CFLGetRecordStatusResponse() override;
    // 0, or -1 (no frame) when the document does not fit the body.
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a short body, a
    // document that does not parse (after an "Error in" line on standard
    // output) or no "body". A missing "day", or one without text, leaves
    // the field.
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

// The host calls encode(), sets url and attaches _encodebuf (_encodelen
// bytes) as the large body before it sends the request; a receiver gives
// the inline body or the large body delivered with the message to decode().
class FERRIN_API CFLFunGetRecordStatusPlusRequest : public CFLMessageRequest {
public:
    CFLFunGetRecordStatusPlusRequest();
    ~CFLFunGetRecordStatusPlusRequest() override;
    // The head alone, content type 1, no URL of its own (url as the sender
    // left it); Content-Length announces the attached large body. 0, or -1
    // when the frame is refused.
    int serialize() override;
    // Reads the head in the large-2 shape and no body: the bytes used, -1
    // for a frame that does not parse, -2 while a body below 8192 bytes is
    // incomplete.
    int deserialize(char* data, int len) override;

    // Builds the document from _type, _date and _camaraIDList ("count" the
    // ids written) into a new _encodebuf (the text and a NUL; _encodelen the
    // text's length). 0, or -1 with _encodebuf and _encodelen as they were.
    int encode();
    // Reads a document of len bytes at buf (an earlier NUL ends it) into
    // _type, _date (at most 9 characters) and the end of _camaraIDList
    // (each id at most 63 characters; the list is not emptied first, and
    // "count" is not read). 0; -1 for a null buf, a negative len or one
    // above 64 MiB, a text that does not parse (an empty one too) or has no
    // "Record", or once the ids read would pass 64 MiB: what was read
    // before stays.
    int decode(char* buf, int len);

    int32 _type;                           // attribute "type" of "Record"
    char _date[10];                        // attribute "day"
    std::list<std::string> _camaraIDList;  // one "list" with "camaraID" each
    char* _encodebuf;                      // the encoded document, owned
    int32 _encodelen;                      // its length without the NUL
};

// The answer of "funGetRecordStatusPlus" (code 2046): the same body as
// CFLGetRecordStatusResponse.
class FERRIN_API CFLFunGetRecordStatusPlusResponse : public CFLMessageResponse {
public:
    CFLFunGetRecordStatusPlusResponse();
    ~CFLFunGetRecordStatusPlusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

#endif
