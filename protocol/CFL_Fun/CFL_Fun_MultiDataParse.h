// The two readers of the multipart bodies that carry one JSON document and
// any number of binary parts, and the part records they fill.
//
// Both readers cut a body into parts at a boundary text B that the receiver
// takes from the frame's Content-Type header:
//
//   CMultiDataParseStandard (generalJsonWithBinaryStandard): every part
//     begins with the delimiter "--" B, then a part head holding a
//     "Content-Type: " line and ending with an empty line, then the payload
//     up to the next delimiter; the body ends with "--" B "--".
//
//   CMultiDataParse (generalJsonWithBinary): the delimiter is B itself; a
//     part is B, any text, a "Content-Type: " line, and the payload from
//     behind that line up to the next B; the body ends with B "--".
//
// A reader works on the (pointer, length) it was given and never reads
// outside it; it needs no NUL behind the body. It never writes to the body
// and owns nothing: the payload buffer of every part it cuts belongs to the
// caller (delete[]). A reader is a stack object of one thread.
#ifndef CFL_FUN_MULTIDATAPARSE_H
#define CFL_FUN_MULTIDATAPARSE_H

#include <vector>

#include "../../QB_API/QB_Export.h"
#include "../../QB_API/platform.h"

// One part of a multipart body.
struct StuBinaryData {
    char dataType[64];  // the part's content type; empty when its value has 63 characters or more
    int32 dateLen;      // received: payload bytes + 1 (the NUL behind them); to send: payload bytes
    char* databuf;      // the payload; a received one is followed by a NUL
};

// The same record for the standard variant.
struct StuBinaryDataStandard {
    char dataType[64];
    int32 dateLen;
    char* databuf;
};

typedef std::vector<StuBinaryData> BinaryDataVec;                  // in body order
typedef std::vector<StuBinaryDataStandard> BinaryDataStandardVec;  // in body order

// Buffer size for n bytes: for n from 1 to 7168 the next multiple of 512 at
// or above n; any other n (0, negative, above 7168) unchanged.
FERRIN_API int newBlockCalc(int n);

// Reader of the generalJsonWithBinary body (delimiter B).
class FERRIN_API CMultiDataParse {
public:
    // An empty reader: no body, no boundary.
    CMultiDataParse();
    // A reader over the len bytes at data (none for a null data or a
    // negative len); the boundary is copied, cut at 63 characters (a null
    // one is empty).
    CMultiDataParse(char* data, int len, char* boundary);

    // Offset of the first B within the len bytes at data that leaves at
    // least two bytes behind it, or -1. The end flag is set when there are
    // not more than L + 1 bytes (L the boundary's length), when the match
    // is followed by "--" (the closing delimiter; the offset is still
    // returned), and with an empty boundary, which matches nothing.
    int getBoundryPos(char* data, int len);
    // The content type of the part at part: the value of the first
    // "Content-Type: " line, up to its "\r\n", searched within the bytes the
    // reader has left from part. The value is copied into the size bytes at
    // type when it has fewer than size - 1 characters (else nothing is
    // copied). Returns the offset just behind that "\r\n", or -1: no such
    // line, no line end, part outside the reader's bytes.
    int parsePackType(char* part, char* type, int size);
    // The same within the len bytes at part.
    int parsePackType(char* part, int len, char* type, int size);
    // Cuts the next part into record: dataType, the payload from behind the
    // Content-Type line up to the next delimiter in a new buffer of payload
    // + 1 bytes (NUL behind), dateLen = payload + 1; the reader then stands
    // on that delimiter. 0, or -1 (null record, no memory), -2 (the unread
    // bytes do not begin with B), -3 (no next delimiter), -4 (no complete
    // Content-Type line, "\r\n" included, before the next delimiter). A
    // refused part leaves the reader where it was and allocates nothing.
    int getOnePack(StuBinaryData* record);

    bool _bIsEnd;       // end of the body reached
    char _boundry[64];  // B
    int32 _totalLen;    // bytes left to read
    char* _data;        // the next unread byte
};

// Reader of the generalJsonWithBinaryStandard body (delimiter "--" B).
class FERRIN_API CMultiDataParseStandard {
public:
    CMultiDataParseStandard();
    CMultiDataParseStandard(char* data, int len, char* boundary);

    // Offset of the first "--" B within the len bytes at data that leaves at
    // least two bytes behind it, or -1. The end flag is set when there are
    // not more than L + 4 bytes (the closing "--" B "--" or less), and with
    // an empty boundary, which matches nothing; a match never sets it.
    int getBoundryPos(char* data, int len);
    // Offset just behind the first empty line ("\r\n\r\n") within the len
    // bytes at part, when that is less than len; else -1.
    int getBoundaryHeadEnd(char* part, int len);
    // As CMultiDataParse::parsePackType.
    int parsePackType(char* part, char* type, int size);
    int parsePackType(char* part, int len, char* type, int size);
    // Cuts the next part into record: dataType, the payload from behind the
    // head's empty line up to the next delimiter in a new buffer of
    // newBlockCalc(payload + 1) bytes (NUL behind), dateLen = payload + 1;
    // the reader then stands on that delimiter. 0, or -1 for every fault:
    // null record, no memory, no delimiter at the start, no next delimiter,
    // no complete Content-Type line or no empty line before it. A refused
    // part leaves the reader where it was and allocates nothing.
    int getOnePack(StuBinaryDataStandard* record);

    bool _bIsEnd;
    char _boundry[64];
    int32 _totalLen;
    char* _data;
};

#endif
