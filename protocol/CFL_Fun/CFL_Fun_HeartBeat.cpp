#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// In wire order, the last one without "&".
struct HeartBeatPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("expires", &M::_expires);
        f("capability", &M::_capablity);
        f("session", &M::_currSession);
        f("count", &M::_currVodSession);
    }
};

}  // namespace

CFLHeartBeatRequest::CFLHeartBeatRequest() { cfl::initRequest<HeartBeatPairs>(*this, CFL_HEARTBEAT); }
CFLHeartBeatRequest::~CFLHeartBeatRequest() {}

int CFLHeartBeatRequest::serialize() { return cfl::writeForm<HeartBeatPairs>(*this); }

int CFLHeartBeatRequest::deserialize(char* data, int len) { return cfl::readForm<HeartBeatPairs>(*this, data, len); }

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
