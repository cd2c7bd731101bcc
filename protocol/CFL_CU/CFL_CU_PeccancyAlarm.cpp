/*
 * Turns a vehicle violation alarm into a URL-form body and back. A single list of key and member
 * pairs drives both directions: serialize() walks it to write the body and deserialize() walks it
 * to fill the same members, so the two cannot disagree about a key. The answer adds nothing to its
 * salt-checking base but the message name.
 */
#include "protocol/CFL_CU/CFL_CU_PeccancyAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, for writing and reading.
struct PeccancyPairs {
    // The message decides this size: "message=" (8) plus 4095 characters plus "&" makes 4104,
    // which fits in 4224. Enlarging _message means raising both numbers with it.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_alarmType);
        f("alarmTime", &M::_alarmTime);
        f("id", &M::_deviceId);
        f("areaId", &M::_areaId);
        f("areaType", &M::_areatype);
        f("driverId", &M::_driverId);
        f("currentSpeed", &M::_currrentSpeed);
        f("message", &M::_message);
        // The member is signed but travels unsigned: -5 goes out as diffSpeed=4294967291 and reads
        // back as -5.
        f("diffSpeed", &M::_diffSpeed);
        f("diffAlarmTime", &M::_diffAlarmTime);
        f("limitSpeed", &M::_maxSpeed);
        f("code", &M::_areaCode);
        f("longitude", &M::_dbLongitude);
        f("latidude", &M::_dbLatitude);
        f("State", &M::_alarmStat);
        f("chnId", &M::_channelSeq);
        f("devName", &M::_deviceName);
        f("AlarmID", &M::_alarmID);
        f("DevCoding", &M::_coding);
    }
};

}  // namespace

CFLPeccancyAlarmRequest::CFLPeccancyAlarmRequest() { cfl::initRequest<PeccancyPairs>(*this, CFL_PECCANCY_ALARM); }
CFLPeccancyAlarmRequest::~CFLPeccancyAlarmRequest() {}

int CFLPeccancyAlarmRequest::serialize() { return cfl::writeForm<PeccancyPairs>(*this); }

int CFLPeccancyAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<PeccancyPairs>(*this, data, len); }

CFLPeccancyAlarmResponse::CFLPeccancyAlarmResponse() : CFLSaltRequiredResponse(CFL_PECCANCY_ALARM) {}
CFLPeccancyAlarmResponse::~CFLPeccancyAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLPeccancyAlarmRequest)
CFL_RESPONSE_FACTORY(CFLPeccancyAlarmResponse)
