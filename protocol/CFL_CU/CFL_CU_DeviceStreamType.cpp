/*
 * Asks for a device's stream type by id and carries the number back. The request goes through the
 * form codec and the answer through the XML codec, with one-entry lists that constructors, writers
 * and readers share. The answer does not repeat the id, so the caller has to match it to its
 * request.
 */
#include "protocol/CFL_CU/CFL_CU_DeviceStreamType.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The one pair, formatted in its work line and read through a pair buffer
// of the same size.
struct DevicePair {
    // "id=" plus 63 characters and a NUL makes 67 bytes before any escaping, so nearly half of the
    // line stays free.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
    }
};

struct StreamTypeElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member is signed but written unsigned: -1 travels as 4294967295.
        f("streamtype", &M::_streamType);
    }
};

}  // namespace

CFLCUGetDeviceStreamTypeRequest::CFLCUGetDeviceStreamTypeRequest() {
    cfl::initRequest<DevicePair>(*this, CFL_CU_GET_DEVICE_STREAM_TYPE);
}
CFLCUGetDeviceStreamTypeRequest::~CFLCUGetDeviceStreamTypeRequest() {}

int CFLCUGetDeviceStreamTypeRequest::serialize() { return cfl::writeForm<DevicePair>(*this); }

int CFLCUGetDeviceStreamTypeRequest::deserialize(char* data, int len) {
    return cfl::readForm<DevicePair>(*this, data, len);
}

CFLCUGetDeviceStreamTypeResponse::CFLCUGetDeviceStreamTypeResponse() {
    cfl::initResponse<StreamTypeElement>(*this, CFL_CU_GET_DEVICE_STREAM_TYPE);
}
CFLCUGetDeviceStreamTypeResponse::~CFLCUGetDeviceStreamTypeResponse() {}

int CFLCUGetDeviceStreamTypeResponse::serialize() { return cfl::writeTinyXml<StreamTypeElement>(*this); }

int CFLCUGetDeviceStreamTypeResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StreamTypeElement>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetDeviceStreamTypeRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDeviceStreamTypeResponse)
