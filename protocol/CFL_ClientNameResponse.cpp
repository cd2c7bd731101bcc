/*
 * Defines the members of the answer template once, for the three combinations instantiated at the
 * end. One field list drives the constructor, the writer and the reader; the reader wraps it in a
 * type that adds the knobs, so S and ReadOn bear on reading alone.
 */
#include "protocol/CFL_ClientNameResponse.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"

namespace {

// In document order: the name and the level optional, the salt required.
struct ClientNameElements {
    // M is the message class itself, so the one list serves a _clientLevel of uint8 as well as one
    // of int32.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientname", &M::_clientName, cfl::Presence::Optional);
        f("level", &M::_clientLevel, cfl::Presence::Optional);
        f("useless", &M::_salt, cfl::Presence::Required);
    }
};

// The same, read in the shape of its class.
template <cfl::Shape S, bool ReadOn>
struct ShapedClientNameElements : ClientNameElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(S).inlineOfLarge(ReadOn);
};

}  // namespace

template <class Level, cfl::Shape S, bool ReadOn>
CFLClientNameResponse<Level, S, ReadOn>::CFLClientNameResponse(uint32 operation) {
    cfl::initResponse<ClientNameElements>(*this, operation);
}

template <class Level, cfl::Shape S, bool ReadOn>
CFLClientNameResponse<Level, S, ReadOn>::~CFLClientNameResponse() {}

template <class Level, cfl::Shape S, bool ReadOn>
int CFLClientNameResponse<Level, S, ReadOn>::serialize() {
    return cfl::writeTinyXml<ClientNameElements>(*this);
}

template <class Level, cfl::Shape S, bool ReadOn>
int CFLClientNameResponse<Level, S, ReadOn>::deserialize(char* data, int len) {
    return cfl::readTinyXml<ShapedClientNameElements<S, ReadOn>>(*this, data, len);
}

#define CFL_CLIENT_NAME_INSTANCE(L, S, R) template class CFLClientNameResponse<L, S, R>;
// A combination absent from this list has no member definitions to link against.
CFL_CLIENT_NAME_RESPONSES(CFL_CLIENT_NAME_INSTANCE)
