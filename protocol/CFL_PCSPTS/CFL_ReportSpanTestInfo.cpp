#include "protocol/CFL_PCSPTS/CFL_ReportSpanTestInfo.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

const char* const kPicKeys[6] = {"picURL0", "picURL1", "picURL2", "picURL3", "picURL4", "picURL5"};
const char* const kPlateKeys[4] = {"rtPlate0", "rtPlate1", "rtPlate2", "rtPlate3"};

// The pairs in the ASCII order of their keys, as they travel.
struct SpanTestPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("areaId", m.areaId);
        f("areaName", m.areaName);
        f("areaRange", m.areaRange);
        f("carAvgSpeed", m.carAvgSpeed);
        f("carColor", m.carColor);
        f("carLogo", m.carLogo);
        f("carNum", m.carNum);
        f("carNumColor", m.carNumColor);
        f("carNumType", m.carNumType);
        f("carPlatePicURL", m.carPlatePicURL);
        f("carType", m.carType);
        f("endCapTime", m.endCapTime);
        f("endCarSpeed", m.endCarSpeed);
        f("endChnId", m.endChnId);
        f("endChnNum", m.endChnNum);
        f("endDevChnName", m.endDevChnName);
        f("endDevId", m.endDevId);
        f("endDevName", m.endDevName);
        f("endPosId", m.endPosId);
        f("endPosName", m.endPosName);
        f("isIllegalSpeed", m.isIllegalSpeed);
        f("maxSpeed", m.maxSpeed);
        f("minSpeed", m.minSpeed);
        f("picNum", m.picNum);
        for (int i = 0; i < 6; ++i) f(kPicKeys[i], m.picURL[i]);
        for (int i = 0; i < 4; ++i) f(kPlateKeys[i], m.rtPlate[i]);
        f("startCapTime", m.startCapTime);
        f("startCarSpeed", m.startCarSpeed);
        f("startChnId", m.startChnId);
        f("startChnNum", m.startChnNum);
        f("startDevChnName", m.startDevChnName);
        f("startDevId", m.startDevId);
        f("startDevName", m.startDevName);
        f("startPosId", m.startPosId);
        f("startPosName", m.startPosName);
    }
};

}  // namespace

CFLReportSpanTestInfoRequest::CFLReportSpanTestInfoRequest() {
    cfl::initRequest<SpanTestPairs>(*this, CFL_REPORT_SPAN_TEST_INFO);
}
CFLReportSpanTestInfoRequest::~CFLReportSpanTestInfoRequest() {}

int CFLReportSpanTestInfoRequest::serialize() { return cfl::writeUrlHelper<SpanTestPairs>(*this); }

int CFLReportSpanTestInfoRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SpanTestPairs>(*this, data, len, cfl::Shape::Large1, true);
}

CFLReportSpanTestInfoResponse::CFLReportSpanTestInfoResponse() {
    _operation = CFL_REPORT_SPAN_TEST_INFO;
    method = HTTP_METHOD_POST;
}
CFLReportSpanTestInfoResponse::~CFLReportSpanTestInfoResponse() {}

int CFLReportSpanTestInfoResponse::serialize() { return cfl::writeHead(*this, 5); }

int CFLReportSpanTestInfoResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

CFL_REQUEST_FACTORY(CFLReportSpanTestInfoRequest)
CFL_RESPONSE_FACTORY(CFLReportSpanTestInfoResponse)
