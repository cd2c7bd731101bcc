#include "protocol/CFL_PCSPTS/CFL_WriteTrafficViolation.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_TrafficViolationFields.h"

namespace {

// The reader's pair buffer: a longer pair is cut to 511 characters.
const int kPairBuffer = 512;

const char* const kPicName[6] = {"picName1", "picName2", "picName3", "picName4", "picName5", "picName6"};

}  // namespace

CFLWriteTrafficViolationRequest::CFLWriteTrafficViolationRequest() : _dataSource(0) {
    memset(_deviceId, 0, sizeof _deviceId);
    cfl::eachViolationField(*this, cfl::ZeroField(), cfl::ZeroField());
    _operation = CFL_WRITE_TRAFFIC_VIOLATION;
    method = HTTP_METHOD_POST;
}
CFLWriteTrafficViolationRequest::~CFLWriteTrafficViolationRequest() {}

int CFLWriteTrafficViolationRequest::serialize() {
    // The pairs are bounded by the body alone; every field fits well inside.
    cfl::UrlFormWriter w(*this, cfl::kInlineBody);
    w.text("id", _deviceId);
    cfl::eachViolationField(
        *this, [&w](const char* key, const char* v) { w.text(key, v); },
        [&w](const char* key, int v) { w.u32(key, (uint32)v); });
    return w.last().u32("dataType", (uint32)_dataSource).finish();
}

int CFLWriteTrafficViolationRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuffer);
    auto bind = [&r](const char* key, auto& field) { r.val(key, field); };
    r.val("id", _deviceId);
    cfl::eachViolationField(*this, bind, bind);
    r.val("dataType", _dataSource);
    return r.read(data, len, cfl::Shape::Plain);
}

CFLWriteTrafficViolationResponse::CFLWriteTrafficViolationResponse() : _picNum(0) {
    _operation = CFL_WRITE_TRAFFIC_VIOLATION;
    memset(_recordId, 0, sizeof _recordId);
    memset(_picName, 0, sizeof _picName);
}
CFLWriteTrafficViolationResponse::~CFLWriteTrafficViolationResponse() {}

int CFLWriteTrafficViolationResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    w.text("id", _recordId);
    for (int i = 0; i < 6; ++i) w.text(kPicName[i], _picName[i]);
    return w.u32("picNum", (uint32)_picNum).finish();
}

int CFLWriteTrafficViolationResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    r.val("id", _recordId);
    for (int i = 0; i < 6; ++i) r.val(kPicName[i], _picName[i]);
    return r.val("picNum", _picNum).read(data, len);
}

CFL_REQUEST_FACTORY(CFLWriteTrafficViolationRequest)
CFL_RESPONSE_FACTORY(CFLWriteTrafficViolationResponse)
