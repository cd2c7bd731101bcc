// Shared base of the answers whose large body is a "size"/"xml" text: the
// "size" pair with the text's length, then the text raw as the last value
// "xml". The class writes and reads only the frame head; encode() builds the
// body into the class's own buffer (the host attaches it as the large body)
// and decode() reads a received one back. The contract of every message
// (CFLMessage's, CFL_Message.h) holds: a message object is used by one
// thread at a time; the text and the encoded body are owned by the message.
#ifndef CFL_SIZEXML_H
#define CFL_SIZEXML_H

#include "CFL_Message.h"

namespace cfl {
enum class EmptyBody;
}

class FERRIN_API CFLSizeXmlResponse : public CFLMessageResponse {
public:
    ~CFLSizeXmlResponse() override;

    // Writes the frame head with the content type and body as they stand (the
    // encoded body travels as the large body).
    int serialize() override;
    // Reads the frame head (large-2: a Content-Length of 8192 or more is
    // accepted at once, a short body below that gives -2); the body stays
    // undecoded until decode(). The bytes used, or -1 / -2.
    int deserialize(char* data, int len) override;

    // Replaces the text by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the text held.
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "size=<_len>&xml=<text>" (the text up to its first NUL) into
    // getEncodeBuf()/getEncodeLen(). 0, or -1 with the old buffer kept when
    // _len is not 0 but there is no text, _len is above 64 MiB or memory
    // runs out.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes (the inline body or the large one) without
    // changing it: pairs end at their "&" but "xml", which runs to the end of
    // the body; keys and values are trimmed; "size" goes into _len and the
    // "xml" text into a new terminated _data, and _len never exceeds the
    // bytes of text received (without "xml": empty text, _len 0). len 0 gives
    // empty text and 0. text may be getEncodeBuf() or getData().
    int32 decode(char* text, int32 len);

    uint32 _len;       // "size": the length of _data
    char* _data;       // "xml": the text, owned, terminated
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length

protected:
    explicit CFLSizeXmlResponse(uint32 operation);
    // decode() with the answer to a body of length 0 chosen: an answer
    // whose decode() refuses len 0 declares its own decode() on this:
    //     int32 decode(char* t, int32 n) { return decodeWith(t, n, cfl::EmptyBody::Refuse); }
    int32 decodeWith(char* text, int32 len, cfl::EmptyBody empty);
};

#endif
