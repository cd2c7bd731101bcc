// "webJsonProto": an arbitrary text posted to a web server as a form value.
//
// The request's body, built by encode() and sent as the large body, is
//     domainId=<%u>&sessionId=<%u>&xmlInfo=<the raw value>
// with nothing escaped (the value travels raw under the form content type)
// and no compression. The URL is "http://<address><_webUrl>" (no port; an
// empty path ends it at the address). The answer is a head only.
#ifndef CFL_WEB_JSONPROTO_H
#define CFL_WEB_JSONPROTO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLWebJsonRequest : public CFLMessageRequest {
public:
    CFLWebJsonRequest();
    ~CFLWebJsonRequest() override;

    // The head: the URL and the form content type
    // "application/x-www-form-urlencoded;charset=UTF-8".
    int serialize() override;
    // Reads the three pairs encode() writes, the raw value running from
    // behind "xmlInfo=" to the end of the body ("&" and "=" included).
    int deserialize(char* data, int len) override;

    // Replaces the raw value with a copy of len bytes (none for null or 0).
    void setData(const char* data, unsigned int len);
    // Builds the body into the encode buffer (of the value's length + 1024
    // bytes at least): 0, or -1 (nothing changed) when a length is set
    // without data or the buffer would pass 64 MiB. The value ends at its
    // first NUL.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    // The path behind the address: null changes nothing, else cut at 1023
    // characters.
    void setUrl(const char* path);

    int32 _sessionId;  // "sessionId", written "%u"
    int32 _domainId;   // "domainId", written "%u"
    uint32 _len;       // length of the raw value
    char* _data;       // the raw value, "xmlInfo"; owned, NUL behind it
    char* _encodeBuf;  // owned
    int32 _encodeLen;
    char _webUrl[1024];  // the path; empty by default
};

// The answer: a head only, with no content type of its own (shape plain).
class FERRIN_API CFLWebJsonResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLWebJsonResponse();
    ~CFLWebJsonResponse() override;
};

#endif
