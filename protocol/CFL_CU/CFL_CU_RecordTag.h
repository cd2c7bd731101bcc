// Record tags mark moments and spans of a camera's recordings with a subject
// and a text. "queryRecordTag" asks for the tags of a camera in a time span
// and is answered with the tags as a document; "operateRecordTag" adds,
// modifies or deletes one tag, or changes its read state, and is answered
// with the tag id, the operation and a result; "CU_P_OperateRecordTag"
// operates on a tag given with a case id, a trial sequence number and a
// department code, and is answered with an empty frame.
//
//   query request     URL-form  cameraid=..&begintime=..&endtime=..&source=..
//                               &owner=..&readstat=..&subject=..
//   query answer      pugixml document built by encode(): one top-level
//                     <RecordTag tagid cameraId source tagtime begintime
//                      endtime subject content ownerid ownertime picURL
//                      readstat/> per tag, no declaration
//   operate request   URL-form  operationType=..&id=..&cameraid=..&source=..
//                               &time=..&begintime=..&endtime=..&subject=..
//                               &content=..&owner=..&ownerTime=..&roomId=..
//                               &channelname=..&readstat=..&ownername=..
//                               &codeName=..&trialRoom=..&url=..
//   operate answer    TinyXML   "id", "operationType", "result" (all required)
//   case request      URL-form  _operateType=..&_trialseq=..&_tagtime=..
//                               &_caseid=..&_depCode=..&_content=..
//   case answer       the head alone
//
// 32-bit numbers travel as "%u" (a signed field as the unsigned value of its
// bits, so the query's read state -1 travels as 4294967295); the query writes
// its times "%llu", the two operate requests "%lld"; every number reads back
// to the same bits. A key absent from a request body leaves its field as it
// was, but for the enumerations, which read 0 then.
#ifndef CFL_CU_RECORDTAG_H
#define CFL_CU_RECORDTAG_H

#include <list>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Where the records lie (queries).
enum OSTREL_RESOURCE_TYPE : int {
    UNKOWN_TYPE = 0,
    DEVICE_RECORD = 1,
    PLATFORM_RECORD = 2,
};

// The operation on a tag.
enum OSTREL_OPERATE_TYPE : int {
    UNKOWN_OPERATE_TYPE = 0,
    OPERATE_ADD = 1,
    OPERATE_MODIFY = 2,
    OPERATE_DELETE = 3,
    OPERATE_MODIFY_READSTAT = 4,
};

// Where the record lies (operations).
enum OSTREL_OPERATE_RESOURCE : int {
    UNKOWN_OPERATE_RESOURCE = 0,
    OPERATE_DEVICE_RECORD = 1,
    OPERATE_PLATFORM_RECORD = 2,
};

// Pairs through a 192-byte line, read through a 256-byte buffer. "readstat"
// travels before "subject".
class FERRIN_API CFLCUQueryRecordTagRequest : public CFLMessageRequest {
public:
    // Every field zero or empty but _readStat -1; method POST.
    CFLCUQueryRecordTagRequest();
    ~CFLCUQueryRecordTagRequest() override;
    int serialize() override;
    // _source takes the last "source" pair, or UNKOWN_TYPE when the body has
    // none.
    int deserialize(char* data, int len) override;

    char _cameraId[64];            // "cameraid"
    uint64 _beginTime;             // "begintime"
    uint64 _endTime;               // "endtime"
    OSTREL_RESOURCE_TYPE _source;  // "source"
    int32 _ownerId;                // "owner"
    char _subject[128];            // "subject", the last pair
    int32 _readStat;               // "readstat", -1 by default
};

// One tag: the attributes of a "RecordTag" element.
struct Query_Record_Tag_Result {
    uint32 tagid;                 // "tagid"
    char cameraId[64];            // "cameraId"
    OSTREL_RESOURCE_TYPE source;  // "source"
    uint64 tagtime;               // "tagtime"
    uint64 endtime;               // "endtime"
    char subject[128];            // "subject"
    char content[256];            // "content"
    uint32 ownerid;               // "ownerid"
    uint64 ownertime;             // "ownertime"
    char picURL[1024];            // "picURL"
    int32 readStat;               // "readstat"
    uint64 begintime;             // "begintime"
};

class FERRIN_API CFLCUQueryRecordTagResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    // No tags, no document.
    CFLCUQueryRecordTagResponse();
    ~CFLCUQueryRecordTagResponse() override;

    // serialize() writes the head alone with content type 1 (Content-Length:
    // the attached large body's); deserialize() reads the head in the
    // large-2 shape: the bytes used (at once for a Content-Length of 8192 or
    // more), -2 while a shorter body has not fully arrived, -1 when the frame
    // does not parse.

    // Builds the document of _queryRecordTagResult (tags in list order; an
    // empty list gives an empty text) into a new _encodebuf (the text and a
    // NUL; _encodelen the text's length).
    int encode();
    // Replaces _queryRecordTagResult with the tags of the text of len bytes
    // (a NUL ends it earlier): every top-level "RecordTag" in document order,
    // other elements skipped; each tag starts with every field zero or empty
    // but readStat -1 and takes the attributes present, each by its member's
    // type (texts cut to their width less one). An empty or blank text holds
    // no tags. 0; -1 with nothing changed for a null text or a negative len;
    // -1 with an empty list when the text is no document; -1 past the 64 MiB
    // cap on the records one text may add (the tags read before stay).
    int decode(char* buf, int len);

    std::list<Query_Record_Tag_Result> _queryRecordTagResult;  // the tags, in order
    char* _encodebuf;                                          // the text built by encode(), owned, or null
    int32 _encodelen;                                          // its length without the NUL
};

// Pairs through a 2176-byte line, read through a 2048-byte buffer; times
// travel "%lld", the picture address ("url") last.
class FERRIN_API CFLCUOperateRecordTagRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUOperateRecordTagRequest();
    ~CFLCUOperateRecordTagRequest() override;
    int serialize() override;
    // _operateType and _source take their last pair, or 0 when the body has
    // none.
    int deserialize(char* data, int len) override;

    OSTREL_OPERATE_TYPE _operateType;  // "operationType"
    uint32 _tagid;                     // "id"
    char _cameraId[64];                // "cameraid"
    OSTREL_OPERATE_RESOURCE _source;   // "source"
    uint64 _tagtime;                   // "time"
    uint64 _endtime;                   // "endtime"
    char _subject[128];                // "subject"
    char _content[256];                // "content"
    uint32 _ownerid;                   // "owner"
    uint64 _ownertime;                 // "ownerTime"
    char _picURL[1024];                // "url", the last pair, raw: read to the end of the body
    uint32 _roomId;                    // "roomId"
    char _chnName[256];                // "channelname"
    int32 _readStat;                   // "readstat"
    char _ownerUserName[64];           // "ownername"
    uint64 _begintime;                 // "begintime"
    char _codeName[64];                // "codeName"
    char _trialRoom[64];               // "trialRoom"
};

class FERRIN_API CFLCUOperateRecordTagResponse : public CFLMessageResponse {
public:
    CFLCUOperateRecordTagResponse();
    ~CFLCUOperateRecordTagResponse() override;
    int serialize() override;
    // Every element is required; a document that does not parse is refused
    // after an "Error in" line on standard output. An element without text
    // leaves its field, but "operationType" then reads 0; _operateType is set
    // only once "result" has been found, so a body without "result" leaves it
    // as it was (while _tagid has taken its new value).
    int deserialize(char* data, int len) override;

    uint32 _tagid;                     // "id"
    OSTREL_OPERATE_TYPE _operateType;  // "operationType"
    uint32 _result;                    // "result"
};

// Pairs through a 2176-byte line, read through a 2048-byte buffer; the time
// travels "%lld", "_content" last.
class FERRIN_API CFLCUKelpOperateRecordTagRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUKelpOperateRecordTagRequest();
    ~CFLCUKelpOperateRecordTagRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _operateType;  // "_operateType", a plain number
    uint32 _trialseq;     // "_trialseq"
    char _caseid[128];    // "_caseid"
    uint64 _tagtime;      // "_tagtime"
    char _content[256];   // "_content", the last pair
    char _depCode[256];   // "_depCode"
};

// The answer: the head alone (no body of its own), read in the plain shape.
class FERRIN_API CFLCUKelpOperateRecordTagResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUKelpOperateRecordTagResponse();
    ~CFLCUKelpOperateRecordTagResponse() override;
};

#endif
