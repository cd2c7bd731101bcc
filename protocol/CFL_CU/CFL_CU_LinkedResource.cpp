/*
 * Exchanges "linkedResource" messages as heads without fields of their own; whatever data there is
 * stays in the record's body for the hosts to fill and interpret.
 */
#include "protocol/CFL_CU/CFL_CU_LinkedResource.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLGetLinkedResourceRequest::CFLGetLinkedResourceRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_LINKED_RESOURCE);
}
CFLGetLinkedResourceRequest::~CFLGetLinkedResourceRequest() {}

int CFLGetLinkedResourceRequest::serialize() {
    // Both Keep options matter: the sender sets content type and body before this call, and they
    // must survive it.
    return cfl::writeHead(*this, cfl::UrlKind::Plain, cfl::kKeepContentType, cfl::HeadBody::Keep);
}

int CFLGetLinkedResourceRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLGetLinkedResourceResponse::CFLGetLinkedResourceResponse() : CFLHeadResponse(CFL_LINKED_RESOURCE) {}
CFLGetLinkedResourceResponse::~CFLGetLinkedResourceResponse() {}

CFL_REQUEST_FACTORY(CFLGetLinkedResourceRequest)
CFL_RESPONSE_FACTORY(CFLGetLinkedResourceResponse)
