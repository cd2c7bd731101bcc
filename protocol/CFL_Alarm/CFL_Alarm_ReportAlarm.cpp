/*
 * Carries an alarm report and its salt answer. The request works in two layers: serialize() and
 * deserialize() deal with the frame, while encode() and decode() turn the members into the body's
 * key/value pairs and back. Both body methods work on the same set of buffers, which the
 * destructor releases. Linked videos are flattened into numbered keys, so the order in which
 * encode() writes them is part of what decode() relies on.
 */
#include "protocol/CFL_Alarm/CFL_Alarm_ReportAlarm.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "protocol/CFL_Alarm/detail/CFL_Alarm_Body.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The answer needs the salt.
struct SaltElement {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("useless", &M::_salt);
    }
};

}  // namespace

// The request's body is written and read by hand (encode, decode), its
// members set by its constructor.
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
    // No field table reaches the members here, so a numeric member added later needs its own entry
    // in the list above or it starts indeterminate.
    cfl::initRequest<cfl::NoFields>(*this, CFL_REPORT_ALARM);
}

// buffersOf() gives the same view of the buffers that encode() and decode() work on.
CFLReportAlarmRequest::~CFLReportAlarmRequest() { alarm_body::freeBuffers(alarm_body::buffersOf(*this)); }

// encode() is not called here; the alarm's pairs are built by that separate call.
int CFLReportAlarmRequest::serialize() { return cfl::writeFrame(*this); }

// The alarm members get their values from decode(), which takes the body text.
int CFLReportAlarmRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// m_ivsDataLen has to measure the stored Base64 text, not the raw len: encode() sends it as
// "count" and also uses it as the number of bytes to write for "data". For example, 300 raw bytes
// make 400 Base64 characters.
void CFLReportAlarmRequest::setIVSData(const char* data, unsigned int len) {
    cfl::setBase64(m_ivsData, m_ivsDataLen, data, len);
}

void CFLReportAlarmRequest::setIVSPicData(const char* data, unsigned int len) {
    cfl::setBase64(m_ivsPicData, m_ivsPicDataLen, data, len);
}

// Hand-written: the linked-video records ("<name>_<i>" per record) have no alarm-body list entry.
int CFLReportAlarmRequest::encode() {
    // The rawPair calls pass an explicit length, while the text calls pass only a C string, which
    // ends at its first NUL.
    return alarm_body::encodeBody(alarm_body::buffersOf(*this), [this](cfl::PairFormatter& p) {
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
        // "linkVideoCount" must already be written, because decode() accepts record keys only
        // within the count it has read. Two records give cameraid_0 to streamID_0, then cameraid_1
        // to streamID_1.
        for (size_t i = 0; i < m_vecLinkVideo.size(); ++i) {
            const linkVideo& v = m_vecLinkVideo[i];
            // The longest key is "alarmTime_" with a ten-digit index, 21 bytes with its NUL, so 64
            // leaves room.
            char key[64];
            snprintf(key, sizeof key, "%s_%d", "cameraid", (int)i);
            p.text(key, v.cameraID.c_str());
            snprintf(key, sizeof key, "%s_%d", "alarmTime", (int)i);
            p.i64(key, (int64_t)v.alarmTime);
            // The key "lastTime" carries time_span; decode() maps it back the same way.
            snprintf(key, sizeof key, "%s_%d", "lastTime", (int)i);
            p.u32(key, v.time_span);
            snprintf(key, sizeof key, "%s_%d", "preTime", (int)i);
            p.u32(key, v.preTime);
            // Must stay the last key of a record, since decode() stores the record when it meets
            // this one.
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
    });
}

int CFLReportAlarmRequest::decode(char* text, int len) {
    // Both locals live outside the callback because it runs once per pair and a record is spread
    // over several pairs.
    uint32 linkCount = 0;
    linkVideo pending{std::string(), 0, 0, 0, 0};
    return alarm_body::decodeBody(text, len, alarm_body::buffersOf(*this), [&](const char* key, const char* value) {
        struct Text {
            const char* key;
            std::string* field;
        } texts[] = {{"AlarmID", &m_alarmID},
                     {"DeviceID", &m_deviceID},
                     {"DeviceName", &m_deviceName},
                     {"ChannelName", &m_channelName},
                     {"Coding", &m_coding},
                     {"Message", &m_message},
                     {"msgExtra", &m_msgExtra},
                     {"pointName", &m_pointName},
                     {"FtpUrl", &m_ftpURL},
                     {"DevLocation", &m_devLocation},
                     {"DevLocpliceStation", &m_devLocpliceStation},
                     {"Maintainer", &m_maintainer},
                     {"MaintainerPh", &m_maintainerPh},
                     {"ContingencyPlan", &m_contingencyPlan},
                     {"UnitName", &m_unitName},
                     {"AlarmName", &m_alarmName}};
        // A match ends the callback, so a key that comes twice leaves its later value, and a key
        // that never comes leaves its member as it was.
        for (const Text& t : texts)
            if (strcmp(key, t.key) == 0) {
                *t.field = value;
                return;
            }
        // The casts let signed members share the unsigned conversion: the bits of 4294967295 read
        // as -1 in a signed 32-bit member, the value the constructor gives m_unitNo and m_channel.
        // "linkVideoCount" goes to a local, as encode() takes the count from the vector's size.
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
                       {"linkVideoCount", &linkCount}};
        for (const Number& n : numbers)
            if (strcmp(key, n.key) == 0) {
                cfl::convertValue(value, *n.field);
                return;
            }
        // Kept out of the table above because its entries point to 32-bit fields and the time is
        // written as a 64-bit number.
        if (strcmp(key, "Time") == 0) {
            cfl::convertValue(value, m_time);
            return;
        }
        // Record keys count within the "linkVideoCount" received so far; a
        // record is complete with its "streamID" key.
        std::string name;
        // The count is 0 until "linkVideoCount" arrives, so record keys ahead of it are dropped.
        // From "cameraid_1" the name is "cameraid"; the index is not used afterwards, so records
        // are stored in the order their "streamID" keys arrive.
        if (!alarm_body::countedKey(key, linkCount, name)) return;
        if (name == "cameraid") {
            pending.cameraID = value;
        } else if (name == "alarmTime") {
            // Converted at 64 bits first, so the parsing does not depend on the width of time_t.
            int64 t = 0;
            cfl::convertValue(value, t);
            pending.alarmTime = (time_t)t;
        } else if (name == "lastTime") {
            // atoi gives 0 for text that does not begin with a number.
            pending.time_span = atoi(value);
        } else if (name == "preTime") {
            pending.preTime = atoi(value);
        } else if (name == "streamID") {
            pending.streamID = atoi(value);
            // A record whose "streamID" never comes is not stored. The reset below keeps values
            // from leaking onward: if the second record lacks "preTime_1", it gets 0 and not the
            // first record's preTime.
            m_vecLinkVideo.push_back(pending);
            pending = linkVideo{std::string(), 0, 0, 0, 0};
        }
    });
}

CFLReportAlarmResponse::CFLReportAlarmResponse() : CFLSaltRequiredResponse(CFL_REPORT_ALARM) {}
CFLReportAlarmResponse::~CFLReportAlarmResponse() {}

// Reads through the table at the top of the file, whose settings also take the inline part of a
// large body.
int CFLReportAlarmResponse::deserialize(char* data, int len) { return cfl::readTinyXml<SaltElement>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLReportAlarmRequest)
CFL_RESPONSE_FACTORY(CFLReportAlarmResponse)
