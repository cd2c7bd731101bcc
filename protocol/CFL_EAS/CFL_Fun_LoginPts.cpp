#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLLoginPtsRequest::CFLLoginPtsRequest() {
    _operation = CFL_FUN_LOGIN_PTS;
    method = HTTP_METHOD_POST;
    memset(_username, 0, sizeof _username);
    memset(_password, 0, sizeof _password);
}
CFLLoginPtsRequest::~CFLLoginPtsRequest() {}

int CFLLoginPtsRequest::serialize() {
    return cfl::UrlFormWriter(*this, 256).text("username", _username).last().text("password", _password).finish();
}

int CFLLoginPtsRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 256)
        .val("username", _username)
        .val("password", _password)
        .read(data, len, cfl::Shape::Plain);
}

CFLLoginPtsResponse::CFLLoginPtsResponse() : _sessionkey(0), _heartbeat(0) {
    _operation = CFL_FUN_LOGIN_PTS;
    memset(_stream, 0, sizeof _stream);
}
CFLLoginPtsResponse::~CFLLoginPtsResponse() {}

int CFLLoginPtsResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("sessionkey", _sessionkey).u32("heartbeat", _heartbeat).salt().finish();
}

int CFLLoginPtsResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("sessionkey", _sessionkey)
        .val("heartbeat", _heartbeat)
        .salt(_salt, cfl::Presence::Required)
        .read(data, len);
}

CFL_REQUEST_FACTORY(CFLLoginPtsRequest)
CFL_RESPONSE_FACTORY(CFLLoginPtsResponse)
