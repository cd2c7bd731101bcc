// "cuGetGroup": a group chosen by type, sub-type and code.
//
//   request   URL-form  id=..&type=..&subType=..&code=..&reserved=..
//   answer    the head alone, read in the large-2 shape, body untouched
//
// "type" travels as the unsigned value of its 32 bits, "subType" as a signed
// decimal; every pair is written whole. The answer's data is a body the
// answering host puts into the frame (or attaches as the large body); its
// layout is the hosts' own.
#ifndef CFL_CU_GETGROUP_H
#define CFL_CU_GETGROUP_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetGroupRequest : public CFLMessageRequest {
public:
    // Every field 0 or empty; method POST.
    CFLCUGetGroupRequest();
    ~CFLCUGetGroupRequest() override;
    // Replaces the body with the pairs.
    int serialize() override;
    // Pairs are read through a 256-byte line (so "code" keeps at most 250
    // characters); every number by its low 32 bits, so "-1" and "4294967295"
    // give the same value; a key that does not come leaves its field as it
    // was.
    int deserialize(char* data, int len) override;

    uint32 _userId;    // "id": the asking user
    int32 _type;       // "type"
    int32 _subType;    // "subType"
    char _code[256];   // "code"
    uint32 _reserved;  // "reserved": carried unchanged
};

class FERRIN_API CFLCUGetGroupResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetGroupResponse();
    ~CFLCUGetGroupResponse() override;
};

#endif
