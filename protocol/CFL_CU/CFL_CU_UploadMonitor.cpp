/*
 * Carries a plan text and a user id in an encoded body that is handled apart from the head. A
 * sender calls setXml() and then encode(), which leaves its result in _encodeBuf beside the plan
 * in _data; a receiver reads the head with deserialize() and gets the id and plan back through
 * decode(). Both buffers belong to the request and are freed with it.
 */
#include "protocol/CFL_CU/CFL_CU_UploadMonitor.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// Work line of the encoded body's leading pair.
const int kPairLine = 1024;
// Room the encoded buffer keeps beside the plan, at least.
const int kRoom = 1024;

}  // namespace

CFLCUUploadMonitorRequest::CFLCUUploadMonitorRequest() : _userId(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_UPLOAD_MONITOR_PLAN);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUUploadMonitorRequest::~CFLCUUploadMonitorRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUUploadMonitorRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCUUploadMonitorRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLCUUploadMonitorRequest::encode() {
    // A null plan passes only with length 0; a length without data would have the encoder read
    // from null.
    if (_data == nullptr && _len != 0) return -1;
    // This check comes before the cast to int below, which could otherwise turn a large length
    // negative.
    if (_len > (uint32)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder enc(kPairLine);
    enc.pairs().u32("id", _userId);
    if (enc.raw("xml", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    // The sum is made in 64 bits; a plan of 5000 bytes asks for 6024.
    return enc.finish(_encodeBuf, _encodeLen, (int64_t)_len + kRoom);
}

int CFLCUUploadMonitorRequest::decode(char* text, int len) {
    // Two parts: the first ends at the first "&", the second is all the rest.
    return cfl::TwoStepDecoder(2)
        .val("id", _userId)
        .payload("xml", _data, _len, cfl::RawCopy::Text, cfl::PayloadLen::Copied)
        .decodeInPlace(text, len);
}

void CFLCUUploadMonitorRequest::setXml(const char* xml, unsigned int len) { cfl::setPayload(_data, _len, xml, len); }

CFLCUUploadMonitorResponse::CFLCUUploadMonitorResponse() : CFLSaltResponse(CFL_CU_UPLOAD_MONITOR_PLAN) {}
CFLCUUploadMonitorResponse::~CFLCUUploadMonitorResponse() {}

CFL_REQUEST_FACTORY(CFLCUUploadMonitorRequest)
CFL_RESPONSE_FACTORY(CFLCUUploadMonitorResponse)
