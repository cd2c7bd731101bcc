/*
 * Sends a single timestamp as a form pair and answers with a head only. The request reads and
 * writes through LogoPair, while the response calls the head functions directly and leaves the
 * picture to the host.
 */
#include "protocol/CFL_CU/CFL_CU_DownLoadLogoPic.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// The one pair, behind a URL that ends in "?", formatted in its work line
// and read through a pair buffer of the same size.
struct LogoPair {
    // The longest pair is "m_lastUpdateTime=" (17) with 4294967295 (10 digits), 27 characters, so
    // 128 bytes are ample both ways.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(128).url(cfl::UrlKind::Question);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_lastUpdateTime", &M::m_lastUpdateTime);
    }
};

}  // namespace

CFLCUDownLoadLogoPicRequest::CFLCUDownLoadLogoPicRequest() {
    cfl::initRequest<LogoPair>(*this, CFL_DOWN_LOAD_LOGO_PIC, HTTP_METHOD_GET);
}
CFLCUDownLoadLogoPicRequest::~CFLCUDownLoadLogoPicRequest() {}

int CFLCUDownLoadLogoPicRequest::serialize() { return cfl::writeForm<LogoPair>(*this); }

int CFLCUDownLoadLogoPicRequest::deserialize(char* data, int len) { return cfl::readForm<LogoPair>(*this, data, len); }

CFLCUDownLoadLogoPicResponse::CFLCUDownLoadLogoPicResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_DOWN_LOAD_LOGO_PIC);
}
CFLCUDownLoadLogoPicResponse::~CFLCUDownLoadLogoPicResponse() {}

int CFLCUDownLoadLogoPicResponse::serialize() { return cfl::writeHead(*this); }

// With Large2, a head announcing 20000 bytes is accepted before any of them arrive, while one
// announcing 5000 with 4000 present gives -2.
int CFLCUDownLoadLogoPicResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFL_REQUEST_FACTORY(CFLCUDownLoadLogoPicRequest)
CFL_RESPONSE_FACTORY(CFLCUDownLoadLogoPicResponse)
