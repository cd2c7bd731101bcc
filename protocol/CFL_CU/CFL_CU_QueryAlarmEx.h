// The extended alarm query, "cuQueryAlarmEx": the filters and paging of the
// alarm query plus the handling user, date and message; its answer carries
// the alarms found as alarm-log records, opaque blocks of bytes.
//
//   request   URL-form   userId=..&devid=..&channelno=..&startTime=..&endtime=..&alarmLevel=..
//                        &source=..&devtype=..&type=..&channelAlarmType=..&planname=..&firstNo=..
//                        &count=..&handle=..&handle_user=..&handle_date=..&handle_message=..
//   answer    head only; the records travel as the large body that encode()
//             builds and decode() reads:
//
//     offset  width  field (numbers 32-bit little-endian)
//     0       4      total: the bytes that follow this field
//     4       4      length L1 of the first record (at least 1)
//     8       L1     the bytes of the first record
//     8 + L1  4      length L2 of the second record, and so on
//
// Request numbers travel "%u" (signed fields as the unsigned value of their
// 32 bits, "handle" too), _handle_date "%llu"; the last pair has no "&". The
// request writer and reader are those of the alarm query (CFL_CU_QueryAlarm.h).
//
// Sending the answer: fill _infoVec, encode(), attach getEncodeBuf() and
// getEncodeLen() with attachLargeBody(), send. Receiving: deserialize() reads
// the head; decode() then reads the body (_body and _bodyLen when it came
// inline, else the large body delivered apart).
#ifndef CFL_CU_QUERYALARMEX_H
#define CFL_CU_QUERYALARMEX_H

#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUQueryAlarmExRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _channelNo, _deviceType and _handle -1 and
    // _endTime 4294967295; method POST.
    CFLCUQueryAlarmExRequest();
    ~CFLCUQueryAlarmExRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;             // "userId"
    char _devId[64];            // "devid"
    int32 _channelNo;           // "channelno", -1 by default
    uint32 _startTime;          // "startTime"
    uint32 _endTime;            // "endtime", 4294967295 by default
    uint32 _level;              // "alarmLevel"
    int32 _source;              // "source"
    int32 _alarmType;           // "type"
    int32 _deviceType;          // "devtype", -1 by default
    int32 _handle;              // "handle", -1 by default
    int32 _channelAlarmType;    // "channelAlarmType"
    uint32 _firstNo;            // "firstNo"
    uint32 _maxCount;           // "count"
    char _planName[512];        // "planname"
    char _handle_user[50];      // "handle_user"
    uint64 _handle_date;        // "handle_date"
    char _handle_message[128];  // "handle_message", the last pair
};

// One alarm-log record: the bytes of the record, owned (new[]), or null.
// A copy (into a list, or by assignment) gets a buffer of its own with the
// same bytes; when no memory is left for it, the copy is empty (null, 0)
// instead of throwing. A move hands the buffer over and leaves the source
// empty (so a growing list never copies). The destructor releases the
// buffer. A host that fills one itself gives it a buffer made with new[].
struct FERRIN_API AlarmLogInfo {
    AlarmLogInfo();
    AlarmLogInfo(const AlarmLogInfo& other);
    AlarmLogInfo(AlarmLogInfo&& other) noexcept;
    AlarmLogInfo& operator=(const AlarmLogInfo& other);
    AlarmLogInfo& operator=(AlarmLogInfo&& other) noexcept;
    ~AlarmLogInfo();

    char* _pData;     // the record's bytes, or null
    int32 _iDataLen;  // the number of bytes in _pData
};

class FERRIN_API CFLCUQueryAlarmExResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryAlarmExResponse();
    ~CFLCUQueryAlarmExResponse() override;

    // Builds the alarm-log body from _infoVec into _encodeBuf (replacing an
    // earlier one) and sets contentLength to its length. Records with a
    // length below 1 or no data are passed over; with none left the body is
    // the total 0 alone. 0, or -1 with nothing changed for an empty list, a
    // body that would pass 64 MiB or when memory runs out.
    int encode();
    // Reads an alarm-log body of len bytes and appends its records to
    // _infoVec, up to where the total says the records end (a total of 4:
    // none). 0; -1 for a null buffer, a length below 1 or above 64 MiB or a
    // total below 1 (nothing appended), and for a body that ends before the
    // total is used up or holds a negative length (the whole records read
    // before stay). Nothing past len is read.
    int decode(char* data, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char* _encodeBuf;                    // the body encode() built, or null
    int32 _encodeLen;                    // its length
    std::vector<AlarmLogInfo> _infoVec;  // the records, in order
};

#endif
