/*
 * Asks for one stored record by id as a URL-form pair and carries the record back as TinyXML. The
 * record's own elements come from a list shared with the message that writes such records, and
 * this code adds only the identifying elements around it. Constructor, writer and reader of each
 * message work from the same list.
 */
#include "protocol/CFL_PCSPTS/CFL_QueryTrafficViolation.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_PCSPTS/detail/CFL_TrafficViolationFields.h"

namespace {

// The request's one pair, which keeps its "&"; the reader cuts it to 127
// characters.
struct RecordIdPair {
    // The limit counts the key too: "id=" takes 3 of the 127 characters, which leaves 124 for the
    // id itself.
    static constexpr auto kKnobs = cfl::urlForm().line(cfl::kInlineBody).pairBuf(128).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_recordId);
    }
};

// The answer's elements: the record's id, the device id, the record,
// "dataType" last; each required.
struct RecordElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Here "id" is the record and the device has a key of its own; in the request that writes
        // a record, "id" is the device.
        f("id", &M::_recordId);
        f("DeviceID", &M::_deviceId);
        // Adds 30 of the 33 required elements, the other three being named here. The shared list
        // reaches the members through M, so the response must declare them under the names that
        // list uses.
        cfl::ViolationFields::fields<M>(f);
        f("dataType", &M::_dataSource);
    }
};

}  // namespace

CFLQueryTrafficViolationRequest::CFLQueryTrafficViolationRequest() {
    cfl::initRequest<RecordIdPair>(*this, CFL_QUERY_TRAFFIC_VIOLATION);
}
CFLQueryTrafficViolationRequest::~CFLQueryTrafficViolationRequest() {}

int CFLQueryTrafficViolationRequest::serialize() { return cfl::writeForm<RecordIdPair>(*this); }

int CFLQueryTrafficViolationRequest::deserialize(char* data, int len) {
    return cfl::readForm<RecordIdPair>(*this, data, len);
}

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
