// "cuHeartbeat": a client unit keeps the session of a user alive.
//
//   request    URL-form   id=..&expires=..  ("%u")
//   response   TinyXML    "unit" (the user count), "time", "expires", "%u"
#ifndef CFL_CU_HEARTBEAT_H
#define CFL_CU_HEARTBEAT_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUHeartBeatRequest : public CFLMessageRequest {
public:
    CFLCUHeartBeatRequest();
    ~CFLCUHeartBeatRequest() override;
    int serialize() override;
    // Keys may come in any order; a key that does not come leaves its field.
    int deserialize(char* data, int len) override;

    uint32 _userId;   // "id"
    uint32 _seconds;  // "expires": the lifetime asked for, seconds
};

// The three elements are required on reading, in the order "unit", "time",
// "expires": the first missing one ends the reading with -1, the fields read
// before it keeping their new values; an element without text leaves its
// field.
class FERRIN_API CFLCUHeartBeatResponse : public CFLMessageResponse {
public:
    CFLCUHeartBeatResponse();
    ~CFLCUHeartBeatResponse() override;
    int serialize() override;
    // "body" and every element must be present; a document that does not
    // parse first prints an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    uint32 _users;       // "unit": users the server counts
    uint32 _onlinetime;  // "time": online time of the session
    uint32 _expires;     // "expires": lifetime granted, seconds
};

#endif
