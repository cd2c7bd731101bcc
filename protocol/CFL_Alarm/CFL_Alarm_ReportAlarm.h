// "ReportAlarm": one alarm of the alarm service, with its linked video clips
// and two optional binary attachments (analysis data and its picture) that
// travel as Base64 text. The request's body is built by encode() and travels
// as the large body; the answer carries the salt.
#ifndef CFL_ALARM_REPORTALARM_H
#define CFL_ALARM_REPORTALARM_H

#include <time.h>

#include <string>
#include <vector>

#include "../CFL_SaltMessages.h"

// One linked video clip.
struct linkVideo {
    std::string cameraID;  // "cameraid_<i>"
    time_t alarmTime;      // "alarmTime_<i>"
    int time_span;         // "lastTime_<i>"
    int preTime;           // "preTime_<i>"
    int streamID;          // "streamID_<i>"
};

class FERRIN_API CFLReportAlarmRequest : public CFLMessageRequest {
public:
    CFLReportAlarmRequest();
    ~CFLReportAlarmRequest() override;

    // Writes the head only, with the URL, content type and length as the
    // caller (or the sending layer) left them.
    int serialize() override;
    // Large-body aware: a body of 8192 bytes or more follows apart; decode()
    // reads it.
    int deserialize(char* data, int len) override;

    // Keep the Base64 text of len bytes (the lengths are then the text's).
    void setIVSData(const char* data, unsigned int len);
    void setIVSPicData(const char* data, unsigned int len);
    char* getIVSData() { return m_ivsData; }
    unsigned int getIVSDataLen() { return m_ivsDataLen; }
    char* getIVSPicData() { return m_ivsPicData; }
    unsigned int getIVSPicDataLen() { return m_ivsPicDataLen; }
    void setIntervention(const unsigned int& value) { m_nIntervention = value; }
    unsigned int getIntervention() { return m_nIntervention; }

    // Builds the body into the encode buffer, which is sized from the text
    // (a long body is encoded whole): 0, or -1 for an attachment length
    // without its data, a body or buffer above 64 MiB, or no memory.
    int encode();
    char* getEncodeBuf() { return m_encodeBuf; }
    unsigned int getEncodeLen() { return m_encodeLen; }
    // Reads a body of len bytes (attachments decoded to their bytes).
    int decode(char* text, int len);

    std::string m_alarmID;
    std::string m_deviceID;
    std::string m_deviceName;
    int32 m_unitType;
    int32 m_unitNo;
    int32 m_channel;
    std::string m_channelName;
    std::string m_coding;
    int m_alarmSourceType;
    uint32 m_type;
    uint32 m_channleAlarmType;
    uint32 m_status;
    int64 m_time;
    uint32 m_deviceType;
    uint32 m_alarmLevel;
    std::string m_message;
    std::string m_msgExtra;
    std::string m_alarmName;
    std::vector<linkVideo> m_vecLinkVideo;
    uint32 m_urgentGrade;
    uint32 m_linkInfoID;
    std::string m_ftpURL;
    std::string m_pointName;
    std::string m_devLocation;
    std::string m_devLocpliceStation;
    std::string m_maintainer;
    std::string m_maintainerPh;
    std::string m_contingencyPlan;
    std::string m_unitName;
    int m_overTime;
    int m_picType;
    int m_picGroupID;
    int m_objectType;
    char* m_ivsData;  // owned
    uint32 m_ivsDataLen;
    char* m_ivsPicData;  // owned
    uint32 m_ivsPicDataLen;
    char* m_encodeBuf;  // owned
    uint32 m_encodeLen;
    uint32 m_nIntervention;
};

class FERRIN_API CFLReportAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLReportAlarmResponse();
    ~CFLReportAlarmResponse() override;
    // The body is read also when Content-Length is 8192 or more.
    int deserialize(char* data, int len) override;
};

#endif
