/*
 * Carries alarm host settings, control and status by two routes. The settings request is a large
 * message: encode_params() and decode_params() exchange its five values with an XML envelope,
 * while the opaque block sits in the message's large data behind setParam() and getParam(). The
 * control and status requests are small and pass through UrlHelper pairs, with one list for both
 * directions.
 */
#include "protocol/CFL_CU/CFL_CU_AlarmHost.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/CFL_CU/detail/CFL_CU_ParamBlock.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// The pairs of the two UrlHelper requests in wire order, for writing and
// reading.
struct ControlPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::_deviceId);
        f("channel", &M::_channel);
        f("controlType", &M::_controlType);
    }
};

struct StatusPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("deviceId", &M::_deviceId);
        f("channel", &M::_channel);
        f("status", &M::_status);
        f("time", &M::_time);
        // The enum is held over int and travels as its number: TRIGGER_MODE_REMOTECONTROL goes out
        // as "triggerMode=3".
        f("triggerMode", &M::m_triggerMode);
        f("cuStat", &M::_cuStat);
    }
};

}  // namespace

// ---- cuSetAlarmHost ----

CFLCUSetAlarmHostRequest::CFLCUSetAlarmHostRequest() : _userId(0), _type(0), _startTime(0), _endTime(0) {
    // Cleared by hand, as are the four numbers above, because NoFields gives initRequest() no
    // members to empty. A field added to this class has to be cleared here too.
    memset(_deviceId, 0, sizeof _deviceId);
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_SET_ALARM_HOST);
}
CFLCUSetAlarmHostRequest::~CFLCUSetAlarmHostRequest() {}

int CFLCUSetAlarmHostRequest::encode_params(CTCXml& xml) {
    // The element name has to stay equal to the one decode_params() passes to read(), or the
    // values written here are not found again.
    paramblock::write(xml, "SetAlarmHost", *this);
    return 0;
}

int CFLCUSetAlarmHostRequest::decode_params(CTCXml& xml) {
    paramblock::read(xml, "SetAlarmHost", *this);
    return 0;
}

// The block is kept as the message's large data, the same buffer getParam() returns, so a pointer
// taken from getParam() is stale after the next call.
void CFLCUSetAlarmHostRequest::setParam(char* data, int length) { paramblock::setBlock(*this, data, length); }
char* CFLCUSetAlarmHostRequest::getParam() { return getLargeData(); }
// Narrowed to int to match the length type of setParam().
int CFLCUSetAlarmHostRequest::getParamLen() { return (int)getLargeDataLen(); }

CFLCUSetAlarmHostResponse::CFLCUSetAlarmHostResponse() : CFLSaltRequiredResponse(CFL_CU_SET_ALARM_HOST) {}
CFLCUSetAlarmHostResponse::~CFLCUSetAlarmHostResponse() {}

// ---- CU_ControlAlarmHost ----

CFLCUControlAlarmHostRequest::CFLCUControlAlarmHostRequest() {
    cfl::initRequest<ControlPairs>(*this, CFL_CU_CONTROL_ALARMHOST);
}
CFLCUControlAlarmHostRequest::~CFLCUControlAlarmHostRequest() {}
int CFLCUControlAlarmHostRequest::serialize() { return cfl::writeUrlHelper<ControlPairs>(*this); }
int CFLCUControlAlarmHostRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ControlPairs>(*this, data, len);
}

// The base reads with Shape::Plain, so an announced body of 8192 bytes or more gives -1.
CFLCUControlAlarmHostResponse::CFLCUControlAlarmHostResponse() : CFLHeadResponse(CFL_CU_CONTROL_ALARMHOST) {}
CFLCUControlAlarmHostResponse::~CFLCUControlAlarmHostResponse() {}

// ---- CU_ReportAlarmHostStatus ----

CFLCUReportAlarmHostStatusRequest::CFLCUReportAlarmHostStatusRequest() {
    cfl::initRequest<StatusPairs>(*this, CFL_CU_REPORT_ALARMHOST_STATUS);
}
CFLCUReportAlarmHostStatusRequest::~CFLCUReportAlarmHostStatusRequest() {}
int CFLCUReportAlarmHostStatusRequest::serialize() { return cfl::writeUrlHelper<StatusPairs>(*this); }
int CFLCUReportAlarmHostStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<StatusPairs>(*this, data, len);
}

CFLCUReportAlarmHostStatusResponse::CFLCUReportAlarmHostStatusResponse()
    : CFLHeadResponse(CFL_CU_REPORT_ALARMHOST_STATUS) {}
CFLCUReportAlarmHostStatusResponse::~CFLCUReportAlarmHostStatusResponse() {}

CFL_REQUEST_FACTORY(CFLCUSetAlarmHostRequest)
CFL_RESPONSE_FACTORY(CFLCUSetAlarmHostResponse)
CFL_REQUEST_FACTORY(CFLCUControlAlarmHostRequest)
CFL_RESPONSE_FACTORY(CFLCUControlAlarmHostResponse)
CFL_REQUEST_FACTORY(CFLCUReportAlarmHostStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUReportAlarmHostStatusResponse)
