/*
 * Maps the password change by user id to three pairs through one table shared by writing and
 * reading, while the answer relies wholly on its head-only base class.
 */
#include "protocol/CFL_CU/CFL_CU_UserPwdUpdate.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct PwdUpdatePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("userId", &M::_userId);
        f("oldPwd", &M::_oldPwd);
        f("newPwd", &M::_newPwd);
    }
};

}  // namespace

CFLCUUserPwdUpdateRequest::CFLCUUserPwdUpdateRequest() {
    cfl::initRequest<PwdUpdatePairs>(*this, CFL_CU_USER_PWD_UPDATE);
}
CFLCUUserPwdUpdateRequest::~CFLCUUserPwdUpdateRequest() {}

int CFLCUUserPwdUpdateRequest::serialize() { return cfl::writeUrlHelper<PwdUpdatePairs>(*this); }

int CFLCUUserPwdUpdateRequest::deserialize(char* data, int len) {
    // Keys that do not come reset their fields, so an object used again does not keep a password
    // from the request before.
    return cfl::readUrlHelper<PwdUpdatePairs>(*this, data, len);
}

CFLCUUserPwdUpdateResponse::CFLCUUserPwdUpdateResponse() : CFLHeadResponse(CFL_CU_USER_PWD_UPDATE) {}
CFLCUUserPwdUpdateResponse::~CFLCUUserPwdUpdateResponse() {}

CFL_REQUEST_FACTORY(CFLCUUserPwdUpdateRequest)
CFL_RESPONSE_FACTORY(CFLCUUserPwdUpdateResponse)
