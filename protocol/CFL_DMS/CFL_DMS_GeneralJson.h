// "generalJsonForDMS": one JSON document (jdata) in each direction for the
// device-management server, carried as "generalJsonTransport" carries its
// document (CFL_JsonMessage.h).
#ifndef CFL_DMS_GENERALJSON_H
#define CFL_DMS_GENERALJSON_H

#include "../CFL_JsonMessage.h"

// Declared with the export macro before the instantiations below: an
// instantiation is only as visible as its template arguments are at that
// point, and hosts need its type information and members.
class FERRIN_API CFLDMSGeneralJsonRequest;
class FERRIN_API CFLDMSGeneralJsonResponse;
extern template class CFLJsonMessage<CFLMessageRequest, CFLDMSGeneralJsonRequest>;
extern template class CFLJsonMessage<CFLMessageResponse, CFLDMSGeneralJsonResponse>;

class FERRIN_API CFLDMSGeneralJsonRequest : public CFLJsonMessage<CFLMessageRequest, CFLDMSGeneralJsonRequest> {
public:
    CFLDMSGeneralJsonRequest();
    ~CFLDMSGeneralJsonRequest() override;

    // The table's response to this request with its jdata a copy of this
    // request's whole jdata; nothing is added. Null when the table gives
    // another class. The caller owns it.
    CFLDMSGeneralJsonResponse* createResponse(int code, const char* text);

    qrn::Json::Value jdata;  // the document

private:
    friend CFLJsonMessage;
    static qrn::Json::Value& document(CFLDMSGeneralJsonRequest& m) { return m.jdata; }
};

class FERRIN_API CFLDMSGeneralJsonResponse : public CFLJsonMessage<CFLMessageResponse, CFLDMSGeneralJsonResponse> {
public:
    CFLDMSGeneralJsonResponse();
    ~CFLDMSGeneralJsonResponse() override;

    qrn::Json::Value jdata;  // the document

private:
    friend CFLJsonMessage;
    static qrn::Json::Value& document(CFLDMSGeneralJsonResponse& m) { return m.jdata; }
};

#endif
