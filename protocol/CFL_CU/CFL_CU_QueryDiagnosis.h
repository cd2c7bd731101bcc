// Diagnosis records of a device: "cuQueryDiagId" asks for its diagnosis ids
// and plan names, "cuQueryDiagCount" for the counts of each diagnosis type
// under a set of filters, "cuQueryDiagInfo" for its diagnosis records with
// their detection results, and "cuStopQueryDiagInfo" ends a record query.
//
//   requests       URL-form, the pairs behind what the body holds (a repeated
//                  serialize() replaces its own pairs), content type 5:
//                    info   id=..&count=..&beginNum=..&diagType=..
//                    count  id=..&diagnosisId=..&diagDeviceId=..&startTime=..
//                           &endtime=..&channelno=..&diagType=..
//                    id, stop  id=..
//   query answers  the head alone; the records travel as a document that
//                  encode() builds and the sender attaches as the large body:
//                    <DiagnosisIdInfo count="n"><DiagnosisId id=".." planName=".."/>...
//                    <DiagnosisCountInfo count="n"><DiagnosisCount type=".." count=".."/>...
//                    <DiagnosisInfo count="n"><Diagnosis diagnosisID=".." ... count="k">
//                      <VideoDetection type=".." state=".." value=".." duration=".."/>...
//   stop answer    TinyXML "useless" (the salt, required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits: a channel of -1 as 4294967295) and read back to the same bits. A
// "count" only decides whether the records are read: once it is above 0,
// every record element there is read.
#ifndef CFL_CU_QUERYDIAGNOSIS_H
#define CFL_CU_QUERYDIAGNOSIS_H

#include <deque>

#include "../CFL_Fun/CFL_Fun_Common.h"
#include "../CFL_SaltMessages.h"

// Pairs through a 1024-byte line and a 1024-byte pair buffer.
class FERRIN_API CFLCUQueryDiagnosisInfoRequest : public CFLMessageRequest {
public:
    CFLCUQueryDiagnosisInfoRequest();
    ~CFLCUQueryDiagnosisInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[32];           // "id", at most 31 characters
    uint32 _queryCount;        // "count"
    uint32 _beginNumber;       // "beginNum"
    char _diagnosisType[260];  // "diagType"
};

// Pairs through a 1024-byte line and a 1024-byte pair buffer.
class FERRIN_API CFLCUQueryDiagnosisCountRequest : public CFLMessageRequest {
public:
    CFLCUQueryDiagnosisCountRequest();
    ~CFLCUQueryDiagnosisCountRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];          // "id"
    uint32 _diagnosisId;      // "diagnosisId"
    char _diagDeviceID[260];  // "diagDeviceId"
    uint32 _startTime;        // "startTime"
    uint32 _endTime;          // "endtime"
    int32 _videoChannel;      // "channelno", -1 in a new message
    char _planName[260];      // "diagType"
};

// Pairs through a 128-byte line and a 128-byte pair buffer.
class FERRIN_API CFLCUQueryDiagnosisIdRequest : public CFLMessageRequest {
public:
    CFLCUQueryDiagnosisIdRequest();
    ~CFLCUQueryDiagnosisIdRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];  // "id"
};

class FERRIN_API CFLCUStopQueryDiagnosisInfoRequest : public CFLMessageRequest {
public:
    CFLCUStopQueryDiagnosisInfoRequest();
    ~CFLCUStopQueryDiagnosisInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];  // "id"
};

// The three query answers. serialize() writes the head alone (Content-Length
// announces the attached large body); deserialize() reads the head in the
// large-2 shape and no body: the bytes used, -1 for a frame that does not
// parse, -2 while a body below 8192 bytes is incomplete.
//
// encode() builds the document from the list into a new _data (the text and
// its NUL; _dataLen the text's length plus 1). decode() empties the list and
// reads the document of the size bytes at text (an earlier NUL ends it) into
// it: 0; -1 for a null text or a size below 1 (the list kept); -2 after the
// line "decode failed, err=<why>." on standard output when the text does not
// load or lacks an element it needs, -3 after "decode failed." for any other
// failure, the records read before kept; -1 once the records would pass
// 64 MiB (those read kept). decode() leaves _data. GetEncodeBuf() stays valid
// until the next encode().

class FERRIN_API CFLCUQueryDiagnosisInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryDiagnosisInfoResponse();
    ~CFLCUQueryDiagnosisInfoResponse() override;
    int32 encode();
    int32 decode(char* text, int32 size);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;      // the encoded document, owned
    uint32 _dataLen;  // its length plus the NUL
    std::deque<_DiagnosisInfo> _diagnosisInfo;
};

class FERRIN_API CFLCUQueryDiagnosisCountResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryDiagnosisCountResponse();
    ~CFLCUQueryDiagnosisCountResponse() override;
    int32 encode();
    int32 decode(char* text, int32 size);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;
    uint32 _dataLen;
    std::deque<_DiagnosisCount> _diagnosisCount;
};

class FERRIN_API CFLCUQueryDiagnosisIdResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUQueryDiagnosisIdResponse();
    ~CFLCUQueryDiagnosisIdResponse() override;
    int32 encode();
    int32 decode(char* text, int32 size);
    char* GetEncodeBuf();
    uint32 GetEncodeBufLen();

    char* _data;
    uint32 _dataLen;
    std::deque<_DiagnosisId> _diagnosisId;
};

class FERRIN_API CFLCUStopQueryDiagnosisInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUStopQueryDiagnosisInfoResponse();
    ~CFLCUStopQueryDiagnosisInfoResponse() override;
};

#endif
