#include "protocol/CFL_CU/CFL_CU_NotifyRelation.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_CU/detail/CFL_CU_UserDomainFields.h"
CFLCU_NotifyRelationRequest::CFLCU_NotifyRelationRequest() {
    cfl::clearFields<cfl::UserDomainPairs>(*this);
    _operation = CFL_CU_NOTIFY_RELATION;
    method = HTTP_METHOD_POST;
}
CFLCU_NotifyRelationRequest::~CFLCU_NotifyRelationRequest() {}

int CFLCU_NotifyRelationRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<cfl::UserDomainPairs>(w, *this);
}

int CFLCU_NotifyRelationRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<cfl::UserDomainPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCU_NotifyRelationResponse::CFLCU_NotifyRelationResponse() : CFLHeadResponse(CFL_CU_NOTIFY_RELATION) {}
CFLCU_NotifyRelationResponse::~CFLCU_NotifyRelationResponse() {}

CFL_REQUEST_FACTORY(CFLCU_NotifyRelationRequest)
CFL_RESPONSE_FACTORY(CFLCU_NotifyRelationResponse)
