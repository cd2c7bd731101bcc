// Channel diagnosis results, fetched in three steps:
//
//   "cuGetChnDiagResultCount" request  UrlHelper  cameraId=..&beginDate=..&endDate=..
//                             answer   UrlHelper  count=..&querySession=..
//   "cuGetChnDiagResultData"  request  UrlHelper  querySession=..&startIndex=..&count=..
//                             answer   the head alone, content type 1; the
//                                      results travel as a document that
//                                      encode() builds and the sender attaches
//                                      as the large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <VqdChnDiagResult>
//           <ChnResult diagTime=".." loss=".." highbright=".." lowbright=".."
//                      clarify=".." constract=".." color=".." />   (one tab per level)
//       </VqdChnDiagResult>
//
//   "cuStopGetChnDiagResult"  request  UrlHelper  querySession=..
//                             answer   the head alone
//
// The times are 64-bit in memory but travel as the signed decimal of their
// low 32 bits (2^31 travels as -2147483648, 2^32 as 0) and read back
// sign-extended. Numbers are written as signed decimals; a key that is absent
// reads as 0 or the empty text.
#ifndef CFL_CU_GETCHNDIAGRESULT_H
#define CFL_CU_GETCHNDIAGRESULT_H

#include <time.h>

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The UrlHelper requests of these steps: serialize() writes the URL and the
// pairs, content type 5.
class FERRIN_API CFLCUGetChnDiagResultCountRequest : public CFLMessageRequest {
public:
    CFLCUGetChnDiagResultCountRequest();
    ~CFLCUGetChnDiagResultCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string _cameraId;  // "cameraId"
    time_t _beginDate;      // "beginDate", its low 32 bits
    time_t _endDate;        // "endDate", its low 32 bits
};

// serialize() writes the pairs and no content type (it stays as set);
// deserialize() as the requests'.
class FERRIN_API CFLCUGetChnDiagResultCountResponse : public CFLMessageResponse {
public:
    CFLCUGetChnDiagResultCountResponse();
    ~CFLCUGetChnDiagResultCountResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _count;         // "count": results found
    int32 _querySession;  // "querySession"
};

class FERRIN_API CFLCUGetChnDiagResultDataRequest : public CFLMessageRequest {
public:
    CFLCUGetChnDiagResultDataRequest();
    ~CFLCUGetChnDiagResultDataRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "querySession"
    int32 _startIndex;    // "startIndex"
    int32 _count;         // "count"
};

// serialize() sets content type 1 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text left in
// the record); deserialize() reads the head in the large-1 shape and no body.
class FERRIN_API CFLCUGetChnDiagResultDataResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    // One diagnosis result of a channel.
    struct DB_VqdChnDiagResult {
        int32 loss;        // "loss"
        int32 highbright;  // "highbright"
        int32 lowbright;   // "lowbright"
        int32 clarify;     // "clarify"
        int32 constract;   // "constract"
        int32 color;       // "color"
        time_t diagTime;   // "diagTime", its low 32 bits
    };

    CFLCUGetChnDiagResultDataResponse();
    ~CFLCUGetChnDiagResultDataResponse() override;

    // Replaces _encodeBuf with the document of _infoVec, one "ChnResult" per
    // entry in order (an empty list gives an empty root).
    int encode();
    // Appends an entry per "ChnResult" of the root "VqdChnDiagResult" to
    // _infoVec, in document order; an absent attribute gives 0. The list is
    // not emptied first; a document without that root appends nothing (0).
    // decode(text) reads up to the text's NUL; decode(text, len) the len
    // bytes at text (a NUL ends them earlier). -1 with _infoVec unchanged
    // for a null or empty text, a negative len, one above the allocation cap
    // or a text that does not parse; -1 with the entries read so far kept
    // once they would pass the allocation cap. _encodeBuf is not touched.
    int decode(const char* text);
    int decode(const char* text, int len);

    std::string _encodeBuf;                     // the document built by encode()
    std::vector<DB_VqdChnDiagResult> _infoVec;  // the results
};

class FERRIN_API CFLCUStopGetChnDiagResultRequest : public CFLMessageRequest {
public:
    CFLCUStopGetChnDiagResultRequest();
    ~CFLCUStopGetChnDiagResultRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "querySession"
};

class FERRIN_API CFLCUStopGetChnDiagResultResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUStopGetChnDiagResultResponse();
    ~CFLCUStopGetChnDiagResultResponse() override;
};

#endif
