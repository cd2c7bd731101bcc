// Feeds arbitrary envelopes to the large-message decoders: the base's test
// class and the message classes with parameter documents of their own (the
// online-user list among them).
//
// The input is passed by its length in a buffer of exactly that size, so any
// read past it is caught. An envelope that decodes is encoded again and the
// result must decode to the same parameters and raw data (texts are left out
// of the comparison where the document printer does not keep them as they
// are, e.g. a text of only blanks or a lone CR). The record lists go one
// round further and compare everything: what the first re-encoding decodes
// to must encode and decode to the same records, texts included.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_AlarmHost.h"
#include "protocol/CFL_CU/CFL_CU_AlarmTypeQuery.h"
#include "protocol/CFL_CU/CFL_CU_DoorAuth.h"
#include "protocol/CFL_CU/CFL_CU_DoorProgram.h"
#include "protocol/CFL_CU/CFL_CU_EnvQuery.h"
#include "protocol/CFL_CU/CFL_CU_LoginInterrogation.h"
#include "protocol/CFL_CU/CFL_CU_QueryACCState.h"
#include "protocol/CFL_CU/CFL_CU_UserNotify.h"
#include "protocol/CFL_Fun/CFL_Fun_AlarmRecordStat.h"
#include "protocol/CFL_LargeMessage.h"

namespace {

// Decodes the input into M; when that works, encodes it, decodes the
// envelope into a fresh M and checks same(first, second) and the raw data.
template <class M, class Same>
void roundTrip(const uint8_t* data, size_t size, Same same) {
    std::vector<char> exact(data, data + size);
    char none = 0;
    M m;
    if (m.decode(exact.empty() ? &none : exact.data(), (int)size) != 0) return;
    if (m.getLargeDataLen() > size) __builtin_trap();
    if (m.encode() != 0) __builtin_trap();

    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    M back;
    if (back.decode(again.data(), (int)again.size()) != 0) __builtin_trap();
    if (!same(m, back)) __builtin_trap();
    if (back.getLargeDataLen() != m.getLargeDataLen()) __builtin_trap();
    if (m.getLargeDataLen() > 0 && memcmp(back.getLargeData(), m.getLargeData(), m.getLargeDataLen()) != 0)
        __builtin_trap();
}

// Decodes the input into M; when that works, encodes and decodes twice and
// checks same() and the raw data between the last two decodings (the first
// round may normalise texts).
template <class M, class Same>
void fixpoint(const uint8_t* data, size_t size, Same same) {
    std::vector<char> exact(data, data + size);
    char none = 0;
    M first;
    if (first.decode(exact.empty() ? &none : exact.data(), (int)size) != 0) return;
    if (first.getLargeDataLen() > size) __builtin_trap();
    if (first.encode() != 0) __builtin_trap();
    M second;
    if (second.decode(first.getEncodeBuf(), first.getEncodeLen()) != 0) __builtin_trap();
    if (second.encode() != 0) __builtin_trap();
    M third;
    if (third.decode(second.getEncodeBuf(), second.getEncodeLen()) != 0) __builtin_trap();
    if (!same(second, third)) __builtin_trap();
    if (third.getLargeDataLen() != second.getLargeDataLen()) __builtin_trap();
    if (second.getLargeDataLen() > 0 &&
        memcmp(third.getLargeData(), second.getLargeData(), second.getLargeDataLen()) != 0)
        __builtin_trap();
}

// Two lists of records equal under eq, in order.
template <class L, class Eq>
bool sameList(const L& a, const L& b, Eq eq) {
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const auto& x : a)
        if (!eq(x, *y++)) return false;
    return true;
}

bool same(const char* a, const char* b) { return strcmp(a, b) == 0; }

bool sameDoorAuth(const CFLCUGetDoorAuthResponse& a, const CFLCUGetDoorAuthResponse& b) {
    return sameList(
        a._daList, b._daList,
        [](const CFLCUGetDoorAuthResponse::DoorAuthInfo& x, const CFLCUGetDoorAuthResponse::DoorAuthInfo& y) {
            return x._tgId == y._tgId && same(x._tgName, y._tgName) && same(x._subName, y._subName) &&
                   x._weekDay == y._weekDay && same(x._beginTime, y._beginTime) && same(x._endTime, y._endTime) &&
                   x._holidayStatus == y._holidayStatus;
        });
}

bool sameAlarmTypes(const CFLCUAlarmTypeQueryResponse& a, const CFLCUAlarmTypeQueryResponse& b) {
    return sameList(
        a._alarmTypes, b._alarmTypes,
        [](const CFLCUAlarmTypeQueryResponse::AlarmType& x, const CFLCUAlarmTypeQueryResponse::AlarmType& y) {
            return x.id == y.id && same(x.name, y.name) && same(x.devicetype, y.devicetype) &&
                   x.category == y.category && same(x.basetypes, y.basetypes) && same(x.remark, y.remark) &&
                   x.sysflag == y.sysflag;
        });
}

bool sameTemplates(const CFLCUDatetimeTemplateQueryResponse& a, const CFLCUDatetimeTemplateQueryResponse& b) {
    return sameList(a._datetimes, b._datetimes,
                    [](const CFLCUDatetimeTemplateQueryResponse::DatetimeTemplate& x,
                       const CFLCUDatetimeTemplateQueryResponse::DatetimeTemplate& y) {
                        return x.id == y.id && same(x.name, y.name) && same(x.remark, y.remark) && same(x.flag, y.flag);
                    });
}

bool sameEnv(const CFLCUEnvQueryResponse& a, const CFLCUEnvQueryResponse& b) {
    return sameList(a._envList, b._envList,
                    [](const CFLCUEnvQueryResponse::EnvInfo& x, const CFLCUEnvQueryResponse::EnvInfo& y) {
                        return x._dataType == y._dataType && x._dataLen == y._dataLen && same(x._data, y._data);
                    });
}

// The settings with a parameter block (door programs, alarm hosts).
template <class M>
bool sameProgram(const M& a, const M& b) {
    return a._userId == b._userId && same(a._deviceId, b._deviceId) && a._type == b._type &&
           a._startTime == b._startTime && a._endTime == b._endTime;
}

typedef CFLFUNStartAlarmRecordRequest AlarmRecord;

bool sameAlarm(const AlarmRecord& a, const AlarmRecord& b) {
    if (a.m_recList.size() != b.m_recList.size()) return false;
    auto y = b.m_recList.begin();
    for (const AlarmRecord::RecInfo& x : a.m_recList) {
        if (x._planId != y->_planId || x._preRecord != y->_preRecord || x._recordTime != y->_recordTime ||
            x._channel != y->_channel || x._stream != y->_stream || x._streamId != y->_streamId ||
            x._preDown != y->_preDown || x._location != y->_location || x._recordType != y->_recordType)
            return false;
        ++y;
    }
    return a.m_channel == b.m_channel && a.m_alarmType == b.m_alarmType && a.m_status == b.m_status &&
           a.m_time == b.m_time && a.m_deviceType == b.m_deviceType && a.m_alarmLevel == b.m_alarmLevel;
}

// The interrogation rooms: as many, in the same order, with the same
// numbers (texts are left out, see above).
bool sameRooms(const CFLCULoginInterrogationResponse& a, const CFLCULoginInterrogationResponse& b) {
    if (a.m_interrogaionRoomInfoList.size() != b.m_interrogaionRoomInfoList.size()) return false;
    auto y = b.m_interrogaionRoomInfoList.begin();
    for (const InterrogationRoomInfo& x : a.m_interrogaionRoomInfoList) {
        if (x._interrogationRoomId != y->_interrogationRoomId || x._devPort != y->_devPort ||
            x._isOnline != y->_isOnline)
            return false;
        ++y;
    }
    return true;
}

bool sameUsers(const CFLCUNotifyAllResponse& a, const CFLCUNotifyAllResponse& b) {
    return sameList(a.m_onlineUserList, b.m_onlineUserList, [](const UserLoginInfo_t& x, const UserLoginInfo_t& y) {
        return same(x._userName, y._userName) && same(x._ip, y._ip) && same(x._roomName, y._roomName) &&
               same(x._roomId, y._roomId) && x._status == y._status;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    roundTrip<CFL_LargeMessageRequest_Test>(
        data, size, [](const CFL_LargeMessageRequest_Test& a, const CFL_LargeMessageRequest_Test& b) {
            return a._p1 == b._p1 && a._p2 == b._p2;
        });
    roundTrip<AlarmRecord>(data, size, sameAlarm);
    roundTrip<CFLReportRunningStatRequest>(
        data, size, [](const CFLReportRunningStatRequest& a, const CFLReportRunningStatRequest& b) {
            return a._serverId == b._serverId && a._serverType == b._serverType && a._statTime == b._statTime &&
                   a._statFormat == b._statFormat;
        });
    roundTrip<CFLCULoginInterrogationResponse>(data, size, sameRooms);
    fixpoint<CFLCUGetDoorAuthResponse>(data, size, sameDoorAuth);
    fixpoint<CFLCUAlarmTypeQueryResponse>(data, size, sameAlarmTypes);
    fixpoint<CFLCUDatetimeTemplateQueryResponse>(data, size, sameTemplates);
    fixpoint<CFLCUEnvQueryResponse>(data, size, sameEnv);
    fixpoint<CFLCUDoorProgramRequest>(data, size, sameProgram<CFLCUDoorProgramRequest>);
    fixpoint<CFLCUSetAlarmHostRequest>(data, size, sameProgram<CFLCUSetAlarmHostRequest>);
    // No parameters: the raw state data alone.
    roundTrip<CFLCUQueryACCStateResponse>(
        data, size, [](const CFLCUQueryACCStateResponse&, const CFLCUQueryACCStateResponse&) { return true; });
    fixpoint<CFLCUNotifyAllResponse>(data, size, sameUsers);
    return 0;
}
