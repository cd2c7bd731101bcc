/*
 * Carries an opaque relation text in a body of a count and the data, kept apart from the message
 * frame. A sender calls setData(), then encode(), and hands the encode buffer on as the large
 * body, while serialize() writes only the head; a receiver calls deserialize() for the head and
 * then decode() on the delivered body. Save and modify share this code and differ only in their
 * operation. The fetch pair and the answers take their whole format from their base classes.
 */
#include "protocol/CFL_CU/CFL_CU_DevAreaRelation.h"

#include <algorithm>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {
// The relation body: "count", then "data" with all the rest.
const int kRelationPairs = 2;
}  // namespace

// ---- cuGetDeviceAreaRelation ----

CFLCUGetDeviceAreaRequest::CFLCUGetDeviceAreaRequest() : CFLSaltRequest(CFL_CU_GET_DEVICE_AREA_RELATION) {}
CFLCUGetDeviceAreaRequest::~CFLCUGetDeviceAreaRequest() {}

CFLCUGetDeviceAreaResponse::CFLCUGetDeviceAreaResponse() : CFLSizeXmlResponse(CFL_CU_GET_DEVICE_AREA_RELATION) {}
CFLCUGetDeviceAreaResponse::~CFLCUGetDeviceAreaResponse() {}

// ---- the relation data requests ----

CFLCUDevAreaRelationDataRequest::CFLCUDevAreaRelationDataRequest(uint32 operation) {
    cfl::initRequest<cfl::NoFields>(*this, operation);
    // NoFields gives initRequest() no member to clear, so the buffers are set to none here; the
    // destructor relies on that when encode() and setData() never ran.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCUDevAreaRelationDataRequest::~CFLCUDevAreaRelationDataRequest() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

int CFLCUDevAreaRelationDataRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::None); }

int CFLCUDevAreaRelationDataRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// Touches only _data and _len: an encode buffer built earlier still holds the old text until
// encode() runs again.
void CFLCUDevAreaRelationDataRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLCUDevAreaRelationDataRequest::encode() {
    // Tested before the cast to int below, where a length above 2147483647 would turn negative.
    if (_len > (uint32)cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(1024);
    // The count is _len even if the text ends sooner: the three bytes "a", NUL, "b" give
    // count=3&data=a, and decode() then brings _len down to 1.
    e.pairs().u32("count", _len);
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    // The buffer holds at least the data length + 1024 bytes, the size of
    // the format, and more when the text needs it.
    return e.finish(_encodeBuf, _encodeLen, std::min<int64_t>((int64_t)_len + 1024, cfl::kMaxPeerAllocation));
}

int32 CFLCUDevAreaRelationDataRequest::decode(char* text, int32 len) {
    // For count=9&data=a=1&b=2 only the first "&" splits, so rawTail() keeps a=1&b=2 whole, and
    // _len, first read as 9, ends as its 7 bytes.
    return cfl::TwoStepDecoder(kRelationPairs)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .rawTail("data")
        .decodeInPlace(text, len);
}

CFLCUSaveDevAreaRelationRequest::CFLCUSaveDevAreaRelationRequest()
    : CFLCUDevAreaRelationDataRequest(CFL_CU_SAVE_DEVICE_AREA_RELATION) {}
CFLCUSaveDevAreaRelationRequest::~CFLCUSaveDevAreaRelationRequest() {}

CFLCUModifyDevAreaRelationRequest::CFLCUModifyDevAreaRelationRequest()
    : CFLCUDevAreaRelationDataRequest(CFL_CU_MODIFY_DEVICE_AREA_RELATION) {}
CFLCUModifyDevAreaRelationRequest::~CFLCUModifyDevAreaRelationRequest() {}

CFLCUSaveDevAreaRelationResponse::CFLCUSaveDevAreaRelationResponse()
    : CFLSaltRequiredResponse(CFL_CU_SAVE_DEVICE_AREA_RELATION) {}
CFLCUSaveDevAreaRelationResponse::~CFLCUSaveDevAreaRelationResponse() {}

CFLCUModifyDevAreaRelationResponse::CFLCUModifyDevAreaRelationResponse()
    : CFLSaltRequiredResponse(CFL_CU_MODIFY_DEVICE_AREA_RELATION) {}
CFLCUModifyDevAreaRelationResponse::~CFLCUModifyDevAreaRelationResponse() {}

CFL_REQUEST_FACTORY(CFLCUGetDeviceAreaRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceAreaResponse)
CFL_REQUEST_FACTORY(CFLCUSaveDevAreaRelationRequest)
CFL_RESPONSE_FACTORY(CFLCUSaveDevAreaRelationResponse)
CFL_REQUEST_FACTORY(CFLCUModifyDevAreaRelationRequest)
CFL_RESPONSE_FACTORY(CFLCUModifyDevAreaRelationResponse)
