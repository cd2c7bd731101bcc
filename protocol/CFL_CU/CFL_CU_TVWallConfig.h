// TV walls of a client unit: a client asks for a TV wall's configuration
// ("getTVWallConfigInfo"), for the list of TV walls ("getTVWallConfigList"),
// and starts or stops recording a camera shown on the video wall
// ("cuVideoWallRecord").
//
//   configuration request  head only; encode() builds
//                          parm1=..&strmsg1=..&alarmLevel=..&screenOrgcode=..&count=<len>&data=<tail>
//   configuration answer   TinyXML    "parm1" (optional on reading), "strmsg1"
//   list request           TinyXML    "useless" (the salt), required on reading
//   list answer            head only (content type 1); encode() builds
//                          <TVWallList><TVWallInfo dbid=".." name=".." orgCode=".."
//                                                  stat=".." right=".." version=".."/>...</TVWallList>
//   record request         UrlHelper  recordFlag=..&cameraId=..&devId=..&subStream=..&duration=..&type=..
//   record answer          head only
//
// The configuration's parameters and data tail are the hosts' own: the tail
// is sent as it is, by its length (NUL bytes, "&" and "=" included), as the
// last pair. Numbers of 32 bits travel as "%u" in the configuration bodies (a
// negative int32 as the decimal of its bits, read back unchanged) and signed
// ("%d") in the record request but "duration".
#ifndef CFL_CU_TVWALLCONFIG_H
#define CFL_CU_TVWALLCONFIG_H

#include <list>

#include "CFL_CU_SaveInterrogationInfo.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The configuration request carries its data tail the way the interrogation
// record saves do (CFLCUDataTailRequest: _len, _data, _encodeBuf,
// _encodeLen, setData() and the getters; the head alone on both ways, the
// large-2 shape on reading).
class FERRIN_API CFLCUGetTVWallConfigRequest : public CFLCUDataTailRequest {
public:
    CFLCUGetTVWallConfigRequest();
    ~CFLCUGetTVWallConfigRequest() override;

    // Builds the five pairs, each formatted in a 1024-byte line (a longer
    // one, such as a "strmsg1" of more than 1014 characters, keeps its "&"
    // and loses the end of its value), then "data" with the _len bytes of
    // the tail as they are (nothing without a tail), into a new encode
    // buffer of at least _len + 1024 bytes. 0, or -1 with the old buffer
    // kept when _len is not 0 but there is no tail, _len is above 64 MiB or
    // memory runs out.
    int encode();
    // Reads a body of len bytes: a terminated copy of it replaces the encode
    // buffer (_encodeLen = len + 1) and is split there, the caller's text is
    // not changed. The first five pairs end at their "&"; the sixth, and the
    // "data" pair wherever it stands, run to the end of the body. Keys are
    // trimmed, values are not; fields whose keys do not come keep theirs. The
    // tail is a new terminated copy of every byte of the "data" value, and
    // _len the smaller of "count" (its old value without one) and the bytes
    // received (without "data": empty, _len 0). len 0 gives an empty tail and
    // 0.
    int decode(char* text, int len);

    int32 parm1;             // "parm1"
    char strmsg1[3072];      // "strmsg1"
    int32 alarmLevel;        // "alarmLevel"
    char screenOrgcode[64];  // "screenOrgcode": organisation code of the screen
};

class FERRIN_API CFLCUGetTVWallConfigResponse : public CFLMessageResponse {
public:
    CFLCUGetTVWallConfigResponse();
    ~CFLCUGetTVWallConfigResponse() override;
    int serialize() override;
    // Needs "strmsg1". An element without text keeps its field.
    int deserialize(char* data, int len) override;

    int32 parm1;         // "parm1"
    char strmsg1[3072];  // "strmsg1"
};

// The salt alone; no URL of its own (url as the sender left it).
class FERRIN_API CFLCuGetTVWallListRequest : public CFLSaltXmlRequest<cfl::UrlKind::None> {
public:
    CFLCuGetTVWallListRequest();
    ~CFLCuGetTVWallListRequest() override;
};

// serialize() writes the head with content type 1 (Content-Length announces
// the attached large body); deserialize() reads the head in the large-2
// shape. The document travels as the large body: the host calls encode()
// and attaches _encodebuf (_encodelen bytes); a receiver gives the large
// body (or the inline body) to decode().
class FERRIN_API CFLCuGetTVWallListResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    struct _TVWall {
        uint32 dbid;       // "dbid": the wall's database id
        char name[256];    // "name"
        char orgCode[64];  // "orgCode": organisation code
        int32 stat;        // "stat": status
        int32 right;       // "right"
        int32 version;     // "version": configuration version
    };
    typedef std::list<_TVWall> TVWallList;

    CFLCuGetTVWallListResponse();
    ~CFLCuGetTVWallListResponse() override;

    // Builds the document into a new _encodebuf (the text and a NUL;
    // _encodelen the text's length).
    int encode();
    // Reads the document of len bytes at text (an earlier NUL ends it) and
    // appends one zeroed wall per "TVWallInfo" under "TVWallList" with the
    // attributes present (texts cut to their width); walls already in the
    // list stay. Whatever part of a broken document parses is taken. 0; -1
    // for a null text or a len below 1, or once the walls read would pass
    // 64 MiB (the walls read before stay).
    int decode(char* text, int len);

    TVWallList _tvwallList;  // the walls, in insertion order
    char* _encodebuf;        // the encoded document, owned, or null
    int32 _encodelen;        // its length without the NUL
};

class FERRIN_API CFLCUVideoWallRecordRequest : public CFLMessageRequest {
public:
    CFLCUVideoWallRecordRequest();
    ~CFLCUVideoWallRecordRequest() override;
    int serialize() override;
    // A key that does not come sets its field to 0 or the empty text.
    int deserialize(char* data, int len) override;

    int32 _recordFlag;   // "recordFlag": start or stop
    char _cameraId[64];  // "cameraId"
    char _devId[64];     // "devId"
    int32 _subStream;    // "subStream"
    uint32 _duration;    // "duration"
    int32 _type;         // "type": kind of recording
};

// The head alone, read in the large-2 shape.
class FERRIN_API CFLCUVideoWallRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUVideoWallRecordResponse();
    ~CFLCUVideoWallRecordResponse() override;
};

#endif
