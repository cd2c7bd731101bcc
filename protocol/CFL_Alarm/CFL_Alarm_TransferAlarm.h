// "cuTransferAlarm": an alarm passed on from one user to another, with the
// names of the users it went through and the same two Base64 attachments as
// the alarm report. The request's body is built by encode() and travels as
// the large body; the answer carries the alarm id.
#ifndef CFL_ALARM_TRANSFERALARM_H
#define CFL_ALARM_TRANSFERALARM_H

#include <string>
#include <vector>

#include "../CFL_Message.h"

class FERRIN_API CFLTransferAlarmRequest : public CFLMessageRequest {
public:
    // Texts empty, numbers 0 (the unit number and channel too), picture
    // type 1, no attachments.
    CFLTransferAlarmRequest();
    ~CFLTransferAlarmRequest() override;

    // Writes the head only; Content-Length announces the attached large
    // body (the URL and content type as the caller or sending layer left
    // them).
    int serialize() override;
    // Large-body aware: a body of 8192 bytes or more follows apart; decode()
    // reads it. -1 for a head that does not parse, -2 for a short inline
    // body.
    int deserialize(char* data, int len) override;

    // Keep the Base64 text of len bytes (the lengths are then the text's);
    // a null data or len 0 leaves none.
    void setIVSData(const char* data, unsigned int len);
    void setIVSPicData(const char* data, unsigned int len);
    char* getIVSData() { return m_ivsData; }
    unsigned int getIVSDataLen() { return m_ivsDataLen; }
    char* getIVSPicData() { return m_ivsPicData; }
    unsigned int getIVSPicDataLen() { return m_ivsPicDataLen; }

    // Builds the body into the encode buffer, which is sized from the text:
    // 0, or -1 for an attachment length without its data, a body or buffer
    // above 64 MiB, or no memory (the old buffer stays).
    int encode();
    char* getEncodeBuf() { return m_encodeBuf; }
    unsigned int getEncodeLen() { return m_encodeLen; }
    // Reads a body of len bytes: the attachments become their decoded bytes,
    // the names are appended, the encode buffer is a copy of the body
    // (getEncodeLen() = len + 1). text may be one of the message's own
    // buffers.
    int decode(char* text, int len);

    uint32 m_srcUserId;
    char m_srcUserName[64];
    uint32 m_dstUserId;
    int m_handle;
    char m_alarmMessage[4096];
    std::string m_alarmID;
    std::string m_deviceID;
    std::string m_deviceName;
    int32 m_unitType;
    int32 m_unitNo;
    std::string m_unitName;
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
    std::vector<std::string> m_retransUserName;
    uint32 m_urgentGrade;
    uint32 m_srcUrgentGrade;
    uint32 m_linkInfoID;
    std::string m_ftpURL;
    std::string m_pointName;
    std::string m_devLocation;
    std::string m_devLocpliceStation;
    std::string m_maintainer;
    std::string m_maintainerPh;
    std::string m_contingencyPlan;
    int m_picType;
    int m_picGroupID;
    char* m_ivsData;  // owned
    uint32 m_ivsDataLen;
    char* m_ivsPicData;  // owned
    uint32 m_ivsPicDataLen;
    char* m_encodeBuf;  // owned
    uint32 m_encodeLen;
};

class FERRIN_API CFLTransferAlarmResponse : public CFLMessageResponse {
public:
    CFLTransferAlarmResponse();  // the alarm id empty
    ~CFLTransferAlarmResponse() override;

    // A TinyXML body with the one element "AlarmID".
    int serialize() override;
    // Needs the element "AlarmID" (at most 63 characters kept); the body is
    // read also when Content-Length is 8192 or more. The bytes used, -1 for
    // a frame or document that does not read or a missing "AlarmID", -2
    // for a short inline body.
    int deserialize(char* data, int len) override;

    char m_alarmID[64];
};

#endif
