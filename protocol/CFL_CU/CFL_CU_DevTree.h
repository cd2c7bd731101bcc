// The directory a client unit shows its user: the device tree
// ("cuGetDevTree", optionally for a list of device ids), the organisation
// tree ("cuGetOrgTree") and the extended device tree ("cuGetDevTreeEx").
//
//   device tree request   URL-form  id=..&compresstype=..&filterRights=..
//                                   &count=..&devid=<id>$<id>$..$<id>
//   org tree request      URL-form  id=..&type=..&compresstype=..&subType=..
//                                   &code=..&time=..&filterRights=..&reserved=..
//   extended request      the head alone: content type 5, the body the
//                         sender put into the record
//   the three answers     the head alone: the tree is the body the answering
//                         host supplies (as the large body when it is long);
//                         read in the large-2 shape, body untouched
//
// Numbers travel as "%u" (a signed field as the unsigned value of its bits),
// "subType" as a signed decimal, "time" as "%llu"; all read back to the same
// bits. The layout of the tree texts and the meaning of the compression and
// filter values are the hosts' own.
#ifndef CFL_CU_DEVTREE_H
#define CFL_CU_DEVTREE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetDeviceTreeRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceTreeRequest();
    ~CFLCUGetDeviceTreeRequest() override;
    // Rebuilds the body from the fields. "devid" carries the first
    // min(_devCount, 300) ids (none for a count of 0 or less), each whole,
    // joined by "$" without a final one; "count" announces the ids written.
    int serialize() override;
    // "devid" is split at "$" only when _devCount (as read so far: "count"
    // must come first) is above 0, into _devID[0], _devID[1], ... (each cut
    // at 63 characters) up to min(_devCount, 300) entries; entries beyond the
    // pieces keep what they held. A body with "count" or "devid" leaves
    // _devCount at most the ids its "devid" filled (0 without one).
    int deserialize(char* data, int len) override;

    uint32 _userId;        // "id"
    int32 _devCount;       // "count"
    int32 _compress;       // "compresstype"
    int32 _filterRights;   // "filterRights"
    char _devID[300][64];  // "devid", the last pair
};

class FERRIN_API CFLCUGetDeviceTreeResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetDeviceTreeResponse();
    ~CFLCUGetDeviceTreeResponse() override;
};

class FERRIN_API CFLCUGetOrgTreeRequest : public CFLMessageRequest {
public:
    CFLCUGetOrgTreeRequest();
    ~CFLCUGetOrgTreeRequest() override;
    // Rebuilds the body from the fields, every pair whole.
    int serialize() override;
    // Pairs are cut at 255 characters, so "code" keeps at most 250.
    int deserialize(char* data, int len) override;

    uint32 _userId;       // "id"
    int32 _type;          // "type"
    int32 _subType;       // "subType", signed decimal
    char _code[256];      // "code"
    uint32 _reserved;     // "reserved", the last pair
    uint64 _modifyTime;   // "time"
    int32 _compress;      // "compresstype"
    int32 _filterRights;  // "filterRights"
};

class FERRIN_API CFLCUGetOrgTreeResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetOrgTreeResponse();
    ~CFLCUGetOrgTreeResponse() override;
};

class FERRIN_API CFLCUGetDeviceTreeExRequest : public CFLMessageRequest {
public:
    CFLCUGetDeviceTreeExRequest();
    ~CFLCUGetDeviceTreeExRequest() override;
    // The URL, content type 5 and the body the sender left in the record (or
    // attached as the large body), Content-Length announcing it.
    int serialize() override;
    // Reads the head in the large-2 shape and no body: the bytes used, -1,
    // or -2 for a body that has not fully arrived.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCUGetDeviceTreeExResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetDeviceTreeExResponse();
    ~CFLCUGetDeviceTreeExResponse() override;
};

#endif
