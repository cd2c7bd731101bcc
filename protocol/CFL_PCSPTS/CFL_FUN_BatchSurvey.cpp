#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs in front of the raw "data" value, in wire order; "count", the
// payload's length (a member the list cannot reach), follows them.
struct BatchSurveyPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("optSurvet", &M::_SurveyOpt);
        f("surComplete", &M::_nComplete);
        f("surNum", &M::_nSurNum);
    }
};

}  // namespace

CFLFUNBatchSurveyRequest::CFLFUNBatchSurveyRequest() {
    cfl::initRequest<BatchSurveyPairs>(*this, CFL_FUN_BATCH_SURVEY);
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyRequest::~CFLFUNBatchSurveyRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLFUNBatchSurveyRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM); }

int CFLFUNBatchSurveyRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLFUNBatchSurveyRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLFUNBatchSurveyRequest::encode() {
    cfl::TwoStepEncoder e(1024);
    cfl::putLeadingPairs<BatchSurveyPairs>(e.pairs(), *this).u32("count", _len);
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen);
}

int32 CFLFUNBatchSurveyRequest::decode(char* buf, int32 len) {
    cfl::TwoStepDecoder d(5);
    return cfl::readFields<BatchSurveyPairs>(d, *this)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyResponse::CFLFUNBatchSurveyResponse() : CFLSaltRequiredResponse(CFL_FUN_BATCH_SURVEY) {}
CFLFUNBatchSurveyResponse::~CFLFUNBatchSurveyResponse() {}

CFL_REQUEST_FACTORY(CFLFUNBatchSurveyRequest)
CFL_RESPONSE_FACTORY(CFLFUNBatchSurveyResponse)
