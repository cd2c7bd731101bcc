#include "protocol/CFL_CU/CFL_CU_VqdsAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct AlarmPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("channel", m._channel);
        f("deviceId", m._deviceId);
        f("type", m._type);
        f("status", m._status);
        f("alarmTime", m._alarmTime);
        f("deviceType", m._deviceType);
    }
};

}  // namespace

CFLVqdsAlarmRequest::CFLVqdsAlarmRequest() { cfl::initRequest<AlarmPairs>(*this, CFL_CU_VQDS_ALARM); }
CFLVqdsAlarmRequest::~CFLVqdsAlarmRequest() {}

int CFLVqdsAlarmRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<AlarmPairs>(w, *this);
}

int CFLVqdsAlarmRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<AlarmPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLVqdsAlarmResponse::CFLVqdsAlarmResponse() : CFLHeadResponse(CFL_CU_VQDS_ALARM) {}
CFLVqdsAlarmResponse::~CFLVqdsAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLVqdsAlarmRequest)
CFL_RESPONSE_FACTORY(CFLVqdsAlarmResponse)
