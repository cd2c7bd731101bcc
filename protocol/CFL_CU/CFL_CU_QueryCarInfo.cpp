#include "protocol/CFL_CU/CFL_CU_QueryCarInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's pairs are formatted in a line of this size and read through
// the larger buffer.
const int kPairLine = 192;
const int kPairBuffer = 512;

struct CardPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("cameraid", m._carId);
        f("QueryType", m._queryType);
    }
};

struct HolderElements {
    template <class M, class F>
    static void each(M& m, F&& f) {
        using cfl::Presence;
        f("name", m._name, Presence::Required);
        f("gender", m._gender, Presence::Required);
        f("department", m._department, Presence::Required);
        f("mobile", m._mobile, Presence::Required);
        f("phone", m._phone, Presence::Required);
        f("remark", m._remark, Presence::Required);
        f("url", m._photoUrl, Presence::Required);
        f("identification", m.m_identification, Presence::Optional);
        f("addr", m.m_addr, Presence::Optional);
        f("position", m.m_position, Presence::Optional);
    }
};

}  // namespace

CFLCUQueryCarInfoRequest::CFLCUQueryCarInfoRequest() { cfl::initRequest<CardPairs>(*this, CFL_CU_QUERY_CAR_INFO); }
CFLCUQueryCarInfoRequest::~CFLCUQueryCarInfoRequest() {}

int CFLCUQueryCarInfoRequest::serialize() { return cfl::appendFields<CardPairs>(*this, kPairLine); }

int CFLCUQueryCarInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<CardPairs>(*this, kPairBuffer, data, len);
}

CFLCUQueryCarInfoResponse::CFLCUQueryCarInfoResponse() {
    cfl::clearFields<HolderElements>(*this);
    _operation = CFL_CU_QUERY_CAR_INFO;
}
CFLCUQueryCarInfoResponse::~CFLCUQueryCarInfoResponse() {}

int CFLCUQueryCarInfoResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<HolderElements>(w, *this);
}

int CFLCUQueryCarInfoResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<HolderElements>(r, *this).read(data, len, cfl::Shape::Large2, true);
}

CFL_REQUEST_FACTORY(CFLCUQueryCarInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryCarInfoResponse)
