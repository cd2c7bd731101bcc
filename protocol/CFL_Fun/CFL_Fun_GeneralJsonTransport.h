// "generalJsonTransport": one JSON document in each direction, whose content
// the library does not interpret. Both classes are JSON messages
// (CFL_JsonMessage.h): encode() and decode() carry content as the large
// body, the head has content type "application/json".
#ifndef CFL_FUN_GENERALJSONTRANSPORT_H
#define CFL_FUN_GENERALJSONTRANSPORT_H

#include "../CFL_JsonMessage.h"

// Declared with the export macro before the instantiations below: an
// instantiation is only as visible as its template arguments are at that
// point, and hosts need its type information and members.
class FERRIN_API CFLGeneralJsonTransportRequest;
class FERRIN_API CFLGeneralJsonTransportResponse;
extern template class CFLJsonMessage<CFLMessageRequest, CFLGeneralJsonTransportRequest>;
extern template class CFLJsonMessage<CFLMessageResponse, CFLGeneralJsonTransportResponse>;

class FERRIN_API CFLGeneralJsonTransportRequest
    : public CFLJsonMessage<CFLMessageRequest, CFLGeneralJsonTransportRequest> {
public:
    CFLGeneralJsonTransportRequest();
    ~CFLGeneralJsonTransportRequest() override;

    // The table's response to this request (header fields, code and text as
    // CFLMessageRequest::createResponse sets them) with its document filled:
    // "result" (code 200 or not), for other codes "error" {"code",
    // "message"}, then "id" and "method" copied from content (null when
    // absent or when content is no object). Null when the table gives
    // another class. The caller owns it.
    CFLGeneralJsonTransportResponse* createResponse(int code, const char* text);

    qrn::Json::Value content;  // the document

private:
    friend CFLJsonMessage;
    static qrn::Json::Value& document(CFLGeneralJsonTransportRequest& m) { return m.content; }
};

class FERRIN_API CFLGeneralJsonTransportResponse
    : public CFLJsonMessage<CFLMessageResponse, CFLGeneralJsonTransportResponse> {
public:
    CFLGeneralJsonTransportResponse();
    ~CFLGeneralJsonTransportResponse() override;

    qrn::Json::Value content;  // the document

private:
    friend CFLJsonMessage;
    static qrn::Json::Value& document(CFLGeneralJsonTransportResponse& m) { return m.content; }
};

#endif
