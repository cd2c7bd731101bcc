/*
 * Exchanges the safe login messages, with a different body format in each direction: the request
 * sends its two fields as UrlHelper pairs, the answer returns its four as XML elements. Each
 * direction has its own list, which the constructor, the writer and the reader share, so a new
 * field has to be added there to be cleared, sent and read.
 */
#include "protocol/CFL_CU/CFL_CU_SafeLogin.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

struct SafeLoginPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("username", &M::username);
        f("digest", &M::digest);
    }
};

struct SafeLoginElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("username", &M::username);
        f("random", &M::random);
        f("version", &M::version);
        f("id", &M::id);
    }
};

}  // namespace

CFLSafeLoginRequest::CFLSafeLoginRequest() { cfl::initRequest<SafeLoginPairs>(*this, CFL_SAFE_LOGIN); }
CFLSafeLoginRequest::~CFLSafeLoginRequest() {}

int CFLSafeLoginRequest::serialize() { return cfl::writeUrlHelper<SafeLoginPairs>(*this); }

int CFLSafeLoginRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<SafeLoginPairs>(*this, data, len);
}

CFLSafeLoginResponse::CFLSafeLoginResponse() { cfl::initResponse<SafeLoginElements>(*this, CFL_SAFE_LOGIN); }
CFLSafeLoginResponse::~CFLSafeLoginResponse() {}

int CFLSafeLoginResponse::serialize() {
    // The writer is tied to this message, and writeFields() feeds it the elements in the order of
    // the list.
    cfl::XmlHelperWriter w(*this);
    return cfl::writeFields<SafeLoginElements>(w, *this);
}

int CFLSafeLoginResponse::deserialize(char* data, int len) {
    cfl::XmlHelperReader r(*this);
    // readFields() only ties the elements to their members; the bytes are parsed in read(). With
    // the plain shape a body shorter than its Content-Length is refused, whatever its size.
    return cfl::readFields<SafeLoginElements>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLSafeLoginRequest)
CFL_RESPONSE_FACTORY(CFLSafeLoginResponse)
