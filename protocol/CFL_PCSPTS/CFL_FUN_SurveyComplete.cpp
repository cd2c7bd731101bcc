/*
 * Carries one completion number for a surveillance list in a URL-form body, using a single pair
 * list to clear, write and read it. The answer is the plain salt response under this message's
 * type.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_SurveyComplete.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The one pair, sent with its "&".
struct CompletePair {
    // The registration message has a CompletePair too, with another key; the unnamed namespace
    // keeps the two types apart when both are linked together.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(4224).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("surComplete", &M::_nComplete);
    }
};

}  // namespace

CFLFUNSurveyCompleteRequest::CFLFUNSurveyCompleteRequest() {
    cfl::initRequest<CompletePair>(*this, CFL_FUN_SURVEY_COMPLETE);
}
CFLFUNSurveyCompleteRequest::~CFLFUNSurveyCompleteRequest() {}

int CFLFUNSurveyCompleteRequest::serialize() { return cfl::writeForm<CompletePair>(*this); }

int CFLFUNSurveyCompleteRequest::deserialize(char* buf, int len) {
    return cfl::readForm<CompletePair>(*this, buf, len);
}

CFLFUNSurveyCompleteResponse::CFLFUNSurveyCompleteResponse() : CFLSaltRequiredResponse(CFL_FUN_SURVEY_COMPLETE) {}
CFLFUNSurveyCompleteResponse::~CFLFUNSurveyCompleteResponse() {}

CFL_REQUEST_FACTORY(CFLFUNSurveyCompleteRequest)
CFL_RESPONSE_FACTORY(CFLFUNSurveyCompleteResponse)
