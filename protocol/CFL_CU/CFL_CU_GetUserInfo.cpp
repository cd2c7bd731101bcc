#include "protocol/CFL_CU/CFL_CU_GetUserInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct UserPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("username", &M::_username);
        f("userId", &M::_usercode);
    }
};

struct LoginElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("loginname", &M::_loginname);
        f("loginpwd", &M::_loginpwd);
    }
};

// The writer's line holds a key, a full text and its "&".
const int kWriteLine = 384;
const int kReadLine = 1024;

}  // namespace

CFLCUGetUserInfoRequest::CFLCUGetUserInfoRequest() { cfl::initRequest<UserPairs>(*this, CFL_CU_GET_USER_INFO); }
CFLCUGetUserInfoRequest::~CFLCUGetUserInfoRequest() {}

int CFLCUGetUserInfoRequest::serialize() {
    cfl::UrlFormWriter w(*this, kWriteLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<UserPairs>(w, *this);
}

int CFLCUGetUserInfoRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kReadLine);
    return cfl::readFields<UserPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCUGetUserInfoResponse::CFLCUGetUserInfoResponse() {
    cfl::clearFields<LoginElements>(*this);
    _operation = CFL_CU_GET_USER_INFO;
}
CFLCUGetUserInfoResponse::~CFLCUGetUserInfoResponse() {}

int CFLCUGetUserInfoResponse::serialize() {
    cfl::TinyXmlWriter w(*this);
    return cfl::writeElements<LoginElements>(w, *this);
}

int CFLCUGetUserInfoResponse::deserialize(char* data, int len) {
    cfl::TinyXmlReader r(*this);
    return cfl::readElements<LoginElements>(r, *this, cfl::Presence::Required).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLCUGetUserInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetUserInfoResponse)
