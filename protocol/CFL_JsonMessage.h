// The shared base of the JSON transports' messages: one JSON document, held
// and named by the derived class, travels as the large body.
//
// A sender fills the document, calls encode() (the styled JSON text,
// compressed with zlib and Base64-encoded above 32768 bytes, which the
// frame's "Content-Compress-TYPE", "Content-BeforeCompress-Length" and
// "Content-BeforeBase64-Length" headers announce), attaches
// getEncodeBuf()/getEncodeLen() with attachLargeBody and sends. serialize()
// writes the head only, content type "application/json". The receiver's
// deserialize() reads the head; a body of 8192 bytes or more arrives apart,
// a smaller one stays in the inline body; decode() turns either back into
// the document.
//
// The base adds one member, _encodeBuf, in front of the derived class's
// document. Self names its document through a private static
// document(Self&) and befriends its base:
//
//     class FERRIN_API CFLGeneralJsonTransportRequest
//         : public CFLJsonMessage<CFLMessageRequest, CFLGeneralJsonTransportRequest> {
//         ...
//         qrn::Json::Value content;
//     private:
//         friend CFLJsonMessage;
//         static qrn::Json::Value& document(CFLGeneralJsonTransportRequest& m) { return m.content; }
//     };
//
// The operations are compiled into the library in each derived class's
// source. The contract of every message (results, ownership, threading) is
// CFLMessage's (CFL_Message.h): a message is used by one thread at a time
// and owns its encoded body.
#ifndef CFL_JSONMESSAGE_H
#define CFL_JSONMESSAGE_H

#include <string>

#include "CFL_Message.h"
#include "../zuvodirurad_standin/qrn_libs.h"

template <class Base, class Self>
class FERRIN_API CFLJsonMessage : public Base {
public:
    ~CFLJsonMessage() override;

    // The head: a request's URL "http://<address>:<port>/<operation>",
    // content type 7, the compression headers of the last encode(),
    // Content-Length by the head-only rule (the attached large body's
    // length).
    int serialize() override;
    // Reads the head: the bytes used, or -1 (a frame that does not parse, an
    // inline body below 8192 bytes that has not fully arrived).
    int deserialize(char* data, int len) override;

    // Builds the body from the document: 0, -6 when compression fails (the
    // text then stays plain and nothing is announced), -1 when memory runs
    // out.
    int encode();
    // Fills the document from a received body of len bytes, read by its
    // length and undone as this message's compression headers say: 0, -1
    // (null data, negative len, no JSON, bad Base64), -3, -4, -5 (zlib). A
    // compression type of 2 or more gives 0. Only a success with type 0 or 1
    // changes the document.
    int decode(const char* data, int len);
    // The encoded body, owned by the message, valid until the next encode().
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }

    std::string _encodeBuf;  // the encoded body

protected:
    explicit CFLJsonMessage(uint32 operation);
};

#endif
