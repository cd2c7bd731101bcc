#include "protocol/CFL_CU/CFL_DoorOvertimeRule.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

const char* const kLevelKeys[5] = {"level1", "level2", "level3", "level4", "level5"};
const char* const kTimeKeys[5] = {"time1", "time2", "time3", "time4", "time5"};

// The five levels, then the five times, entry 0 first.
struct RulePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        for (int i = 0; i < 5; ++i) f(kLevelKeys[i], cfl::element(&M::_levels, i));
        for (int i = 0; i < 5; ++i) f(kTimeKeys[i], cfl::element(&M::_times, i));
    }
};

}  // namespace

CFLDoorOvertimeRuleRequest::CFLDoorOvertimeRuleRequest() { cfl::initRequest<RulePairs>(*this, CFL_DOOR_OVERTIME_RULE); }
CFLDoorOvertimeRuleRequest::~CFLDoorOvertimeRuleRequest() {}

int CFLDoorOvertimeRuleRequest::serialize() { return cfl::writeUrlHelper<RulePairs>(*this); }

int CFLDoorOvertimeRuleRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<RulePairs>(*this, data, len);
}

CFLDoorOvertimeRuleResponse::CFLDoorOvertimeRuleResponse() : CFLHeadResponse(CFL_DOOR_OVERTIME_RULE) {}
CFLDoorOvertimeRuleResponse::~CFLDoorOvertimeRuleResponse() {}

CFL_REQUEST_FACTORY(CFLDoorOvertimeRuleRequest)
CFL_RESPONSE_FACTORY(CFLDoorOvertimeRuleResponse)
