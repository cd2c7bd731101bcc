// Record plans and record files: "recordPlanAdd", "recordPlanStop",
// "funRecordFileNotify", "LockRecord" and "UnlockRecord".
//
//   plan add / stop request  URL-form, every pair ending in "&" (the last
//                            too), written through a 192-byte line, read
//                            through a 128-byte buffer
//   record file notice       URL-form through 128 bytes both ways; one
//                            "AlarmID" pair per alarm code, "alarmTime" last
//   lock / unlock request    URL-form, written through 256 bytes, read
//                            through 128
//   answers                  TinyXML: the salt ("useless", required); the
//                            notice's answer "isPreSSRecord", "dbId",
//                            "recordDBID" and the salt; the lock answers are
//                            also read from the inline part of a frame that
//                            announces 8192 bytes or more
//
// Numbers travel as "%u" ("%llu" for 64 bits; a signed field as the unsigned
// value of its bits) and read back to the same bits; the record's database id
// travels as a signed decimal. Keys absent from a request body leave their
// fields as they were, unless a class says otherwise.
#ifndef CFL_FUN_RECORDPLANFILE_H
#define CFL_FUN_RECORDPLANFILE_H

#include <string>
#include <vector>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Adds a recording plan for a camera. Members in declaration order; the
// pairs travel in another order (see the source). The device password is an
// ordinary field: written and read as given, never logged.
class FERRIN_API CFLAddRecordPlanRequest : public CFLMessageRequest {
public:
    CFLAddRecordPlanRequest();
    ~CFLAddRecordPlanRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 _planId;       // "id"
    char _cameraId[64];   // "cameraid"
    uint32 _recType;      // "rectype"
    int32 _policy;        // "policy"
    uint32 _policyValue;  // "policyValue"
    char _provider[8];    // "provider"
    char _model[16];      // "model"
    char _mtsIp[64];      // "mtsIp"
    int32 _mtsPort;       // "mtsPort"
    uint32 _beginTime;    // "begintime", the last pair (with its "&")
    uint32 _devType;      // "devtype"
    char _devIp[64];      // "devip"
    uint16 _devPort;      // "devport"
    char _userName[64];   // "username"
    char _userPsw[64];    // "userpsw"
};

class FERRIN_API CFLAddRecordPlanResponse : public CFLSaltRequiredResponse {
public:
    CFLAddRecordPlanResponse();
    ~CFLAddRecordPlanResponse() override;
};

// Stops a plan: the single pair "id=<plan>&".
class FERRIN_API CFLStopRecordPlanRequest : public CFLMessageRequest {
public:
    CFLStopRecordPlanRequest();
    ~CFLStopRecordPlanRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint64 _planId;  // "id"
};

class FERRIN_API CFLStopRecordPlanResponse : public CFLSaltRequiredResponse {
public:
    CFLStopRecordPlanResponse();
    ~CFLStopRecordPlanResponse() override;
};

// Announces a record file. Every pair is cut to the 128-byte line (its "&"
// kept), so a long "filename" loses its end on the wire.
class FERRIN_API CFLFunRecordFileNotifyRequest : public CFLMessageRequest {
public:
    CFLFunRecordFileNotifyRequest();
    ~CFLFunRecordFileNotifyRequest() override;
    int serialize() override;
    // A body that is read replaces the alarm codes (empty "AlarmID" values
    // add none) and sets _dbid from "recordDBID" (0 when the key is absent).
    int deserialize(char* data, int len) override;

    int32 _isPreSSRecord;                       // "isPreSSRecord"
    int64 _dbid;                                // "recordDBID", signed decimal
    uint64 _planId;                             // "planId"
    char _cameraId[64];                         // "cameraid"
    uint32 _recType;                            // "rectype"
    uint32 _recMode;                            // "recmode"
    uint64 _beginTime;                          // "begintime"
    uint64 _endTime;                            // "endtime"
    uint32 _fileHandle;                         // "handle"
    char _fileName[256];                        // "filename"
    uint32 _ssId;                               // "ssId"
    char _diskId[32];                           // "diskid"
    uint32 _fileLength;                         // "fileLength"
    uint64 _alarmTime;                          // "alarmTime", the last pair
    std::vector<std::string> _alarmCodeVector;  // "AlarmID" once per code, at most 63 characters each
};

class FERRIN_API CFLFunRecordFileNotifyResponse : public CFLMessageResponse {
public:
    CFLFunRecordFileNotifyResponse();
    ~CFLFunRecordFileNotifyResponse() override;
    int serialize() override;
    // Needs "body", "isPreSSRecord", "recordDBID" and "useless" (_dbid is set
    // only once "useless" was found); a document that does not parse is
    // refused after an "Error in" line on standard output. A missing "dbId"
    // leaves _dbIndex.
    int deserialize(char* data, int len) override;

    int32 _isPreSSRecord;  // "isPreSSRecord"
    int64 _dbid;           // "recordDBID", signed decimal
    int32 _dbIndex;        // "dbId"
};

// Locks one record file. CFLUnLockRecordRequest is the same but for its
// operation code.
class FERRIN_API CFLLockRecordRequest : public CFLMessageRequest {
public:
    CFLLockRecordRequest();
    ~CFLLockRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;      // "userId"
    char _cameraId[64];  // "cameraid"
    char _fileName[64];  // "filename"
    uint8 _source;       // "source" (the low 8 bits of the number read)
    char _ssId[64];      // "ssId"
    char _disk[32];      // "diskid"
    uint32 _handle;      // "handle"
    uint32 _reserved;    // "reserved", the last pair
};

// The answers of both: the salt, required; read in the large-2 shape with
// the inline part of a frame announcing 8192 bytes or more read all the
// same (-2 while a shorter body is incomplete).
class FERRIN_API CFLLockRecordResponse
    : public CFLSaltShapedResponse<cfl::Presence::Required, cfl::Shape::Large2, true> {
public:
    CFLLockRecordResponse();
    ~CFLLockRecordResponse() override;
};

class FERRIN_API CFLUnLockRecordRequest : public CFLMessageRequest {
public:
    CFLUnLockRecordRequest();
    ~CFLUnLockRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;      // "userId"
    char _cameraId[64];  // "cameraid"
    char _fileName[64];  // "filename"
    uint8 _source;       // "source"
    char _ssId[64];      // "ssId"
    char _disk[32];      // "diskid"
    uint32 _handle;      // "handle"
    uint32 _reserved;    // "reserved", the last pair
};

class FERRIN_API CFLUnLockRecordResponse
    : public CFLSaltShapedResponse<cfl::Presence::Required, cfl::Shape::Large2, true> {
public:
    CFLUnLockRecordResponse();
    ~CFLUnLockRecordResponse() override;
};

#endif
