// Alarm recording and running statistics: "StartAlarmRecord" starts
// recording because of an alarm, "funReportRunningStat" reports a server's
// running statistics. Both travel as large messages (CFL_LargeMessage.h):
// a parameter document inside "Params" plus raw data.
//
//   StartAlarmRecord      <RecList><RecInfo>..</RecInfo>...</RecList>
//                         <Msg>..</Msg>, no raw data of its own
//   funReportRunningStat  <info>id, type, time, format</info>; the raw data
//                         is the statistics XML text
//   answers               TinyXML: the salt ("useless", required)
//
// The sender calls encode() and attaches getEncodeBuf()/getEncodeLen() as the
// large body; the receiver passes the delivered body to decode().
#ifndef CFL_FUN_ALARMRECORDSTAT_H
#define CFL_FUN_ALARMRECORDSTAT_H

#include <list>
#include <string>

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLFUNStartAlarmRecordRequest : public CFLLargeMessageRequest {
public:
    // One recording record: the named values of a "RecInfo" element.
    struct RecInfo {
        int32 _planId;       // "PlanId"
        int32 _preRecord;    // "PreRecord"
        int32 _recordTime;   // "RecTime"
        char _deviceId[64];  // "Device"
        int32 _channel;      // "Channel"
        int32 _stream;       // "Stream"
        uint32 _streamId;    // "StreamId"
        int32 _preDown;      // "PreDown", written as unsigned 32-bit
        int32 _location;     // "Location", written as unsigned 32-bit; 1 when unreadable
        uint32 _recordType;  // "RecordType"; 0 when unreadable
    };

    CFLFUNStartAlarmRecordRequest();
    ~CFLFUNStartAlarmRecordRequest() override;

    // Writes "RecList" (one "RecInfo" per record, in list order; empty for
    // no records) and "Msg".
    int encode_params(CTCXml& xml) override;
    // Appends the records of "RecList" to m_recList (none for a "RecList"
    // without "RecInfo") and reads "Msg" ("extend" only when present). 0;
    // throws as CTCXml does for a missing "RecList", "Msg" or value (decode()
    // gives -2 then; what was read before stays). -1 once the records would
    // pass 64 MiB.
    int decode_params(CTCXml& xml) override;

    char m_msg[256];           // "Detail"
    std::string m_deviceID;    // "DeviceID"
    int32 m_channel;           // "Channel"
    uint32 m_alarmType;        // "Type"
    uint32 m_status;           // "Status"
    int64 m_time;              // "Time"
    uint32 m_deviceType;       // "DeviceType"
    uint32 m_alarmLevel;       // "AlarmLevel"
    std::string m_messageAdd;  // "Message"
    char m_extendStr[128];     // "extend"
    std::list<RecInfo> m_recList;
};

class FERRIN_API CFLFUNStartAlarmRecordResponse : public CFLSaltRequiredResponse {
public:
    CFLFUNStartAlarmRecordResponse();
    ~CFLFUNStartAlarmRecordResponse() override;
};

class FERRIN_API CFLReportRunningStatRequest : public CFLLargeMessageRequest {
public:
    CFLReportRunningStatRequest();
    ~CFLReportRunningStatRequest() override;

    // Writes / reads "info" with its four values (all required on reading).
    int encode_params(CTCXml& xml) override;
    int decode_params(CTCXml& xml) override;

    // The statistics XML is the raw data: a copy of len bytes of xml; a null
    // xml or a len of 0 leaves none; a negative len changes nothing.
    void setRunningStatXml(const char* xml, int len);
    // The raw data (terminated), or null; its length in bytes.
    char* getRunningStatXml();
    uint32 getRunningStatXmlLen();

    int32 _serverId;    // "id"
    int32 _serverType;  // "type"
    uint32 _statTime;   // "time"
    int32 _statFormat;  // "format"
};

class FERRIN_API CFLReportRunningStatResponse : public CFLSaltRequiredResponse {
public:
    CFLReportRunningStatResponse();
    ~CFLReportRunningStatResponse() override;
};

#endif
