// Alarm queries, alarm switches and the closing of alarm reports.
//
// "QueryAlarm" asks for the stored alarms of a device channel in a time span
// (an inline URL-form request); its answer is a count and an XML document,
// sent as a two-part text (a short head, then the document) in the large
// body. "SetAlarmEnable" sends a document that switches alarms as the same
// kind of two-part text and is answered with the salt.
// "NotifyReportAlarmClose" carries nothing and is answered with the salt.
//
// The two-part classes never copy the document: Encode() keeps the caller's
// pointer, Decode() points into the caller's text. The caller keeps that
// memory alive as long as the message uses it; the message owns only its
// head text (m_pMsg).
#ifndef CFL_ALARM_QUERYALARM_H
#define CFL_ALARM_QUERYALARM_H

#include <string>

#include "../CFL_SaltMessages.h"

class FERRIN_API CFLQueryAlarmRequest : public CFLMessageRequest {
public:
    CFLQueryAlarmRequest();  // numbers 0, at most 100 alarms
    ~CFLQueryAlarmRequest() override;

    // The URL-form body "Action", "DeviceID", "Channel" (signed), "Type",
    // "StartTime", "EndTime", "MaxCount" (last, without "&"); content type 5.
    int serialize() override;
    // Reads those keys (trimmed; other keys ignored, a missing key leaves its
    // field).
    int deserialize(char* data, int len) override;

    uint32 m_action;
    std::string m_deviceID;
    int32 m_channel;
    uint32 m_type;
    int64 m_startTime;
    int64 m_endTime;
    uint32 m_maxCount;
};

class FERRIN_API CFLQueryAlarmResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLQueryAlarmResponse();
    // Frees the head; the document is the caller's and is not freed.
    ~CFLQueryAlarmResponse() override;

    // Keeps data/len as the document (not copied) and builds the head
    // "Count=<m_count>&size=<len>&xml=" in m_pMsg/m_msgLen; the body to
    // attach is the head followed by the len bytes of the document. 0, or
    // -1 with nothing changed for a null data with a non-zero len or when
    // memory runs out.
    int Encode(char* data, unsigned int len);
    // Reads a two-part text of len bytes: "Count" and "size" from the pairs
    // before the document; the "xml" pair's value runs to the end of the
    // text ("&" included): m_pData then points at its first byte inside
    // text and m_dataLen counts the bytes from there to text + len. Without
    // an "xml" pair m_pData stays as it was and m_dataLen is 0. 0, or -1
    // with nothing changed for a null text or a negative len.
    int Decode(char* text, int len);

    uint32 m_count;
    char* m_pData;  // borrowed: the caller's document
    uint32 m_dataLen;
    char* m_pMsg;  // owned: the head text
    uint32 m_msgLen;
};

class FERRIN_API CFLSetAlarmEnableRequest : public CFLMessageRequest {
public:
    CFLSetAlarmEnableRequest();
    // Frees the head; the document is the caller's and is not freed.
    ~CFLSetAlarmEnableRequest() override;

    // Writes the head (request URL, content type 5); Content-Length
    // announces the attached large body.
    int serialize() override;
    // Reads the head and accepts a large body.
    int deserialize(char* data, int len) override;

    // As CFLQueryAlarmResponse::Encode(), with the head "size=<len>&xml=".
    int Encode(char* data, unsigned int len);
    // Reads a two-part text of len bytes: the head ends at the first
    // "&xml=" found at a position from 1 to 1023, and the document is all
    // that follows its "=" ("&" included). Without that pattern the text
    // holds a document only when it begins with the pair "xml" (key
    // trimmed); a head of more than 1023 characters gives none. m_pData and
    // m_dataLen as in CFLQueryAlarmResponse::Decode(); 0, or -1 with
    // nothing changed for a null text or a negative len.
    int Decode(char* text, int len);

    char* m_pData;  // borrowed: the caller's document
    uint32 m_dataLen;
    char* m_pMsg;  // owned: the head text
    uint32 m_msgLen;
};

class FERRIN_API CFLSetAlarmEnableResponse : public CFLSaltRequiredResponse {
public:
    CFLSetAlarmEnableResponse();
    ~CFLSetAlarmEnableResponse() override;
};

class FERRIN_API CFLNotifyReportAlarmCloseRequest : public CFLMessageRequest {
public:
    CFLNotifyReportAlarmCloseRequest();
    ~CFLNotifyReportAlarmCloseRequest() override;

    // An empty body (Content-Length 0), content type 5.
    int serialize() override;
    // Reads the frame and keeps nothing of its body.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLNotifyReportAlarmCloseResponse : public CFLSaltRequiredResponse {
public:
    CFLNotifyReportAlarmCloseResponse();
    ~CFLNotifyReportAlarmCloseResponse() override;
};

#endif
