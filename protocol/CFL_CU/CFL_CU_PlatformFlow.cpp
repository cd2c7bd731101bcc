/*
 * Carries one organisation's query for platform figures, and the answer, between class members and
 * UrlHelper bodies. Each struct lists key and member pairs once, and the constructor, serialize()
 * and deserialize() of a message hand that same struct to a cfl template, so both directions agree
 * on the keys. The message classes hold no parsing code of their own.
 */
#include "protocol/CFL_CU/CFL_CU_PlatformFlow.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct QueryPairs {
    // M is the message class: a row compiles only when M has the named member, so renaming a field
    // in the header stops the build here.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_orgCode", &M::_orgcode);
    }
};

// Wire order, which differs from the members' order.
struct FlowPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_platformName", &M::platformName);
        f("_totalWB", &M::totalWB);
        f("_totalWay", &M::totalWay);
        f("_usedWB", &M::usedWB);
        f("_resultFlag", &M::resultFlag);
    }
};

}  // namespace

CFLQueryPlatformFlowRequest::CFLQueryPlatformFlowRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_QUERY_PLATFORM_FLOW);
}
CFLQueryPlatformFlowRequest::~CFLQueryPlatformFlowRequest() {}
int CFLQueryPlatformFlowRequest::serialize() { return cfl::writeUrlHelper<QueryPairs>(*this); }
int CFLQueryPlatformFlowRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<QueryPairs>(*this, data, len);
}

CFLQueryPlatformFlowResponse::CFLQueryPlatformFlowResponse() {
    cfl::initResponse<FlowPairs>(*this, CFL_QUERY_PLATFORM_FLOW);
}
CFLQueryPlatformFlowResponse::~CFLQueryPlatformFlowResponse() {}
int CFLQueryPlatformFlowResponse::serialize() { return cfl::writeUrlHelper<FlowPairs>(*this); }
int CFLQueryPlatformFlowResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<FlowPairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLQueryPlatformFlowRequest)
CFL_RESPONSE_FACTORY(CFLQueryPlatformFlowResponse)
