/*
 * Carries a request whose pairs come from the shared UserDomainPairs, used alike by constructor,
 * writer and reader, so an edit to that list also changes this message on the wire.
 */
#include "protocol/CFL_CU/CFL_CU_NotifyRelation.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_CU/detail/CFL_CU_UserDomainFields.h"
CFLCU_NotifyRelationRequest::CFLCU_NotifyRelationRequest() {
    cfl::initRequest<cfl::UserDomainPairs>(*this, CFL_CU_NOTIFY_RELATION);
}
CFLCU_NotifyRelationRequest::~CFLCU_NotifyRelationRequest() {}

int CFLCU_NotifyRelationRequest::serialize() { return cfl::writeUrlHelper<cfl::UserDomainPairs>(*this); }

int CFLCU_NotifyRelationRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<cfl::UserDomainPairs>(*this, data, len);
}

// Takes the same operation code as the request, which keeps the pair matched.
CFLCU_NotifyRelationResponse::CFLCU_NotifyRelationResponse() : CFLHeadResponse(CFL_CU_NOTIFY_RELATION) {}
CFLCU_NotifyRelationResponse::~CFLCU_NotifyRelationResponse() {}

CFL_REQUEST_FACTORY(CFLCU_NotifyRelationRequest)
CFL_RESPONSE_FACTORY(CFLCU_NotifyRelationResponse)
