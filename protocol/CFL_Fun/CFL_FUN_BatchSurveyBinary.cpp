#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The leading pairs in wire order, each with its "&"; "count" (the
// payload's length, a member of the class's own) and the raw "data" follow.
struct SurveyPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("optSurvet", &M::_SurveyOpt);
        f("surComplete", &M::_nComplete);
        f("surNum", &M::_nSurNum);
    }
};

}  // namespace

CFLFUNBatchSurveyBinaryRequest::CFLFUNBatchSurveyBinaryRequest() {
    cfl::initRequest<SurveyPairs>(*this, CFL_FUN_BATCH_SURVEY_BINARY);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyBinaryRequest::~CFLFUNBatchSurveyBinaryRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLFUNBatchSurveyBinaryRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Question, CONTENT_TYPE_OCTET_STREAM);
}

int CFLFUNBatchSurveyBinaryRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLFUNBatchSurveyBinaryRequest::setData(const char* data, uint32 len) {
    cfl::setPayload(_data, _len, data, len);
}

int32 CFLFUNBatchSurveyBinaryRequest::encode() {
    cfl::TwoStepEncoder e(1024);
    cfl::putLeadingPairs<SurveyPairs>(e.pairs(), *this).u32("count", _len);
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Bytes) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen);
}

int32 CFLFUNBatchSurveyBinaryRequest::decode(char* buf, int32 len) {
    cfl::TwoStepDecoder d(5);
    return cfl::readFields<SurveyPairs>(d, *this)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Bytes)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyBinaryResponse::CFLFUNBatchSurveyBinaryResponse()
    : CFLSaltRequiredResponse(CFL_FUN_BATCH_SURVEY_BINARY) {}
CFLFUNBatchSurveyBinaryResponse::~CFLFUNBatchSurveyBinaryResponse() {}

CFL_REQUEST_FACTORY(CFLFUNBatchSurveyBinaryRequest)
CFL_RESPONSE_FACTORY(CFLFUNBatchSurveyBinaryResponse)
