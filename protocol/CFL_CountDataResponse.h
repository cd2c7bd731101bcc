// Shared base of the answers whose large body is a "count"/"data" text: the
// pair "count" with the data's length, then the data raw as the last value
// "data" ("count=<len>&data=<bytes>"). The class writes and reads only the
// frame head; encode() builds the body into the class's own buffer (the
// answering host attaches it as the large body) and decode() reads a
// received one back (the large body, or the inline body when it fits).
//
// The data is binary-safe: it goes out by its length and comes back by its
// length, NUL bytes, "&" and "=" included, so a picture or a file travels
// whole; a text goes out exactly as a text would.
//
//     class FERRIN_API CFLCUGetPicInfoResponse : public CFLCountDataResponse {
//     public:
//         CFLCUGetPicInfoResponse() : CFLCountDataResponse(CFL_CU_GET_PIC_INFO) {}
//     };
//
// The contract of every message (CFLMessage's, CFL_Message.h) holds: a
// message object is used by one thread at a time; both buffers are owned by
// the message.
#ifndef CFL_COUNTDATARESPONSE_H
#define CFL_COUNTDATARESPONSE_H

#include "CFL_BodyShapes.h"
#include "CFL_Message.h"
#include "CFL_SaltMessages.h"

// serialize() writes the frame head with the content type and body as they
// stand (Content-Length announces the attached large body); deserialize()
// reads the head in the large-2 shape (a Content-Length of 8192 or more is
// taken at once, a short inline body gives -2) and never decodes.
class FERRIN_API CFLCountDataResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    ~CFLCountDataResponse() override;

    // Replaces the data by a copy of len bytes with a NUL behind them (none
    // for null data or len 0; _len is then 0). data may point into the data
    // held.
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "count=<_len>&data=" and the _len bytes of data (nothing
    // without data) into a new zeroed buffer of at least _len + 1024 bytes,
    // which replaces getEncodeBuf(); getEncodeLen() is the text's length.
    // 0, or -1 with the old buffer kept when _len is not 0 but there is no
    // data, _len is above 64 MiB or memory runs out.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes: a terminated copy of it replaces the encoded
    // body (getEncodeLen() is then len + 1) and is split there; the caller's
    // text is not changed. The first pair ends at its "&", the second is all
    // the rest, and "data" always runs to the end of the body. Keys are
    // trimmed, values are not. The data is a new terminated copy of every
    // byte of the "data" value; _len is the smaller of "count" (its old value
    // when no "count" comes) and the bytes received, so no byte that did not
    // arrive is ever reported (without "data": no bytes, _len 0). len 0 gives
    // empty data and 0. text may be getEncodeBuf() or getData().
    int32 decode(char* text, int32 len);

    uint32 _len;       // "count": the length of _data
    char* _data;       // "data": owned, with a NUL behind its _len bytes
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length

protected:
    // No data, no encoded body; stores the operation code.
    explicit CFLCountDataResponse(uint32 operation);
};

#endif
