#include "protocol/CFL_CountDataResponse.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
namespace {

// The pair in front of the raw "data".
struct CountPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_len);
    }
};

// "count", then all the rest.
const int kCountDataPairs = 2;

}  // namespace

CFLCountDataResponse::CFLCountDataResponse(uint32 operation) : CFLHeadResponse(operation) {
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLCountDataResponse::~CFLCountDataResponse() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

void CFLCountDataResponse::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLCountDataResponse::encode() {
    return cfl::encodeTextTail<CountPair>(*this, "data", _data, _len, _encodeBuf, _encodeLen, cfl::RawCopy::Bytes);
}

// "data" keeps every byte behind its "=" to the end of the body; "count"
// only bounds the length reported.
int32 CFLCountDataResponse::decode(char* text, int32 len) {
    cfl::TwoStepDecoder d(kCountDataPairs);
    return cfl::readFields<CountPair>(d, *this)
        .payload("data", _data, _len, cfl::RawCopy::AllBytes)
        .rawTail("data")
        .decode(text, len, _encodeBuf, _encodeLen);
}
