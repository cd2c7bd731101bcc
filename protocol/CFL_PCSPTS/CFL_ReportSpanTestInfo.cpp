/*
 * Reports one vehicle's passage through a measured span as a flat set of URL-form pairs, and takes
 * back an answer without fields. The request's constructor, writer and reader all walk the same
 * list, whose order is also the order on the wire. The answer bypasses the field codecs and goes
 * straight to the head functions.
 */
#include "protocol/CFL_PCSPTS/CFL_ReportSpanTestInfo.h"

#include <string.h>
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// Position i in either table names element i of the matching array member, so the tables and the
// loops over them must keep the same length: 6 pictures and 4 plate values.
const char* const kPicKeys[6] = {"picURL0", "picURL1", "picURL2", "picURL3", "picURL4", "picURL5"};
const char* const kPlateKeys[4] = {"rtPlate0", "rtPlate1", "rtPlate2", "rtPlate3"};

// The pairs in the ASCII order of their keys, as they travel.
struct SpanTestPairs {
    // The large shape lets a frame through whose Content-Length is 8192 or more, and the second
    // setting has the fields read from the part of such a body that is held inline.
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // A new pair belongs at its sorted place, not at the end. A key that begins another comes
        // first, as "carNum" before "carNumColor", and capitals sort before small letters.
        f("areaId", &M::areaId);
        f("areaName", &M::areaName);
        f("areaRange", &M::areaRange);
        f("carAvgSpeed", &M::carAvgSpeed);
        f("carColor", &M::carColor);
        f("carLogo", &M::carLogo);
        f("carNum", &M::carNum);
        f("carNumColor", &M::carNumColor);
        f("carNumType", &M::carNumType);
        f("carPlatePicURL", &M::carPlatePicURL);
        f("carType", &M::carType);
        f("endCapTime", &M::endCapTime);
        f("endCarSpeed", &M::endCarSpeed);
        f("endChnId", &M::endChnId);
        f("endChnNum", &M::endChnNum);
        f("endDevChnName", &M::endDevChnName);
        f("endDevId", &M::endDevId);
        f("endDevName", &M::endDevName);
        f("endPosId", &M::endPosId);
        f("endPosName", &M::endPosName);
        f("isIllegalSpeed", &M::isIllegalSpeed);
        f("maxSpeed", &M::maxSpeed);
        f("minSpeed", &M::minSpeed);
        f("picNum", &M::picNum);
        // The loops sit here because "picNum" sorts before "picURL0" ("N" before "U") and
        // "rtPlate3" before "startCapTime". All six URLs are listed whatever picNum says, which
        // gives 24 + 6 + 4 + 9 = 43 pairs.
        for (int i = 0; i < 6; ++i) f(kPicKeys[i], cfl::element(&M::picURL, i));
        for (int i = 0; i < 4; ++i) f(kPlateKeys[i], cfl::element(&M::rtPlate, i));
        f("startCapTime", &M::startCapTime);
        f("startCarSpeed", &M::startCarSpeed);
        f("startChnId", &M::startChnId);
        f("startChnNum", &M::startChnNum);
        f("startDevChnName", &M::startDevChnName);
        f("startDevId", &M::startDevId);
        f("startDevName", &M::startDevName);
        f("startPosId", &M::startPosId);
        f("startPosName", &M::startPosName);
    }
};

}  // namespace

CFLReportSpanTestInfoRequest::CFLReportSpanTestInfoRequest() {
    cfl::initRequest<SpanTestPairs>(*this, CFL_REPORT_SPAN_TEST_INFO);
}
CFLReportSpanTestInfoRequest::~CFLReportSpanTestInfoRequest() {}

int CFLReportSpanTestInfoRequest::serialize() { return cfl::writeUrlHelper<SpanTestPairs>(*this); }

int CFLReportSpanTestInfoRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SpanTestPairs>(*this, data, len);
}

// The answer is its head alone.
CFLReportSpanTestInfoResponse::CFLReportSpanTestInfoResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_REPORT_SPAN_TEST_INFO);
    // Set after initResponse(), so this value stands whatever that call leaves in method.
    method = HTTP_METHOD_POST;
}
CFLReportSpanTestInfoResponse::~CFLReportSpanTestInfoResponse() {}

int CFLReportSpanTestInfoResponse::serialize() { return cfl::writeHead(*this, CONTENT_TYPE_OCTET_STREAM); }

int CFLReportSpanTestInfoResponse::deserialize(char* data, int len) {
    // Takes the same large shape as the request's reader, but there is no field for a body to
    // fill.
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

CFL_REQUEST_FACTORY(CFLReportSpanTestInfoRequest)
CFL_RESPONSE_FACTORY(CFLReportSpanTestInfoResponse)
