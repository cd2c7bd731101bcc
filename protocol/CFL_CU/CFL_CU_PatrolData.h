// Guard-patrol items that carry a data text of any length beside their
// fields: "cuPatrolMapGroups", "cuPatrolLinePlan", "cuPatrolRecord",
// "cuPatrolLine" and "CU_PATROLTASK".
//
//   request   head only; encode() builds the body that travels as the large
//             body:
//               items   id=..&<the item's own pairs>&opttype=..&count=<len>&data=<text>
//               task    userId=..&StartTime=..&EndTime=..&TotalNum=..&FinishNum=..
//                       &OfflineNum=..&length=<len>&data=<text>
//   answer    head only: the status line is the whole answer (as the
//             answers of CFL_CU_Patrol.h)
//
// The sender fills the fields, hands the data text to setData(), calls
// encode() and attaches getEncodeBuf()/getEncodeLen() as the large body; the
// receiver reads the head with deserialize() and hands the body (the inline
// body or the large body) to decode(). The data text is opaque; it travels
// as text, up to its first NUL, and its "&" and "=" travel as they are.
// Numbers travel as "%u"; the task's times as their low 32 bits.
//
// Each item request declares its own _id, which hides the header id of
// CFLMessage. The data and the encoded body are owned by the message.
#ifndef CFL_CU_PATROLDATA_H
#define CFL_CU_PATROLDATA_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Common contract of the requests below:
//   serialize()    writes the head: the URL (items: as the caller left it;
//                  task: the operation's URL, content type 5), the body as
//                  the caller left it and Content-Length of the attached
//                  large body.
//   deserialize()  reads the head only: the bytes used; -1 when it does not
//                  parse, -2 while an inline body is incomplete; a
//                  Content-Length of 8192 or more is accepted at once (the
//                  body follows as the large body).
//   setData()      replaces the data by a terminated copy of len bytes
//                  (none for null data or len 0; the length is then 0). data
//                  may point into the data held.
//   encode()       builds the pairs and the data (up to its first NUL) into
//                  the encode buffer. 0, or -1 with the old buffer kept when
//                  the length is not 0 but there is no data, the length is
//                  above 64 MiB or memory runs out.
//   decode()       reads a body of len bytes and replaces the data by a new
//                  terminated copy of the "data" text (empty without one).
//                  "data" runs to the end of the body wherever it stands, so
//                  the data may hold "&" and "="; keys are trimmed, values
//                  are not. len 0 gives empty data and 0. text may be
//                  getEncodeBuf() or getData().
//                  Items: the text is cut in place, NULs written where the
//                  pairs before the data end and where each key's "=" stood,
//                  never at or past text[len], so text must be writable; the
//                  encode buffer is left alone. At most as many pairs as the
//                  item has with "count" end at their "&"; all that follows
//                  them is one last pair (the data, in a body that encode()
//                  wrote). The length is "count" (or the length held) cut to
//                  the data received.
//                  Task: the text and the encode buffer are left as they are;
//                  every pair ends at its "&" up to "data"; the length is
//                  that of the data received, whatever "length" says.

class FERRIN_API CFLCUPatrolMapGroupsRequest : public CFLMessageRequest {
public:
    CFLCUPatrolMapGroupsRequest();
    ~CFLCUPatrolMapGroupsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    int encode();
    int decode(char* data, int len);

    int _id;                   // "id"
    char _mapGroupsId[256];    // "mapgroupsid"
    char _mapGroupsName[256];  // "mapgroupsname"
    char _mapRootPath[64];     // "maprootpath"
    char _mapPath[256];        // "mappath"
    char _remark[256];         // "remark"
    int _optType;              // "opttype"
    char* _data;               // "data": owned, terminated
    uint32 _len;               // "count": the length of _data
    char* _encodeBuf;          // the encoded body, owned
    int32 _encodeLen;          // its length
};

class FERRIN_API CFLCUPatrolLinePlanRequest : public CFLMessageRequest {
public:
    CFLCUPatrolLinePlanRequest();
    ~CFLCUPatrolLinePlanRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    int encode();
    int decode(char* data, int len);

    int _id;                  // "id"
    char _linePlanId[32];     // "lineplanid"
    char _linePlanName[256];  // "lineplanname"
    char _lineId[32];         // "lineid"
    char _remark[256];        // "remark"
    int _optType;             // "opttype"
    char* _data;              // "data": owned, terminated
    uint32 _len;              // "count": the length of _data
    char* _encodeBuf;         // the encoded body, owned
    int32 _encodeLen;         // its length
};

class FERRIN_API CFLCUPatrolRecordRequest : public CFLMessageRequest {
public:
    CFLCUPatrolRecordRequest();
    ~CFLCUPatrolRecordRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    int encode();
    int decode(char* data, int len);

    int _id;                    // "id"
    char _linePlanId[32];       // "lineplanid"
    char _patrolPersonId[256];  // "patrolpersonid"
    char _patrolBeginTime[20];  // "patrolbegintime", as the sender gives it
    char _patrolEndTime[20];    // "patrolendtime", as the sender gives it
    char _patrolStickId[32];    // "patrolstickid"
    char _remark[256];          // "remark"
    int _state;                 // "state"
    int _optType;               // "opttype"
    char* _data;                // "data": owned, terminated
    uint32 _len;                // "count": the length of _data
    char* _encodeBuf;           // the encoded body, owned
    int32 _encodeLen;           // its length
};

class FERRIN_API CFLCUPatrolLineRequest : public CFLMessageRequest {
public:
    CFLCUPatrolLineRequest();
    ~CFLCUPatrolLineRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    int encode();
    int decode(char* data, int len);

    int _id;              // "id"
    char _lineId[32];     // "lineid"
    char _lineName[256];  // "linename"
    char _remark[256];    // "remark"
    int _optType;         // "opttype"
    char* _data;          // "data": owned, terminated
    uint32 _len;          // "count": the length of _data
    char* _encodeBuf;     // the encoded body, owned
    int32 _encodeLen;     // its length
};

// A patrol task with its counts. The two times are written as the low 32
// bits of their value ("%u"; 2^32 goes out as 0) and a received one is kept
// whole (any 64-bit decimal).
class FERRIN_API CFLCUPatrolTaskRequest : public CFLMessageRequest {
public:
    CFLCUPatrolTaskRequest();
    ~CFLCUPatrolTaskRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    int encode();
    int decode(char* data, int len);

    unsigned int _userId;      // "userId"
    uint64 _startTime;         // "StartTime"
    uint64 _endTime;           // "EndTime"
    unsigned int _totalNum;    // "TotalNum"
    unsigned int _finishNum;   // "FinishNum"
    unsigned int _offlineNum;  // "OfflineNum"
    uint32 _len;               // "length": the length of _data
    char* _data;               // "data": owned, terminated
    char* _encodeBuf;          // the encoded body, owned
    int32 _encodeLen;          // its length
};

class FERRIN_API CFLCUPatrolMapGroupsResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolMapGroupsResponse();
    ~CFLCUPatrolMapGroupsResponse() override;
};

class FERRIN_API CFLCUPatrolLinePlanResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolLinePlanResponse();
    ~CFLCUPatrolLinePlanResponse() override;
};

class FERRIN_API CFLCUPatrolRecordResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolRecordResponse();
    ~CFLCUPatrolRecordResponse() override;
};

class FERRIN_API CFLCUPatrolLineResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolLineResponse();
    ~CFLCUPatrolLineResponse() override;
};

class FERRIN_API CFLCUPatrolTaskResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUPatrolTaskResponse();
    ~CFLCUPatrolTaskResponse() override;
};

#endif
