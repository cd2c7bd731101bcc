#include "protocol/CFL_EAS/CFL_EAS_HeartBeat.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// In wire order, the last one without "&".
struct HeartBeatPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(192);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("easId", &M::_easId);
        f("sessionkey", &M::_sessionkey);
        f("expires", &M::_seconds);
    }
};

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

CFLEASHeartBeatRequest::CFLEASHeartBeatRequest() { cfl::initRequest<HeartBeatPairs>(*this, CFL_EAS_HEARTBEAT); }
CFLEASHeartBeatRequest::~CFLEASHeartBeatRequest() {}

int CFLEASHeartBeatRequest::serialize() { return cfl::writeForm<HeartBeatPairs>(*this); }

int CFLEASHeartBeatRequest::deserialize(char* data, int len) { return cfl::readForm<HeartBeatPairs>(*this, data, len); }

CFLEASHeartBeatResponse::CFLEASHeartBeatResponse() { cfl::initResponse<HeartBeatAnswer>(*this, CFL_EAS_HEARTBEAT); }
CFLEASHeartBeatResponse::~CFLEASHeartBeatResponse() {}

int CFLEASHeartBeatResponse::serialize() { return cfl::writeTinyXml<HeartBeatAnswer>(*this); }

int CFLEASHeartBeatResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<HeartBeatAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLEASHeartBeatRequest)
CFL_RESPONSE_FACTORY(CFLEASHeartBeatResponse)
