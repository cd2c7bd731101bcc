/*
 * Binds one request and its answer to the UrlHelper codec. Each message has a single pair list,
 * and its constructor, serialize() and deserialize() all pass that same list to the codec, so
 * writer and reader cannot disagree about which pairs exist. A new member travels only once it is
 * named in the list.
 */
#include "protocol/CFL_Fun/CFL_Fun_TransportJsonStream.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
namespace {

struct RequestPairs {
    // M is the message being coded; a member named here must exist in it, or the instantiation
    // does not compile.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientId", &M::clientId);
        f("channelId", &M::channelId);  // signed decimal text
        f("deviceId", &M::deviceId);
        f("cameraId", &M::cameraId);
        f("content", &M::content);
    }
};

// A separate list is needed because the response declares content alone.
struct ResponsePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("content", &M::content);
    }
};

}  // namespace

CFLTransportJsonStreamRequest::CFLTransportJsonStreamRequest() {
    cfl::initRequest<RequestPairs>(*this, CFL_TRANSPORT_JSON_STREAM);
}
CFLTransportJsonStreamRequest::~CFLTransportJsonStreamRequest() {}

int CFLTransportJsonStreamRequest::serialize() { return cfl::writeUrlHelper<RequestPairs>(*this); }
int CFLTransportJsonStreamRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<RequestPairs>(*this, data, len);
}

CFLTransportJsonStreamResponse::CFLTransportJsonStreamResponse() {
    cfl::initResponse<ResponsePairs>(*this, CFL_TRANSPORT_JSON_STREAM);
}
CFLTransportJsonStreamResponse::~CFLTransportJsonStreamResponse() {}

int CFLTransportJsonStreamResponse::serialize() { return cfl::writeUrlHelper<ResponsePairs>(*this); }
int CFLTransportJsonStreamResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ResponsePairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLTransportJsonStreamRequest)
CFL_RESPONSE_FACTORY(CFLTransportJsonStreamResponse)
