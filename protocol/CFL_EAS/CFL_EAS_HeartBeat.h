// "easHeartbeat": keeps the DAV unit's session with a PTS alive.
#ifndef CFL_EAS_HEARTBEAT_H
#define CFL_EAS_HEARTBEAT_H

#include "../CFL_Message.h"

// URL-form body "easId=..&sessionkey=..&expires=..".
class FERRIN_API CFLEASHeartBeatRequest : public CFLMessageRequest {
public:
    CFLEASHeartBeatRequest();
    ~CFLEASHeartBeatRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _easId;       // "easId"
    uint32 _sessionkey;  // "sessionkey"
    uint32 _seconds;     // "expires": seconds since the login
};

// TinyXML body: easId, sessionkey, time and expires, all required; no salt.
class FERRIN_API CFLEASHeartBeatResponse : public CFLMessageResponse {
public:
    CFLEASHeartBeatResponse();
    ~CFLEASHeartBeatResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _easId;       // "easId"
    uint32 _sessionkey;  // "sessionkey"
    uint32 _onlinetime;  // "time"
    uint32 _expires;     // "expires"
};

#endif
