// "cuLogin": a client unit logs in at the platform server and receives its
// session key, identity, rights, the server's versions and times and the
// session's settings.
//
//   request    UrlHelper  id=..&username=..&password=..&_role=..&_macAddr=..&auth=..
//                         &realm=..&nonce=..&response=..&loginType=..&cuVersion=..
//                         &userPhone=..&IMEINumber=..&PhoneType=..&forced=..
//                         &specifySession=..&platformFlag=..&passwordType=..
//                         &pkiChecked=..&CuVersionChecked=..
//              the two unsigned numbers "%u", the signed ones as signed text
//   response   XmlHelper  41 or 42 elements under "body" (see the .cpp),
//                         "passwdHint" only when the hint is not empty
//
// The library computes nothing of the login: the password, the realm, the
// nonce and the challenge answer travel as the caller put them. Readers
// assign every field: a key or element that does not come sets it to 0 or
// empty (also the response's -1 defaults and the request's "kel" realm).
// Numbers of 32 bits keep their bits both ways ("4294967295" reads back into
// an unsigned field whole). Only the low 32 bits of _lastLoginTime travel,
// as a signed number, and read back sign-extended.
#ifndef CFL_CU_LOGIN_H
#define CFL_CU_LOGIN_H

#include "../../zuvodirurad_standin/DStr.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCULoginRequest : public CFLMessageRequest {
public:
    // Every field 0 or empty but _realm "kel"; method POST.
    CFLCULoginRequest();
    ~CFLCULoginRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _username[64];       // "username"
    uint32 _userId;           // "id"
    char _password[1024];     // "password"
    int32 _role;              // "_role"
    qrn::DStr _macAddr;       // "_macAddr"
    int32 _auth;              // "auth"
    qrn::DStr _response;      // "response"
    qrn::DStr _realm;         // "realm", "kel" by default
    qrn::DStr _nonce;         // "nonce"
    int32 _loginType;         // "loginType"
    qrn::DStr _cuVersion;     // "cuVersion"
    qrn::DStr _userPhone;     // "userPhone"
    qrn::DStr _IMEINumber;    // "IMEINumber"
    qrn::DStr _phonetype;     // "PhoneType"
    int32 _forced;            // "forced"
    uint32 _specifySession;   // "specifySession"
    qrn::DStr _platformFlag;  // "platformFlag"
    int32 _passwordType;      // "passwordType"
    int32 _pkiChecked;        // "pkiChecked"
    int32 _CuVersionChecked;  // "CuVersionChecked"
};

class FERRIN_API CFLCULoginResponse : public CFLMessageResponse {
public:
    // Every field 0 or empty but m_nIsLeader, m_alarmTimeout and
    // m_inputPasswordRemainTimes, which are -1.
    CFLCULoginResponse();
    ~CFLCULoginResponse() override;
    // Writes the frame (content type 1).
    int serialize() override;
    // A body that is no XML reads as if every element were missing.
    int deserialize(char* data, int len) override;

    uint32 _userid;                    // "id"
    char _sessionKey[16];              // "sessionkey"
    int64 _lastLoginTime;              // "time": its low 32 bits, signed
    char _lastLoginIp[64];             // "addr"
    uint32 _expires;                   // "expires"
    char _alias[64];                   // "alias"
    char _serverVersion[64];           // "version"
    int32 _userLevel;                  // "level"
    char _user_real_name[64];          // "userrealname"
    char _coding[128];                 // "_coding"
    char _codeName[256];               // "_codeName"
    char _clientVersion[64];           // "_clientVersion"
    char _platFormVersion[64];         // "_platFormVersion"
    int32 _customerType;               // "_customerType"
    qrn::DStr _realm;                  // "realm"
    qrn::DStr _nonce;                  // "nonce"
    int32 _hideRecord;                 // "hideRecord"
    qrn::DStr m_webAddrs;              // "webAddrs"
    int32 m_taskRight;                 // "taskRight"
    int32 m_whiteListRight;            // "whiteList"
    int32 m_previewRight;              // "previewRight"
    char m_salesManId[32];             // "salesManId"
    char m_rsaEncryptKey[2048];        // "rsaKey"
    int32 m_nIsLeader;                 // "isLeader", -1 by default
    char m_callNumber[64];             // "callNumber"
    int32 m_bSingleSupervise;          // "singleSupervise"
    int32 m_nUnifiedConfig;            // "UnifiedConfig"
    uint32 m_curServerTime;            // "curServerTime"
    int32 m_needAlarmType;             // "needAlarmType"
    int32 m_alarmTimeout;              // "alarmTimeout", -1 by default
    int32 m_inputPasswordRemainTimes;  // "inputPasswordRemainTimes", -1 by default
    int32 m_nPlatformUserId;           // "PlatformUserId"
    qrn::DStr m_passwdHint;            // "passwdHint", written only when not empty
    uint32 _pwdExpireTime;             // "pwdExpiresTime"
    uint32 _specifySession;            // "specifySession"
    qrn::DStr _platformFlag;           // "platformFlag"
    uint32 _userLockTime;              // "userLockTime"
    qrn::DStr m_userIp;                // "userIp"
    int32 m_supportBatch;              // "supportBatch"
    qrn::DStr m_strPoliceCode;         // "policeCode"
    int32 support_forced;              // "supportForced"
    int32 m_httpsRequest;              // "https"
};

#endif
