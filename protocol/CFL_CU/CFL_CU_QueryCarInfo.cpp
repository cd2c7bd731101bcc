/*
 * Writes and reads the card query and its answer from two field lists. CardPairs drives
 * serialize() and deserialize() of the request, HolderElements those of the response, so a key or
 * an order changed in a list changes writer and reader together. The constructors hand the same
 * lists to initRequest and initResponse along with the command.
 */
#include "protocol/CFL_CU/CFL_CU_QueryCarInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's pairs are formatted in a line of line() bytes and read
// through the larger buffer.
struct CardPairs {
    // At their longest the pairs take 9 + 63 + 11 + 10 = 93 characters as plain text (first key,
    // full _carId, second key, ten-digit type), which fits the line of 192.
    static constexpr auto kKnobs = cfl::urlForm().line(192).pairBuf(512).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_carId);
        f("QueryType", &M::_queryType);
    }
};

struct HolderElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        using cfl::Presence;
        f("name", &M::_name, Presence::Required);
        f("gender", &M::_gender, Presence::Required);
        f("department", &M::_department, Presence::Required);
        // Elements are read in this order: a body without "mobile" fails with name, gender and
        // department already replaced, so after -1 the object holds a mix of old and new values.
        f("mobile", &M::_mobile, Presence::Required);
        f("phone", &M::_phone, Presence::Required);
        f("remark", &M::_remark, Presence::Required);
        f("url", &M::_photoUrl, Presence::Required);
        f("identification", &M::m_identification, Presence::Optional);
        f("addr", &M::m_addr, Presence::Optional);
        f("position", &M::m_position, Presence::Optional);
    }
};

}  // namespace

CFLCUQueryCarInfoRequest::CFLCUQueryCarInfoRequest() { cfl::initRequest<CardPairs>(*this, CFL_CU_QUERY_CAR_INFO); }
CFLCUQueryCarInfoRequest::~CFLCUQueryCarInfoRequest() {}

int CFLCUQueryCarInfoRequest::serialize() { return cfl::writeForm<CardPairs>(*this); }

int CFLCUQueryCarInfoRequest::deserialize(char* data, int len) { return cfl::readForm<CardPairs>(*this, data, len); }

CFLCUQueryCarInfoResponse::CFLCUQueryCarInfoResponse() {
    cfl::initResponse<HolderElements>(*this, CFL_CU_QUERY_CAR_INFO);
}
CFLCUQueryCarInfoResponse::~CFLCUQueryCarInfoResponse() {}

int CFLCUQueryCarInfoResponse::serialize() { return cfl::writeTinyXml<HolderElements>(*this); }

int CFLCUQueryCarInfoResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<HolderElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUQueryCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryCarInfoResponse)
