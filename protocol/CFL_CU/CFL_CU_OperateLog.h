// Operation logs and reports of a client unit, a user's status, and the
// person counts of a device channel: "cuOperateLog" records one operation,
// "cuOperationReport" reports one, "userStat" sends a user's status and
// "cuQueryRersons" asks for the persons due and present.
//
//   log request      URL-form  userId=..&type=..&channelno=..&cameraid=..&message=..
//   report request   URL-form  userId=..&username=..&ip=..&logintime=..&optime=..
//                              &optype=..&opvalue=..&message=..
//   status request   URL-form  status=..
//   persons request  URL-form  channelno=..&devid=..
//   persons answer   TinyXML   "devid", "channelno", "duenum", "currentnum"
//                              (all required, read in that order)
//   the other three answers    TinyXML "useless" (the salt, required)
//
// The log and status requests replace the body; the report and persons
// requests put their pairs behind the text the host left in it. Serializing
// again gives the same frame either way. Numbers travel as "%u" (a signed
// field as the unsigned value of its 32 bits) and read back to the same bits;
// readers trim keys and values and leave the fields of absent keys.
#ifndef CFL_CU_OPERATELOG_H
#define CFL_CU_OPERATELOG_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Pairs through a 1152-byte line; the reader's pairs are cut to 1151 bytes.
class FERRIN_API CFLCUOperateLogRequest : public CFLMessageRequest {
public:
    CFLCUOperateLogRequest();
    ~CFLCUOperateLogRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userid;       // "userId"
    char _devid[64];      // "cameraid"
    int32 _channelno;     // "channelno"
    int32 _operateType;   // "type"
    char _message[1024];  // "message"
};

class FERRIN_API CFLCUOperateLogResponse : public CFLSaltRequiredResponse {
public:
    CFLCUOperateLogResponse();
    ~CFLCUOperateLogResponse() override;
};

// Pairs through a 4224-byte line; the reader's pairs are cut to 4223 bytes.
class FERRIN_API CFLCUOperationReportRequest : public CFLMessageRequest {
public:
    CFLCUOperationReportRequest();
    ~CFLCUOperationReportRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _userId;      // "userId"
    char _userName[64];  // "username"
    char _ip[64];        // "ip"
    uint32 _loginTime;   // "logintime"
    uint32 _opTime;      // "optime"
    uint32 _opType;      // "optype"
    int32 _opValue;      // "opvalue"
    char _opData[1024];  // "message"
};

class FERRIN_API CFLCUOperationReportResponse : public CFLSaltRequiredResponse {
public:
    CFLCUOperationReportResponse();
    ~CFLCUOperationReportResponse() override;
};

// One pair through a 4224-byte line; the reader's pairs are cut to 4223
// bytes.
class FERRIN_API CFLCUUserStatRequest : public CFLMessageRequest {
public:
    CFLCUUserStatRequest();
    ~CFLCUUserStatRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _stat;  // "status"
};

class FERRIN_API CFLCUUserStatResponse : public CFLSaltRequiredResponse {
public:
    CFLCUUserStatResponse();
    ~CFLCUUserStatResponse() override;
};

// Pairs through a 256-byte line; the reader's pairs are cut to 511 bytes.
class FERRIN_API CFLCUQueryPersonsRequest : public CFLMessageRequest {
public:
    CFLCUQueryPersonsRequest();
    ~CFLCUQueryPersonsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid"
    int32 _channelId;    // "channelno"
};

class FERRIN_API CFLCUQueryPersonsResponse : public CFLMessageResponse {
public:
    CFLCUQueryPersonsResponse();
    ~CFLCUQueryPersonsResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a document that
    // does not parse (after an "Error in" line on standard output), no
    // "body" or a missing element (those before it are stored already); -2
    // while a body below 8192 bytes is incomplete. A frame announcing 8192
    // bytes or more is read from its inline part. An element without text
    // leaves its field.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid"
    int32 _channelId;    // "channelno"
    int32 _dueNum;       // "duenum": persons due
    int32 _currentNum;   // "currentnum": persons present
};

#endif
