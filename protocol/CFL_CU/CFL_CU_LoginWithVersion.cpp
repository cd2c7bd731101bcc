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

int CFLLoginWithVersionRequest::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<VersionRequestPairs>(w, *this);
}

int CFLLoginWithVersionRequest::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<VersionRequestPairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFLLoginWithVersionResponse::CFLLoginWithVersionResponse() {
    cfl::clearFields<VersionResponsePairs>(*this);
    _operation = CFL_LOGIN_WITH_VERSION;
}
CFLLoginWithVersionResponse::~CFLLoginWithVersionResponse() {}

int CFLLoginWithVersionResponse::serialize() {
    cfl::UrlHelperWriter w(*this);
    return cfl::writeFields<VersionResponsePairs>(w, *this);
}

int CFLLoginWithVersionResponse::deserialize(char* data, int len) {
    cfl::UrlHelperReader r(*this);
    return cfl::readFields<VersionResponsePairs>(r, *this).read(data, len, cfl::Shape::Plain);
}

CFL_REQUEST_FACTORY(CFLLoginWithVersionRequest)
CFL_RESPONSE_FACTORY(CFLLoginWithVersionResponse)
