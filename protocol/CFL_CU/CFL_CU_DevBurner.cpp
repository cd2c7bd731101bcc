/*
 * Maps the burner messages to and from the wire through tables that pair a key with a member
 * pointer. The constructor, serialize() and deserialize() of one message take the same table, so a
 * member added there is initialised, written and read without further code, and one left out is
 * handled by none of them. The requests are URL forms, the state answer is TinyXML, and the
 * control answer takes its whole format from its base class.
 */
#include "protocol/CFL_CU/CFL_CU_DevBurner.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs in wire order: the burner mask, declared third, travels last.
struct ControlPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The member's type decides its text: an int32 _channelMask of -1 goes out as 4294967295,
        // while the int64 _endTime of -1 goes out as -1.
        f("_deviceId", &M::_deviceId);
        f("_controlType", &M::_controlType);
        f("_channelMask", &M::_channelMask);
        f("_emMode", &M::_emMode);
        f("_emPack", &M::_emPack);
        f("_burntype", &M::_burntype);
        f("_startTime", &M::_startTime);
        f("_endTime", &M::_endTime);
        f("_burnerMask", &M::_burnerMask);
    }
};

struct StateRequestPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_deviceId", &M::_deviceId);
        f("_burnerId", &M::_burnerId);
    }
};

// The answer's elements, in writing and reading order.
struct StateElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The order also decides what a failed reading leaves behind: without "_romType" the new
        // _burnerId and _burnerState stay, and everything from _romType on keeps its old value.
        f("_burnerId", &M::_burnerId);
        f("_burnerState", &M::_burnerState);
        f("_romType", &M::_romType);
        f("_operateType", &M::_operateType);
        f("_processState", &M::_processState);
        // An int32 in this message, so it travels as an unsigned 32-bit number, unlike the int64
        // _startTime of the control request.
        f("_startTime", &M::_startTime);
        f("_elapseTime", &M::_elapseTime);
        f("_totalSpace", &M::_totalSpace);
        f("_remainSpace", &M::_remainSpace);
        f("_burned", &M::_burned);
        f("_channelMask", &M::_channelMask);
        f("_emMode", &M::_emMode);
        f("_emPack", &M::_emPack);
    }
};

}  // namespace

// ---- CU_ControlDevBurner ----

CFLCUControlDevBurnerRequest::CFLCUControlDevBurnerRequest() {
    cfl::initRequest<ControlPairs>(*this, CFL_CU_CONTROL_DEV_BURNER);
    // The two defaults must follow initRequest(), which clears the members named in ControlPairs
    // and would wipe them.
    _burntype = 1;
    _endTime = -1;
}
CFLCUControlDevBurnerRequest::~CFLCUControlDevBurnerRequest() {}

int CFLCUControlDevBurnerRequest::serialize() { return cfl::writeForm<ControlPairs>(*this); }

int CFLCUControlDevBurnerRequest::deserialize(char* data, int len) {
    return cfl::readForm<ControlPairs>(*this, data, len);
}

CFLCUControlDevBurnerResponse::CFLCUControlDevBurnerResponse() : CFLSaltRequiredResponse(CFL_CU_CONTROL_DEV_BURNER) {}
CFLCUControlDevBurnerResponse::~CFLCUControlDevBurnerResponse() {}

// ---- CU_GetDevBurnerCDState ----

CFLCUGetDevBurnerCDStateRequest::CFLCUGetDevBurnerCDStateRequest() {
    cfl::initRequest<StateRequestPairs>(*this, CFL_CU_GET_DEV_BURNER_CD_STATE);
}
CFLCUGetDevBurnerCDStateRequest::~CFLCUGetDevBurnerCDStateRequest() {}

int CFLCUGetDevBurnerCDStateRequest::serialize() { return cfl::writeForm<StateRequestPairs>(*this); }

int CFLCUGetDevBurnerCDStateRequest::deserialize(char* data, int len) {
    return cfl::readForm<StateRequestPairs>(*this, data, len);
}

CFLCUGetDevBurnerCDStateResponse::CFLCUGetDevBurnerCDStateResponse() {
    cfl::initResponse<StateElements>(*this, CFL_CU_GET_DEV_BURNER_CD_STATE);
}
CFLCUGetDevBurnerCDStateResponse::~CFLCUGetDevBurnerCDStateResponse() {}

int CFLCUGetDevBurnerCDStateResponse::serialize() { return cfl::writeTinyXml<StateElements>(*this); }

int CFLCUGetDevBurnerCDStateResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<StateElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUControlDevBurnerRequest)
CFL_RESPONSE_FACTORY(CFLCUControlDevBurnerResponse)
CFL_REQUEST_FACTORY(CFLCUGetDevBurnerCDStateRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDevBurnerCDStateResponse)
