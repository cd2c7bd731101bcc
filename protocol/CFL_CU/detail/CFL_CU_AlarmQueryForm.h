// The sizes and the pairs the alarm queries and the record queries by alarm
// share (internal to their sources).
//
// Their lists are written behind the text the host left in the body
// (append(true): a repeated serialize() replaces its own pairs), each pair
// in a work line of its class's size (a longer pair is cut inside its value
// and keeps its "&"), and read through pairs of at most 1023 characters
// (kPairBuffer), split at the first "=", key and value trimmed; a key that
// does not come leaves its field.
#ifndef CFL_CU_ALARMQUERYFORM_H
#define CFL_CU_ALARMQUERYFORM_H
#include "../../codec/CFL_Fields.h"
#include "../../codec/CFL_FrameCodec.h"
#include "../../codec/CFL_UrlFormCodec.h"
namespace alarm_query {

// Work line of the alarm-query writers.
const int kQueryLine = 1088;
// Pair buffer of every reader.
const int kPairBuffer = 1024;

// The filters every alarm query begins with, in wire order.
template <class M, class F>
constexpr void filters(F& f) {
    f("userId", &M::_userId);
    f("devid", &M::_devId);
    f("channelno", &M::_channelNo);
    f("startTime", &M::_startTime);
    f("endtime", &M::_endTime);
    f("alarmLevel", &M::_level);
    f("source", &M::_source);
}

// The device and alarm types and the page of the alarm query and its
// extended form, behind the filters.
template <class M, class F>
constexpr void typesAndPage(F& f) {
    f("devtype", &M::_deviceType);
    f("type", &M::_alarmType);
    f("channelAlarmType", &M::_channelAlarmType);
    f("planname", &M::_planName);
    f("firstNo", &M::_firstNo);
    f("count", &M::_maxCount);
}

}  // namespace alarm_query

#endif
