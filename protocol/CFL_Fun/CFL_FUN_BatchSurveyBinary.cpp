/*
 * Carries a batch survey request whose content travels in two steps, and its answer. serialize()
 * and deserialize() deal with the frame head, while encode() and decode() convert between the
 * listed fields plus _data and the separately held body. setData() has to come before encode(),
 * which takes its payload from _data and _len.
 */
#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_TwinBatchSurvey.h"

CFLFUNBatchSurveyBinaryRequest::CFLFUNBatchSurveyBinaryRequest() {
    cfl::initRequest<cfl::batch_survey::LeadPairs>(*this, CFL_FUN_BATCH_SURVEY_BINARY);
    // initRequest() clears just the members LeadPairs names, so the buffer pointers and lengths
    // are set here, before the destructor can hand them to freeBuffers().
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLFUNBatchSurveyBinaryRequest::~CFLFUNBatchSurveyBinaryRequest() {
    cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen);
}

int CFLFUNBatchSurveyBinaryRequest::serialize() {
    // The URL takes the "?" form although the method stays POST, the default of initRequest().
    return cfl::writeHead(*this, cfl::UrlKind::Question, CONTENT_TYPE_OCTET_STREAM);
}

int CFLFUNBatchSurveyBinaryRequest::deserialize(char* buf, int len) {
    return cfl::readHead(*this, buf, len, cfl::Shape::Large2);
}

void CFLFUNBatchSurveyBinaryRequest::setData(const char* data, uint32 len) { cfl::setPayload(_data, _len, data, len); }

int32 CFLFUNBatchSurveyBinaryRequest::encode() {
    return cfl::batch_survey::encode(*this, {_data, _len}, {_encodeBuf, _encodeLen}, cfl::RawCopy::Bytes);
}

int32 CFLFUNBatchSurveyBinaryRequest::decode(char* buf, int32 len) {
    // The copy mode has to match the one in encode(), so both directions treat the payload as
    // bytes, not text.
    return cfl::batch_survey::decode(*this, {_data, _len}, {_encodeBuf, _encodeLen}, cfl::RawCopy::Bytes, buf, len);
}

CFLFUNBatchSurveyBinaryResponse::CFLFUNBatchSurveyBinaryResponse()
    : CFLSaltRequiredResponse(CFL_FUN_BATCH_SURVEY_BINARY) {}
CFLFUNBatchSurveyBinaryResponse::~CFLFUNBatchSurveyBinaryResponse() {}

CFL_REQUEST_FACTORY(CFLFUNBatchSurveyBinaryRequest)
CFL_RESPONSE_FACTORY(CFLFUNBatchSurveyBinaryResponse)
