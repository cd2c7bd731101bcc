#include "protocol/CFL_CU/CFL_CU_VqdsAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct AlarmPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channel", &M::_channel);
        f("deviceId", &M::_deviceId);
        f("type", &M::_type);
        f("status", &M::_status);
        f("alarmTime", &M::_alarmTime);
        f("deviceType", &M::_deviceType);
    }
};

}  // namespace

CFLVqdsAlarmRequest::CFLVqdsAlarmRequest() { cfl::initRequest<AlarmPairs>(*this, CFL_CU_VQDS_ALARM); }
CFLVqdsAlarmRequest::~CFLVqdsAlarmRequest() {}

int CFLVqdsAlarmRequest::serialize() { return cfl::writeUrlHelper<AlarmPairs>(*this); }

int CFLVqdsAlarmRequest::deserialize(char* data, int len) { return cfl::readUrlHelper<AlarmPairs>(*this, data, len); }

CFLVqdsAlarmResponse::CFLVqdsAlarmResponse() : CFLHeadResponse(CFL_CU_VQDS_ALARM) {}
CFLVqdsAlarmResponse::~CFLVqdsAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLVqdsAlarmRequest)
CFL_RESPONSE_FACTORY(CFLVqdsAlarmResponse)
