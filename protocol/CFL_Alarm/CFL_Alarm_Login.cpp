/*
 * Carries the alarm login exchange. One table of four pairs serves the request's constructor,
 * writer and reader, so a pair added there reaches all three and the two directions cannot drift
 * apart. The response adds no parsing of its own and only hands its message number to the
 * salt-shaped base.
 */
#include "protocol/CFL_Alarm/CFL_Alarm_Login.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct LoginPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("Expires", &M::m_expires);
        f("Param", &M::m_param);
        f("userId", &M::m_UserId);
        f("mac", &M::m_Mac);
    }
};

}  // namespace

CFLLoginRequest::CFLLoginRequest() { cfl::initRequest<LoginPairs>(*this, CFL_LOGIN); }
CFLLoginRequest::~CFLLoginRequest() {}

int CFLLoginRequest::serialize() { return cfl::writeForm<LoginPairs>(*this); }

int CFLLoginRequest::deserialize(char* data, int len) { return cfl::readForm<LoginPairs>(*this, data, len); }

CFLLoginResponse::CFLLoginResponse() : CFLSaltShapedResponse(CFL_LOGIN) {}
CFLLoginResponse::~CFLLoginResponse() {}

CFL_REQUEST_FACTORY(CFLLoginRequest)
CFL_RESPONSE_FACTORY(CFLLoginResponse)
