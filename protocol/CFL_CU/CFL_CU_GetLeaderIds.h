// "cuGetLeadIds": whether a user is a leader, and the user's leaders.
//
//   request   UrlHelper  userId=<user>
//   answer    XmlHelper  <body><isLeader>..</isLeader><leader>..</leader>...</body>
#ifndef CFL_CU_GETLEADERIDS_H
#define CFL_CU_GETLEADERIDS_H

#include <string>
#include <vector>

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetLeaderIdsRequest : public CFLMessageRequest {
public:
    // _userId 0; method POST.
    CFLCUGetLeaderIdsRequest();
    ~CFLCUGetLeaderIdsRequest() override;
    // Replaces the body with the pair.
    int serialize() override;
    // A body without "userId" gives 0.
    int deserialize(char* data, int len) override;

    uint32 _userId;  // "userId"
};

class FERRIN_API CFLCUGetLeaderIdsResponse : public CFLMessageResponse {
public:
    CFLCUGetLeaderIdsResponse();
    ~CFLCUGetLeaderIdsResponse() override;
    // "isLeader", then one "leader" per entry in list order.
    int serialize() override;
    // _leaders is emptied, then takes the text of every "leader" in document
    // order; a missing "isLeader" gives 0. A body that is no XML reads as one
    // without elements and still succeeds.
    int deserialize(char* data, int len) override;

    int32 _isLeader;                    // "isLeader", a signed decimal
    std::vector<std::string> _leaders;  // "leader", one per entry
};

#endif
