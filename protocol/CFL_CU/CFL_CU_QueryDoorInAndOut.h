// "QueryDoorInAndOut": how many entries and exits the doors of an id saw in
// a time range.
//
//   request   URL-form   szDepId=..&timeBegin=..&timeEnd=..      (no "&" at the end)
//   answer    TinyXML    <body><inDoorCount>..</inDoorCount><outDoorCount>..</outDoorCount></body>
//
// The two times travel as the unsigned decimal of their low 32 bits (the
// default timeEnd of -1 goes out as 4294967295, 2^32 as 0) and are read back
// whole, so 4294967295 comes back as 4294967295, not -1. The pairs go behind
// whatever text the host left in the body; a repeated serialize() replaces
// its own pairs. The reader takes pairs of at most 1023 characters, key and
// value trimmed; a key that does not come leaves its field. The answer's
// reader makes no test against Content-Length: it reads the bytes that
// arrived, and an incomplete document fails to parse.
#ifndef CFL_CU_QUERYDOORINANDOUT_H
#define CFL_CU_QUERYDOORINANDOUT_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUQueryDoorInAndOutRequest : public CFLMessageRequest {
public:
    // Empty id, timeBegin 0, timeEnd -1; method POST.
    CFLCUQueryDoorInAndOutRequest();
    ~CFLCUQueryDoorInAndOutRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char szDepId[64];  // "szDepId"
    int64 timeBegin;   // "timeBegin", its low 32 bits on the wire
    int64 timeEnd;     // "timeEnd", its low 32 bits on the wire; -1 by default
};

class FERRIN_API CFLCUQueryDoorInAndOutResponse : public CFLMessageResponse {
public:
    CFLCUQueryDoorInAndOutResponse();
    ~CFLCUQueryDoorInAndOutResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a body that is no
    // XML or lacks "body" or a count (a count read before the missing one
    // keeps its new value). An element without text keeps its count.
    int deserialize(char* data, int len) override;

    uint32 inDoorCount;   // "inDoorCount"
    uint32 outDoorCount;  // "outDoorCount"
};

#endif
