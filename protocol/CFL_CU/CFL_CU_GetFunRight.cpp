#include "protocol/CFL_CU/CFL_CU_GetFunRight.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct AskPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userName", &M::_userName);
        f("password", &M::_password);
        f("right", &M::_right);
    }
};

struct AnswerPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large2).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("right", &M::_right);
        f("enable", &M::_enable);
    }
};

}  // namespace

CFLCUGetFunRightRequest::CFLCUGetFunRightRequest() { cfl::initRequest<AskPairs>(*this, CFL_CU_GET_FUN_RIGHT); }
CFLCUGetFunRightRequest::~CFLCUGetFunRightRequest() {}

int CFLCUGetFunRightRequest::serialize() { return cfl::writeUrlHelper<AskPairs>(*this); }

int CFLCUGetFunRightRequest::deserialize(char* data, int len) { return cfl::readUrlHelper<AskPairs>(*this, data, len); }

CFLCUGetFunRightResponse::CFLCUGetFunRightResponse() { cfl::initResponse<AnswerPairs>(*this, CFL_CU_GET_FUN_RIGHT); }
CFLCUGetFunRightResponse::~CFLCUGetFunRightResponse() {}

int CFLCUGetFunRightResponse::serialize() { return cfl::writeUrlHelper<AnswerPairs>(*this); }

int CFLCUGetFunRightResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<AnswerPairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetFunRightRequest)
CFL_RESPONSE_FACTORY(CFLCUGetFunRightResponse)
