#include "protocol/CFL_PCSPTS/CFL_ReportSpanTestInfo.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {
const char* const kPicKeys[6] = {"picURL0", "picURL1", "picURL2", "picURL3", "picURL4", "picURL5"};
const char* const kPlateKeys[4] = {"rtPlate0", "rtPlate1", "rtPlate2", "rtPlate3"};
}  // namespace

CFLReportSpanTestInfoRequest::CFLReportSpanTestInfoRequest()
    : startChnNum(0),
      startCapTime(0),
      startCarSpeed(0),
      endChnNum(0),
      endCapTime(0),
      endCarSpeed(0),
      areaRange(0),
      minSpeed(0),
      maxSpeed(0),
      carNumType(0),
      carNumColor(0),
      carColor(0),
      carType(0),
      carLogo(0),
      carAvgSpeed(0),
      isIllegalSpeed(0),
      picNum(0) {
    _operation = CFL_REPORT_SPAN_TEST_INFO;
    method = HTTP_METHOD_POST;
    areaId[0] = areaName[0] = startDevId[0] = startChnId[0] = startDevName[0] = startDevChnName[0] = 0;
    startPosId[0] = startPosName[0] = endDevId[0] = endChnId[0] = endDevName[0] = endDevChnName[0] = 0;
    endPosId[0] = endPosName[0] = carNum[0] = carPlatePicURL[0] = 0;
    memset(picURL, 0, sizeof picURL);
    memset(rtPlate, 0, sizeof rtPlate);
}
CFLReportSpanTestInfoRequest::~CFLReportSpanTestInfoRequest() {}

int CFLReportSpanTestInfoRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    w.text("areaId", areaId).text("areaName", areaName).u32("areaRange", areaRange);
    w.u32("carAvgSpeed", carAvgSpeed).u32("carColor", carColor).u32("carLogo", carLogo).text("carNum", carNum);
    w.u32("carNumColor", carNumColor).u32("carNumType", carNumType).text("carPlatePicURL", carPlatePicURL);
    w.u32("carType", carType).u64("endCapTime", endCapTime).u32("endCarSpeed", endCarSpeed);
    w.text("endChnId", endChnId).u32("endChnNum", endChnNum).text("endDevChnName", endDevChnName);
    w.text("endDevId", endDevId).text("endDevName", endDevName).text("endPosId", endPosId);
    w.text("endPosName", endPosName).u32("isIllegalSpeed", isIllegalSpeed).u32("maxSpeed", maxSpeed);
    w.u32("minSpeed", minSpeed).u32("picNum", picNum);
    for (int i = 0; i < 6; ++i) w.text(kPicKeys[i], picURL[i]);
    for (int i = 0; i < 4; ++i) w.u32(kPlateKeys[i], rtPlate[i]);
    w.u64("startCapTime", startCapTime).u32("startCarSpeed", startCarSpeed).text("startChnId", startChnId);
    w.u32("startChnNum", startChnNum).text("startDevChnName", startDevChnName).text("startDevId", startDevId);
    w.text("startDevName", startDevName).text("startPosId", startPosId).text("startPosName", startPosName);
    return w.finish();
}

int CFLReportSpanTestInfoRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    r.val("areaId", areaId).val("areaName", areaName).val("startDevId", startDevId);
    r.val("startChnNum", startChnNum).val("startChnId", startChnId).val("startDevName", startDevName);
    r.val("startDevChnName", startDevChnName).val("startCapTime", startCapTime);
    r.val("startCarSpeed", startCarSpeed).val("startPosId", startPosId).val("startPosName", startPosName);
    r.val("endDevId", endDevId).val("endChnNum", endChnNum).val("endChnId", endChnId);
    r.val("endDevName", endDevName).val("endDevChnName", endDevChnName).val("endCapTime", endCapTime);
    r.val("endCarSpeed", endCarSpeed).val("endPosId", endPosId).val("endPosName", endPosName);
    r.val("areaRange", areaRange).val("minSpeed", minSpeed).val("maxSpeed", maxSpeed).val("carNum", carNum);
    r.val("carNumType", carNumType).val("carNumColor", carNumColor).val("carColor", carColor);
    r.val("carType", carType).val("carLogo", carLogo).val("carAvgSpeed", carAvgSpeed);
    r.val("isIllegalSpeed", isIllegalSpeed).val("picNum", picNum);
    for (int i = 0; i < 6; ++i) r.val(kPicKeys[i], picURL[i]);
    for (int i = 0; i < 4; ++i) r.val(kPlateKeys[i], rtPlate[i]);
    r.val("carPlatePicURL", carPlatePicURL);
    return r.read(data, len, cfl::Shape::Large1, true);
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
