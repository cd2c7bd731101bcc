#include "protocol/CFL_CU/CFL_CU_QueryDoorInAndOut.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's pairs are formatted in a line of this size; the reader
// takes a pair through the smaller buffer.
const int kPairLine = 1088;
const int kPairBuffer = 1024;

struct RangePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("szDepId", &M::szDepId);
        f("timeBegin", cfl::low32Unsigned(&M::timeBegin));
        f("timeEnd", cfl::low32Unsigned(&M::timeEnd));
    }
};

struct CountElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("inDoorCount", &M::inDoorCount);
        f("outDoorCount", &M::outDoorCount);
    }
};

}  // namespace

CFLCUQueryDoorInAndOutRequest::CFLCUQueryDoorInAndOutRequest() {
    cfl::initRequest<RangePairs>(*this, CFL_QUERY_DOOR_IN_AND_OUT);
    timeEnd = -1;
}
CFLCUQueryDoorInAndOutRequest::~CFLCUQueryDoorInAndOutRequest() {}

int CFLCUQueryDoorInAndOutRequest::serialize() { return cfl::appendFields<RangePairs>(*this, kPairLine); }

int CFLCUQueryDoorInAndOutRequest::deserialize(char* data, int len) {
    return cfl::readForm<RangePairs>(*this, kPairBuffer, data, len);
}

CFLCUQueryDoorInAndOutResponse::CFLCUQueryDoorInAndOutResponse() {
    cfl::clearFields<CountElements>(*this);
    _operation = CFL_QUERY_DOOR_IN_AND_OUT;
}
CFLCUQueryDoorInAndOutResponse::~CFLCUQueryDoorInAndOutResponse() {}

int CFLCUQueryDoorInAndOutResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<CountElements>(w, *this);
}

int CFLCUQueryDoorInAndOutResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<CountElements>(r, *this).read(data, len, cfl::Shape::Received);
}

CFL_REQUEST_FACTORY(CFLCUQueryDoorInAndOutRequest)
CFL_RESPONSE_FACTORY(CFLCUQueryDoorInAndOutResponse)
