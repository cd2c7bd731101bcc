// "cuGetUserGroups": the groups a user belongs to.
//
//   request   URL-form  id=<user>                       (128-byte line)
//   answer    TinyXML   <body><groups><groupid>..</groupid>...</groups></body>
//
// At most 32 group ids travel either way.
#ifndef CFL_CU_GETUSERGROUP_H
#define CFL_CU_GETUSERGROUP_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetUsergroupRequest : public CFLMessageRequest {
public:
    // _userId 0; method POST.
    CFLCUGetUsergroupRequest();
    ~CFLCUGetUsergroupRequest() override;
    // Replaces the body with the pair.
    int serialize() override;
    // A body without "id" leaves _userId as it was.
    int deserialize(char* data, int len) override;

    uint32 _userId;  // "id"
};

class FERRIN_API CFLCUGetUsergroupResponse : public CFLMessageResponse {
public:
    enum { kMaxGroups = 32 };

    // No groups.
    CFLCUGetUsergroupResponse();
    ~CFLCUGetUsergroupResponse() override;
    // Writes one "groupid" inside "groups" for each of the first _count
    // entries, never more than 32 (an empty list gives an empty "groups").
    int serialize() override;
    // The bytes used; -1 when the frame does not parse, the body is no XML
    // (the parser's "Error in %s: %s" line is printed) or has no "body";
    // -2 when a body below 8192 bytes has not fully arrived. Once the frame
    // is read, _count starts again from 0 (also when the body then fails)
    // and takes the "groupid" elements of the first "groups" in document
    // order, each read as an unsigned number (one without text counts as
    // 0), up to 32 of them; a body without "groups" gives none. An announced
    // large body is read from its inline part all the same.
    int deserialize(char* data, int len) override;

    uint32 _count;                // the entries of _groupId in use
    uint32 _groupId[kMaxGroups];  // "groupid", one per entry
};

#endif
