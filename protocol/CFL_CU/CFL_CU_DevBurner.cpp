#include "protocol/CFL_CU/CFL_CU_DevBurner.h"

#include <string.h>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_CU/CFL_CU_FormFields.h"
#include "protocol/CFL_Factory.h"

namespace {

// Work line of the control request's pairs, and its reader's pair buffer.
const int kControlLine = 128;
// The same for the disc-state request.
const int kStateLine = 4224;

// The pairs in wire order: the burner mask, declared third, travels last.
template <class M, class F>
void controlFields(M& m, F&& f) {
    f("_deviceId", m._deviceId);
    f("_controlType", m._controlType);
    f("_channelMask", m._channelMask);
    f("_emMode", m._emMode);
    f("_emPack", m._emPack);
    f("_burntype", m._burntype);
    f("_startTime", m._startTime);
    f("_endTime", m._endTime);
    f("_burnerMask", m._burnerMask);
}

template <class M, class F>
void stateRequestFields(M& m, F&& f) {
    f("_deviceId", m._deviceId);
    f("_burnerId", m._burnerId);
}

// The answer's elements, in writing and reading order.
template <class M, class F>
void stateFields(M& m, F&& f) {
    f("_burnerId", m._burnerId);
    f("_burnerState", m._burnerState);
    f("_romType", m._romType);
    f("_operateType", m._operateType);
    f("_processState", m._processState);
    f("_startTime", m._startTime);
    f("_elapseTime", m._elapseTime);
    f("_totalSpace", m._totalSpace);
    f("_remainSpace", m._remainSpace);
    f("_burned", m._burned);
    f("_channelMask", m._channelMask);
    f("_emMode", m._emMode);
    f("_emPack", m._emPack);
}

}  // namespace

// ---- CU_ControlDevBurner ----

CFLCUControlDevBurnerRequest::CFLCUControlDevBurnerRequest()
    : _controlType(0), _channelMask(0), _burnerMask(0), _emMode(0), _emPack(0), _burntype(1), _startTime(0),
      _endTime(-1) {
    _operation = CFL_CU_CONTROL_DEV_BURNER;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
}
CFLCUControlDevBurnerRequest::~CFLCUControlDevBurnerRequest() {}

int CFLCUControlDevBurnerRequest::serialize() {
    cfl::UrlFormWriter w(*this, kControlLine);
    return cfl::writeFields(w, [this](auto&& f) { controlFields(*this, f); });
}

int CFLCUControlDevBurnerRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kControlLine);
    return cfl::readFields(r, [this](auto&& f) { controlFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUControlDevBurnerResponse::CFLCUControlDevBurnerResponse() : CFLSaltRequiredResponse(CFL_CU_CONTROL_DEV_BURNER) {}
CFLCUControlDevBurnerResponse::~CFLCUControlDevBurnerResponse() {}

// ---- CU_GetDevBurnerCDState ----

CFLCUGetDevBurnerCDStateRequest::CFLCUGetDevBurnerCDStateRequest() : _burnerId(0) {
    _operation = CFL_CU_GET_DEV_BURNER_CD_STATE;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
}
CFLCUGetDevBurnerCDStateRequest::~CFLCUGetDevBurnerCDStateRequest() {}

int CFLCUGetDevBurnerCDStateRequest::serialize() {
    cfl::UrlFormWriter w(*this, kStateLine);
    return cfl::writeFields(w, [this](auto&& f) { stateRequestFields(*this, f); });
}

int CFLCUGetDevBurnerCDStateRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kStateLine);
    return cfl::readFields(r, [this](auto&& f) { stateRequestFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUGetDevBurnerCDStateResponse::CFLCUGetDevBurnerCDStateResponse()
    : _burnerId(0), _burnerState(0), _romType(0), _operateType(0), _processState(0), _startTime(0), _elapseTime(0),
      _totalSpace(0), _remainSpace(0), _burned(0), _channelMask(0), _emMode(0), _emPack(0) {
    _operation = CFL_CU_GET_DEV_BURNER_CD_STATE;
}
CFLCUGetDevBurnerCDStateResponse::~CFLCUGetDevBurnerCDStateResponse() {}

int CFLCUGetDevBurnerCDStateResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    stateFields(*this, [&w](const char* name, auto v) { w.u32(name, (uint32)v); });
    return w.finish();
}

int CFLCUGetDevBurnerCDStateResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    stateFields(*this, [&r](const char* name, auto& v) { r.val(name, v); });
    return r.read(data, len);
}

CFL_REQUEST_FACTORY(CFLCUControlDevBurnerRequest)
CFL_RESPONSE_FACTORY(CFLCUControlDevBurnerResponse)
CFL_REQUEST_FACTORY(CFLCUGetDevBurnerCDStateRequest)
CFL_RESPONSE_FACTORY(CFLCUGetDevBurnerCDStateResponse)
