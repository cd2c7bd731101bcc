/*
 * Carries a user's sign status and message text by running one list of key-to-member pairs through
 * construction, writing and reading, while the answer passes only its command to a head-only base.
 */
#include "protocol/CFL_CU/CFL_CU_SignStatus.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct StatusPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Call order is wire order: user 7 with status -1 gives userId=7 as the first pair and
        // signStatus=-1 as the last.
        f("userId", &M::_userId);
        f("userName", &M::_userName);
        f("userJobNum", &M::_userJobNum);
        f("msgContent", &M::_msgContent);
        f("signStatus", &M::_signStatus);
    }
};

}  // namespace

CFLCUSignStatusRequest::CFLCUSignStatusRequest() { cfl::initRequest<StatusPairs>(*this, CFL_CU_SIGN_STATUS); }
CFLCUSignStatusRequest::~CFLCUSignStatusRequest() {}

int CFLCUSignStatusRequest::serialize() { return cfl::writeUrlHelper<StatusPairs>(*this); }

int CFLCUSignStatusRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<StatusPairs>(*this, data, len);
}

CFLCUSignStatusResponse::CFLCUSignStatusResponse() : CFLHeadResponse(CFL_CU_SIGN_STATUS) {}
CFLCUSignStatusResponse::~CFLCUSignStatusResponse() {}

CFL_REQUEST_FACTORY(CFLCUSignStatusRequest)
CFL_RESPONSE_FACTORY(CFLCUSignStatusResponse)
