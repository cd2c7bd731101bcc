// The video-quality diagnosis report of an organisation, fetched in three
// steps:
//
//   "cuGetDiagReportCount" request  UrlHelper  orgCode=..
//                          answer   UrlHelper  count=..&querySession=..
//   "cuGetDiagReportData"  request  UrlHelper  querySession=..&startIndex=..&count=..
//                          answer   the head alone, content type 1; the
//                                   entries travel as a document that
//                                   encode() builds and the sender attaches
//                                   as the large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <DiagReportInfo>
//           <DiagInfo item=".." cameraId=".." />   (one tab per level)
//       </DiagReportInfo>
//
//   "cuStopGetDiagReport"  request  UrlHelper  querySession=..
//                          answer   the head alone
//
// Numbers are written as signed decimals; a key that is absent reads as 0 or
// the empty text.
#ifndef CFL_CU_GETDIAGREPORT_H
#define CFL_CU_GETDIAGREPORT_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The UrlHelper requests of these steps: serialize() writes the URL and the
// pairs, content type 5.
class FERRIN_API CFLCUGetDiagReportCountRequest : public CFLMessageRequest {
public:
    CFLCUGetDiagReportCountRequest();
    ~CFLCUGetDiagReportCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    std::string _orgCode;  // "orgCode"
};

// serialize() writes the pairs and no content type (it stays as set);
// deserialize() as the requests'.
class FERRIN_API CFLCUGetDiagReportCountResponse : public CFLMessageResponse {
public:
    CFLCUGetDiagReportCountResponse();
    ~CFLCUGetDiagReportCountResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _count;         // "count": report entries found
    int32 _querySession;  // "querySession"
};

class FERRIN_API CFLCUGetDiagReportDataRequest : public CFLMessageRequest {
public:
    CFLCUGetDiagReportDataRequest();
    ~CFLCUGetDiagReportDataRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "querySession"
    int32 _startIndex;    // "startIndex"
    int32 _count;         // "count"
};

// serialize() sets content type 1 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text left in
// the record); deserialize() reads the head in the large-1 shape and no body.
class FERRIN_API CFLCUGetDiagReportDataResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    // One entry of the report.
    struct DB_DiagReportInfo {
        int32 item;            // "item"
        std::string cameraId;  // "cameraId"
    };

    CFLCUGetDiagReportDataResponse();
    ~CFLCUGetDiagReportDataResponse() override;

    // Replaces _encodeBuf with the document of _infoVec, one "DiagInfo" per
    // entry in order (an empty list gives an empty root).
    int encode();
    // Appends an entry per "DiagInfo" of the root "DiagReportInfo" to
    // _infoVec, in document order; an absent attribute gives 0 or the empty
    // text. The list is not emptied first; a document without that root
    // appends nothing (0). decode(text) reads up to the text's NUL;
    // decode(text, len) the len bytes at text (a NUL ends them earlier). -1
    // with _infoVec unchanged for a null or empty text, a negative len, one
    // above the allocation cap or a text that does not parse; -1 with the
    // entries read so far kept once they would pass the allocation cap.
    // _encodeBuf is not touched.
    int decode(const char* text);
    int decode(const char* text, int len);

    std::string _encodeBuf;                   // the document built by encode()
    std::vector<DB_DiagReportInfo> _infoVec;  // the report entries
};

class FERRIN_API CFLCUStopGetDiagReportRequest : public CFLMessageRequest {
public:
    CFLCUStopGetDiagReportRequest();
    ~CFLCUStopGetDiagReportRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _querySession;  // "querySession"
};

class FERRIN_API CFLCUStopGetDiagReportResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUStopGetDiagReportResponse();
    ~CFLCUStopGetDiagReportResponse() override;
};

#endif
