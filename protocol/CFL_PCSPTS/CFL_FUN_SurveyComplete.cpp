#include "protocol/CFL_PCSPTS/CFL_FUN_SurveyComplete.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLFUNSurveyCompleteRequest::CFLFUNSurveyCompleteRequest() : _nComplete(0) {
    _operation = CFL_FUN_SURVEY_COMPLETE;
    method = HTTP_METHOD_POST;
}
CFLFUNSurveyCompleteRequest::~CFLFUNSurveyCompleteRequest() {}

int CFLFUNSurveyCompleteRequest::serialize() {
    return cfl::UrlFormWriter(*this, 128).u32("surComplete", _nComplete).finish();
}

int CFLFUNSurveyCompleteRequest::deserialize(char* buf, int len) {
    return cfl::UrlFormReader(*this, 4224).val("surComplete", _nComplete).read(buf, len, cfl::Shape::Plain);
}

CFLFUNSurveyCompleteResponse::CFLFUNSurveyCompleteResponse() : CFLSaltRequiredResponse(CFL_FUN_SURVEY_COMPLETE) {}
CFLFUNSurveyCompleteResponse::~CFLFUNSurveyCompleteResponse() {}

CFL_REQUEST_FACTORY(CFLFUNSurveyCompleteRequest)
CFL_RESPONSE_FACTORY(CFLFUNSurveyCompleteResponse)
