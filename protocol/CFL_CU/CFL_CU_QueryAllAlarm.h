// Alarm queries with text filters: "CU_QueryAllAlarm" asks for a page of
// alarms, "CU_QueryAllAlarmCount" for their number, under single-valued
// filters and eight text filters whose names end in "_n" (carried as they
// stand; what a filter holds is the peers' business).
//
//   query request   UrlHelper  userId=..&devid=..&channelno=..&startTime=..&endtime=..&alarmLevel=..
//                              &source=..&devtype=..&type=..&channelAlarmType=..&planname=..&firstNo=..
//                              &dealState=..&devId_n=..&alarmType_n=..&channelAlarmType_n=..
//                              &handleUser_n=..&dealState_n=..&level_n=..&channelId_n=..&orderType=..
//                              &structType=..&handleMode_n=..&count=..
//   query answer    the head alone (a body, if any, is the host's)
//   count request   UrlHelper  the same without devid, type, channelAlarmType, firstNo, structType and
//                              count: userId .. planname, dealState, the text filters, orderType,
//                              handleMode_n
//   count answer    XmlHelper  <body><count>..</count></body>, content type 1
//
// Unsigned fields travel "%u", signed ones as their signed decimal, texts
// as they stand: a text holding "&" or "=" does not come back whole. The
// last pair has no "&".
//
// Carriage: a body of up to 8191 bytes travels inline through serialize(). A
// longer one (long text filters) is built by encode() into _encodeBuf; the
// sender attaches getEncodeBuf() / getEncodeLen() with attachLargeBody() and
// sends: the head then announces the whole text and the attached body follows
// it. serialize() refuses (-1) a longer body without that attached body,
// since its head would announce bytes that never follow. The receiver's
// deserialize() reads the inline body (also the inline part of a frame that
// announces a large body); a body that came apart as the large body is read
// with decode().
#ifndef CFL_CU_QUERYALLALARM_H
#define CFL_CU_QUERYALLALARM_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUQueryAllAlarmRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUQueryAllAlarmRequest();
    ~CFLCUQueryAllAlarmRequest() override;
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or a body below
    // 8192 bytes has not fully arrived. Every field is set: a key the body
    // lacks gives 0 or the empty text.
    int deserialize(char* data, int len) override;

    // Builds the whole body text into _encodeBuf.
    int encode();
    // Reads the fields from the len bytes at text (ending earlier at a
    // NUL), as deserialize() reads an inline body. 0, or -1 with nothing
    // changed for a null text or a negative len.
    int decode(const char* text, int len);
    // The text encode() built (valid until the next encode() or the
    // destructor) and its length.
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int32 getEncodeLen() { return (int32)_encodeBuf.size(); }

    std::string _encodeBuf;           // the body built by encode()
    uint32 _userId;                   // "userId"
    char _devId[64];                  // "devid"
    int32 _channelNo;                 // "channelno"
    uint32 _startTime;                // "startTime"
    uint32 _endTime;                  // "endtime"
    uint32 _level;                    // "alarmLevel"
    int32 _source;                    // "source"
    int32 _alarmType;                 // "type"
    int32 _deviceType;                // "devtype"
    int32 _channelAlarmType;          // "channelAlarmType"
    uint32 _firstNo;                  // "firstNo"
    uint32 _maxCount;                 // "count", the last pair
    char _planName[512];              // "planname"
    int32 _dealState;                 // "dealState"
    std::string _devId_n;             // "devId_n"
    std::string _alarmType_n;         // "alarmType_n"
    std::string _channelAlarmType_n;  // "channelAlarmType_n"
    std::string handleUser_n;         // "handleUser_n"
    std::string dealState_n;          // "dealState_n"
    std::string level_n;              // "level_n"
    std::string channelId_n;          // "channelId_n"
    int32 orderType;                  // "orderType"
    int32 structType;                 // "structType"
    std::string handleMode_n;         // "handleMode_n"
};

// The answer to a query: the head alone; a body of 8192 bytes or more is
// taken as announced (it follows as the large body), a shorter one that has
// not fully arrived gives -2.
class FERRIN_API CFLCUQueryAllAlarmResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryAllAlarmResponse();
    ~CFLCUQueryAllAlarmResponse() override;
};

class FERRIN_API CFLCUQueryAllAlarmCountRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUQueryAllAlarmCountRequest();
    ~CFLCUQueryAllAlarmCountRequest() override;
    // As the query's.
    int serialize() override;
    int deserialize(char* data, int len) override;
    int encode();
    int decode(const char* text, int len);
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int32 getEncodeLen() { return (int32)_encodeBuf.size(); }

    std::string _encodeBuf;           // the body built by encode()
    uint32 _userId;                   // "userId"
    int32 _channelNo;                 // "channelno"
    uint32 _startTime;                // "startTime"
    uint32 _endTime;                  // "endtime"
    uint32 _level;                    // "alarmLevel"
    int32 _source;                    // "source"
    int32 _deviceType;                // "devtype"
    char _planName[512];              // "planname"
    int32 _dealState;                 // "dealState"
    std::string _devId_n;             // "devId_n"
    std::string _alarmType_n;         // "alarmType_n"
    std::string _channelAlarmType_n;  // "channelAlarmType_n"
    std::string handleUser_n;         // "handleUser_n"
    std::string dealState_n;          // "dealState_n"
    std::string level_n;              // "level_n"
    std::string channelId_n;          // "channelId_n"
    int32 orderType;                  // "orderType"
    std::string handleMode_n;         // "handleMode_n", the last pair
};

// The count, inline.
class FERRIN_API CFLCUQueryAllAlarmCountResponse : public CFLMessageResponse {
public:
    // _count 0.
    CFLCUQueryAllAlarmCountResponse();
    ~CFLCUQueryAllAlarmCountResponse() override;
    int serialize() override;
    // The bytes used, -1 for a frame that does not parse, -2 for a body
    // below 8192 bytes that has not fully arrived. The received bytes are
    // read (also those of a frame that announces a large body); a body that
    // is no XML, or lacks "count", gives _count 0.
    int deserialize(char* data, int len) override;

    int32 _count;  // "count", signed
};

#endif
