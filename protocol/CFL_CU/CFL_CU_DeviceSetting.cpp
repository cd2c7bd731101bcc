/*
 * Turns the device setting messages into frames and back. A field list ties wire keys to members,
 * and the codec templates walk that same list to reset, write and read, so the directions cannot
 * drift apart. Both requests travel as forms and the query answer as XML, while the set answer
 * passes just its message type to a shared base that does the rest. Values live in the message
 * object between calls: fill them before serialize(), and use them after deserialize() has
 * succeeded.
 */
#include "protocol/CFL_CU/CFL_CU_DeviceSetting.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order (the declaration order differs).
struct SetPairs {
    // The longest text pair is 73 characters before any escaping: "&cameraid=" takes 10 and the id
    // up to 63, well inside the 192-byte line.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(1024);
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
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(512);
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
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Members are stored in this order as they are read, which matters on failure: without
        // "size", the new rate and quality are already in the object when -1 comes back, and the
        // stream still has its old value.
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

int CFLCUDeviceSetRequest::serialize() { return cfl::writeForm<SetPairs>(*this); }

int CFLCUDeviceSetRequest::deserialize(char* data, int len) { return cfl::readForm<SetPairs>(*this, data, len); }

CFLCUDeviceSetResponse::CFLCUDeviceSetResponse() : CFLClientNameResponse(CFL_CU_DEV_SET) {}
CFLCUDeviceSetResponse::~CFLCUDeviceSetResponse() {}

// ---- cuQueryDevSetting ----

CFLCUQueryDeviceSettingRequest::CFLCUQueryDeviceSettingRequest() {
    cfl::initRequest<QueryPairs>(*this, CFL_CU_QUERY_DEV_SETTING);
}
CFLCUQueryDeviceSettingRequest::~CFLCUQueryDeviceSettingRequest() {}

int CFLCUQueryDeviceSettingRequest::serialize() { return cfl::writeForm<QueryPairs>(*this); }

int CFLCUQueryDeviceSettingRequest::deserialize(char* data, int len) {
    return cfl::readForm<QueryPairs>(*this, data, len);
}

CFLCUQueryDeviceSettingResponse::CFLCUQueryDeviceSettingResponse() {
    // The list also tells initResponse() which members to reset, so a new setting has to be added
    // there.
    cfl::initResponse<SettingElements>(*this, CFL_CU_QUERY_DEV_SETTING);
}
CFLCUQueryDeviceSettingResponse::~CFLCUQueryDeviceSettingResponse() {}

int CFLCUQueryDeviceSettingResponse::serialize() { return cfl::writeTinyXml<SettingElements>(*this); }

int CFLCUQueryDeviceSettingResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<SettingElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUDeviceSetRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceSetResponse)
CFL_REQUEST_FACTORY(CFLCUQueryDeviceSettingRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDeviceSettingResponse)
