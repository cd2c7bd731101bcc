#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLFUNBatchSurveyRequest::CFLFUNBatchSurveyRequest()
    : _nComplete(0), _nSurNum(0), _len(0), _data(nullptr), _encodeBuf(nullptr), _encodeLen(0) {
    _operation = CFL_FUN_BATCH_SURVEY;
    method = HTTP_METHOD_POST;
    _SurveyOpt[0] = 0;
}

CFLFUNBatchSurveyRequest::~CFLFUNBatchSurveyRequest() {
    delete[] _data;
    delete[] _encodeBuf;
    _len = 0;
    _encodeLen = 0;
}

int CFLFUNBatchSurveyRequest::serialize() { return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM); }

int CFLFUNBatchSurveyRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLFUNBatchSurveyRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLFUNBatchSurveyRequest::encode() {
    cfl::TwoStepEncoder e(1024);
    e.pairs().text("optSurvet", _SurveyOpt).u32("surComplete", _nComplete).u32("surNum", _nSurNum).u32("count", _len);
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen);
}

int32 CFLFUNBatchSurveyRequest::decode(char* buf, int32 len) {
    return cfl::TwoStepDecoder(5)
        .val("optSurvet", _SurveyOpt)
        .val("surComplete", _nComplete)
        .val("surNum", _nSurNum)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Text)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyResponse::CFLFUNBatchSurveyResponse() : CFLSaltRequiredResponse(CFL_FUN_BATCH_SURVEY) {}
CFLFUNBatchSurveyResponse::~CFLFUNBatchSurveyResponse() {}

CFL_REQUEST_FACTORY(CFLFUNBatchSurveyRequest)
CFL_RESPONSE_FACTORY(CFLFUNBatchSurveyResponse)
