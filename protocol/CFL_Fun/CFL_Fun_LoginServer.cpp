#include "protocol/CFL_Fun/CFL_Fun_LoginServer.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLLoginFunServerRequest::CFLLoginFunServerRequest() : CFLSaltRequest(CFL_LOGIN_FUN_SERVER) {}
CFLLoginFunServerRequest::~CFLLoginFunServerRequest() {}

CFLLoginFunServerResponse::CFLLoginFunServerResponse() : _sessionkey(0), _heartbeat(0) {
    _operation = CFL_LOGIN_FUN_SERVER;
}
CFLLoginFunServerResponse::~CFLLoginFunServerResponse() {}

int CFLLoginFunServerResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("sessionkey", _sessionkey).u32("heartbeat", _heartbeat).salt().finish();
}

int CFLLoginFunServerResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("sessionkey", _sessionkey)
        .val("heartbeat", _heartbeat)
        .salt(_salt)
        .read(data, len);
}

CFL_REQUEST_FACTORY(CFLLoginFunServerRequest)
CFL_RESPONSE_FACTORY(CFLLoginFunServerResponse)
