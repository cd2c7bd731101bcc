/*
 * Carries a query for the people counts of a period and its answer. The period travels as
 * UrlHelper pairs; the records travel as a document, apart from the answer's head. encode() turns
 * _infoVec into _encodeBuf and must run again after the list changes, and decode() fills _infoVec
 * from a received text.
 */
#include "protocol/CFL_CU/CFL_CU_GetPeopleCount.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_PugiCodec.h"

namespace {

struct PeriodPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_begin_time", &M::_begin_time);
        f("_end_time", &M::_end_time);
    }
};

// These names are the document's own: the start is "beginTime" here but "_begin_time" in the
// request.
const cfl::PugiAttr<PeopleCount> kRecordRows[] = {
    {"beginTime", &PeopleCount::begin_time},
    {"endTime", &PeopleCount::end_time},
    {"count_in_ship", &PeopleCount::count_in_ship},
    {"count_out_ship", &PeopleCount::count_out_ship},
    {"memo", &PeopleCount::memo},
    {"department_code", &PeopleCount::department_code},
};
const cfl::PugiList<PeopleCount> kRecords =
    cfl::PugiList<PeopleCount>("Data", kRecordRows).siblings(cfl::Siblings::Any);
// BeforeParse gives up the old records first: a list of five is empty after a text that does not
// parse, whereas the PE data answer would keep its five.
const cfl::ListDocument kRecordDocument{"root", cfl::ListReset::BeforeParse};

}  // namespace

CFLCUGetPeopleCountRequest::CFLCUGetPeopleCountRequest() {
    cfl::initRequest<PeriodPairs>(*this, CFL_CU_GET_PEOPLE_COUNT);
}
CFLCUGetPeopleCountRequest::~CFLCUGetPeopleCountRequest() {}

int CFLCUGetPeopleCountRequest::serialize() { return cfl::writeUrlHelper<PeriodPairs>(*this); }

int CFLCUGetPeopleCountRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<PeriodPairs>(*this, data, len);
}

CFLCUGetPeopleCountResponse::CFLCUGetPeopleCountResponse() : CFLHeadResponse(CFL_CU_GET_PEOPLE_COUNT) {}
CFLCUGetPeopleCountResponse::~CFLCUGetPeopleCountResponse() {}

int32 CFLCUGetPeopleCountResponse::encode() {
    return cfl::writeListDocument(_encodeBuf, kRecordDocument, kRecords, _infoVec);
}

int32 CFLCUGetPeopleCountResponse::decode(std::string const& data) {
    // The size is compared before it is narrowed, because 4294967306 bytes would become 10 in a
    // 32-bit int. The -1 makes the reader refuse the text before it empties the list.
    int len = data.size() > (size_t)cfl::kMaxPeerAllocation ? -1 : (int)data.size();
    return cfl::readListDocument(data.c_str(), len, kRecordDocument, kRecords, _infoVec);
}

CFL_REQUEST_FACTORY(CFLCUGetPeopleCountRequest)
CFL_RESPONSE_FACTORY(CFLCUGetPeopleCountResponse)
