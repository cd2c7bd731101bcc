/*
 * Grant and cancel each send a URL form and get a TinyXML answer, with one field list per message
 * driving its constructor, writer and reader. The grant request borrows its pairs from a shared
 * list and adds only the sizes; the grant answer returns the session number that a later cancel
 * request sends back under the same key.
 */
#include "protocol/CFL_CU/CFL_CU_DeviceGrant.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_SharedGrantPairs.h"
namespace {

// The grant's pairs (cfl::GrantPairs) go into a cleared body, formatted in
// a line that holds the longest and read through a buffer of the same size.
struct GrantForm : cfl::GrantPairs {
    // One constant serves the line and the buffer, so a pair that fits when written also fits when
    // read. The 128 bytes used for the cancel request would not do: "configChannel=" with 2048
    // flags and the "&" takes 2063 characters.
    static constexpr auto kKnobs = cfl::urlForm().line(cfl::kGrantPairLine).pairBuf(cfl::kGrantPairLine);
};

// The answer's elements in wire and reading order: the first six must be
// there.
struct GrantElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        using cfl::Presence;
        f("session", &M::_sessionId, Presence::Required);
        f("port", &M::_port, Presence::Required);
        f("token", &M::_token, Presence::Required);
        f("ip", &M::_ip, Presence::Required);
        // The member numbers do not follow the keys: "devip" and "devport" fill _ip2 and _port2,
        // while "ip1", "ip3" and "ip4" fill the members of their own number.
        f("devip", &M::_ip2, Presence::Required);
        // _port2 is 32 bits wide, unlike the other ports, so 70000 is kept whole here.
        f("devport", &M::_port2, Presence::Required);
        // From here on an element may be missing without the answer being refused.
        f("ip1", &M::_ip1, Presence::Optional);
        f("port1", &M::_port1, Presence::Optional);
        f("ip3", &M::_ip3, Presence::Optional);
        f("port3", &M::_port3, Presence::Optional);
        f("ip4", &M::_ip4, Presence::Optional);
        f("port4", &M::_port4, Presence::Optional);
    }
};

struct CancelPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The longest pair, "session=4294967295", has 18 characters, far below the 128 of the line
        // and the buffer.
        f("session", &M::_sessionId);
    }
};

}  // namespace

// ---- cuDeviceGrant ----

CFLCUDeviceGrantRequest::CFLCUDeviceGrantRequest() { cfl::initRequest<GrantForm>(*this, CFL_CU_DEVICE_GRANT); }
CFLCUDeviceGrantRequest::~CFLCUDeviceGrantRequest() {}

int CFLCUDeviceGrantRequest::serialize() { return cfl::writeForm<GrantForm>(*this); }

int CFLCUDeviceGrantRequest::deserialize(char* data, int len) { return cfl::readForm<GrantForm>(*this, data, len); }

CFLCUDeviceGrantResponse::CFLCUDeviceGrantResponse() { cfl::initResponse<GrantElements>(*this, CFL_CU_DEVICE_GRANT); }
CFLCUDeviceGrantResponse::~CFLCUDeviceGrantResponse() {}

int CFLCUDeviceGrantResponse::serialize() { return cfl::writeTinyXml<GrantElements>(*this); }

int CFLCUDeviceGrantResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<GrantElements>(*this, data, len);
}

// ---- cuCancelGrant ----

CFLCUCancelGrantRequest::CFLCUCancelGrantRequest() { cfl::initRequest<CancelPairs>(*this, CFL_CU_CANCEL_GRANT); }
CFLCUCancelGrantRequest::~CFLCUCancelGrantRequest() {}

int CFLCUCancelGrantRequest::serialize() { return cfl::writeForm<CancelPairs>(*this); }

int CFLCUCancelGrantRequest::deserialize(char* data, int len) { return cfl::readForm<CancelPairs>(*this, data, len); }

CFLCUCancelGrantResponse::CFLCUCancelGrantResponse() : CFLSaltRequiredResponse(CFL_CU_CANCEL_GRANT) {}
CFLCUCancelGrantResponse::~CFLCUCancelGrantResponse() {}

CFL_REQUEST_FACTORY(CFLCUDeviceGrantRequest)
CFL_RESPONSE_FACTORY(CFLCUDeviceGrantResponse)
CFL_REQUEST_FACTORY(CFLCUCancelGrantRequest)
CFL_RESPONSE_FACTORY(CFLCUCancelGrantResponse)
