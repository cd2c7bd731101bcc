// "funLoginPts": the DAV unit logs in to a PTS and learns its session key
// and heartbeat period.
#ifndef CFL_FUN_LOGINPTS_H
#define CFL_FUN_LOGINPTS_H

#include "../CFL_Message.h"

// URL-form body "username=..&password=..".
class FERRIN_API CFLLoginPtsRequest : public CFLMessageRequest {
public:
    CFLLoginPtsRequest();
    ~CFLLoginPtsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _username[64];  // "username"
    char _password[64];  // "password"; never logged
};

// TinyXML body: sessionkey, heartbeat and the salt, all three required.
class FERRIN_API CFLLoginPtsResponse : public CFLMessageResponse {
public:
    CFLLoginPtsResponse();
    ~CFLLoginPtsResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _stream[2048];  // carried by no body
    uint32 _sessionkey;  // "sessionkey"
    uint32 _heartbeat;   // "heartbeat", seconds
};

#endif
