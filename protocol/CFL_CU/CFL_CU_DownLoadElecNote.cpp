/*
 * Sends a query whose pairs come from NotePairs, for writing and reading alike; the answer is a
 * bare head that takes its reading and writing from CFLHeadResponse.
 */
#include "protocol/CFL_CU/CFL_CU_DownLoadElecNote.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The pairs in wire order (the declaration order differs).
struct NotePairs {
    // A 127-character case id behind "m_caseID=" (9) makes 136 characters, too long for the
    // 128-byte line, so its end is lost on writing. The 256-byte read buffer would hold such a
    // pair whole.
    static constexpr auto kKnobs = cfl::urlForm().line(128).pairBuf(256).url(cfl::UrlKind::Question);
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

int CFLCUDownLoadNoteRequest::serialize() { return cfl::writeForm<NotePairs>(*this); }

int CFLCUDownLoadNoteRequest::deserialize(char* data, int len) { return cfl::readForm<NotePairs>(*this, data, len); }

CFLCUDownLoadNoteResponse::CFLCUDownLoadNoteResponse() : CFLHeadResponse(CFL_CU_DOWN_LOAD_NOTE) {}
CFLCUDownLoadNoteResponse::~CFLCUDownLoadNoteResponse() {}

CFL_REQUEST_FACTORY(CFLCUDownLoadNoteRequest)
CFL_RESPONSE_FACTORY(CFLCUDownLoadNoteResponse)
