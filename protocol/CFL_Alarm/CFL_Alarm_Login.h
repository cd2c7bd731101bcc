// "Login": a peer logs in to the alarm service, naming itself by its user id
// and MAC address (no password travels).
//
//   request   URL-form   Expires=..&Param=..&userId=..&mac=..
//   answer    TinyXML    <body><useless>salt</useless></body>
#ifndef CFL_ALARM_LOGIN_H
#define CFL_ALARM_LOGIN_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLLoginRequest : public CFLMessageRequest {
public:
    CFLLoginRequest();
    ~CFLLoginRequest() override;
    // Replaces the body with the pairs.
    int serialize() override;
    // Keys are case-sensitive.
    int deserialize(char* data, int len) override;

    uint32 m_expires;   // "Expires"
    uint32 m_param;     // "Param"
    char m_UserId[64];  // "userId"
    char m_Mac[32];     // "mac"
};

// The answer: the salt. deserialize() needs "useless"; a short body below
// 8192 bytes gives -2, and the inline part of a larger one is read too.
class FERRIN_API CFLLoginResponse : public CFLSaltShapedResponse<cfl::Presence::Required, cfl::Shape::Large2, true> {
public:
    CFLLoginResponse();
    ~CFLLoginResponse() override;
};

#endif
