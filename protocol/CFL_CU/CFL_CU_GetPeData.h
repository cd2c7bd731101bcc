// "cuGetPeData": PE data records from a start index.
//
//   request   UrlHelper  _type=..&_devCode=..&_unitSeq=..&_channelSeq=..
//                        &_beginDate=..&_endDate=..&_startIndex=..&_count=..
//   answer    the head alone, content type 1; the records travel as a
//             document that encode() builds and the sender attaches as the
//             large body:
//
//       <?xml version="1.0" encoding="UTF-8"?>
//       <root>
//           <Data devCode=".." unitSeq=".." channelSeq=".." type=".." value=".."
//                 picUrl=".." date=".." dataStatus=".." pointName=".." />
//       </root>
//
// A new request carries -1 as its type and channel; a key that is absent
// reads as 0 or the empty text (so a body without "_type" gives 0).
#ifndef CFL_CU_GETPEDATA_H
#define CFL_CU_GETPEDATA_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// One PE data record.
struct PeData {
    char devCode[64];    // device code
    int32 unitSeq;       // unit sequence number
    int32 channelSeq;    // channel sequence number
    int32 type;          // data type
    float value;         // measured value
    char picUrl[1024];   // picture URL
    int32 dataStatus;    // data status
    int64 date;          // date
    char pointName[64];  // point name
};

// serialize(): the URL and the pairs (numbers as signed decimals, _count
// unsigned), content type 5. deserialize(): the bytes used, or -1 when the
// frame does not parse or a body below 8192 bytes has not fully arrived; the
// inline body is read also when Content-Length announces 8192 or more.
class FERRIN_API CFLCUGetPeDataRequest : public CFLMessageRequest {
public:
    CFLCUGetPeDataRequest();
    ~CFLCUGetPeDataRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devCode[64];  // "_devCode"
    int32 _unitSeq;     // "_unitSeq"
    int32 _channelSeq;  // "_channelSeq", -1 in a new request
    int64 _beginDate;   // "_beginDate"
    int64 _endDate;     // "_endDate"
    int32 _type;        // "_type", -1 in a new request
    int32 _startIndex;  // "_startIndex"
    uint32 _count;      // "_count"
};

// serialize() sets content type 1 and writes the head (Content-Length: the
// attached large body's length, else the length of the body text left in
// the record); deserialize() reads the head in the large-1 shape and no body.
class FERRIN_API CFLCUGetPeDataResponse : public CFLHeadResponse<cfl::Shape::Large1, 1> {
public:
    CFLCUGetPeDataResponse();
    ~CFLCUGetPeDataResponse() override;

    // Replaces _encodeBuf with the document of _infoVec, one "Data" per
    // record in order (an empty list gives an empty "root").
    int32 encode();
    // Once the text parses, empties _infoVec and reads a record from the
    // first "Data" of the top-level "root" and from every node after it,
    // whatever its name (an absent attribute gives 0 or the empty text,
    // texts are cut to their fields). decode(body) reads up to the text's
    // NUL; decode(body, len) the len bytes at body (a NUL ends them
    // earlier). 0, also with _infoVec unchanged for a null or empty text;
    // -1 with _infoVec unchanged for a text that does not parse, a negative
    // len or one above the allocation cap; -1 with the records read so far
    // kept once they would pass that cap.
    int32 decode(const char* body);
    int32 decode(const char* body, int len);
    // The document built by encode() and its length (no NUL counted); the
    // pointer stays valid until the next encode() or the destructor.
    const char* getEncodeBuf() { return _encodeBuf.c_str(); }
    int32 getEncodeLen() { return (int32)_encodeBuf.size(); }

    std::string _encodeBuf;        // the document built by encode()
    std::vector<PeData> _infoVec;  // the records
};

#endif
