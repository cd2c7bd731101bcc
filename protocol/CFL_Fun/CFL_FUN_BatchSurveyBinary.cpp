#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLFUNBatchSurveyBinaryRequest::CFLFUNBatchSurveyBinaryRequest()
    : _nComplete(0), _nSurNum(0), _len(0), _data(nullptr), _encodeBuf(nullptr), _encodeLen(0) {
    _operation = CFL_FUN_BATCH_SURVEY_BINARY;
    method = HTTP_METHOD_POST;
    _SurveyOpt[0] = 0;
}

CFLFUNBatchSurveyBinaryRequest::~CFLFUNBatchSurveyBinaryRequest() {
    delete[] _data;
    delete[] _encodeBuf;
    _len = 0;
    _encodeLen = 0;
}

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
    e.pairs().text("optSurvet", _SurveyOpt).u32("surComplete", _nComplete).u32("surNum", _nSurNum).u32("count", _len);
    if (e.raw("data", _data, (int)_len, cfl::RawCopy::Bytes) < 0) return -1;
    return e.finish(_encodeBuf, _encodeLen);
}

int32 CFLFUNBatchSurveyBinaryRequest::decode(char* buf, int32 len) {
    return cfl::TwoStepDecoder(5)
        .val("optSurvet", _SurveyOpt)
        .val("surComplete", _nComplete)
        .val("surNum", _nSurNum)
        .val("count", _len)
        .payload("data", _data, _len, cfl::RawCopy::Bytes)
        .decode(buf, len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyBinaryResponse::CFLFUNBatchSurveyBinaryResponse()
    : CFLSaltRequiredResponse(CFL_FUN_BATCH_SURVEY_BINARY) {}
CFLFUNBatchSurveyBinaryResponse::~CFLFUNBatchSurveyBinaryResponse() {}

CFL_REQUEST_FACTORY(CFLFUNBatchSurveyBinaryRequest)
CFL_RESPONSE_FACTORY(CFLFUNBatchSurveyBinaryResponse)
