/*
 * Sends a command for a device channel as a URL-form body. The constructor, serialize() and
 * deserialize() work from the same pair list, so a field added there is cleared, written and read
 * without further code. The answer leaves its fields and both directions to its base class.
 */
#include "protocol/CFL_CU/CFL_CU_ControlOut.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, for writing and reading.
struct ControlOutPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_deviceId);
        // A channel of -1 goes out as "channelno=4294967295" and reads back as -1.
        f("channelno", &M::_channel);
        f("clientid", &M::_clientId);
        f("command", &M::_cmd);
        f("type", &M::m_type);
    }
};

}  // namespace

CFLCUControlOutRequest::CFLCUControlOutRequest() { cfl::initRequest<ControlOutPairs>(*this, CFL_CU_CONTROL_OUT); }
CFLCUControlOutRequest::~CFLCUControlOutRequest() {}

int CFLCUControlOutRequest::serialize() { return cfl::writeForm<ControlOutPairs>(*this); }

int CFLCUControlOutRequest::deserialize(char* data, int len) {
    return cfl::readForm<ControlOutPairs>(*this, data, len);
}

CFLCUControlOutResponse::CFLCUControlOutResponse() : CFLClientNameResponse(CFL_CU_CONTROL_OUT) {}
CFLCUControlOutResponse::~CFLCUControlOutResponse() {}

CFL_REQUEST_FACTORY(CFLCUControlOutRequest)
CFL_RESPONSE_FACTORY(CFLCUControlOutResponse)
