/*
 * Keeps the wire layout of two messages in tables that tie an element name to a member, and lets
 * the ctc helpers both write and read through the same table, so one change to a row alters both
 * directions. The alarm request holds a record list followed by "Msg"; the statistics request
 * holds "info" and passes its XML text to the large-data buffer of its base class. encode_params()
 * and decode_params() cover the parameter document alone. The answers add no fields and only hand
 * their command to the salt base class.
 */
#include "protocol/CFL_Fun/CFL_Fun_AlarmRecordStat.h"

#include <string.h>

#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

typedef CFLFUNStartAlarmRecordRequest AlarmRecord;
typedef CFLFUNStartAlarmRecordRequest::RecInfo RecInfo;
typedef CFLReportRunningStatRequest RunningStat;

// A "RecInfo" element: its named values in writing order. A "Location" or
// "RecordType" that is absent or no number reads as 1 or 0.
const cfl::CtcRow<RecInfo> kRecInfoRows[] = {
    cfl::ctcValue("PlanId", &RecInfo::_planId),
    cfl::ctcValue("PreRecord", &RecInfo::_preRecord),
    cfl::ctcValue("RecTime", &RecInfo::_recordTime),
    cfl::ctcValue("Device", &RecInfo::_deviceId),
    cfl::ctcValue("Channel", &RecInfo::_channel),
    cfl::ctcValue("Stream", &RecInfo::_stream),
    cfl::ctcValue("StreamId", &RecInfo::_streamId),
    cfl::ctcValue("PreDown", &RecInfo::_preDown).writeUnsigned().readUnsigned(),
    cfl::ctcValue("Location", &RecInfo::_location).writeUnsigned().readUnsigned().orDefault(1),
    cfl::ctcValue("RecordType", &RecInfo::_recordType).orDefault(0),
};
// "RecList" is required; one without "RecInfo" holds no records.
const cfl::CtcList<RecInfo> kRecords = cfl::CtcList<RecInfo>("RecInfo", kRecInfoRows).in("RecList");

// The "Msg" element; "extend" is read only when present.
const cfl::CtcRow<AlarmRecord> kMsgRows[] = {
    cfl::ctcValue("Detail", &AlarmRecord::m_msg),
    cfl::ctcValue("DeviceID", &AlarmRecord::m_deviceID),
    cfl::ctcValue("Channel", &AlarmRecord::m_channel),
    cfl::ctcValue("Type", &AlarmRecord::m_alarmType),
    cfl::ctcValue("Status", &AlarmRecord::m_status),
    cfl::ctcValue("Time", &AlarmRecord::m_time),
    cfl::ctcValue("DeviceType", &AlarmRecord::m_deviceType),
    cfl::ctcValue("AlarmLevel", &AlarmRecord::m_alarmLevel),
    cfl::ctcValue("Message", &AlarmRecord::m_messageAdd),
    cfl::ctcValue("extend", &AlarmRecord::m_extendStr).ifPresent(),
};

// The "info" element, every value required.
const cfl::CtcRow<RunningStat> kInfoRows[] = {
    cfl::ctcValue("id", &RunningStat::_serverId),
    cfl::ctcValue("type", &RunningStat::_serverType),
    cfl::ctcValue("time", &RunningStat::_statTime),
    cfl::ctcValue("format", &RunningStat::_statFormat),
};

}  // namespace

// ---- StartAlarmRecord ----

CFLFUNStartAlarmRecordRequest::CFLFUNStartAlarmRecordRequest()
    : m_channel(0), m_alarmType(0), m_status(0), m_time(0), m_deviceType(0), m_alarmLevel(0) {
    // Character arrays have no starting value of their own, so without these two calls an unset
    // "Detail" or "extend" would send indeterminate bytes. The strings and the record list start
    // empty by themselves.
    memset(m_msg, 0, sizeof m_msg);
    memset(m_extendStr, 0, sizeof m_extendStr);
    // NoFields lists no member, because the values belong to the parameter document. The numbers
    // therefore get their zeros in the initializer list, and a new member needs a starting value
    // there too.
    cfl::initRequest<cfl::NoFields>(*this, CFL_START_ALARM_RECORD);
}
CFLFUNStartAlarmRecordRequest::~CFLFUNStartAlarmRecordRequest() {}

int CFLFUNStartAlarmRecordRequest::encode_params(CTCXml& xml) {
    kRecords.write(xml, m_recList);
    cfl::ctcWriteRecord(xml, "Msg", *this, kMsgRows);
    return 0;
}

// Records are added behind those already held: reading a list of 2 into an object with 3 leaves 5.
// Clear m_recList before reusing an object.
int CFLFUNStartAlarmRecordRequest::decode_params(CTCXml& xml) {
    int r = kRecords.read(xml, m_recList);
    // Returning here leaves the "Msg" members at their old values.
    if (r < 0) return r;
    cfl::ctcReadRecord(xml, "Msg", *this, kMsgRows);
    return 0;
}

CFLFUNStartAlarmRecordResponse::CFLFUNStartAlarmRecordResponse() : CFLSaltRequiredResponse(CFL_START_ALARM_RECORD) {}
CFLFUNStartAlarmRecordResponse::~CFLFUNStartAlarmRecordResponse() {}

// ---- funReportRunningStat ----

CFLReportRunningStatRequest::CFLReportRunningStatRequest()
    : _serverId(0), _serverType(0), _statTime(0), _statFormat(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_FUN_REPORT_RUNNING_STAT);
}
CFLReportRunningStatRequest::~CFLReportRunningStatRequest() {}

int CFLReportRunningStatRequest::encode_params(CTCXml& xml) {
    cfl::ctcWriteRecord(xml, "info", *this, kInfoRows);
    return 0;
}

int CFLReportRunningStatRequest::decode_params(CTCXml& xml) {
    cfl::ctcReadRecord(xml, "info", *this, kInfoRows);
    return 0;
}

void CFLReportRunningStatRequest::setRunningStatXml(const char* xml, int len) {
    // The check must come before the cast, since a len of -1 would turn into 4294967295 as uint32.
    if (len < 0) return;
    setLargeData(xml, (uint32)len);
}

// Hands out the base class's pointer without making a copy here, so a caller that writes through
// it changes the held text.
char* CFLReportRunningStatRequest::getRunningStatXml() { return getLargeData(); }

uint32 CFLReportRunningStatRequest::getRunningStatXmlLen() { return getLargeDataLen(); }

CFLReportRunningStatResponse::CFLReportRunningStatResponse() : CFLSaltRequiredResponse(CFL_FUN_REPORT_RUNNING_STAT) {}
CFLReportRunningStatResponse::~CFLReportRunningStatResponse() {}

// Each message class above has its own line here, with separate macros for requests and responses.
CFL_REQUEST_FACTORY(CFLFUNStartAlarmRecordRequest)
CFL_RESPONSE_FACTORY(CFLFUNStartAlarmRecordResponse)
CFL_REQUEST_FACTORY(CFLReportRunningStatRequest)
CFL_RESPONSE_FACTORY(CFLReportRunningStatResponse)
