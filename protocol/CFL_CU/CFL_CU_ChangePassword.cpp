/*
 * Sends a user's id with the new and the old password as a URL-form body. The constructor,
 * serialize() and deserialize() share one pair list, so a change to it alters the initial state
 * and both directions together. The answer passes its operation to the salt base class and adds no
 * field.
 */
#include "protocol/CFL_CU/CFL_CU_ChangePassword.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order: the new password, declared last, travels first;
// a pair another one follows is written whole.
struct ChangePasswordPairs {
    // A full password makes a pair of 12 + 127 = 139 characters, so a 128-byte line would cut the
    // old one, which comes last.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(1024).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("unitId", &M::_userID);
        f("newpassword", &M::_newPassword);
        f("oldpassword", &M::_oldPassword);
    }
};

}  // namespace

CFLCUChangePasswordRequest::CFLCUChangePasswordRequest() {
    cfl::initRequest<ChangePasswordPairs>(*this, CFL_CU_CHANGE_PASSWORD);
}
CFLCUChangePasswordRequest::~CFLCUChangePasswordRequest() {}

int CFLCUChangePasswordRequest::serialize() { return cfl::writeForm<ChangePasswordPairs>(*this); }

int CFLCUChangePasswordRequest::deserialize(char* data, int len) {
    return cfl::readForm<ChangePasswordPairs>(*this, data, len);
}

CFLCUChangePasswordResponse::CFLCUChangePasswordResponse() : CFLSaltResponse(CFL_CU_CHANGE_PASSWORD) {}
CFLCUChangePasswordResponse::~CFLCUChangePasswordResponse() {}

CFL_REQUEST_FACTORY(CFLCUChangePasswordRequest)
CFL_RESPONSE_FACTORY(CFLCUChangePasswordResponse)
