/*
 * Handles the login exchange: the request relies wholly on its salt base class, while the answer
 * adds a session key and a heartbeat value through one table used for writing and reading.
 */
#include "protocol/CFL_Fun/CFL_Fun_LoginServer.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// In document order, the salt last and optional.
struct LoginAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("sessionkey", &M::_sessionkey, cfl::Presence::Required);
        f("heartbeat", &M::_heartbeat, cfl::Presence::Required);
        f("useless", &M::_salt, cfl::Presence::Optional);
    }
};

}  // namespace

CFLLoginFunServerRequest::CFLLoginFunServerRequest() : CFLSaltRequest(CFL_LOGIN_FUN_SERVER) {}
CFLLoginFunServerRequest::~CFLLoginFunServerRequest() {}

CFLLoginFunServerResponse::CFLLoginFunServerResponse() { cfl::initResponse<LoginAnswer>(*this, CFL_LOGIN_FUN_SERVER); }
CFLLoginFunServerResponse::~CFLLoginFunServerResponse() {}

int CFLLoginFunServerResponse::serialize() { return cfl::writeTinyXml<LoginAnswer>(*this); }

// An answer without "sessionkey" or "heartbeat" is refused; one that lacks only "useless" still
// reads.
int CFLLoginFunServerResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<LoginAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLLoginFunServerRequest)
CFL_RESPONSE_FACTORY(CFLLoginFunServerResponse)
