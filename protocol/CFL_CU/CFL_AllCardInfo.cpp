/*
 * Both directions of this exchange come down to the frame head: the request names no body fields,
 * and the answer inherits its reading and writing from CFLHeadResponse.
 */
#include "protocol/CFL_CU/CFL_AllCardInfo.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLAllCardInfoRequest::CFLAllCardInfoRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_ALL_CARD_INFO); }
CFLAllCardInfoRequest::~CFLAllCardInfoRequest() {}

int CFLAllCardInfoRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::Clear);
}

int CFLAllCardInfoRequest::deserialize(char* data, int len) {
    // Plain refuses an announced body of 8192 bytes or more with -1, where the answer's Large2
    // accepts it.
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLAllCardInfoResponse::CFLAllCardInfoResponse() : CFLHeadResponse(CFL_ALL_CARD_INFO) {}
CFLAllCardInfoResponse::~CFLAllCardInfoResponse() {}

CFL_REQUEST_FACTORY(CFLAllCardInfoRequest)
CFL_RESPONSE_FACTORY(CFLAllCardInfoResponse)
