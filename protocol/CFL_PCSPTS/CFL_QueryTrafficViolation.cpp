#include "protocol/CFL_PCSPTS/CFL_QueryTrafficViolation.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_TrafficViolationFields.h"

namespace {

// The request reader's pair buffer: the "id" pair is cut to 127 characters.
const int kPairBuffer = 128;

}  // namespace

CFLQueryTrafficViolationRequest::CFLQueryTrafficViolationRequest() {
    _operation = CFL_QUERY_TRAFFIC_VIOLATION;
    method = HTTP_METHOD_POST;
    memset(_recordId, 0, sizeof _recordId);
}
CFLQueryTrafficViolationRequest::~CFLQueryTrafficViolationRequest() {}

int CFLQueryTrafficViolationRequest::serialize() {
    // The one pair keeps its "&".
    return cfl::UrlFormWriter(*this, cfl::kInlineBody).text("id", _recordId).finish();
}

int CFLQueryTrafficViolationRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kPairBuffer).val("id", _recordId).read(data, len, cfl::Shape::Plain);
}

CFLQueryTrafficViolationResponse::CFLQueryTrafficViolationResponse() : _dataSource(0) {
    _operation = CFL_QUERY_TRAFFIC_VIOLATION;
    memset(_recordId, 0, sizeof _recordId);
    memset(_deviceId, 0, sizeof _deviceId);
    cfl::eachViolationField(*this, cfl::ZeroField(), cfl::ZeroField());
}
CFLQueryTrafficViolationResponse::~CFLQueryTrafficViolationResponse() {}

int CFLQueryTrafficViolationResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    w.text("id", _recordId).text("DeviceID", _deviceId);
    cfl::eachViolationField(
        *this, [&w](const char* name, const char* v) { w.text(name, v); },
        [&w](const char* name, int v) { w.u32(name, (uint32)v); });
    return w.u32("dataType", (uint32)_dataSource).finish();
}

int CFLQueryTrafficViolationResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    auto bind = [&r](const char* name, auto& field) { r.val(name, field); };
    r.val("id", _recordId).val("DeviceID", _deviceId);
    cfl::eachViolationField(*this, bind, bind);
    return r.val("dataType", _dataSource).read(data, len);
}

CFL_REQUEST_FACTORY(CFLQueryTrafficViolationRequest)
CFL_RESPONSE_FACTORY(CFLQueryTrafficViolationResponse)
