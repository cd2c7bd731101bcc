/*
 * Carries an opaque text in two separate steps for request and answer alike. The head goes through
 * serialize() and deserialize(), while the body goes through encode() and decode(), which in both
 * classes forward to the two file-local functions. A sender calls setData(), then encode(), and
 * attaches the encode buffer as the large body; the answer needs it attached before serialize(),
 * which takes Content-Length from it. encode() and decode() share one encode buffer, so each
 * replaces what the other left there.
 */
#include "protocol/CFL_CU/CFL_CU_BatchGetStatus.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// "count=<len>&data=<text>": the data up to its first NUL (the count is the
// length as held, not the text's).
int encodeBatch(uint32 len, const char* data, char*& buf, int32& bufLen) {
    // A length without data would announce bytes that do not exist, so it is refused before a
    // buffer is touched. Null data with length 0 passes and gives an empty "data".
    if (data == nullptr && len != 0) return -1;
    cfl::TwoStepEncoder e(1024);
    // For the five bytes "ab", NUL, "cd" the body is "count=5&data=ab": the count keeps the held
    // length although the text stops at the NUL.
    e.pairs().u32("count", len);
    size_t n = data != nullptr ? strlen(data) : 0;
    // The size is checked before the cast, so an oversized length cannot turn into a negative or
    // shortened int.
    if (n > (size_t)cfl::kMaxPeerAllocation || e.raw("data", data, (int)n, cfl::RawCopy::Text) < 0) return -1;
    return e.finish(buf, bufLen);
}

// Two pairs at most: the first ends at the body's first "&", "data" runs to
// the end of the body whatever it holds. Keys are trimmed, values are not.
int decodeBatch(char* text, int len, uint32& dataLen, char*& data, char*& buf, int32& bufLen) {
    // dataLen is both the target of "count" and the length given to the payload step, which lowers
    // it to the bytes received: "count=5&data=ab" ends with a length of 2.
    return cfl::TwoStepDecoder(2)
        .rawTail("data")
        .val("count", dataLen)
        .payload("data", data, dataLen, cfl::RawCopy::Text)
        .decode(text, len, buf, bufLen);
}

}  // namespace

// ---- the request ----

CFLCUBatchGetStatusRequest::CFLCUBatchGetStatusRequest() {
    cfl::initRequest<cfl::NoFields>(*this, CFL_BATCH_GET_STATUS);
    // NoFields lists no member to initialise, so the buffer members get their empty start here,
    // before setData(), encode() or the destructor works on them.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUBatchGetStatusRequest::~CFLCUBatchGetStatusRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUBatchGetStatusRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLCUBatchGetStatusRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUBatchGetStatusRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLCUBatchGetStatusRequest::encode() { return encodeBatch(_len, _data, _encodeBuf, _encodeLen); }

int32 CFLCUBatchGetStatusRequest::decode(char* buf, int len) {
    return decodeBatch(buf, len, _len, _data, _encodeBuf, _encodeLen);
}

// ---- the answer ----

CFLCUBatchGetStatusResponse::CFLCUBatchGetStatusResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_BATCH_GET_STATUS);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUBatchGetStatusResponse::~CFLCUBatchGetStatusResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLCUBatchGetStatusResponse::serialize() { return cfl::writeHead(*this); }

int CFLCUBatchGetStatusResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUBatchGetStatusResponse::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLCUBatchGetStatusResponse::encode() { return encodeBatch(_len, _data, _encodeBuf, _encodeLen); }

int32 CFLCUBatchGetStatusResponse::decode(char* buf, int len) {
    return decodeBatch(buf, len, _len, _data, _encodeBuf, _encodeLen);
}

CFL_REQUEST_FACTORY(CFLCUBatchGetStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUBatchGetStatusResponse)
