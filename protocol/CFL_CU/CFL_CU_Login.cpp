#include "protocol/CFL_CU/CFL_CU_Login.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The request's pairs in wire order; numbers by their type (the unsigned
// "id" and "specifySession" as "%u", the signed ones as signed text).
struct LoginPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._userId);
        f("username", m._username);
        f("password", m._password);
        f("_role", m._role);
        f("_macAddr", m._macAddr);
        f("auth", m._auth);
        f("realm", m._realm);
        f("nonce", m._nonce);
        f("response", m._response);
        f("loginType", m._loginType);
        f("cuVersion", m._cuVersion);
        f("userPhone", m._userPhone);
        f("IMEINumber", m._IMEINumber);
        f("PhoneType", m._phonetype);
        f("forced", m._forced);
        f("specifySession", m._specifySession);
        f("platformFlag", m._platformFlag);
        f("passwordType", m._passwordType);
        f("pkiChecked", m._pkiChecked);
        f("CuVersionChecked", m._CuVersionChecked);
    }
};

// The answer's elements in wire order.
struct LoginElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("sessionkey", m._sessionKey);
        f("time", cfl::low32Signed(m._lastLoginTime));
        f("id", m._userid);
        f("expires", m._expires);
        f("addr", m._lastLoginIp);
        f("alias", m._alias);
        f("version", m._serverVersion);
        f("level", m._userLevel);
        f("userrealname", m._user_real_name);
        f("_coding", m._coding);
        f("_codeName", m._codeName);
        f("_clientVersion", m._clientVersion);
        f("_platFormVersion", m._platFormVersion);
        f("_customerType", m._customerType);
        f("realm", m._realm);
        f("nonce", m._nonce);
        f("hideRecord", m._hideRecord);
        f("webAddrs", m.m_webAddrs);
        f("taskRight", m.m_taskRight);
        f("whiteList", m.m_whiteListRight);
        f("previewRight", m.m_previewRight);
        f("salesManId", m.m_salesManId);
        f("rsaKey", m.m_rsaEncryptKey);
        f("isLeader", m.m_nIsLeader);
        f("callNumber", m.m_callNumber);
        f("singleSupervise", m.m_bSingleSupervise);
        f("UnifiedConfig", m.m_nUnifiedConfig);
        f("curServerTime", m.m_curServerTime);
        f("needAlarmType", m.m_needAlarmType);
        f("alarmTimeout", m.m_alarmTimeout);
        f("inputPasswordRemainTimes", m.m_inputPasswordRemainTimes);
        f("PlatformUserId", m.m_nPlatformUserId);
        f("pwdExpiresTime", m._pwdExpireTime);
        f("specifySession", m._specifySession);
        f("passwdHint", cfl::ifNotEmpty(m.m_passwdHint));
        f("platformFlag", m._platformFlag);
        f("userLockTime", m._userLockTime);
        f("userIp", m.m_userIp);
        f("supportBatch", m.m_supportBatch);
        f("policeCode", m.m_strPoliceCode);
        f("supportForced", m.support_forced);
        f("https", m.m_httpsRequest);
    }
};

}  // namespace

CFLCULoginRequest::CFLCULoginRequest() {
    cfl::initRequest<LoginPairs>(*this, CFL_CU_LOGIN);
    _realm.assign("kel");
}
CFLCULoginRequest::~CFLCULoginRequest() {}

int CFLCULoginRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<LoginPairs>(w, *this);
}

int CFLCULoginRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<LoginPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCULoginResponse::CFLCULoginResponse() {
    cfl::clearFields<LoginElements>(*this);
    m_nIsLeader = -1;
    m_alarmTimeout = -1;
    m_inputPasswordRemainTimes = -1;
    _operation = CFL_CU_LOGIN;
}
CFLCULoginResponse::~CFLCULoginResponse() {}

int CFLCULoginResponse::serialize() {
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<LoginElements>(w, *this);
}

int CFLCULoginResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    return cfl::readFields<LoginElements>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCULoginRequest)
CFL_RESPONSE_FACTORY(CFLCULoginResponse)
