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

namespace {

// The answer's elements: the record's id, the device id, the record,
// "dataType" last; each required.
struct RecordElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_recordId);
        f("DeviceID", &M::_deviceId);
        cfl::ViolationFields::fields<M>(f);
        f("dataType", &M::_dataSource);
    }
};

}  // namespace

CFLQueryTrafficViolationResponse::CFLQueryTrafficViolationResponse() {
    cfl::initResponse<RecordElements>(*this, CFL_QUERY_TRAFFIC_VIOLATION);
}
CFLQueryTrafficViolationResponse::~CFLQueryTrafficViolationResponse() {}

int CFLQueryTrafficViolationResponse::serialize() { return cfl::writeTinyXml<RecordElements>(*this); }

int CFLQueryTrafficViolationResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<RecordElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLQueryTrafficViolationRequest)
CFL_RESPONSE_FACTORY(CFLQueryTrafficViolationResponse)
