// Large messages: a parameter document plus an opaque block of raw data.
//
// The body of a large message is an envelope of four pairs, always in this
// order and written as key "=" value joined by "&":
//
//     paramsLen=<L>&paramsData=<P>&size=<N>&data=<D>
//
// P is the printed CTCXml document (declaration "1.0"/"UTF-8", root element
// "Params") and L its length in bytes; D is the raw data, N bytes as they
// are (any bytes, "&" and NUL included), and nothing follows it.
//
// A subclass stores its operation code in its constructor and overrides
// encode_params()/decode_params() to write and read its parameters inside
// "Params"; the base builds and takes apart the envelope around them.
//
// Carriage: the envelope travels only as the message's large body. The
// sender calls encode() and attaches getEncodeBuf()/getEncodeLen() with
// attachLargeBody(); serialize() writes the frame head. The receiver calls
// decode() with the large body delivered apart from the frame, or with the
// frame's inline body (getBody()/getBodyLen()) when Content-Length < 8192.
//
// Ownership and threading, as for every message (CFLMessage's contract,
// CFL_Message.h): the message owns its raw data and its envelope (both
// new[]). No exception leaves any of these functions.
#ifndef CFL_LARGEMESSAGE_H
#define CFL_LARGEMESSAGE_H

#include <string>

#include "../QB_API/QB_Export.h"
#include "../QB_API/platform.h"
#include "CFL_Message.h"

class CTCXml;

class FERRIN_API CFLLargeMessageRequest : public CFLMessageRequest {
public:
    // Operation code 0 (each subclass stores its own), method as the
    // request base leaves it, no data and no envelope.
    CFLLargeMessageRequest();
    ~CFLLargeMessageRequest() override;

    // Writes the frame head: the request URL, content type 5 and
    // Content-Length = getEncodeLen(). 0, or -1 when the frame writer refuses
    // the head (a broken destination or a head that does not fit).
    int serialize() override;
    // Reads the frame head: the bytes used; -1 when it does not parse; -2
    // when an inline body (Content-Length < 8192) has not fully arrived. A
    // Content-Length of 8192 or more returns at once (the body follows as the
    // large body). The body itself is read by decode().
    int deserialize(char* data, int len) override;

    // Hooks of the subclasses, called with the document's cursor on "Params".
    // What CTCXml throws in them is caught by encode()/decode(). A negative
    // result is passed back by encode()/decode(). The base writes and reads
    // nothing and returns 0.
    virtual int encode_params(CTCXml& xml);
    virtual int decode_params(CTCXml& xml);

    // Replaces the raw data by a copy of dataLen bytes (followed by a NUL);
    // a null data or a dataLen of 0 leaves none (length 0).
    void setLargeData(const char* data, uint32 dataLen);
    char* getLargeData() { return _largeData; }
    uint32 getLargeDataLen() { return _largeDataLen; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }

    // Builds the envelope from the parameters and the raw data into a new
    // _encodeBuf (terminated; the old one is freed). 0; the negative result
    // of encode_params(); -1 when CTCXml fails, the raw data is missing while
    // its length is not 0, memory runs out or the envelope would exceed the
    // largest one a receiver accepts (cfl::kMaxPeerAllocation). On failure
    // the previous envelope stays.
    int encode();
    // Takes an envelope of bufLen bytes apart: keeps a terminated copy of it
    // in _encodeBuf (_encodeLen = bufLen + 1), the raw data in _largeData /
    // _largeDataLen (at most the bytes present behind "data="), then loads
    // the parameter document and calls decode_params(). 0; -1 for a null buf,
    // a negative or too large bufLen, a negative "paramsLen" or "size", or no
    // memory (nothing changed then); -2 when CTCXml fails (the data are
    // stored by then); or the negative result of decode_params(). buf may be
    // this message's own envelope or data.
    int decode(char* buf, int32 bufLen);

    uint32 _largeDataLen;
    char* _largeData;  // owned, terminated; null when empty
    char* _encodeBuf;  // owned, terminated
    int32 _encodeLen;
};

class FERRIN_API CFLLargeMessageResponse : public CFLMessageResponse {
public:
    // Operation code 0 (each subclass stores its own), no data, no envelope.
    CFLLargeMessageResponse();
    ~CFLLargeMessageResponse() override;

    // Writes the frame head with the fields as they are set (the sender or
    // the connection layer sets Content-Length).
    int serialize() override;
    // As CFLLargeMessageRequest::deserialize().
    int deserialize(char* data, int len) override;

    // As in CFLLargeMessageRequest.
    virtual int encode_params(CTCXml& xml);
    virtual int decode_params(CTCXml& xml);

    void setLargeData(const char* data, uint32 dataLen);
    char* getLargeData() { return _largeData; }
    uint32 getLargeDataLen() { return _largeDataLen; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }

    int encode();
    int decode(char* buf, int32 bufLen);

    uint32 _largeDataLen;
    char* _largeData;  // owned, terminated; null when empty
    char* _encodeBuf;  // owned, terminated
    int32 _encodeLen;
};

// Test classes of the large-message form (operation 118, which has no row
// in the operation table): parameters "p1", "p2" (int) and "p3" (text).
class FERRIN_API CFL_LargeMessageRequest_Test : public CFLLargeMessageRequest {
public:
    CFL_LargeMessageRequest_Test();  // POST, fields 0 / empty
    ~CFL_LargeMessageRequest_Test() override;

    int encode_params(CTCXml& xml) override;
    int decode_params(CTCXml& xml) override;

    int _p1;
    int _p2;
    std::string _p3;
};

class FERRIN_API CFL_CU_LargeMessageResponse_Test : public CFLLargeMessageResponse {
public:
    CFL_CU_LargeMessageResponse_Test();  // fields 0 / empty
    ~CFL_CU_LargeMessageResponse_Test() override;

    int encode_params(CTCXml& xml) override;
    int decode_params(CTCXml& xml) override;

    int _p1;
    int _p2;
    std::string _p3;
};

#endif
