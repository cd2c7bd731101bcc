/*
 * Moves the four numbers of a heartbeat request as URL-form pairs and the values of its answer as
 * a small XML document. One table per message holds the wire names, and the constructor,
 * serialize() and deserialize() all work from that table. A changed row therefore takes effect in
 * both directions at once.
 */
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// In wire order, the last one without "&".
struct HeartBeatPairs {
    // The longest pair, "capability" with a ten-digit uint32, takes 22 characters with its "&", so
    // 128 leaves ample room.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("expires", &M::_expires);
        f("capability", &M::_capablity);
        f("session", &M::_currSession);
        // The peer knows this value only as "count"; the member may be renamed, the quoted name
        // may not.
        f("count", &M::_currVodSession);
    }
};

// In document order, the salt last and optional.
struct HeartBeatAnswer {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("expires", &M::_expires, cfl::Presence::Required);
        f("time", &M::_time, cfl::Presence::Required);
        f("useless", &M::_salt, cfl::Presence::Optional);
    }
};

}  // namespace

CFLHeartBeatRequest::CFLHeartBeatRequest() { cfl::initRequest<HeartBeatPairs>(*this, CFL_HEARTBEAT); }
CFLHeartBeatRequest::~CFLHeartBeatRequest() {}

int CFLHeartBeatRequest::serialize() { return cfl::writeForm<HeartBeatPairs>(*this); }

int CFLHeartBeatRequest::deserialize(char* data, int len) { return cfl::readForm<HeartBeatPairs>(*this, data, len); }

CFLHeartBeatResponse::CFLHeartBeatResponse() { cfl::initResponse<HeartBeatAnswer>(*this, CFL_HEARTBEAT); }
CFLHeartBeatResponse::~CFLHeartBeatResponse() {}

int CFLHeartBeatResponse::serialize() { return cfl::writeTinyXml<HeartBeatAnswer>(*this); }

int CFLHeartBeatResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<HeartBeatAnswer>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLHeartBeatRequest)
CFL_RESPONSE_FACTORY(CFLHeartBeatResponse)
