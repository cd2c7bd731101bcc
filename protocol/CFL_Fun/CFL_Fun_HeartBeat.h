// "heartbeat": keeps a registration or session alive.
#ifndef CFL_FUN_HEARTBEAT_H
#define CFL_FUN_HEARTBEAT_H

#include "../CFL_Message.h"

// Carries a heartbeat's values between public members and a frame. serialize() writes what the
// members hold at that moment, so a sender sets them first; deserialize() fills them from received
// text, so a receiver reads them afterwards.
class FERRIN_API CFLHeartBeatRequest : public CFLMessageRequest {
public:
    CFLHeartBeatRequest();
    ~CFLHeartBeatRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _expires;         // "expires"
    uint32 _capablity;       // "capability"
    uint32 _currSession;     // "session"
    uint32 _currVodSession;  // "count"
};

class FERRIN_API CFLHeartBeatResponse : public CFLMessageResponse {
public:
    CFLHeartBeatResponse();
    ~CFLHeartBeatResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _expires;  // "expires"
    uint32 _time;     // "time"
};

#endif
