// "generalJsonTransport": one JSON document in each direction, whose content
// the library does not interpret.
//
// The document travels as the large body: the sender fills content, calls
// encode() (the styled JSON text, compressed and Base64-encoded above 32768
// bytes, which the frame's compression headers announce), attaches
// getEncodeBuf()/getEncodeLen() with attachLargeBody and sends. serialize()
// writes the head only (content type "application/json"). The receiver's
// deserialize() reads the head; a body of 8192 bytes or more arrives apart,
// a smaller one stays in the inline body; decode() turns either back into
// content. Used by one thread at a time.
#ifndef CFL_FUN_GENERALJSONTRANSPORT_H
#define CFL_FUN_GENERALJSONTRANSPORT_H

#include <string>

#include "protocol/CFL_Message.h"
#include "qrn_libs.h"

class CFLGeneralJsonTransportResponse;

class FERRIN_API CFLGeneralJsonTransportRequest : public CFLMessageRequest {
public:
    CFLGeneralJsonTransportRequest();
    ~CFLGeneralJsonTransportRequest() override;

    // The head: URL "http://<address>:<port>/generalJsonTransport", content
    // type 7, the compression headers of the last encode(). 0, or -1 when the
    // frame writer refuses the head.
    int serialize() override;
    // Reads the head (Content-Length of 8192 or more: the body follows
    // apart): the bytes used, or -1.
    int deserialize(char* data, int len) override;

    // Builds the body from content: 0, -6 when compression fails (the text
    // then stays plain and nothing is announced), -1 when memory runs out.
    int encode();
    // Fills content from a received body of len bytes, undone as this
    // message's compression headers say: 0, -1 (null data, negative len, no
    // JSON, bad Base64), -3, -4, -5 (zlib). A compression type of 2 or more
    // gives 0 and leaves content. On failure content keeps what it held.
    int decode(const char* data, int len);
    // The encoded body, owned by the message, valid until the next encode().
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }

    // The table's response to this request (header fields, code and text as
    // CFLMessageRequest::createResponse sets them) with its document filled:
    // "result" (code 200 or not), for other codes "error" {"code",
    // "message"}, then "id" and "method" copied from content (null when
    // absent). Null when the table gives another class. The caller owns it.
    CFLGeneralJsonTransportResponse* createResponse(int code, const char* text);

    std::string _encodeBuf;      // the encoded body; owned
    qrn::Json::Value content;    // the document
};

class FERRIN_API CFLGeneralJsonTransportResponse : public CFLMessageResponse {
public:
    CFLGeneralJsonTransportResponse();
    ~CFLGeneralJsonTransportResponse() override;

    // The head with content type 7; as the request.
    int serialize() override;
    int deserialize(char* data, int len) override;

    int encode();
    int decode(const char* data, int len);
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }

    std::string _encodeBuf;
    qrn::Json::Value content;
};

#endif
