#include "protocol/CFL_EAS/CFL_EAS_HeartBeat.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLEASHeartBeatRequest::CFLEASHeartBeatRequest() : _easId(0), _sessionkey(0), _seconds(0) {
    _operation = CFL_EAS_HEARTBEAT;
    method = HTTP_METHOD_POST;
}
CFLEASHeartBeatRequest::~CFLEASHeartBeatRequest() {}

int CFLEASHeartBeatRequest::serialize() {
    return cfl::UrlFormWriter(*this, 192)
        .u32("easId", _easId)
        .u32("sessionkey", _sessionkey)
        .last()
        .u32("expires", _seconds)
        .finish();
}

int CFLEASHeartBeatRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 192)
        .val("easId", _easId)
        .val("sessionkey", _sessionkey)
        .val("expires", _seconds)
        .read(data, len, cfl::Shape::Plain);
}

namespace {

// In document order, every element required.
struct HeartBeatAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("easId", &M::_easId);
        f("sessionkey", &M::_sessionkey);
        f("time", &M::_onlinetime);
        f("expires", &M::_expires);
    }
};

}  // namespace

CFLEASHeartBeatResponse::CFLEASHeartBeatResponse() { cfl::initResponse<HeartBeatAnswer>(*this, CFL_EAS_HEARTBEAT); }
CFLEASHeartBeatResponse::~CFLEASHeartBeatResponse() {}

int CFLEASHeartBeatResponse::serialize() { return cfl::writeTinyXml<HeartBeatAnswer>(*this); }

int CFLEASHeartBeatResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<HeartBeatAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLEASHeartBeatRequest)
CFL_RESPONSE_FACTORY(CFLEASHeartBeatResponse)
