// "webGeneralJsonTransport": a JSON document posted to a web server as a
// form value, and the JSON document it answers with.
//
// The request's body, built by encode() and sent as the large body, is
//     domainId=<%u>&sessionId=<%u>&jsonInfo=<styled JSON text>
// with nothing escaped (the document travels raw under the form content
// type), compressed as a whole above 32768 bytes like every JSON transport.
// The URL is "http://<address><_webUrl>" (no port). The answer is a JSON
// message (CFL_JsonMessage.h) whose head has content type 0.
#ifndef CFL_WEB_GENERALJSONTRANSPORT_H
#define CFL_WEB_GENERALJSONTRANSPORT_H

#include <string>

#include "../CFL_JsonMessage.h"

// Declared with the export macro before the instantiations below: an
// instantiation is only as visible as its template arguments are at that
// point, and hosts need its type information and members.
class FERRIN_API CFLWebGeneralJsonTransportResponse;
extern template class CFLJsonMessage<CFLMessageResponse, CFLWebGeneralJsonTransportResponse>;

class FERRIN_API CFLWebGeneralJsonTransportRequest : public CFLMessageRequest {
public:
    CFLWebGeneralJsonTransportRequest();
    ~CFLWebGeneralJsonTransportRequest() override;

    // The head: the URL, the form content type
    // "application/x-www-form-urlencoded;charset=UTF-8", the compression
    // headers of the last encode(); the inline body of setData() when no
    // large body is attached.
    int serialize() override;
    // The head alone, as a JSON message reads it.
    int deserialize(char* data, int len) override;

    // Builds the form body, compressed as a JSON message's text: 0, -6, -1.
    int encode();
    // Reads a received body of len bytes, undone as this message's
    // compression headers say. A text that begins with "domainId=" is the
    // form encode() writes: "domainId" and "sessionId" into the fields and
    // the rest behind "jsonInfo=" parsed into content. Any other text is
    // parsed as JSON. 0; -1 (null data, negative len, no JSON, a form
    // without "jsonInfo", bad Base64; nothing changed), -3, -4, -5 (zlib).
    // A compression type of 2 or more gives 0 and changes nothing.
    int decode(const char* data, int len);
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }

    // The path behind the address: null changes nothing, else cut at 1023
    // characters.
    void setUrl(const char* path);
    // Makes len bytes the frame's inline body (Content-Length len); more
    // than 8191 bytes, which do not fit a frame inline, or null are ignored.
    void setData(const char* data, unsigned int len);

    // The table's response to this request with its document filled:
    // "result" (code 200 or not) and "id" copied from content (null when
    // absent). Null when the table gives another class. The caller owns it.
    CFLWebGeneralJsonTransportResponse* createResponse(int code, const char* text);

    std::string _encodeBuf;    // the encoded body; owned
    qrn::Json::Value content;  // the document, "jsonInfo"
    int32 _sessionId;          // "sessionId", written "%u"
    int32 _domainId;           // "domainId", written "%u"
    char _webUrl[1024];        // the path; "/admin/cascade_generalJson.action"
};

class FERRIN_API CFLWebGeneralJsonTransportResponse
    : public CFLJsonMessage<CFLMessageResponse, CFLWebGeneralJsonTransportResponse> {
public:
    CFLWebGeneralJsonTransportResponse();
    ~CFLWebGeneralJsonTransportResponse() override;

    // The head with content type 0: its Content-Type line carries
    // contentTypeString as the host set it (empty by default).
    int serialize() override;

    qrn::Json::Value content;  // the document

private:
    friend CFLJsonMessage;
    static qrn::Json::Value& document(CFLWebGeneralJsonTransportResponse& m) { return m.content; }
};

#endif
