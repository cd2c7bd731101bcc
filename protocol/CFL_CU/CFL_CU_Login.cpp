/*
 * Maps the login request and its answer to the wire through two key lists, one for URL pairs and
 * one for XML elements. Each list serves the constructor, the writer and the reader of its
 * message, so a key is changed in one place for both directions. Some keys differ from their field
 * names, in spelling or entirely, and peers depend on the keys. The constructors then set the few
 * defaults that are not zero or empty.
 */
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
    // The calls give the wire order, which differs from the order of the members in the class. A
    // member missing from this list is neither sent nor received.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("username", &M::_username);
        f("password", &M::_password);
        f("_role", &M::_role);
        f("_macAddr", &M::_macAddr);
        f("auth", &M::_auth);
        f("realm", &M::_realm);
        f("nonce", &M::_nonce);
        f("response", &M::_response);
        f("loginType", &M::_loginType);
        f("cuVersion", &M::_cuVersion);
        f("userPhone", &M::_userPhone);
        f("IMEINumber", &M::_IMEINumber);
        f("PhoneType", &M::_phonetype);
        f("forced", &M::_forced);
        f("specifySession", &M::_specifySession);
        f("platformFlag", &M::_platformFlag);
        f("passwordType", &M::_passwordType);
        f("pkiChecked", &M::_pkiChecked);
        f("CuVersionChecked", &M::_CuVersionChecked);
    }
};

// The answer's elements in wire order.
struct LoginElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("sessionkey", &M::_sessionKey);
        // The field has 64 bits but only the low 32 travel, as a signed number: 2147483648 is sent
        // as -2147483648 and is read back as that negative value.
        f("time", cfl::low32Signed(&M::_lastLoginTime));
        f("id", &M::_userid);
        f("expires", &M::_expires);
        f("addr", &M::_lastLoginIp);
        f("alias", &M::_alias);
        f("version", &M::_serverVersion);
        f("level", &M::_userLevel);
        f("userrealname", &M::_user_real_name);
        f("_coding", &M::_coding);
        f("_codeName", &M::_codeName);
        f("_clientVersion", &M::_clientVersion);
        f("_platFormVersion", &M::_platFormVersion);
        f("_customerType", &M::_customerType);
        f("realm", &M::_realm);
        f("nonce", &M::_nonce);
        f("hideRecord", &M::_hideRecord);
        f("webAddrs", &M::m_webAddrs);
        f("taskRight", &M::m_taskRight);
        f("whiteList", &M::m_whiteListRight);
        f("previewRight", &M::m_previewRight);
        f("salesManId", &M::m_salesManId);
        f("rsaKey", &M::m_rsaEncryptKey);
        f("isLeader", &M::m_nIsLeader);
        f("callNumber", &M::m_callNumber);
        f("singleSupervise", &M::m_bSingleSupervise);
        f("UnifiedConfig", &M::m_nUnifiedConfig);
        f("curServerTime", &M::m_curServerTime);
        f("needAlarmType", &M::m_needAlarmType);
        f("alarmTimeout", &M::m_alarmTimeout);
        f("inputPasswordRemainTimes", &M::m_inputPasswordRemainTimes);
        f("PlatformUserId", &M::m_nPlatformUserId);
        f("pwdExpiresTime", &M::_pwdExpireTime);
        f("specifySession", &M::_specifySession);
        // An empty hint is left out, giving 41 elements instead of 42. The reader sets a missing
        // element to empty, so both ends still agree.
        f("passwdHint", cfl::ifNotEmpty(&M::m_passwdHint));
        f("platformFlag", &M::_platformFlag);
        f("userLockTime", &M::_userLockTime);
        f("userIp", &M::m_userIp);
        f("supportBatch", &M::m_supportBatch);
        f("policeCode", &M::m_strPoliceCode);
        f("supportForced", &M::support_forced);
        f("https", &M::m_httpsRequest);
    }
};

}  // namespace

CFLCULoginRequest::CFLCULoginRequest() {
    cfl::initRequest<LoginPairs>(*this, CFL_CU_LOGIN);
    // Must follow initRequest, which leaves the listed fields zero or empty and would wipe the
    // realm.
    _realm.assign("kel");
}
CFLCULoginRequest::~CFLCULoginRequest() {}

int CFLCULoginRequest::serialize() { return cfl::writeUrlHelper<LoginPairs>(*this); }

// The constructor's realm is no fallback here: a body without "realm" leaves _realm empty, not
// "kel".
int CFLCULoginRequest::deserialize(char* data, int len) { return cfl::readUrlHelper<LoginPairs>(*this, data, len); }

CFLCULoginResponse::CFLCULoginResponse() {
    cfl::initResponse<LoginElements>(*this, CFL_CU_LOGIN);
    // These three come after initResponse for the same reason. The -1 marks a value the answering
    // side has not set; it is sent as -1, whereas an element absent from a received body reads as
    // 0.
    m_nIsLeader = -1;
    m_alarmTimeout = -1;
    m_inputPasswordRemainTimes = -1;
}
CFLCULoginResponse::~CFLCULoginResponse() {}

int CFLCULoginResponse::serialize() {
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<LoginElements>(w, *this);
}

int CFLCULoginResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    // readFields binds the list to the reader first, and only then does read() parse the frame and
    // fill the fields. The reader is a local, so no parsing state carries over to the next call.
    return cfl::readFields<LoginElements>(r, *this).read(data, len, cfl::Shape::Plain);
}

// Request and response use different macros; a new message class needs its own line of the
// matching kind.
CFL_REQUEST_FACTORY(CFLCULoginRequest)
CFL_RESPONSE_FACTORY(CFLCULoginResponse)
