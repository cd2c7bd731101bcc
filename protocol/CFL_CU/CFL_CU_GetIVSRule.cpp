#include "protocol/CFL_CU/CFL_CU_GetIVSRule.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct RulePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        f("channelnum", &M::_channel);
        f("clientid", &M::_clientId);
        f("ruleName", &M::_ruleName);
    }
};

}  // namespace

CFLCUGetIVSRuleRequest::CFLCUGetIVSRuleRequest() { cfl::initRequest<RulePairs>(*this, CFL_CU_GET_IVS_RULE); }
CFLCUGetIVSRuleRequest::~CFLCUGetIVSRuleRequest() {}

int CFLCUGetIVSRuleRequest::serialize() { return cfl::writeForm<RulePairs>(*this); }

int CFLCUGetIVSRuleRequest::deserialize(char* data, int len) { return cfl::readForm<RulePairs>(*this, data, len); }

CFLCUGetIVSRuleResponse::CFLCUGetIVSRuleResponse() : CFLHeadResponse(CFL_CU_GET_IVS_RULE) {}
CFLCUGetIVSRuleResponse::~CFLCUGetIVSRuleResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetIVSRuleRequest)
CFL_RESPONSE_FACTORY(CFLCUGetIVSRuleResponse)
