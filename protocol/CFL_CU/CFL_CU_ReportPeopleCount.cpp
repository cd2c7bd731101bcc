/*
 * Describes a people-count record once, as a list of key and member pairs, and has the request's
 * constructor, serialize() and deserialize() all work from that list, so writer and reader cannot
 * drift apart on a key. The answer carries no fields and leaves its reading and writing to
 * CFLHeadResponse.
 */
#include "protocol/CFL_CU/CFL_CU_ReportPeopleCount.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The counts travel between the begin and the end time.
struct ReportPairs {
    // The large-1 shape accepts a Content-Length of 8192 or more before the body is complete;
    // inlineOfLarge(true) makes the reader still take the pairs that came with the head.
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_begin_time", &M::_begin_time);
        f("_count_in_ship", &M::_count_in_ship);
        f("_count_out_ship", &M::_count_out_ship);
        f("_end_time", &M::_end_time);
        f("_memo", &M::_memo);
        f("_department_code", &M::_department_code);
    }
};

}  // namespace

CFLCUReportPeopleCountRequest::CFLCUReportPeopleCountRequest() {
    cfl::initRequest<ReportPairs>(*this, CFL_CU_REPORT_PEOPLE_COUNT);
}
CFLCUReportPeopleCountRequest::~CFLCUReportPeopleCountRequest() {}

int CFLCUReportPeopleCountRequest::serialize() { return cfl::writeUrlHelper<ReportPairs>(*this); }

int CFLCUReportPeopleCountRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<ReportPairs>(*this, data, len);
}

CFLCUReportPeopleCountResponse::CFLCUReportPeopleCountResponse() : CFLHeadResponse(CFL_CU_REPORT_PEOPLE_COUNT) {}
CFLCUReportPeopleCountResponse::~CFLCUReportPeopleCountResponse() {}

CFL_REQUEST_FACTORY(CFLCUReportPeopleCountRequest)
CFL_RESPONSE_FACTORY(CFLCUReportPeopleCountResponse)
