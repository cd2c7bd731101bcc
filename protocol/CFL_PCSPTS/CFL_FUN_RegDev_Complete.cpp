/*
 * Sends and reads a single completion number as a URL-form body, with one pair list driving
 * construction, writing and reading. The answer adds nothing to its salt base class except the
 * message type.
 */
#include "protocol/CFL_PCSPTS/CFL_FUN_RegDev_Complete.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The one pair, sent with its "&".
struct CompletePair {
    // The longest text an int can give, "complete=-2147483648&", has 21 characters, so a line of
    // 128 holds it whole.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(4224).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("complete", &M::_nComplete);
    }
};

}  // namespace

CFLFUNRegDevCompleteRequest::CFLFUNRegDevCompleteRequest() {
    cfl::initRequest<CompletePair>(*this, CFL_FUN_REGDEV_COMPLETE);
}
CFLFUNRegDevCompleteRequest::~CFLFUNRegDevCompleteRequest() {}

int CFLFUNRegDevCompleteRequest::serialize() { return cfl::writeForm<CompletePair>(*this); }

int CFLFUNRegDevCompleteRequest::deserialize(char* data, int len) {
    return cfl::readForm<CompletePair>(*this, data, len);
}

CFLFUNRegDevCompleteResponse::CFLFUNRegDevCompleteResponse() : CFLSaltRequiredResponse(CFL_FUN_REGDEV_COMPLETE) {}
CFLFUNRegDevCompleteResponse::~CFLFUNRegDevCompleteResponse() {}

CFL_REQUEST_FACTORY(CFLFUNRegDevCompleteRequest)
CFL_RESPONSE_FACTORY(CFLFUNRegDevCompleteResponse)
