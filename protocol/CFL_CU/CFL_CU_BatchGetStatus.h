// "batchGetStatus": status data exchanged in a batch, an opaque text in both
// directions. serialize() writes the head only; the body is built by
// encode() and travels as the large body:
//
//     count=<length>&data=<the data as text>
//
// A receiver passes the body it was handed (inline or large) to decode(). The
// two classes carry the same members and operations. They own their data and
// encode buffers.
#ifndef CFL_CU_BATCHGETSTATUS_H
#define CFL_CU_BATCHGETSTATUS_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUBatchGetStatusRequest : public CFLMessageRequest {
public:
    CFLCUBatchGetStatusRequest();
    ~CFLCUBatchGetStatusRequest() override;

    // The head: URL, content type 5, no inline body.
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body). Reads no field.
    int deserialize(char* data, int len) override;

    // Replaces the data with a copy of len bytes and a NUL (none for a null
    // data or a len of 0).
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the body into the encode buffer (the data up to its first NUL):
    // 0, or -1 (nothing changed) when a length is set without data.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes: "count" into the length, "data" (all the
    // rest of the body, "&" and "=" included, as text) into the data; the
    // length never exceeds the bytes of data received. The encode buffer then
    // holds the split copy of the body (len + 1 bytes).
    int32 decode(char* buf, int len);

    uint32 _len;       // "count"; the length of _data
    char* _data;       // "data", owned, a NUL behind it; null when none
    char* _encodeBuf;  // owned
    int32 _encodeLen;
};

// The answer: the same body, the framework's head alone.
class FERRIN_API CFLCUBatchGetStatusResponse : public CFLMessageResponse {
public:
    CFLCUBatchGetStatusResponse();
    ~CFLCUBatchGetStatusResponse() override;

    // The head with the body as set; Content-Length is the attached large
    // body's length.
    int serialize() override;
    // As the request's.
    int deserialize(char* data, int len) override;

    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    int32 decode(char* buf, int len);

    uint32 _len;
    char* _data;
    char* _encodeBuf;
    int32 _encodeLen;
};

#endif
