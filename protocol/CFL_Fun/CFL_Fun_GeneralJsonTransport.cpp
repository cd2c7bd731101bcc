/*
 * Supplies the constructors, the response builder and the template code for the two JSON messages,
 * whose encoding and decoding come from CFLJsonMessage.
 */
#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonTransport.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_JsonCodec.h"

// The header declares these instantiations extern, so users emit no code for them and would fail
// to link without these two lines.
template class CFLJsonMessage<CFLMessageRequest, CFLGeneralJsonTransportRequest>;
template class CFLJsonMessage<CFLMessageResponse, CFLGeneralJsonTransportResponse>;

CFLGeneralJsonTransportRequest::CFLGeneralJsonTransportRequest() : CFLJsonMessage(CFL_GENERAL_JSON_TRANSPORT) {}
CFLGeneralJsonTransportRequest::~CFLGeneralJsonTransportRequest() {}

CFLGeneralJsonTransportResponse* CFLGeneralJsonTransportRequest::createResponse(int code, const char* text) {
    // "id" and "method" are taken from content as it stands now, so decode the request first.
    return cfl::jsonResponse(*this, content, &CFLGeneralJsonTransportResponse::content, code, text,
                             cfl::JsonAnswer::ResultError);
}

CFLGeneralJsonTransportResponse::CFLGeneralJsonTransportResponse() : CFLJsonMessage(CFL_GENERAL_JSON_TRANSPORT) {}
CFLGeneralJsonTransportResponse::~CFLGeneralJsonTransportResponse() {}

CFL_REQUEST_FACTORY(CFLGeneralJsonTransportRequest)
CFL_RESPONSE_FACTORY(CFLGeneralJsonTransportResponse)
