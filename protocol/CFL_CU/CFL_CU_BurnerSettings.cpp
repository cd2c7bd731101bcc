#include "protocol/CFL_CU/CFL_CU_BurnerSettings.h"

#include <string.h>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_CU/CFL_CU_FormFields.h"
#include "protocol/CFL_Factory.h"

namespace {

// Work line of the requests' pairs, and their readers' pair buffer.
const int kLine = 4224;

// The pairs of each request in wire order.
template <class M, class F>
void formatFields(M& m, F&& f) {
    f("id", m._deviceId);
    f("format", m._format);
    f("reserved", m._reserve);
}

template <class M, class F>
void statusFields(M& m, F&& f) {
    f("deviceId", m._deviceId);
    f("burnerName", m._burnerName);
    f("status", m._status);
    f("totalSpace", m._totalSpace);
    f("remainSpace", m._remainSpace);
    f("remainTime", m._remainTime);
    f("burnErrCode", m._burnErrCode);
    f("reserved", m._reserve);
}

template <class M, class F>
void fullConfigFields(M& m, F&& f) {
    f("id", m._deviceId);
    f("burnerId", m._burnerId);
    f("isEnable", m._isEnable);
    f("lowerLimit", m._lowerLimit);
    f("reserve", m._reserve);
}

}  // namespace

// ---- CU_SET_BurnRecordFormat ----

CFLCUSetBurnRecordFormatRequest::CFLCUSetBurnRecordFormatRequest() {
    _operation = CFL_CU_SET_BURN_RECORD_FORMAT;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_format, 0, sizeof _format);
    memset(_reserve, 0, sizeof _reserve);
}
CFLCUSetBurnRecordFormatRequest::~CFLCUSetBurnRecordFormatRequest() {}

int CFLCUSetBurnRecordFormatRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields(w, [this](auto&& f) { formatFields(*this, f); });
}

int CFLCUSetBurnRecordFormatRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields(r, [this](auto&& f) { formatFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUSetBurnRecordFormatResponse::CFLCUSetBurnRecordFormatResponse()
    : CFLSaltRequiredResponse(CFL_CU_SET_BURN_RECORD_FORMAT) {}
CFLCUSetBurnRecordFormatResponse::~CFLCUSetBurnRecordFormatResponse() {}

// ---- CU_SET_BurnRecordStatus ----

CFLCUSetBurnRecordStatusRequest::CFLCUSetBurnRecordStatusRequest()
    : _totalSpace(0), _remainSpace(0), _remainTime(0), _burnErrCode(4294967295u) {
    _operation = CFL_CU_SET_BURN_RECORD_STATUS;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_burnerName, 0, sizeof _burnerName);
    memset(_status, 0, sizeof _status);
    memset(_reserve, 0, sizeof _reserve);
}
CFLCUSetBurnRecordStatusRequest::~CFLCUSetBurnRecordStatusRequest() {}

int CFLCUSetBurnRecordStatusRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields(w, [this](auto&& f) { statusFields(*this, f); });
}

int CFLCUSetBurnRecordStatusRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields(r, [this](auto&& f) { statusFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUSetBurnRecordStatusResponse::CFLCUSetBurnRecordStatusResponse()
    : CFLSaltRequiredResponse(CFL_CU_SET_BURN_RECORD_STATUS) {}
CFLCUSetBurnRecordStatusResponse::~CFLCUSetBurnRecordStatusResponse() {}

// ---- SetBurnerFullConfig ----

CFLCUSetBurnerFullConfigRequest::CFLCUSetBurnerFullConfigRequest() : _burnerId(0), _isEnable(false), _lowerLimit(0) {
    _operation = CFL_SET_BURNER_FULL_CONFIG;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_reserve, 0, sizeof _reserve);
}
CFLCUSetBurnerFullConfigRequest::~CFLCUSetBurnerFullConfigRequest() {}

int CFLCUSetBurnerFullConfigRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine);
    return cfl::writeFields(w, [this](auto&& f) { fullConfigFields(*this, f); });
}

int CFLCUSetBurnerFullConfigRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields(r, [this](auto&& f) { fullConfigFields(*this, f); }).read(data, len, cfl::Shape::Plain);
}

CFLCUSetBurnerFullConfigResponse::CFLCUSetBurnerFullConfigResponse()
    : CFLSaltRequiredResponse(CFL_SET_BURNER_FULL_CONFIG) {}
CFLCUSetBurnerFullConfigResponse::~CFLCUSetBurnerFullConfigResponse() {}

CFL_REQUEST_FACTORY(CFLCUSetBurnRecordFormatRequest)
CFL_RESPONSE_FACTORY(CFLCUSetBurnRecordFormatResponse)
CFL_REQUEST_FACTORY(CFLCUSetBurnRecordStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUSetBurnRecordStatusResponse)
CFL_REQUEST_FACTORY(CFLCUSetBurnerFullConfigRequest)
CFL_RESPONSE_FACTORY(CFLCUSetBurnerFullConfigResponse)
