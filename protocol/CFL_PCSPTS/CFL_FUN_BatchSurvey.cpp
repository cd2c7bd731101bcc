/*
 * Carries a batch body apart from the message head: setData() hands over the raw payload, encode()
 * and decode() convert between it and the encoded text, while serialize() and deserialize() deal
 * with the head alone. The object owns both buffers until its destructor.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_TwinBatchSurvey.h"

CFLFUNBatchSurveyRequest::CFLFUNBatchSurveyRequest() {
    cfl::initRequest<cfl::batch_survey::LeadPairs>(*this, CFL_FUN_BATCH_SURVEY);
    // Both buffers must start out as none, because the destructor hands them to freeBuffers() even
    // if no payload was ever set.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyRequest::~CFLFUNBatchSurveyRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLFUNBatchSurveyRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLFUNBatchSurveyRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLFUNBatchSurveyRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLFUNBatchSurveyRequest::encode() {
    // Must name the same RawCopy mode as decode(), so that both directions treat the payload
    // alike.
    return cfl::batch_survey::encode(*this, {_data, _len}, {_encodeBuf, _encodeLen}, cfl::RawCopy::Text);
}

int32 CFLFUNBatchSurveyRequest::decode(char* buf, int32 len) {
    return cfl::batch_survey::decode(*this, {_data, _len}, {_encodeBuf, _encodeLen}, cfl::RawCopy::Text, buf, len);
}

CFLFUNBatchSurveyResponse::CFLFUNBatchSurveyResponse() : CFLSaltRequiredResponse(CFL_FUN_BATCH_SURVEY) {}
CFLFUNBatchSurveyResponse::~CFLFUNBatchSurveyResponse() {}

CFL_REQUEST_FACTORY(CFLFUNBatchSurveyRequest)
CFL_RESPONSE_FACTORY(CFLFUNBatchSurveyResponse)
