/*
 * A logout request carries one user id as a URL-form pair, and its answer leaves all reading and
 * writing to the shared salt base class.
 */
#include "protocol/CFL_CU/CFL_CU_Logout.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct LogoutPairs {
    // The longest pair, "id=4294967295", has 13 characters, so it fits the 128-byte line and
    // buffer with room to spare.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
    }
};

}  // namespace

CFLCULogoutRequest::CFLCULogoutRequest() { cfl::initRequest<LogoutPairs>(*this, CFL_CU_LOGOUT); }
CFLCULogoutRequest::~CFLCULogoutRequest() {}

int CFLCULogoutRequest::serialize() { return cfl::writeForm<LogoutPairs>(*this); }

int CFLCULogoutRequest::deserialize(char* data, int len) { return cfl::readForm<LogoutPairs>(*this, data, len); }

// This base accepts an answer without the salt, unlike CFLSaltRequiredResponse.
CFLCULogoutResponse::CFLCULogoutResponse() : CFLSaltResponse(CFL_CU_LOGOUT) {}
CFLCULogoutResponse::~CFLCULogoutResponse() {}

CFL_REQUEST_FACTORY(CFLCULogoutRequest)
CFL_RESPONSE_FACTORY(CFLCULogoutResponse)
