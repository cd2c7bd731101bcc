/*
 * Both messages are a head alone: the request is set up with an empty field list and read in the
 * same plain shape as its answer, so no pair table has to be kept in step.
 */
#include "protocol/CFL_CU/CFL_CU_TalkLog.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLCU_TalkLogRequest::CFLCU_TalkLogRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_CU_TALKLOG); }
CFLCU_TalkLogRequest::~CFLCU_TalkLogRequest() {}

int CFLCU_TalkLogRequest::serialize() { return cfl::writeHead(*this); }

int CFLCU_TalkLogRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCU_TalkLogResponse::CFLCU_TalkLogResponse() : CFLHeadResponse(CFL_CU_TALKLOG) {}
CFLCU_TalkLogResponse::~CFLCU_TalkLogResponse() {}

CFL_REQUEST_FACTORY(CFLCU_TalkLogRequest)
CFL_RESPONSE_FACTORY(CFLCU_TalkLogResponse)
