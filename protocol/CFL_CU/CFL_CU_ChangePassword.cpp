#include "protocol/CFL_CU/CFL_CU_ChangePassword.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line of the pairs (a pair another one follows is written whole), and
// the reader's pair buffer.
const int kLine = 256;
const int kPairBuffer = 1024;

// The pairs in wire order: the new password, declared last, travels first.
struct ChangePasswordPairs {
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

int CFLCUChangePasswordRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<ChangePasswordPairs>(w, *this);
}

int CFLCUChangePasswordRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kPairBuffer);
    return cfl::readFields<ChangePasswordPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUChangePasswordResponse::CFLCUChangePasswordResponse() : CFLSaltResponse(CFL_CU_CHANGE_PASSWORD) {}
CFLCUChangePasswordResponse::~CFLCUChangePasswordResponse() {}

CFL_REQUEST_FACTORY(CFLCUChangePasswordRequest)
CFL_RESPONSE_FACTORY(CFLCUChangePasswordResponse)
