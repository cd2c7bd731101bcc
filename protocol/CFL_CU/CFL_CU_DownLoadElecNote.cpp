#include "protocol/CFL_CU/CFL_CU_DownLoadElecNote.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's work line, and its reader's pair buffer.
const int kRequestLine = 128;
const int kRequestPairBuf = 256;

// The pairs in wire order (the declaration order differs).
struct NotePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_dbOperator", &M::m_dbOperator);
        f("m_trialSeq", &M::m_trialSeq);
        f("m_caseID", &M::m_caseID);
        f("m_CaseDepartment", &M::m_CaseDepartment);
    }
};

}  // namespace

CFLCUDownLoadNoteRequest::CFLCUDownLoadNoteRequest() {
    cfl::initRequest<NotePairs>(*this, CFL_CU_DOWN_LOAD_NOTE, HTTP_METHOD_GET);
}
CFLCUDownLoadNoteRequest::~CFLCUDownLoadNoteRequest() {}

int CFLCUDownLoadNoteRequest::serialize() {
    cfl::UrlFormWriter w(*this, kRequestLine, cfl::UrlKind::Question);
    return cfl::writeFields<NotePairs>(w, *this);
}

int CFLCUDownLoadNoteRequest::deserialize(char* data, int len) {
    return cfl::readForm<NotePairs>(*this, kRequestPairBuf, data, len);
}

CFLCUDownLoadNoteResponse::CFLCUDownLoadNoteResponse() : CFLHeadResponse(CFL_CU_DOWN_LOAD_NOTE) {}
CFLCUDownLoadNoteResponse::~CFLCUDownLoadNoteResponse() {}

CFL_REQUEST_FACTORY(CFLCUDownLoadNoteRequest)
CFL_RESPONSE_FACTORY(CFLCUDownLoadNoteResponse)
