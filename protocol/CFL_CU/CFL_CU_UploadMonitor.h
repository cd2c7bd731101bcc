// "cuUploadMonitorPlay": the client's monitor plan, an XML text carried
// unread. The request's body is built by encode() and travels as the large
// body:
//
//     id=<%u>&xml=<the plan as it is>
//
// The answer carries the salt ("useless", optional on reading).
#ifndef CFL_CU_UPLOADMONITOR_H
#define CFL_CU_UPLOADMONITOR_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request. Sending: setXml(), _userId, encode(), attach the
// getEncodeLen() bytes at getEncodeBuf() as the large body and send.
// Receiving: deserialize() reads the head, then decode() reads the inline
// body or the large body delivered with the message. Both buffers are owned;
// a pointer from the accessors stays valid until the buffer is replaced
// (setXml() and decode() replace the plan, encode() the encoded body) or the
// object is destroyed.
class FERRIN_API CFLCUUploadMonitorRequest : public CFLMessageRequest {
public:
    CFLCUUploadMonitorRequest();
    ~CFLCUUploadMonitorRequest() override;

    // Writes the head alone, with the URL the caller set (empty in a new
    // message) and no content type of its own; Content-Length is the attached
    // large body's length.
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body). Fills no field.
    int deserialize(char* data, int len) override;

    // Replaces the encoded body with "id=<_userId>&xml=" and the plan's text
    // (up to its first NUL), in a zeroed buffer of at least _len + 1024
    // bytes. 0; -1 with nothing changed when _len is not 0 but _data is
    // null, when the buffer would pass 64 MiB or memory runs out.
    int encode();
    // Reads an encoded body of len bytes: the text is split at its first
    // "&" (when it stands at position 1 or more), and each of the two parts
    // at its first "="; those three places become NULs in the caller's text,
    // and nothing at or past text[len] is read or written. "id" sets
    // _userId, "xml" the plan: the text behind its "=" up to the end of its
    // part (or its first NUL), "&" and "=" included when "id" comes first.
    // _len becomes the plan's length; without "xml" the plan is empty. The
    // encoded body is left alone; text may point into the plan. 0, also for
    // len 0 (an empty plan); -1 with nothing changed for a null text, a
    // negative len, one above 64 MiB or when memory runs out.
    int decode(char* text, int len);

    // Replaces the plan with a copy of the len bytes at xml and a NUL (xml
    // may point into the plan); null or 0 leave no plan.
    void setXml(const char* xml, unsigned int len);
    char* getXml() { return _data; }
    unsigned int getXmlLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }

    uint32 _userId;    // "id": the user whose plan it is
    uint32 _len;       // length of the plan
    char* _data;       // "xml": the plan, owned
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length
};

class FERRIN_API CFLCUUploadMonitorResponse : public CFLSaltResponse {
public:
    CFLCUUploadMonitorResponse();
    ~CFLCUUploadMonitorResponse() override;
};

#endif
