/*
 * Looks up a user by two texts and takes back the login name and password. No message logic is
 * written by hand: a field list per message ties wire names to members, and the constructor,
 * writer and reader of that message share it. The request goes through the form codec and the
 * answer through the TinyXML codec.
 */
#include "protocol/CFL_CU/CFL_CU_GetUserInfo.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The writer's line holds a key, a full text and its "&".
struct UserPairs {
    // The longest pair is "username=" with 255 characters and "&", 265 in all, so 384 holds it
    // whole.
    static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(1024).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("username", &M::_username);
        f("userId", &M::_usercode);
    }
};

// The reader requires what is listed, so an element added here makes answers from peers that do
// not send it fail.
struct LoginElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("loginname", &M::_loginname);
        f("loginpwd", &M::_loginpwd);
    }
};

}  // namespace

CFLCUGetUserInfoRequest::CFLCUGetUserInfoRequest() { cfl::initRequest<UserPairs>(*this, CFL_CU_GET_USER_INFO); }
CFLCUGetUserInfoRequest::~CFLCUGetUserInfoRequest() {}

int CFLCUGetUserInfoRequest::serialize() { return cfl::writeForm<UserPairs>(*this); }

int CFLCUGetUserInfoRequest::deserialize(char* data, int len) { return cfl::readForm<UserPairs>(*this, data, len); }

CFLCUGetUserInfoResponse::CFLCUGetUserInfoResponse() { cfl::initResponse<LoginElements>(*this, CFL_CU_GET_USER_INFO); }
CFLCUGetUserInfoResponse::~CFLCUGetUserInfoResponse() {}

int CFLCUGetUserInfoResponse::serialize() { return cfl::writeTinyXml<LoginElements>(*this); }

int CFLCUGetUserInfoResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<LoginElements>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLCUGetUserInfoRequest)
CFL_RESPONSE_FACTORY(CFLCUGetUserInfoResponse)
