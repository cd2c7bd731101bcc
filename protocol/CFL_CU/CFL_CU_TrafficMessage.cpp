/*
 * Sends a traffic message as form pairs and gets back a single code as XML. There is one field
 * list for each direction, and the constructor, serialize() and deserialize() of a message all
 * take the same one, so a change to a list alters the defaults, the writing and the reading
 * together.
 */
#include "protocol/CFL_CU/CFL_CU_TrafficMessage.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order, for writing and reading.
struct TrafficPairs {
    // Both sizes must hold a key, its "=" and a full text: "msg1=" with 3071 characters and the
    // terminator takes 3077 bytes of the 3200. Enlarging the text fields means raising both.
    static constexpr auto kKnobs = cfl::urlForm().line(3200).pairBuf(3200);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::_code);
        f("fromtype", &M::_fromType);
        f("totype", &M::_toType);
        f("param1", &M::_param1);
        f("param2", &M::_param2);
        f("param3", &M::_param3);
        f("msg2", &M::_strMsg2);
        f("msg1", &M::_strMsg1);
    }
};

// The answer's one element.
struct CodeElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", &M::_code, cfl::Presence::Optional);
    }
};


}  // namespace

CFLCUTrafficMessageRequest::CFLCUTrafficMessageRequest() { cfl::initRequest<TrafficPairs>(*this, CFL_CU_TRAFFICMSG); }
CFLCUTrafficMessageRequest::~CFLCUTrafficMessageRequest() {}

int CFLCUTrafficMessageRequest::serialize() { return cfl::writeForm<TrafficPairs>(*this); }

int CFLCUTrafficMessageRequest::deserialize(char* data, int len) {
    return cfl::readForm<TrafficPairs>(*this, data, len);
}

CFLCUTrafficMessageResponse::CFLCUTrafficMessageResponse() { cfl::initResponse<CodeElement>(*this, CFL_CU_TRAFFICMSG); }
CFLCUTrafficMessageResponse::~CFLCUTrafficMessageResponse() {}

int CFLCUTrafficMessageResponse::serialize() { return cfl::writeTinyXml<CodeElement>(*this); }

int CFLCUTrafficMessageResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<CodeElement>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUTrafficMessageRequest)
CFL_RESPONSE_FACTORY(CFLCUTrafficMessageResponse)
