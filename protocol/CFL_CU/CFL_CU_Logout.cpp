#include "protocol/CFL_CU/CFL_CU_Logout.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// Work line of the pair, and the reader's pair buffer.
const int kLine = 128;

struct LogoutPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
    }
};

}  // namespace

CFLCULogoutRequest::CFLCULogoutRequest() { cfl::initRequest<LogoutPairs>(*this, CFL_CU_LOGOUT); }
CFLCULogoutRequest::~CFLCULogoutRequest() {}

int CFLCULogoutRequest::serialize() {
    cfl::UrlFormWriter w(*this, kLine, cfl::UrlKind::Plain, cfl::PairCut::LastOnly);
    return cfl::writeFields<LogoutPairs>(w, *this);
}

int CFLCULogoutRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, kLine);
    return cfl::readFields<LogoutPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLCULogoutResponse::CFLCULogoutResponse() : CFLSaltResponse(CFL_CU_LOGOUT) {}
CFLCULogoutResponse::~CFLCULogoutResponse() {}

CFL_REQUEST_FACTORY(CFLCULogoutRequest)
CFL_RESPONSE_FACTORY(CFLCULogoutResponse)
