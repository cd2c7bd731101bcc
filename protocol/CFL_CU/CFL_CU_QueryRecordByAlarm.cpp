/*
 * Turns two record queries into URL-form bodies and back, driven by one table of keys and members
 * per request. The constructor, serialize() and deserialize() of a request are all instantiated
 * with the same table, so a pair added to it is initialised, written and read together. The
 * answers take their reading and writing from CFLHeadResponse and add only a count that no table
 * lists.
 */
#include "protocol/CFL_CU/CFL_CU_QueryRecordByAlarm.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_AlarmQueryForm.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, for writing and reading: the alarm time,
// declared before the plan id, travels last.
struct ByAlarmPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(alarm_query::kPairBuffer).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // With _userId 7, _planId 9 and _alarmTime 100 the pairs read
        // "id=7&planId=9&alarmTime=100".
        f("id", &M::_userId);
        f("planId", &M::_planId);
        f("alarmTime", &M::_alarmTime);
    }
};

struct ByAlarmInfoPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(alarm_query::kPairBuffer).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // These keys start with a capital, unlike those of the plan query; they are wire names, so
        // respelling one changes the protocol. The longest pair is "DeviceID=" with 63 characters
        // and "&", 73 in all, so it fits the 256-byte line uncut.
        f("AlarmID", &M::_alarmId);
        f("DeviceID", &M::_devId);
    }
};

}  // namespace

// ---- cuRecQueryByAlarm ----

CFLCUQueryRecordByAlarmRequest::CFLCUQueryRecordByAlarmRequest() {
    cfl::initRequest<ByAlarmPairs>(*this, CFL_CU_REC_QUERY_BY_ALARM);
}
CFLCUQueryRecordByAlarmRequest::~CFLCUQueryRecordByAlarmRequest() {}

int CFLCUQueryRecordByAlarmRequest::serialize() { return cfl::writeForm<ByAlarmPairs>(*this); }

int CFLCUQueryRecordByAlarmRequest::deserialize(char* data, int len) {
    return cfl::readForm<ByAlarmPairs>(*this, data, len);
}

// The count has to be zeroed here because no field table covers it.
CFLCUQueryRecordByAlarmResponse::CFLCUQueryRecordByAlarmResponse()
    : CFLHeadResponse(CFL_CU_REC_QUERY_BY_ALARM), _count(0) {}
CFLCUQueryRecordByAlarmResponse::~CFLCUQueryRecordByAlarmResponse() {}

// ---- queryRecordByAlarmInfo ----

CFLCUQueryRecordByAlarmInfoRequest::CFLCUQueryRecordByAlarmInfoRequest() {
    cfl::initRequest<ByAlarmInfoPairs>(*this, CFL_QUERY_RECORD_BY_ALARM_INFO);
}
CFLCUQueryRecordByAlarmInfoRequest::~CFLCUQueryRecordByAlarmInfoRequest() {}

int CFLCUQueryRecordByAlarmInfoRequest::serialize() { return cfl::writeForm<ByAlarmInfoPairs>(*this); }

int CFLCUQueryRecordByAlarmInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<ByAlarmInfoPairs>(*this, data, len);
}

CFLCUQueryRecordByAlarmInfoResponse::CFLCUQueryRecordByAlarmInfoResponse()
    : CFLHeadResponse(CFL_QUERY_RECORD_BY_ALARM_INFO), _count(0) {}
CFLCUQueryRecordByAlarmInfoResponse::~CFLCUQueryRecordByAlarmInfoResponse() {}

CFL_REQUEST_FACTORY(CFLCUQueryRecordByAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordByAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUQueryRecordByAlarmInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryRecordByAlarmInfoResponse)
