/*
 * Gives the DMS request and answer what the shared JSON base leaves to them: constructors that
 * pass one common operation code, and the request's way of making its answer.
 */
#include "protocol/CFL_DMS/CFL_DMS_GeneralJson.h"

#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_JsonCodec.h"

// The header declares both instantiations extern, so their code has to be generated here.
template class CFLJsonMessage<CFLMessageRequest, CFLDMSGeneralJsonRequest>;
template class CFLJsonMessage<CFLMessageResponse, CFLDMSGeneralJsonResponse>;

CFLDMSGeneralJsonRequest::CFLDMSGeneralJsonRequest() : CFLJsonMessage(CFL_GENERAL_JSON_FOR_DMS) {}
CFLDMSGeneralJsonRequest::~CFLDMSGeneralJsonRequest() {}

CFLDMSGeneralJsonResponse* CFLDMSGeneralJsonRequest::createResponse(int code, const char* text) {
    return cfl::jsonResponse(*this, jdata, &CFLDMSGeneralJsonResponse::jdata, code, text, cfl::JsonAnswer::CopyAll);
}

CFLDMSGeneralJsonResponse::CFLDMSGeneralJsonResponse() : CFLJsonMessage(CFL_GENERAL_JSON_FOR_DMS) {}
CFLDMSGeneralJsonResponse::~CFLDMSGeneralJsonResponse() {}

CFL_REQUEST_FACTORY(CFLDMSGeneralJsonRequest)
CFL_RESPONSE_FACTORY(CFLDMSGeneralJsonResponse)
