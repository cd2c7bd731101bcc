#include "protocol/CFL_CU/CFL_CU_DownLoadLogoPic.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// Work line of the pair, and the reader's pair buffer.
const int kLine = 128;

}  // namespace

CFLCUDownLoadLogoPicRequest::CFLCUDownLoadLogoPicRequest() : m_lastUpdateTime(0) {
    _operation = CFL_DOWN_LOAD_LOGO_PIC;
    method = HTTP_METHOD_GET;
}
CFLCUDownLoadLogoPicRequest::~CFLCUDownLoadLogoPicRequest() {}

int CFLCUDownLoadLogoPicRequest::serialize() {
    return cfl::UrlFormWriter(*this, kLine, cfl::UrlKind::Question)
        .last()
        .u32("m_lastUpdateTime", m_lastUpdateTime)
        .finish();
}

int CFLCUDownLoadLogoPicRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kLine)
        .val("m_lastUpdateTime", m_lastUpdateTime)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUDownLoadLogoPicResponse::CFLCUDownLoadLogoPicResponse() { _operation = CFL_DOWN_LOAD_LOGO_PIC; }
CFLCUDownLoadLogoPicResponse::~CFLCUDownLoadLogoPicResponse() {}

int CFLCUDownLoadLogoPicResponse::serialize() { return cfl::writeHead(*this); }

int CFLCUDownLoadLogoPicResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFL_REQUEST_FACTORY(CFLCUDownLoadLogoPicRequest)
CFL_RESPONSE_FACTORY(CFLCUDownLoadLogoPicResponse)
