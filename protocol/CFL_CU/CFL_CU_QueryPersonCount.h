// People-count queries on a device: "cuStartQPersonCount" opens a query (its
// answer gives the total count and a query session), "cuQPersonCount" fetches
// a run of records of that session, "cuStopQPersonCount" closes it.
//
//   start request  URL-form  id=..&channelno=..&startTime=..&endtime=..
//                            &granularity=..&planId=..
//   fetch request  URL-form  id=..&querySession=..&beginNum=..&count=..
//   stop request   URL-form  id=..&querySession=..
//   start answer   TinyXML   "count", "querySession" (both required)
//   fetch answer   the head alone; the records travel as a document that
//                  encode() builds and the sender attaches as the large body:
//                    <PersonInfo count="n">
//                      <Person channel=".." ruleName=".." startTime=".." endTime=".."
//                              enteredSubTotal=".." exitedSubtotal=".." avgInside=".."
//                              maxInside=".."/> ... one per record, in order
//                    </PersonInfo>
//   stop answer    TinyXML   "useless" (the salt, required)
//
// The request bodies are rebuilt on every serialize(), each pair through a
// 128-byte line, content type 5; their readers take pairs of at most 127
// characters. Numbers travel as "%u" (a signed field as the unsigned value of
// its 32 bits) and read back to the same bits.
#ifndef CFL_CU_QUERYPERSONCOUNT_H
#define CFL_CU_QUERYPERSONCOUNT_H

#include <deque>

#include "../CFL_Fun/CFL_Fun_Common.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUStartQueryPersonCountRequest : public CFLMessageRequest {
public:
    CFLCUStartQueryPersonCountRequest();
    ~CFLCUStartQueryPersonCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];     // "id"
    int32 _channel;      // "channelno"
    uint32 _startTime;   // "startTime"
    uint32 _endTime;     // "endtime"
    int32 _granularity;  // "granularity"
    uint32 _planId;      // "planId", 1 in a new message
};

class FERRIN_API CFLCUStartQueryPersonCountResponse : public CFLMessageResponse {
public:
    CFLCUStartQueryPersonCountResponse();
    ~CFLCUStartQueryPersonCountResponse() override;
    int serialize() override;
    // Every element is required; a document that does not parse is refused
    // after an "Error in" line on standard output. An element without text
    // leaves its field.
    int deserialize(char* data, int len) override;

    uint32 _totalCount;    // "count"
    uint32 _querySession;  // "querySession"
};

class FERRIN_API CFLCUQueryPersonCountRequest : public CFLMessageRequest {
public:
    CFLCUQueryPersonCountRequest();
    ~CFLCUQueryPersonCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];       // "id"
    uint32 _querySession;  // "querySession"
    uint32 _fileIndex;     // "beginNum"
    uint32 _queryCount;    // "count"
};

// serialize() writes the head alone (Content-Length announces the attached
// large body); deserialize() reads the head in the large-2 shape and no
// body: the bytes used, -1 for a frame that does not parse, -2 while a body
// below 8192 bytes is incomplete.
//
// encode() builds the document from _personInfos into a new _data (the text
// and its NUL; _dataLen the text's length plus 1). decode() empties
// _personInfos and reads the document of the bufLen bytes at buf (an earlier
// NUL ends it) into it, each "ruleName" cut to 63 characters: 0; -1 for a
// null buf or a bufLen below 1 (the records kept); -2 after the line
// "decode failed, err=<why>." on standard output when the text does not load
// or lacks an element it needs, -3 after "decode failed." for any other
// failure, the records read before kept; -1 once the records would pass
// 64 MiB (those read kept). GetEncodeBuf() stays valid until the next
// encode().
class FERRIN_API CFLCUQueryPersonCountResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryPersonCountResponse();
    ~CFLCUQueryPersonCountResponse() override;
    int32 encode();
    int32 decode(char* buf, int bufLen);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;      // the encoded document, owned
    uint32 _dataLen;  // its length plus the NUL
    std::deque<_PersonInfo> _personInfos;
};

class FERRIN_API CFLCUStopQueryPersonCountRequest : public CFLMessageRequest {
public:
    CFLCUStopQueryPersonCountRequest();
    ~CFLCUStopQueryPersonCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];       // "id"
    uint32 _querySession;  // "querySession"
};

class FERRIN_API CFLCUStopQueryPersonCountResponse : public CFLSaltRequiredResponse {
public:
    CFLCUStopQueryPersonCountResponse();
    ~CFLCUStopQueryPersonCountResponse() override;
};

#endif
