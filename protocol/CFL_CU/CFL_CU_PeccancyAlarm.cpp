#include "protocol/CFL_CU/CFL_CU_PeccancyAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, for writing and reading.
struct PeccancyPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("type", m._alarmType);
        f("alarmTime", m._alarmTime);
        f("id", m._deviceId);
        f("areaId", m._areaId);
        f("areaType", m._areatype);
        f("driverId", m._driverId);
        f("currentSpeed", m._currrentSpeed);
        f("message", m._message);
        f("diffSpeed", m._diffSpeed);
        f("diffAlarmTime", m._diffAlarmTime);
        f("limitSpeed", m._maxSpeed);
        f("code", m._areaCode);
        f("longitude", m._dbLongitude);
        f("latidude", m._dbLatitude);
        f("State", m._alarmStat);
        f("chnId", m._channelSeq);
        f("devName", m._deviceName);
        f("AlarmID", m._alarmID);
        f("DevCoding", m._coding);
    }
};

const int kLine = 4224;

}  // namespace

CFLPeccancyAlarmRequest::CFLPeccancyAlarmRequest() { cfl::initRequest<PeccancyPairs>(*this, CFL_PECCANCY_ALARM); }
CFLPeccancyAlarmRequest::~CFLPeccancyAlarmRequest() {}

int CFLPeccancyAlarmRequest::serialize() { return cfl::writeForm<PeccancyPairs>(*this, kLine); }

int CFLPeccancyAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<PeccancyPairs>(*this, kLine, data, len);
}

CFLPeccancyAlarmResponse::CFLPeccancyAlarmResponse() : CFLSaltRequiredResponse(CFL_PECCANCY_ALARM) {}
CFLPeccancyAlarmResponse::~CFLPeccancyAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLPeccancyAlarmRequest)
CFL_RESPONSE_FACTORY(CFLPeccancyAlarmResponse)
