/*
 * Turns the two power-setting requests into parameter documents and back, each driven by one row
 * table that its writer and reader share, so the two directions cannot drift apart. encode_params
 * and decode_params hand the element name and the rows to the record helpers, while the raw part
 * goes through setRawPart into the large message base. Each answer is built with the operation
 * code of its request.
 */
#include "protocol/CFL_CU/CFL_CU_NetPowerSetting.h"

#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

using Electric = CFLCUSetElectricNetRequest;
using Fiber = CFLCUSetFiberNetRequest;

// The values in writing order, which is also the reading order.
const cfl::CtcRow<Electric> kElectricRows[] = {
    cfl::ctcValue("UserId", &Electric::_userId),   cfl::ctcValue("DeviceId", &Electric::_deviceId),
    cfl::ctcValue("Type", &Electric::_type),       cfl::ctcValue("StartTime", &Electric::_startTime),
    cfl::ctcValue("EndTime", &Electric::_endTime), cfl::ctcValue("ChnlId", &Electric::_chnlId).ifPresent(),
};

// No row here has ifPresent(), so a row added without it makes every document that lacks the new
// value fail to decode.
const cfl::CtcRow<Fiber> kFiberRows[] = {
    cfl::ctcValue("UserId", &Fiber::_userId),   cfl::ctcValue("DeviceId", &Fiber::_deviceId),
    cfl::ctcValue("Type", &Fiber::_type),       cfl::ctcValue("StartTime", &Fiber::_startTime),
    cfl::ctcValue("EndTime", &Fiber::_endTime),
};

// Writer and reader both take the element name from here; a changed spelling still round-trips
// locally but no longer matches a peer that uses the old one.
const char kElectric[] = "SetElectricNet";
const char kFiber[] = "SetFiberNet";

// The raw data part under the settings' names: a negative length is refused
// before it could become a huge unsigned one.
void setRawPart(CFLLargeMessageRequest& m, const char* data, int len) {
    // A len of -1 would be cast to 4294967295. Skipping the call keeps the part set earlier,
    // whereas len 0 goes through and replaces it with none.
    if (len >= 0) m.setLargeData(data, (uint32)len);
}

}  // namespace

// The empty initializer zeroes all 64 bytes of _deviceId. The 0 in _chnlId is also what a fresh
// object shows after decoding a document without "ChnlId"; a reused object shows its former
// channel.
CFLCUSetElectricNetRequest::CFLCUSetElectricNetRequest()
    : _userId(0), _deviceId(), _chnlId(0), _type(0), _startTime(0), _endTime(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_SET_ELECTRIC_NET);
}
CFLCUSetElectricNetRequest::~CFLCUSetElectricNetRequest() {}

int CFLCUSetElectricNetRequest::encode_params(CTCXml& xml) {
    cfl::ctcWriteRecord(xml, kElectric, *this, kElectricRows);
    return 0;
}
int CFLCUSetElectricNetRequest::decode_params(CTCXml& xml) {
    // The 0 below does not report on the values read: a missing required one leaves this method as
    // an exception, and decode() answers -2.
    cfl::ctcReadRecord(xml, kElectric, *this, kElectricRows);
    return 0;
}

void CFLCUSetElectricNetRequest::setParam(char* data, int len) { setRawPart(*this, data, len); }
// Use together with getParamLen(): the part is raw bytes, so a NUL does not mark its end.
char* CFLCUSetElectricNetRequest::getParam() { return getLargeData(); }
uint32 CFLCUSetElectricNetRequest::getParamLen() { return getLargeDataLen(); }

CFLCUSetFiberNetRequest::CFLCUSetFiberNetRequest() : _userId(0), _deviceId(), _type(0), _startTime(0), _endTime(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_SET_FIBER_NET);
}
CFLCUSetFiberNetRequest::~CFLCUSetFiberNetRequest() {}

int CFLCUSetFiberNetRequest::encode_params(CTCXml& xml) {
    cfl::ctcWriteRecord(xml, kFiber, *this, kFiberRows);
    return 0;
}
int CFLCUSetFiberNetRequest::decode_params(CTCXml& xml) {
    cfl::ctcReadRecord(xml, kFiber, *this, kFiberRows);
    return 0;
}

void CFLCUSetFiberNetRequest::setParam(char* data, int len) { setRawPart(*this, data, len); }
char* CFLCUSetFiberNetRequest::getParam() { return getLargeData(); }
uint32 CFLCUSetFiberNetRequest::getParamLen() { return getLargeDataLen(); }

CFLCUSetElectricNetResponse::CFLCUSetElectricNetResponse() : CFLSaltRequiredResponse(CFL_CU_SET_ELECTRIC_NET) {}
CFLCUSetElectricNetResponse::~CFLCUSetElectricNetResponse() {}
CFLCUSetFiberNetResponse::CFLCUSetFiberNetResponse() : CFLSaltRequiredResponse(CFL_CU_SET_FIBER_NET) {}
CFLCUSetFiberNetResponse::~CFLCUSetFiberNetResponse() {}

CFL_REQUEST_FACTORY(CFLCUSetElectricNetRequest)
CFL_RESPONSE_FACTORY(CFLCUSetElectricNetResponse)
CFL_REQUEST_FACTORY(CFLCUSetFiberNetRequest)
CFL_RESPONSE_FACTORY(CFLCUSetFiberNetResponse)
