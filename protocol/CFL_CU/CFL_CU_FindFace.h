// The face search of a device, in three steps:
//
//   start request   data block _devId=..&count=<length>&faceType=..&chnId=..&data=<the conditions>
//   start answer    URL-form   _querySequence=..&_totalCount=..&_isStranger=..
//   page request    URL-form   _devId=..&_querySequence=..&_beginNum=..&_needCount=..
//   page answer     data block count=<length>&data=<the page>
//   stop request    URL-form   _devId=..&_querySequence=..
//   stop answer     head only
//
// Numbers, the URL-form pairs and the data blocks as in the alarm search
// (CFL_CU_FindIvsfAlarm.h): the start answer's sequence travels as the
// unsigned decimal of its 32 bits, every other number as "%u"; the conditions
// of the start request are an opaque text sent as a data block.
#ifndef CFL_CU_FINDFACE_H
#define CFL_CU_FINDFACE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The start request as a data block. serialize() writes the head alone (URL
// "http://ip:port/CU_StartFindFace", content type 5, Content-Length the
// attached large body's length); deserialize() reads the head in the
// large-2 shape (a Content-Length of 8192 or more is taken at once, a short
// inline body gives -2).
class FERRIN_API CFLCUStartFindFaceRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLCUStartFindFaceRequest();
    ~CFLCUStartFindFaceRequest() override;

    // Replaces the block with a copy of len bytes (and a NUL behind them);
    // null data or len 0 leave none. data may point into the block held.
    void setData(const char* data, unsigned int len);
    // Builds the body into the encode buffer, sized from the text, so a long
    // _devId never cuts the block. 0, or -1 with the old buffer kept when
    // _dataLen is set without a block or memory runs out.
    int32 encode();
    // Reads a body of len bytes: four "&" are cut, the fifth pair runs to the
    // end of the body. _dataLen is the body's "count" cut to the text
    // received (0 without one).
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char _devId[64];   // "_devId"
    int32 _faceType;   // "faceType"
    int32 _chnId;      // "chnId"
    char* _encodeBuf;  // the built or received body, owned
    int32 _encodeLen;  // after encode() its length; after decode() the length given + 1
    char* _data;       // "data", owned, terminated
    uint32 _dataLen;   // "count"
};

class FERRIN_API CFLCUStartFindFaceReponese : public CFLMessageResponse {
public:
    CFLCUStartFindFaceReponese();
    ~CFLCUStartFindFaceReponese() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _totalCount;      // "_totalCount"
    uint32 _querySequence;  // "_querySequence"
    int32 _isStranger;      // "_isStranger"
};

// deserialize(): the bytes used, -1 for a frame that does not parse, -2 while
// a body below 8192 bytes is incomplete; a frame announcing 8192 bytes or
// more is read on from the inline bytes that came.
class FERRIN_API CFLCUDoFindFaceRequest : public CFLMessageRequest {
public:
    CFLCUDoFindFaceRequest();
    ~CFLCUDoFindFaceRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];       // "_devId"
    int32 _querySequence;  // "_querySequence"
    int32 _beginNum;       // "_beginNum"
    int32 _needCount;      // "_needCount"
};

// A page of faces as a data block, as CFLCUDoFindIvsfAlarmResponse.
class FERRIN_API CFLCUDoFindFaceResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUDoFindFaceResponse();
    ~CFLCUDoFindFaceResponse() override;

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

// As CFLCUDoFindFaceRequest.
class FERRIN_API CFLCUStopFindFaceRequest : public CFLMessageRequest {
public:
    CFLCUStopFindFaceRequest();
    ~CFLCUStopFindFaceRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];       // "_devId"
    int32 _querySequence;  // "_querySequence"
};

class FERRIN_API CFLCUStopFindFaceResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUStopFindFaceResponse();
    ~CFLCUStopFindFaceResponse() override;
};

#endif
