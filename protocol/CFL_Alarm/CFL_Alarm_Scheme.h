// Alarm schemes of the alarm service: "GetAlarmScheme" asks for a scheme,
// "NotifyAlarmSchemeInfo" and "NotifyAlarmSchemeChange" announce a scheme's
// information and its change.
//
//   GetAlarmScheme request   URL-form   Time=..&SchemeID=..&Type=..
//   notices                  URL-form   SchemeID=..&NotifyType=..&State=..
//   GetAlarmScheme answer    head only: the body or large body the host placed
//   notice answers           TinyXML, the salt
//
// The two notices share their keys with other types: the information notice
// has a 32-bit scheme id and a text notify type, the change notice a 64-bit
// scheme id and a numeric one.
#ifndef CFL_ALARM_SCHEME_H
#define CFL_ALARM_SCHEME_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLGetAlarmSchemeRequest : public CFLMessageRequest {
public:
    CFLGetAlarmSchemeRequest();
    ~CFLGetAlarmSchemeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int64 m_time;       // "Time", "%lld"
    uint32 m_schemeID;  // "SchemeID"
    uint32 m_type;      // "Type"
    char m_uuid[64];    // kept by the caller; never travels
};

class FERRIN_API CFLGetAlarmSchemeResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLGetAlarmSchemeResponse();
    ~CFLGetAlarmSchemeResponse() override;
};

class FERRIN_API CFLNotifyAlarmSchemeInfoRequest : public CFLMessageRequest {
public:
    CFLNotifyAlarmSchemeInfoRequest();
    ~CFLNotifyAlarmSchemeInfoRequest() override;
    // A notify type longer than its pair line is sent cut, its "&" kept.
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 m_schemeID;         // "SchemeID" (low 32 bits of what is sent)
    std::string m_notifyType;  // "NotifyType", the whole trimmed value
    uint32 m_state;            // "State"
};

class FERRIN_API CFLNotifyAlarmSchemeInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLNotifyAlarmSchemeInfoResponse();
    ~CFLNotifyAlarmSchemeInfoResponse() override;
};

class FERRIN_API CFLNotifyAlarmSchemeChangeRequest : public CFLMessageRequest {
public:
    CFLNotifyAlarmSchemeChangeRequest();
    ~CFLNotifyAlarmSchemeChangeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int64 m_schemeID;     // "SchemeID", "%lld"
    uint32 m_notifyType;  // "NotifyType"
    uint32 m_state;       // "State"
};

class FERRIN_API CFLNotifyAlarmSchemeChangeResponse : public CFLSaltRequiredResponse {
public:
    CFLNotifyAlarmSchemeChangeResponse();
    ~CFLNotifyAlarmSchemeChangeResponse() override;
};

#endif
