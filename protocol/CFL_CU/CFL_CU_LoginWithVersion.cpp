/*
 * The version exchange runs in both directions through the UrlHelper codec, with one table of
 * pairs for the request and one for the answer. Each table serves the constructor, the writer and
 * the reader of its message, so a new field needs a member and a row, and nothing in the methods
 * changes.
 */
#include "protocol/CFL_CU/CFL_CU_LoginWithVersion.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

struct VersionRequestPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_expires", &M::m_expires);
        f("m_param", &M::m_param);
        f("clientVersion", &M::clientVersion);
    }
};

struct VersionResponsePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("respVersion", &M::respVersion);
    }
};

}  // namespace

CFLLoginWithVersionRequest::CFLLoginWithVersionRequest() {
    cfl::initRequest<VersionRequestPairs>(*this, CFL_LOGIN_WITH_VERSION);
}
CFLLoginWithVersionRequest::~CFLLoginWithVersionRequest() {}

int CFLLoginWithVersionRequest::serialize() { return cfl::writeUrlHelper<VersionRequestPairs>(*this); }

// Unlike the URL-form readers, this one resets what does not come: a body of just "m_expires=3600"
// leaves m_param 0 and clientVersion empty, whatever they held before.
int CFLLoginWithVersionRequest::deserialize(char* data, int len) {
    return cfl::readUrlHelper<VersionRequestPairs>(*this, data, len);
}

CFLLoginWithVersionResponse::CFLLoginWithVersionResponse() {
    cfl::initResponse<VersionResponsePairs>(*this, CFL_LOGIN_WITH_VERSION);
}
CFLLoginWithVersionResponse::~CFLLoginWithVersionResponse() {}

int CFLLoginWithVersionResponse::serialize() { return cfl::writeUrlHelper<VersionResponsePairs>(*this); }

int CFLLoginWithVersionResponse::deserialize(char* data, int len) {
    return cfl::readUrlHelper<VersionResponsePairs>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLLoginWithVersionRequest)
CFL_RESPONSE_FACTORY(CFLLoginWithVersionResponse)
