/*
 * Carries a user's keep-alive request and the server's reply with a user count and two times. Each
 * message has one field list that its constructor, writer and reader share, the request as form
 * pairs and the reply as XML elements. The methods only pick the list and the codec.
 */
#include "protocol/CFL_CU/CFL_CU_HeartBeat.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct HeartBeatPairs {
    // Both pairs at their widest, "id=4294967295&expires=4294967295", take 32 characters, so 128
    // leaves ample room.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("expires", &M::_seconds);
    }
};

// The answer's elements, in writing and reading order.
struct HeartBeatElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("unit", &M::_users);
        f("time", &M::_onlinetime);
        f("expires", &M::_expires);
    }
};

}  // namespace

CFLCUHeartBeatRequest::CFLCUHeartBeatRequest() { cfl::initRequest<HeartBeatPairs>(*this, CFL_CU_HEARTBEAT); }
CFLCUHeartBeatRequest::~CFLCUHeartBeatRequest() {}

int CFLCUHeartBeatRequest::serialize() { return cfl::writeForm<HeartBeatPairs>(*this); }

int CFLCUHeartBeatRequest::deserialize(char* data, int len) { return cfl::readForm<HeartBeatPairs>(*this, data, len); }

CFLCUHeartBeatResponse::CFLCUHeartBeatResponse() { cfl::initResponse<HeartBeatElements>(*this, CFL_CU_HEARTBEAT); }

CFLCUHeartBeatResponse::~CFLCUHeartBeatResponse() {}

int CFLCUHeartBeatResponse::serialize() { return cfl::writeTinyXml<HeartBeatElements>(*this); }

int CFLCUHeartBeatResponse::deserialize(char* data, int len) {
    // Fields are stored as they are read, so use them only after success: a reply with "unit" 5
    // but no "time" sets _users to 5 and still gives -1.
    return cfl::readTinyXml<HeartBeatElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUHeartBeatRequest)
CFL_RESPONSE_FACTORY(CFLCUHeartBeatResponse)
