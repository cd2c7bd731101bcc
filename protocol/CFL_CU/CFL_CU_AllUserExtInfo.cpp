/*
 * Exchanges messages that consist of a head alone: the request clears its body and writes the
 * head, and the answer leaves both directions to its base.
 */
#include "protocol/CFL_CU/CFL_CU_AllUserExtInfo.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLAllUserExtInfoRequest::CFLAllUserExtInfoRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_ALL_USER_EXT_INFO); }
CFLAllUserExtInfoRequest::~CFLAllUserExtInfoRequest() {}

int CFLAllUserExtInfoRequest::serialize() {
    // Clearing matters when a message object is reused: text left in the body would otherwise
    // travel along.
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::Clear);
}

int CFLAllUserExtInfoRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLAllUserExtInfoResponse::CFLAllUserExtInfoResponse() : CFLHeadResponse(CFL_ALL_USER_EXT_INFO) {}
CFLAllUserExtInfoResponse::~CFLAllUserExtInfoResponse() {}

CFL_REQUEST_FACTORY(CFLAllUserExtInfoRequest)
CFL_RESPONSE_FACTORY(CFLAllUserExtInfoResponse)
