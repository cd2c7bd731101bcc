#include "protocol/CFL_CU/CFL_CU_DevBurner.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Work line of the control request's pairs, and its reader's pair buffer.
const int kControlLine = 128;
// The same for the disc-state request.
const int kStateLine = 4224;

// The pairs in wire order: the burner mask, declared third, travels last.
struct ControlPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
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
        f("_burnerId", &M::_burnerId);
        f("_burnerState", &M::_burnerState);
        f("_romType", &M::_romType);
        f("_operateType", &M::_operateType);
        f("_processState", &M::_processState);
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
    _burntype = 1;
    _endTime = -1;
}
CFLCUControlDevBurnerRequest::~CFLCUControlDevBurnerRequest() {}

int CFLCUControlDevBurnerRequest::serialize() {
    cfl::UrlFormWriter w(*this, kControlLine);
    return cfl::writeFields<ControlPairs>(w, *this);
}

int CFLCUControlDevBurnerRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kControlLine);
    return cfl::readFields<ControlPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUControlDevBurnerResponse::CFLCUControlDevBurnerResponse() : CFLSaltRequiredResponse(CFL_CU_CONTROL_DEV_BURNER) {}
CFLCUControlDevBurnerResponse::~CFLCUControlDevBurnerResponse() {}

// ---- CU_GetDevBurnerCDState ----

CFLCUGetDevBurnerCDStateRequest::CFLCUGetDevBurnerCDStateRequest() {
    cfl::initRequest<StateRequestPairs>(*this, CFL_CU_GET_DEV_BURNER_CD_STATE);
}
CFLCUGetDevBurnerCDStateRequest::~CFLCUGetDevBurnerCDStateRequest() {}

int CFLCUGetDevBurnerCDStateRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStateLine);
    return cfl::writeFields<StateRequestPairs>(w, *this);
}

int CFLCUGetDevBurnerCDStateRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStateLine);
    return cfl::readFields<StateRequestPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUGetDevBurnerCDStateResponse::CFLCUGetDevBurnerCDStateResponse() {
    cfl::clearFields<StateElements>(*this);
    _operation = CFL_CU_GET_DEV_BURNER_CD_STATE;
}
CFLCUGetDevBurnerCDStateResponse::~CFLCUGetDevBurnerCDStateResponse() {}

int CFLCUGetDevBurnerCDStateResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    cfl::eachField<StateElements>(*this, [&w](const char* name, auto v) { w.u32(name, (uint32)v); });
    return w.finish();
}

int CFLCUGetDevBurnerCDStateResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    cfl::eachField<StateElements>(*this, [&r](const char* name, auto& v) { r.val(name, v); });
    return r.read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUControlDevBurnerRequest)
CFL_RESPONSE_FACTORY(CFLCUControlDevBurnerResponse)
CFL_REQUEST_FACTORY(CFLCUGetDevBurnerCDStateRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDevBurnerCDStateResponse)
