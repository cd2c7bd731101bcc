// The search over a device's intelligent video analysis ("Ivsf") alarms, in
// three steps, and the request for an alarm picture:
//
//   start request    URL-form   _devId=..&_address=..&_startTime=..&_endTime=..&_alarmType=..&_chnId=..
//   start answer     URL-form   _querySequence=..&_totalCount=..
//   page request     URL-form   _devId=..&_querySequence=..&_beginNum=..&_needCount=..
//   page answer      data block count=<length>&data=<the page>
//   stop request     URL-form   _devId=..&_querySequence=..
//   stop answer      head only
//   picture request  data block _devId=..&count=<length>&data=<the request text>
//   picture answer   data block count=<length>&data=<the picture text>
//
// The two times travel as signed 64-bit decimals, the start answer's
// sequence as the unsigned decimal of its 32 bits, every other number as
// "%u" (a signed field as the unsigned value of its 32 bits, -1 as
// 4294967295); all read back to the same bits. The URL-form pairs go through
// a 128-byte line behind whatever text the host left in the body (a repeated
// serialize() replaces its own pairs) and are read through a 128-byte pair
// buffer, key and value trimmed; a key that does not come leaves its field.
//
// A data block is built by encode() into the message's own buffer; the sender
// attaches getEncodeBuf() / getEncodeLen() as the large body, and the
// receiver reads the head with deserialize() and gives the body (the inline
// one, or the large body delivered apart) to decode(). The block is an opaque
// text: it runs to the end of the body, "&" and "=" included, and ends at its
// first NUL; "count" gives the length passed to setData(). The buffers are
// owned by the message; a pointer from getEncodeBuf() or _data stays valid
// until the next setData(), encode(), decode() or the destructor.
#ifndef CFL_CU_FINDIVSFALARM_H
#define CFL_CU_FINDIVSFALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// deserialize(): the bytes used, -1 for a frame that does not parse, -2 while
// a body below 8192 bytes is incomplete; a frame announcing 8192 bytes or
// more is read on from the inline bytes that came.
class FERRIN_API CFLCUStartFindIvsfAlarmRequest : public CFLMessageRequest {
public:
    CFLCUStartFindIvsfAlarmRequest();
    ~CFLCUStartFindIvsfAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];    // "_devId"
    char _address[64];  // "_address"
    int64 _startTime;   // "_startTime"
    int64 _endTime;     // "_endTime"
    int32 _alarmType;   // "_alarmType"
    int32 _chnId;       // "_chnId"
};

class FERRIN_API CFLCUStartFindIvsfAlarmResponse : public CFLMessageResponse {
public:
    CFLCUStartFindIvsfAlarmResponse();
    ~CFLCUStartFindIvsfAlarmResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _totalCount;      // "_totalCount"
    uint32 _querySequence;  // "_querySequence"
};

// As the start request.
class FERRIN_API CFLCUDoFindIvsfAlarmRequest : public CFLMessageRequest {
public:
    CFLCUDoFindIvsfAlarmRequest();
    ~CFLCUDoFindIvsfAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];       // "_devId"
    int32 _querySequence;  // "_querySequence"
    int32 _beginNum;       // "_beginNum"
    int32 _needCount;      // "_needCount"
};

// A page of alarms as a data block. serialize() writes the head (Content-Length
// the attached large body's length); deserialize() reads the head in the
// large-2 shape (a Content-Length of 8192 or more is taken at once, a short
// inline body gives -2).
class FERRIN_API CFLCUDoFindIvsfAlarmResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUDoFindIvsfAlarmResponse();
    ~CFLCUDoFindIvsfAlarmResponse() override;

    // Replaces the block with a copy of len bytes (and a NUL behind them);
    // null data or len 0 leave none. data may point into the block held.
    void setData(const char* data, unsigned int len);
    // Builds "count=..&data=.." into the encode buffer, sized from the text.
    // 0, or -1 with the old buffer kept when _dataLen is set without a block
    // or memory runs out.
    int32 encode();
    // Reads a body of len bytes: one "&" is cut, the rest is the last pair.
    // _dataLen is the body's "count" cut to the text received (0 without
    // one).
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char* _encodeBuf;  // the built or received body, owned
    int32 _encodeLen;  // after encode() its length; after decode() the length given + 1
    char* _data;       // "data", owned, terminated
    uint32 _dataLen;   // "count"
};

// As the start request.
class FERRIN_API CFLCUStopFindIvsfAlarmRequest : public CFLMessageRequest {
public:
    CFLCUStopFindIvsfAlarmRequest();
    ~CFLCUStopFindIvsfAlarmRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];       // "_devId"
    int32 _querySequence;  // "_querySequence"
};

class FERRIN_API CFLCUStopFindIvsfAlarmResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUStopFindIvsfAlarmResponse();
    ~CFLCUStopFindIvsfAlarmResponse() override;
};

// The picture request as a data block. serialize() writes the head alone
// (URL "http://ip:port/CU_GetIvsfAlarmPic", content type 5, Content-Length
// the attached large body's length); deserialize() reads the head in the
// large-2 shape. encode() and decode() as CFLCUDoFindIvsfAlarmResponse, with
// "_devId" before "count" (two "&" cut).
class FERRIN_API CFLCUGetIvsfAlarmPicRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLCUGetIvsfAlarmPicRequest();
    ~CFLCUGetIvsfAlarmPicRequest() override;

    void setData(const char* data, unsigned int len);
    int32 encode();
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char _devId[64];   // "_devId"
    char* _encodeBuf;  // the built or received body, owned
    int32 _encodeLen;  // after encode() its length; after decode() the length given + 1
    char* _data;       // "data", owned, terminated
    uint32 _dataLen;   // "count"
};

// As CFLCUDoFindIvsfAlarmResponse.
class FERRIN_API CFLCUGetIvsfAlarmPicResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetIvsfAlarmPicResponse();
    ~CFLCUGetIvsfAlarmPicResponse() override;

    void setData(const char* data, unsigned int len);
    int32 encode();
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char* _encodeBuf;  // the built or received body, owned
    int32 _encodeLen;  // after encode() its length; after decode() the length given + 1
    char* _data;       // "data", owned, terminated
    uint32 _dataLen;   // "count"
};

#endif
