/*
 * Implements the catch-all messages, which name no fields: both start as CFL_INVALID_OPERATION,
 * and reading goes through the head reader in one fixed shape.
 */
#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLUnknownPacketRequest::CFLUnknownPacketRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_INVALID_OPERATION); }
CFLUnknownPacketRequest::~CFLUnknownPacketRequest() {}

int CFLUnknownPacketRequest::serialize() {
    // The URL goes first: writeFrame receives nothing but the message, so it can only send a URL
    // already stored there.
    cfl::writeRequestUrl(*this);
    return cfl::writeFrame(*this);
}

int CFLUnknownPacketRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFLUnknownPacketResponse::CFLUnknownPacketResponse() { cfl::initResponse<cfl::NoFields>(*this, CFL_INVALID_OPERATION); }
CFLUnknownPacketResponse::~CFLUnknownPacketResponse() {}

// An answer has no request URL to prepare, so the frame is written directly.
int CFLUnknownPacketResponse::serialize() { return cfl::writeFrame(*this); }

int CFLUnknownPacketResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFL_REQUEST_FACTORY(CFLUnknownPacketRequest)
CFL_RESPONSE_FACTORY(CFLUnknownPacketResponse)
