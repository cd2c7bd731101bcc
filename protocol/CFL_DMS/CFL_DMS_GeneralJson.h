// "generalJsonForDMS": one JSON document (jdata) in each direction for the
// device-management server, carried as "generalJsonTransport" carries its
// document: encode() into the large body, decode() back, the head with
// content type "application/json".
#ifndef CFL_DMS_GENERALJSON_H
#define CFL_DMS_GENERALJSON_H

#include <string>

#include "protocol/CFL_Message.h"
#include "qrn_libs.h"

class CFLDMSGeneralJsonResponse;

class FERRIN_API CFLDMSGeneralJsonRequest : public CFLMessageRequest {
public:
    CFLDMSGeneralJsonRequest();
    ~CFLDMSGeneralJsonRequest() override;

    // The head: URL "http://<address>:<port>/generalJsonForDMS", content
    // type 7. 0, or -1 when the frame writer refuses it.
    int serialize() override;
    // Reads the head; a Content-Length of 8192 or more is accepted at once.
    int deserialize(char* data, int len) override;

    // As CFLGeneralJsonTransportRequest::encode() and decode(), over jdata.
    int encode();
    int decode(const char* data, int len);
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }

    // The table's response to this request with its jdata a copy of this
    // request's whole jdata; nothing is added. Null when the table gives
    // another class. The caller owns it.
    CFLDMSGeneralJsonResponse* createResponse(int code, const char* text);

    std::string _encodeBuf;    // the encoded body; owned
    qrn::Json::Value jdata;    // the document
};

class FERRIN_API CFLDMSGeneralJsonResponse : public CFLMessageResponse {
public:
    CFLDMSGeneralJsonResponse();
    ~CFLDMSGeneralJsonResponse() override;

    int serialize() override;
    int deserialize(char* data, int len) override;

    int encode();
    int decode(const char* data, int len);
    char* getEncodeBuf() { return &_encodeBuf[0]; }
    int getEncodeLen() { return (int)_encodeBuf.size(); }

    std::string _encodeBuf;
    qrn::Json::Value jdata;
};

#endif
