// Recording control of a camera: "startRecord", "stopRecord", "deleteRecord"
// and "queryRecord". The requests are URL-form bodies, the answers TinyXML
// bodies; the "queryRecord" answer is the head alone, its body (if any) the
// caller's.
#ifndef CFL_FUN_RECORDCONTROL_H
#define CFL_FUN_RECORDCONTROL_H

#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Starts recording a camera under a plan. Members in declaration order; the
// pairs travel in another order (see the source).
class FERRIN_API CFLStartRecordRequest : public CFLMessageRequest {
public:
    CFLStartRecordRequest();
    ~CFLStartRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _cameraId[64];       // "cameraid"
    uint32 _policy;           // "policy"
    uint32 _policyValue;      // "policyValue"
    uint32 _recType;          // "rectype"
    uint32 _recMode;          // "recmode"
    uint32 _audioEnable;      // "audioenable"
    uint32 _streamType;       // "type"
    uint32 _recordProtocol;   // "protocol"
    char _rtspUrl[1024];      // "url"
    uint32 _token;            // "token"
    uint64 _planId;           // "id"
    char _provider[8];        // "provider"
    char _model[16];          // "model"
    uint32 _alarmTime;        // "alarmTime"
    uint32 _preRecTime;       // "preRecTime"
    char _alarmCode[64];      // "AlarmID"
    uint32 _streamId;         // "streamid"
    uint32 _repairBeginTime;  // "_repairBeginTime"
    uint32 _repairEndTime;    // "_repairEndTime"
    uint32 _quotaHours;       // "quotaHour"
    uint32 _quotaSpaceMB;     // "quotaSpaceMB"
    uint32 _forgottenHours;   // "forgottenHours"
};

// The answer: "id" (plan), "type" and "cameraid" required, "alarmTime"
// optional on reading.
class FERRIN_API CFLStartRecordResponse : public CFLMessageResponse {
public:
    CFLStartRecordResponse();
    ~CFLStartRecordResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 _planId;      // "id"
    uint32 _recType;     // "type"
    char _cameraId[64];  // "cameraid"
    uint32 _alarmTime;   // "alarmTime"
};

class FERRIN_API CFLStopRecordRequest : public CFLMessageRequest {
public:
    CFLStopRecordRequest();
    ~CFLStopRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 _planId;      // "id"
    uint32 _recType;     // "type"
    char _cameraId[64];  // "cameraid"
    uint32 _alarmTime;   // "alarmTime"
    uint8 _isRepair;     // "_isRepair"
    uint32 _endTime;     // "_endTime"
};

// The answer: the salt ("useless" optional on reading).
class FERRIN_API CFLStopRecordResponse : public CFLSaltResponse {
public:
    CFLStopRecordResponse();
    ~CFLStopRecordResponse() override;
};

// Deletes one record file on a storage disk; the salt travels as the last
// pair.
class FERRIN_API CFLDeleteRecordRequest : public CFLMessageRequest {
public:
    CFLDeleteRecordRequest();
    ~CFLDeleteRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _pos;           // "id"
    int32 _ssId;           // "ssId"
    int32 _fileHandle;     // "handle"
    char _diskId[1024];    // "diskid"
    char _fileName[1024];  // "filename"
    int32 _DBId;           // "dbId"
};

// The answer: every element required on reading, no salt.
class FERRIN_API CFLDeleteRecordResponse : public CFLMessageResponse {
public:
    CFLDeleteRecordResponse();
    ~CFLDeleteRecordResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _pos;           // "id"
    int32 _ssId;           // "ssId"
    int32 _fileHandle;     // "handle"
    char _diskId[1024];    // "diskid"
    char _fileName[1024];  // "filename"
};

// Queries the records of a camera in a time window. The record types travel
// as one value, each item followed by ",": "recordTypeList=-1,7,&"; a reader
// appends them to m_vecRecType (never emptied by a reading).
class FERRIN_API CFLQueryRecordRequest : public CFLMessageRequest {
public:
    CFLQueryRecordRequest();
    ~CFLQueryRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;                   // "id"
    char _cameraId[64];               // "cameraid"
    uint32 _startTime;                // "begintime"
    uint32 _endTime;                  // "endtime"
    uint8 _source;                    // "source"
    int32 _recordType;                // "type"
    char _queryDiskPath[32];          // "_queryDiskPath"
    char _cardInfo[32];               // "cardinfo"
    int32 _subStream;                 // "_subStream"
    uint32 _beginIndex;               // "_beginIndex"
    uint32 _endIndex;                 // "_endIndex"
    char _streamIds[512];             // "_streamIds"
    char m_remoteChannelIp[64];       // "remoteChnlIP"
    std::vector<int32> m_vecRecType;  // "recordTypeList"
    int32 _flag;                      // "flag"
    uint32 _devType;                  // "_devType"
    char _devIp[64];                  // "_devIp"
    uint16 _devPort;                  // "_devPort"
    char _userName[64];               // "_userName"
    char _userPsw[64];                // "_userPsw"
    uint16 m_remoteChannelPort;       // "remoteChnlPort"
    uint32 _cvrType;                  // "cvrType"
};

// The answer is the head alone: serialize() sends whatever body the caller
// placed (or attached as the large body); deserialize() reads the head in
// the large-2 shape and no body.
class FERRIN_API CFLQueryRecordResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLQueryRecordResponse();
    ~CFLQueryRecordResponse() override;
};

#endif
