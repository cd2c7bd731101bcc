#include "protocol/CFL_CU/CFL_CU_DeviceSetting.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Pair line of both request writers; pair buffers of their readers.
const int kLine = 192;
const int kSetPairBuffer = 1024;
const int kQueryPairBuffer = 512;

// The pairs in wire order (the declaration order differs).
struct SetPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channelId);
        f("extend", &M::_extend);
        f("stream", &M::_stream);
        f("size", &M::_size);
        f("quality", &M::_quality);
        f("rate", &M::_frameRate);
        f("cameraid", &M::_cameraId);
        f("devid", &M::_deviceId);
    }
};

struct QueryPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("channelno", &M::_channelId);
        f("extend", &M::_extend);
        f("cameraid", &M::_cameraId);
        f("devid", &M::_deviceId);
    }
};

// The query answer's elements, in writing and reading order.
struct SettingElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("rate", &M::_frameRate);
        f("quality", &M::_quality);
        f("size", &M::_size);
        f("stream", &M::_stream);
    }
};

}  // namespace

// ---- cuDevSet ----

CFLCUDeviceSetRequest::CFLCUDeviceSetRequest() { cfl::initRequest<SetPairs>(*this, CFL_CU_DEV_SET); }
CFLCUDeviceSetRequest::~CFLCUDeviceSetRequest() {}

int CFLCUDeviceSetRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<SetPairs>(w, *this);
}

int CFLCUDeviceSetRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kSetPairBuffer);
    return cfl::readFields<SetPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUDeviceSetResponse::CFLCUDeviceSetResponse() : CFLClientNameResponse(CFL_CU_DEV_SET) {}
CFLCUDeviceSetResponse::~CFLCUDeviceSetResponse() {}

// ---- cuQueryDevSetting ----

CFLCUQueryDeviceSettingRequest::CFLCUQueryDeviceSettingRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_DEV_SETTING);
}
CFLCUQueryDeviceSettingRequest::~CFLCUQueryDeviceSettingRequest() {}

int CFLCUQueryDeviceSettingRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields<QueryPairs>(w, *this);
}

int CFLCUQueryDeviceSettingRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kQueryPairBuffer);
    return cfl::readFields<QueryPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUQueryDeviceSettingResponse::CFLCUQueryDeviceSettingResponse() {
    cfl::clearFields<SettingElements>(*this);
    _operation = CFL_CU_QUERY_DEV_SETTING;
}
CFLCUQueryDeviceSettingResponse::~CFLCUQueryDeviceSettingResponse() {}

int CFLCUQueryDeviceSettingResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    cfl::eachField<SettingElements>(*this, [&w](const char* name, uint8 v) { w.u32(name, v); });
    return w.finish();
}

int CFLCUQueryDeviceSettingResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    cfl::eachField<SettingElements>(*this, [&r](const char* name, uint8& v) { r.val(name, v); });
    return r.read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLCUDeviceSetRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceSetResponse)
CFL_REQUEST_FACTORY(CFLCUQueryDeviceSettingRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDeviceSettingResponse)
