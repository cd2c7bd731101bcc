/*
 * Carries the question for a device channel's state and its answer, both as UrlHelper pairs driven
 * by one list per direction. Each constructor first clears the listed members through the list and
 * then sets the defaults that are not zero; serialize() and deserialize() walk the same list.
 */
#include "protocol/CFL_CU/CFL_CU_SCSChnStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order.
struct RequestPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::deviceId);
        f("chnId", &M::chnId);
        f("label", &M::label);
    }
};

struct ResponsePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("res", &M::res);
        f("chnId", &M::chnId);
        f("devType", &M::devType);
        f("time", &M::time);
        f("var", &M::var);
        f("des", &M::des);
    }
};

}  // namespace

CFLCUGetSCSChnStateRequest::CFLCUGetSCSChnStateRequest() {
    cfl::initRequest<RequestPairs>(*this, CFL_CU_GET_SCS_CHN_STATUS);
    // Has to follow initRequest(), which clears the listed fields and would wipe the 1 again.
    label = 1;
}
CFLCUGetSCSChnStateRequest::~CFLCUGetSCSChnStateRequest() {}

int CFLCUGetSCSChnStateRequest::serialize() { return cfl::writeUrlHelper<RequestPairs>(*this); }

int CFLCUGetSCSChnStateRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<RequestPairs>(*this, data, len);
}

CFLCUGetSCSChnStateResponse::CFLCUGetSCSChnStateResponse() {
    cfl::initResponse<ResponsePairs>(*this, CFL_CU_GET_SCS_CHN_STATUS);
    // Set after initResponse() for the same reason. The -1 marks an answer not filled in yet; it
    // does not survive reading, since a body without "res" leaves 0 here.
    res = -1;
    var = -1;
}
CFLCUGetSCSChnStateResponse::~CFLCUGetSCSChnStateResponse() {}

int CFLCUGetSCSChnStateResponse::serialize() { return cfl::writeUrlHelper<ResponsePairs>(*this); }

int CFLCUGetSCSChnStateResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ResponsePairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetSCSChnStateRequest)
CFL_RESPONSE_FACTORY(CFLCUGetSCSChnStateResponse)
