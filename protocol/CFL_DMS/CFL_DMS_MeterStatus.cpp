#include "protocol/CFL_DMS/CFL_DMS_MeterStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Wire order (keys mostly alphabetical, the date and the statuses last).
struct MeterPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("_channelSeq", m._channelSeq);
        f("_dailyValue", m._dailyValue);
        f("_devCode", m._devCode);
        f("_flow", m._flow);
        f("_gas", m._gas);
        f("_pressure", m._pressure);
        f("_tempreature", m._tempreature);
        f("_unitSeq", m._unitSeq);
        f("_date", m._date);
        f("_dailyValueStat", m._dailyValueStat);
        f("_flowStat", m._flowStat);
        f("_gasStat", m._gasStat);
        f("_pressureStat", m._pressureStat);
        f("_tempreatureStat", m._tempreatureStat);
    }
};

}  // namespace

CFLReportMeterStatusRequest::CFLReportMeterStatusRequest() {
    cfl::initRequest<MeterPairs>(*this, CFL_DMS_REPORT_METER_STATUS);
}
CFLReportMeterStatusRequest::~CFLReportMeterStatusRequest() {}

int CFLReportMeterStatusRequest::serialize() { return cfl::writeUrlHelper<MeterPairs>(*this); }

int CFLReportMeterStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<MeterPairs>(*this, data, len);
}

CFLReportMeterStatusResponse::CFLReportMeterStatusResponse() : CFLHeadResponse(CFL_DMS_REPORT_METER_STATUS) {}
CFLReportMeterStatusResponse::~CFLReportMeterStatusResponse() {}

CFL_REQUEST_FACTORY(CFLReportMeterStatusRequest)
CFL_RESPONSE_FACTORY(CFLReportMeterStatusResponse)
