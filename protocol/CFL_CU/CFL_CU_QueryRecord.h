// Record file queries of a camera or device in a time range: "cuQueryRecord",
// the same query to OSS storage ("cuQueryOssRecord", its request differs only
// in the operation code) and the query of records kept on iSCSI storage
// ("cuQueryIscsiRecord").
//
//   record requests  URL-form  id=..&begintime=..&endtime=..&cameraid=..&source=..&type=..
//                              &_queryDiskPath=..&cardinfo=..&_subStream=..&_beginIndex=..
//                              &_endIndex=..&_alarmId=..&flag=..&nvrId=..&recordTypeList=1,2,&
//                              driveNo=..&startCluster=..&bHint=..&bStreamType=..
//                              &bBackupRecord=..&queryOnLowerPlatform=..&queryMode=..
//   iSCSI request    URL-form  id=..&channelno=..&begintime=..&endtime=..&streamtype=..
//   answers          the head alone: the record list that answers a query is
//                    a body the answering host supplies (the large body when
//                    it is long); these classes pass it through unread
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; narrower fields keep their low bits.
// The record types travel as one value, each item "%d" followed by ",", the
// list text at most 1023 characters and cut only between items; a reader
// appends the items it finds to m_vecRecType (it never empties it first) and
// drops a last item without its ",". Keys absent from a request body leave
// their fields as they were. A message object is used by one thread at a
// time.
#ifndef CFL_CU_QUERYRECORD_H
#define CFL_CU_QUERYRECORD_H

#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUQueryRecordRequest : public CFLMessageRequest {
public:
    CFLCUQueryRecordRequest();
    ~CFLCUQueryRecordRequest() override;
    int serialize() override;
    // A pair is read through a 1024-byte buffer, so at most 1008 characters
    // of the list text are seen.
    int deserialize(char* data, int len) override;

    uint32 _userId;                   // "id"
    char _cameraId[64];               // "cameraid"
    uint32 _startTime;                // "begintime"
    uint32 _endTime;                  // "endtime"
    unsigned char _source;            // "source"
    uint32 _recordType;               // "type"
    char _queryDiskPath[32];          // "_queryDiskPath"
    char _cardInfo[32];               // "cardinfo"
    int _subStream;                   // "_subStream"
    uint32 _beginIndex;               // "_beginIndex"
    uint32 _endIndex;                 // "_endIndex"
    char _alarmId[64];                // "_alarmId"
    int _flag;                        // "flag"
    char m_nvrId[64];                 // "nvrId"
    std::vector<int32> m_vecRecType;  // "recordTypeList"
    uint32 _driveNo;                  // "driveNo"
    uint32 _startCluster;             // "startCluster"
    uint32 _bHint;                    // "bHint"
    uint32 _bStreamType;              // "bStreamType"
    bool _bBackupRecord;              // "bBackupRecord"
    int _queryMode;                   // "queryMode", the last pair
    int _queryOnLowerPlatform;        // "queryOnLowerPlatform"
};

// The record answer: the head alone, read in the large-2 shape. _count
// travels in no body: only the code that uses the class sets and reads it.
class FERRIN_API CFLCUQueryRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryRecordResponse();
    ~CFLCUQueryRecordResponse() override;

    uint16 _count;
};

// The same query addressed to OSS storage.
class FERRIN_API CFLCUQueryOssRecordRequest : public CFLMessageRequest {
public:
    CFLCUQueryOssRecordRequest();
    ~CFLCUQueryOssRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;                   // "id"
    char _cameraId[64];               // "cameraid"
    uint32 _startTime;                // "begintime"
    uint32 _endTime;                  // "endtime"
    unsigned char _source;            // "source"
    uint32 _recordType;               // "type"
    char _queryDiskPath[32];          // "_queryDiskPath"
    char _cardInfo[32];               // "cardinfo"
    int _subStream;                   // "_subStream"
    uint32 _beginIndex;               // "_beginIndex"
    uint32 _endIndex;                 // "_endIndex"
    char _alarmId[64];                // "_alarmId"
    int _flag;                        // "flag"
    char m_nvrId[64];                 // "nvrId"
    std::vector<int32> m_vecRecType;  // "recordTypeList"
    uint32 _driveNo;                  // "driveNo"
    uint32 _startCluster;             // "startCluster"
    uint32 _bHint;                    // "bHint"
    uint32 _bStreamType;              // "bStreamType"
    bool _bBackupRecord;              // "bBackupRecord"
    int _queryMode;                   // "queryMode", the last pair
    int _queryOnLowerPlatform;        // "queryOnLowerPlatform"
};

class FERRIN_API CFLCUQueryOssRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryOssRecordResponse();
    ~CFLCUQueryOssRecordResponse() override;

    uint16 _count;
};

// Records on iSCSI storage: "channelno" and "streamtype" keep the low 16
// bits of what they receive.
class FERRIN_API CFLCUQueryIscsiRecordRequest : public CFLMessageRequest {
public:
    CFLCUQueryIscsiRecordRequest();
    ~CFLCUQueryIscsiRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    uint16 _channel;     // "channelno"
    uint16 _streamType;  // "streamtype", the last pair
    uint32 _starttime;   // "begintime"
    uint32 _endtime;     // "endtime"
};

class FERRIN_API CFLCUQueryIscsiRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryIscsiRecordResponse();
    ~CFLCUQueryIscsiRecordResponse() override;
};

#endif
