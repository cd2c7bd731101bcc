#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLHeartBeatRequest::CFLHeartBeatRequest() : _expires(0), _capablity(0), _currSession(0), _currVodSession(0) {
    _operation = CFL_HEARTBEAT;
    method = HTTP_METHOD_POST;
}
CFLHeartBeatRequest::~CFLHeartBeatRequest() {}

int CFLHeartBeatRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128)
        .u32("expires", _expires)
        .u32("capability", _capablity)
        .u32("session", _currSession)
        .last()
        .u32("count", _currVodSession)
        .finish();
}

int CFLHeartBeatRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 128)
        .val("expires", _expires)
        .val("capability", _capablity)
        .val("session", _currSession)
        .val("count", _currVodSession)
        .read(data, len, cfl::Shape::Plain);
}

CFLHeartBeatResponse::CFLHeartBeatResponse() : _expires(0), _time(0) { _operation = CFL_HEARTBEAT; }
CFLHeartBeatResponse::~CFLHeartBeatResponse() {}

int CFLHeartBeatResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("expires", _expires).u32("time", _time).salt().finish();
}

int CFLHeartBeatResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("expires", _expires).val("time", _time).salt(_salt).read(data, len);
}

CFL_REQUEST_FACTORY(CFLHeartBeatRequest)
CFL_RESPONSE_FACTORY(CFLHeartBeatResponse)
