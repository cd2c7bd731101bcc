#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// In wire order, the last one without "&".
struct LoginPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("username", &M::_username);
        f("password", &M::_password);
    }
};

// In document order, every element required; the salt last.
struct LoginAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("sessionkey", &M::_sessionkey);
        f("heartbeat", &M::_heartbeat);
        f("useless", &M::_salt);
    }
};

}  // namespace

CFLLoginPtsRequest::CFLLoginPtsRequest() { cfl::initRequest<LoginPairs>(*this, CFL_FUN_LOGIN_PTS); }
CFLLoginPtsRequest::~CFLLoginPtsRequest() {}

int CFLLoginPtsRequest::serialize() { return cfl::writeForm<LoginPairs>(*this); }

int CFLLoginPtsRequest::deserialize(char* data, int len) { return cfl::readForm<LoginPairs>(*this, data, len); }

CFLLoginPtsResponse::CFLLoginPtsResponse() {
    cfl::initResponse<LoginAnswer>(*this, CFL_FUN_LOGIN_PTS);
    memset(_stream, 0, sizeof _stream);
}
CFLLoginPtsResponse::~CFLLoginPtsResponse() {}

int CFLLoginPtsResponse::serialize() { return cfl::writeTinyXml<LoginAnswer>(*this); }

int CFLLoginPtsResponse::deserialize(char* data, int len) { return cfl::readTinyXml<LoginAnswer>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLLoginPtsRequest)
CFL_RESPONSE_FACTORY(CFLLoginPtsResponse)
