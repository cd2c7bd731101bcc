// Face detection, face registration and attendance of a client unit. Every
// request, and the detection answer, builds its body with encode() apart
// from the frame; the sender attaches getEncodeBuf() / getEncodeLen() as the
// large body:
//
//   detect request      _devId=..&_picHeight=..&_picWidth=..&picDataLen=<text length>&picData=<picture in Base64>
//   detect answer       count=<length>&data=<the result>
//   register request    _devId=..&type=..&_groupId=..&count=<length>&data=<the block>
//   register answer     head only
//   attendance request  _devId=..&type=..&_staffId=..&_channelId=..&count=<length>&data=<the block>
//   attendance answer   head only
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; texts travel as they are and are read
// back cut to their fields. The data blocks are opaque texts that run to the
// end of the body ("&" and "=" included) and end at their first NUL; "count"
// gives the length passed to setData(). The picture means different things on
// the two sides: after setPicData() the accessors give its Base64 text and
// the text's length, after decode() the decoded bytes and their count. The
// buffers are owned by the message; a pointer from an accessor stays valid
// until the next setter, encode(), decode() or the destructor.
//
// The requests' serialize() writes the head alone (URL
// "http://ip:port/<operation>", content type 5, Content-Length the attached
// large body's length) and their deserialize() reads the head in the
// large-2 shape: the bytes used, -1 for a frame that does not parse, -2
// while a body below 8192 bytes is incomplete; a Content-Length of 8192 or
// more is taken at once (the body follows as the large body). The detection
// answer's head is written and read alike; the two other answers read a
// head whose body has not fully arrived as -1.
#ifndef CFL_CU_FACERECOGNITION_H
#define CFL_CU_FACERECOGNITION_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUDetectFaceRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLCUDetectFaceRequest();
    ~CFLCUDetectFaceRequest() override;

    // Replaces the picture with the Base64 text of the len bytes at data
    // (data may point into the picture held); _picDataLen becomes the text's
    // length. Null data or len 0 leave no picture and _picDataLen 0.
    void setPicData(const char* data, unsigned int len);
    char* getPicData() { return _picData; }
    int32 getPicDataLen() { return _picDataLen; }

    // Builds the body into the encode buffer, sized from the text, so long
    // pairs never cut the picture; a pair longer than its 1024-byte line
    // loses the end of its value, never its "&". 0, or -1 with the old
    // buffer kept when _picDataLen is set without a picture (or is
    // negative) or memory runs out.
    int32 encode();
    // Reads a body of len bytes: a terminated copy is kept as the encode
    // buffer (_encodeLen = len + 1). Four "&" are cut, the fifth pair runs to
    // the end of the body; keys are trimmed, values are not. The "picData"
    // text is decoded into a fresh picture only when "picDataLen" is there
    // and not 0; otherwise, and for a text that is not Base64, the picture
    // is a zeroed buffer and _picDataLen 0.
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char _devId[64];    // "_devId"
    int32 _picHeight;   // "_picHeight"
    int32 _picWidth;    // "_picWidth"
    char* _picData;     // "picData", owned: the Base64 text, or the decoded bytes
    int32 _picDataLen;  // "picDataLen": the length of what _picData holds
    char* _encodeBuf;   // the built or received body, owned
    int32 _encodeLen;   // after encode() its length; after decode() the length given + 1
};

class FERRIN_API CFLCUDetectFaceResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUDetectFaceResponse();
    ~CFLCUDetectFaceResponse() override;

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

// setData(), encode() and decode() as CFLCUDetectFaceResponse, with four
// "&" cut.
class FERRIN_API CFLCUFaceCongnitionRegRequest : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLCUFaceCongnitionRegRequest();
    ~CFLCUFaceCongnitionRegRequest() override;

    void setData(const char* data, unsigned int len);
    int32 encode();
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char _devId[64];     // "_devId"
    int32 _operateType;  // "type"
    char _groupId[64];   // "_groupId"
    char* _encodeBuf;    // the built or received body, owned
    int32 _encodeLen;    // after encode() its length; after decode() the length given + 1
    char* _data;         // "data", owned, terminated
    uint32 _dataLen;     // "count"
};

class FERRIN_API CFLCUFaceCongnitionRegResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUFaceCongnitionRegResponse();
    ~CFLCUFaceCongnitionRegResponse() override;
};

// setData(), encode() and decode() as CFLCUDetectFaceResponse, with five
// "&" cut; "_staffId" travels before "_channelId".
class FERRIN_API CFLCUFaceCongnitionAttendanceRequest
    : public CFLHeadRequest<cfl::UrlKind::Plain, cfl::Shape::Large2, 5> {
public:
    CFLCUFaceCongnitionAttendanceRequest();
    ~CFLCUFaceCongnitionAttendanceRequest() override;

    void setData(const char* data, unsigned int len);
    int32 encode();
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    char _devId[64];     // "_devId"
    int32 _operateType;  // "type"
    int32 _chanId;       // "_channelId"
    char _staffId[64];   // "_staffId"
    char* _encodeBuf;    // the built or received body, owned
    int32 _encodeLen;    // after encode() its length; after decode() the length given + 1
    char* _data;         // "data", owned, terminated
    uint32 _dataLen;     // "count"
};

class FERRIN_API CFLCUFaceCongnitionAttendanceResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUFaceCongnitionAttendanceResponse();
    ~CFLCUFaceCongnitionAttendanceResponse() override;
};

#endif
