#include "protocol/CFL_Alarm/CFL_Alarm_ReportAlarm.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_Factory.h"

namespace {

// Splits "<name>_<index>" into name and index; false for other keys.
bool indexed_key(const char* key, std::string& name, int& index) {
    const char* us = strrchr(key, '_');
    if (us == nullptr || us == key || us[1] == 0) return false;
    char* end = nullptr;
    long i = strtol(us + 1, &end, 10);
    if (*end != 0 || i < 0 || i > 0x7fffffff) return false;
    name.assign(key, (size_t)(us - key));
    index = (int)i;
    return true;
}

}  // namespace

CFLReportAlarmRequest::CFLReportAlarmRequest()
    : m_unitType(0),
      m_unitNo(-1),
      m_channel(-1),
      m_alarmSourceType(0),
      m_type(0),
      m_channleAlarmType(0),
      m_status(0),
      m_time(0),
      m_deviceType(0),
      m_alarmLevel(0),
      m_urgentGrade(0),
      m_linkInfoID(0),
      m_overTime(0),
      m_picType(1),
      m_picGroupID(0),
      m_objectType(0),
      m_ivsData(nullptr),
      m_ivsDataLen(0),
      m_ivsPicData(nullptr),
      m_ivsPicDataLen(0),
      m_encodeBuf(nullptr),
      m_encodeLen(0),
      m_nIntervention(0) {
    _operation = CFL_REPORT_ALARM;
    method = HTTP_METHOD_POST;
}

CFLReportAlarmRequest::~CFLReportAlarmRequest() {
    delete[] m_ivsData;
    delete[] m_ivsPicData;
    delete[] m_encodeBuf;
    m_ivsDataLen = m_ivsPicDataLen = m_encodeLen = 0;
}

int CFLReportAlarmRequest::serialize() { return cfl::writeFrame(*this); }

int CFLReportAlarmRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLReportAlarmRequest::setIVSData(const char* data, unsigned int len) {
    cfl::setBase64(m_ivsData, m_ivsDataLen, data, len);
}

void CFLReportAlarmRequest::setIVSPicData(const char* data, unsigned int len) {
    cfl::setBase64(m_ivsPicData, m_ivsPicDataLen, data, len);
}

int CFLReportAlarmRequest::encode() {
    if ((m_ivsData == nullptr && m_ivsDataLen != 0) || (m_ivsPicData == nullptr && m_ivsPicDataLen != 0)) return -1;
    cfl::PairFormatter p(1024);
    p.text("AlarmID", m_alarmID.c_str())
        .text("DeviceID", m_deviceID.c_str())
        .text("DeviceName", m_deviceName.c_str())
        .u32("UnitType", m_unitType)
        .u32("UnitNo", m_unitNo)
        .u32("Channel", m_channel)
        .text("ChannelName", m_channelName.c_str())
        .text("Coding", m_coding.c_str())
        .u32("Type", m_type)
        .u32("channelAlarmType", m_channleAlarmType)
        .u32("Status", m_status)
        .i64("Time", m_time)
        .u32("DeviceType", m_deviceType)
        .u32("AlarmLevel", m_alarmLevel)
        .rawPair("Message", m_message.data(), m_message.size())
        .rawPair("msgExtra", m_msgExtra.data(), m_msgExtra.size())
        .text("pointName", m_pointName.c_str())
        .u32("count", m_ivsDataLen)
        .rawPair("data", m_ivsData, m_ivsDataLen)
        .u32("picDataLen", m_ivsPicDataLen)
        .u32("Intervention", m_nIntervention)
        .rawPair("picData", m_ivsPicData, m_ivsPicDataLen)
        .u32("linkVideoCount", (uint32)m_vecLinkVideo.size());
    for (size_t i = 0; i < m_vecLinkVideo.size(); ++i) {
        const linkVideo& v = m_vecLinkVideo[i];
        char key[64];
        snprintf(key, sizeof key, "%s_%d", "cameraid", (int)i);
        p.text(key, v.cameraID.c_str());
        snprintf(key, sizeof key, "%s_%d", "alarmTime", (int)i);
        p.i64(key, (int64_t)v.alarmTime);
        snprintf(key, sizeof key, "%s_%d", "lastTime", (int)i);
        p.u32(key, v.time_span);
        snprintf(key, sizeof key, "%s_%d", "preTime", (int)i);
        p.u32(key, v.preTime);
        snprintf(key, sizeof key, "%s_%d", "streamID", (int)i);
        p.u32(key, v.streamID);
    }
    p.u32("UrgentGrade", m_urgentGrade)
        .u32("LinkInfoId", m_linkInfoID)
        .text("FtpUrl", m_ftpURL.c_str())
        .u32("AlarmSourceType", m_alarmSourceType)
        .text("DevLocation", m_devLocation.c_str())
        .text("DevLocpliceStation", m_devLocpliceStation.c_str())
        .text("Maintainer", m_maintainer.c_str())
        .text("MaintainerPh", m_maintainerPh.c_str())
        .rawPair("ContingencyPlan", m_contingencyPlan.data(), m_contingencyPlan.size())
        .text("UnitName", m_unitName.c_str())
        .text("AlarmName", m_alarmName.c_str())
        .u32("OverTime", m_overTime)
        .u32("picType", m_picType)
        .u32("picGroupID", m_picGroupID)
        .u32("objectType", m_objectType);

    // The body's buffer holds both attachments and 8192 bytes more; a body
    // that would not fit is refused rather than sent cut.
    uint64 capacity = (uint64)m_ivsDataLen + m_ivsPicDataLen + 8192;
    if (p.str().size() > capacity - 1) return -1;
    int n = 0;
    if (cfl::keepCopy(p.str().data(), (int)p.str().size(), m_encodeBuf, n) != 0) return -1;
    m_encodeLen = (uint32)n;
    return 0;
}

int CFLReportAlarmRequest::decode(char* text, int len) {
    if (text == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    delete[] m_ivsData;
    delete[] m_ivsPicData;
    m_ivsData = m_ivsPicData = nullptr;
    m_ivsDataLen = m_ivsPicDataLen = 0;
    int copyLen = 0;
    if (cfl::keepCopy(text, len, m_encodeBuf, copyLen) != 0) return -1;
    m_encodeLen = (uint32)len + 1;
    // Both attachment buffers exist after a decode, empty without data.
    m_ivsData = new (std::nothrow) char[(size_t)len + 1]();
    m_ivsPicData = new (std::nothrow) char[(size_t)len + 1]();

    std::string dataText, picText;
    uint32 dataFlag = 0, picFlag = 0, linkCount = 0;
    linkVideo pending{std::string(), 0, 0, 0, 0};
    cfl::walkPairs(
        m_encodeBuf, len, 0,
        [&](const char* key, const char* value) {
            struct Text {
                const char* key;
                std::string* field;
            } texts[] = {{"AlarmID", &m_alarmID},       {"DeviceID", &m_deviceID},
                         {"DeviceName", &m_deviceName}, {"ChannelName", &m_channelName},
                         {"Coding", &m_coding},         {"Message", &m_message},
                         {"msgExtra", &m_msgExtra},     {"pointName", &m_pointName},
                         {"FtpUrl", &m_ftpURL},         {"DevLocation", &m_devLocation},
                         {"DevLocpliceStation", &m_devLocpliceStation},
                         {"Maintainer", &m_maintainer}, {"MaintainerPh", &m_maintainerPh},
                         {"ContingencyPlan", &m_contingencyPlan},
                         {"UnitName", &m_unitName},     {"AlarmName", &m_alarmName}};
            for (const Text& t : texts)
                if (strcmp(key, t.key) == 0) {
                    *t.field = value;
                    return;
                }
            struct Number {
                const char* key;
                uint32* field;
            } numbers[] = {{"UnitType", (uint32*)&m_unitType},
                           {"UnitNo", (uint32*)&m_unitNo},
                           {"Channel", (uint32*)&m_channel},
                           {"Type", &m_type},
                           {"channelAlarmType", &m_channleAlarmType},
                           {"Status", &m_status},
                           {"DeviceType", &m_deviceType},
                           {"AlarmLevel", &m_alarmLevel},
                           {"Intervention", &m_nIntervention},
                           {"UrgentGrade", &m_urgentGrade},
                           {"LinkInfoId", &m_linkInfoID},
                           {"AlarmSourceType", (uint32*)&m_alarmSourceType},
                           {"OverTime", (uint32*)&m_overTime},
                           {"picType", (uint32*)&m_picType},
                           {"picGroupID", (uint32*)&m_picGroupID},
                           {"objectType", (uint32*)&m_objectType},
                           {"count", &dataFlag},
                           {"picDataLen", &picFlag},
                           {"linkVideoCount", &linkCount}};
            for (const Number& n : numbers)
                if (strcmp(key, n.key) == 0) {
                    cfl::convertValue(value, *n.field);
                    return;
                }
            if (strcmp(key, "Time") == 0) {
                cfl::convertValue(value, m_time);
            } else if (strcmp(key, "data") == 0) {
                dataText = value;
            } else if (strcmp(key, "picData") == 0) {
                picText = value;
            } else {
                std::string name;
                int index = 0;
                if (!indexed_key(key, name, index) || (uint32)index >= linkCount) return;
                if (name == "cameraid") {
                    pending.cameraID = value;
                } else if (name == "alarmTime") {
                    int64 t = 0;
                    cfl::convertValue(value, t);
                    pending.alarmTime = (time_t)t;
                } else if (name == "lastTime") {
                    pending.time_span = atoi(value);
                } else if (name == "preTime") {
                    pending.preTime = atoi(value);
                } else if (name == "streamID") {
                    pending.streamID = atoi(value);
                    m_vecLinkVideo.push_back(pending);
                    pending = linkVideo{std::string(), 0, 0, 0, 0};
                }
            }
        },
        cfl::PairTrim::KeyOnly);

    // A text that does not decode leaves the empty buffer.
    if (dataFlag != 0) cfl::decodeBase64(dataText.data(), dataText.size(), m_ivsData, m_ivsDataLen);
    if (picFlag != 0) cfl::decodeBase64(picText.data(), picText.size(), m_ivsPicData, m_ivsPicDataLen);
    return 0;
}

CFLReportAlarmResponse::CFLReportAlarmResponse() : CFLSaltRequiredResponse(CFL_REPORT_ALARM) {}
CFLReportAlarmResponse::~CFLReportAlarmResponse() {}

int CFLReportAlarmResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .salt(_salt, cfl::Presence::Required)
        .read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLReportAlarmRequest)
CFL_RESPONSE_FACTORY(CFLReportAlarmResponse)
