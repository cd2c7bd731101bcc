#include "protocol/CFL_ClientNameResponse.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
template <class Level, cfl::Shape S, bool ReadOn>
CFLClientNameResponse<Level, S, ReadOn>::CFLClientNameResponse(uint32 operation) : _clientLevel(0) {
    _operation = operation;
    _clientName[0] = 0;
}

template <class Level, cfl::Shape S, bool ReadOn>
CFLClientNameResponse<Level, S, ReadOn>::~CFLClientNameResponse() {}

template <class Level, cfl::Shape S, bool ReadOn>
int CFLClientNameResponse<Level, S, ReadOn>::serialize() {
    return cfl::TinyXmlWriter(*this).text("clientname", _clientName).u32("level", (uint32)_clientLevel).salt().finish();
}

template <class Level, cfl::Shape S, bool ReadOn>
int CFLClientNameResponse<Level, S, ReadOn>::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this)
        .val("clientname", _clientName, cfl::Presence::Optional)
        .val("level", _clientLevel, cfl::Presence::Optional)
        .salt(_salt, cfl::Presence::Required)
        .read(data, len, S, ReadOn);
}

#define CFL_CLIENT_NAME_INSTANCE(L, S, R) template class CFLClientNameResponse<L, S, R>;
CFL_CLIENT_NAME_RESPONSES(CFL_CLIENT_NAME_INSTANCE)
