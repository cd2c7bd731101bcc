/*
 * Sends one meter reading as key=value pairs and reads it back, with a single field list behind
 * construction, writing and reading. A member missing from that list would be neither initialised,
 * sent nor read.
 */
#include "protocol/CFL_DMS/CFL_DMS_MeterStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Wire order (keys mostly alphabetical, the date and the statuses last).
struct MeterPairs {
    // Calls f once per pair with the key and the member pointer; M is the message class. The order
    // of the calls is the order on the wire, whatever the order of the members in the class.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_channelSeq", &M::_channelSeq);
        f("_dailyValue", &M::_dailyValue);
        f("_devCode", &M::_devCode);
        f("_flow", &M::_flow);
        f("_gas", &M::_gas);
        f("_pressure", &M::_pressure);
        f("_tempreature", &M::_tempreature);
        f("_unitSeq", &M::_unitSeq);
        f("_date", &M::_date);
        f("_dailyValueStat", &M::_dailyValueStat);
        f("_flowStat", &M::_flowStat);
        f("_gasStat", &M::_gasStat);
        f("_pressureStat", &M::_pressureStat);
        f("_tempreatureStat", &M::_tempreatureStat);
    }
};

}  // namespace

CFLReportMeterStatusRequest::CFLReportMeterStatusRequest() {
    cfl::initRequest<MeterPairs>(*this, CFL_DMS_REPORT_METER_STATUS);
}
CFLReportMeterStatusRequest::~CFLReportMeterStatusRequest() {}

// A _gas of 1.5 goes out as _gas=1.500000.
int CFLReportMeterStatusRequest::serialize() { return cfl::writeUrlHelper<MeterPairs>(*this); }

int CFLReportMeterStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<MeterPairs>(*this, data, len);
}

CFLReportMeterStatusResponse::CFLReportMeterStatusResponse() : CFLHeadResponse(CFL_DMS_REPORT_METER_STATUS) {}
CFLReportMeterStatusResponse::~CFLReportMeterStatusResponse() {}

CFL_REQUEST_FACTORY(CFLReportMeterStatusRequest)
CFL_RESPONSE_FACTORY(CFLReportMeterStatusResponse)
