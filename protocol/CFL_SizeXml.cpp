/*
 * Keeps two owned buffers, the plain text and its encoded body, while serialize() and
 * deserialize() handle the frame head alone, so a sender calls setData(), then encode(), and
 * attaches the result itself.
 */
#include "protocol/CFL_SizeXml.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
// The pointers start null because setData(), encode() and the destructor all work on whatever they
// hold.
CFLSizeXmlResponse::CFLSizeXmlResponse(uint32 operation) : _len(0), _data(nullptr), _encodeBuf(nullptr), _encodeLen(0) {
    _operation = operation;
}

CFLSizeXmlResponse::~CFLSizeXmlResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLSizeXmlResponse::serialize() { return cfl::writeHead(*this); }

int CFLSizeXmlResponse::deserialize(char* data, int len) { return cfl::readHead(*this, data, len, cfl::Shape::Large2); }

void CFLSizeXmlResponse::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLSizeXmlResponse::encode() { return cfl::encodeSizeXml(_data, _len, _encodeBuf, _encodeLen); }

int32 CFLSizeXmlResponse::decode(char* text, int32 len) { return decodeWith(text, len, cfl::EmptyBody::Accept); }

int32 CFLSizeXmlResponse::decodeWith(char* text, int32 len, cfl::EmptyBody empty) {
    // The encode buffer is not passed, so an earlier encode() result survives a decode.
    return cfl::decodeSizeXml(text, len, _data, _len, empty);
}
