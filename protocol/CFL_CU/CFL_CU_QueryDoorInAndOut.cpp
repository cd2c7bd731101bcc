/*
 * Carries a door traffic query over a time range as URL-form pairs and its two totals as XML
 * elements. Writer and reader of a message share one field table, so they cannot disagree on a
 * key. The range is 64-bit in memory but 32-bit on the wire, so a request read back need not equal
 * the one sent.
 */
#include "protocol/CFL_CU/CFL_CU_QueryDoorInAndOut.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's pairs are formatted in a line of line() bytes; the reader
// takes a pair through the smaller buffer.
struct RangePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1088).pairBuf(1024).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("szDepId", &M::szDepId);
        // Only the low half is sent: 4294967301, which is 2^32 + 5, goes out as 5 and reads back
        // as 5.
        f("timeBegin", cfl::low32Unsigned(&M::timeBegin));
        f("timeEnd", cfl::low32Unsigned(&M::timeEnd));
    }
};

struct CountElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Received);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Read first: an answer with 12 here and no outDoorCount returns -1 with the 12 already
        // stored.
        f("inDoorCount", &M::inDoorCount);
        f("outDoorCount", &M::outDoorCount);
    }
};

}  // namespace

CFLCUQueryDoorInAndOutRequest::CFLCUQueryDoorInAndOutRequest() {
    cfl::initRequest<RangePairs>(*this, CFL_QUERY_DOOR_IN_AND_OUT);
    // Must follow initRequest(), which gives the fields their starting values and would overwrite
    // an earlier -1.
    timeEnd = -1;
}
CFLCUQueryDoorInAndOutRequest::~CFLCUQueryDoorInAndOutRequest() {}

int CFLCUQueryDoorInAndOutRequest::serialize() { return cfl::writeForm<RangePairs>(*this); }

int CFLCUQueryDoorInAndOutRequest::deserialize(char* data, int len) {
    return cfl::readForm<RangePairs>(*this, data, len);
}

CFLCUQueryDoorInAndOutResponse::CFLCUQueryDoorInAndOutResponse() {
    cfl::initResponse<CountElements>(*this, CFL_QUERY_DOOR_IN_AND_OUT);
}
CFLCUQueryDoorInAndOutResponse::~CFLCUQueryDoorInAndOutResponse() {}

int CFLCUQueryDoorInAndOutResponse::serialize() { return cfl::writeTinyXml<CountElements>(*this); }

int CFLCUQueryDoorInAndOutResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<CountElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUQueryDoorInAndOutRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDoorInAndOutResponse)
