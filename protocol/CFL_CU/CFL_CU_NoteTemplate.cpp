#include "protocol/CFL_CU/CFL_CU_NoteTemplate.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The upload pairs before the template text, in wire order. The reader
// splits the text into at most the list's pairs and the text.
struct UploadPairs {
    static const int kPairs = 6;
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::m_Id);
        f("dbOperator", &M::m_dbOperator);
        f("m_templateType", &M::m_templateType);
        f("m_templateName", &M::m_templateName);
        f("elecNoteLen", &M::_len);
    }
};

// The answer's pairs, put behind the body's text; a frame that announces a
// large body is read on from its inline bytes.
struct AnswerPairs {
    static constexpr auto kKnobs =
        cfl::urlForm().line(256).pairBuf(1024).shape(cfl::Shape::Large2).inlineOfLarge(true).append(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_templateType", &M::m_templateType);
        f("m_templateName", &M::m_templateName);
    }
};

}  // namespace

// ---- the upload requests ----

CFLCUNoteTemplateUpload::CFLCUNoteTemplateUpload(uint32 operation) : CFLCUDataTailRequest(operation) {
    cfl::clearFields<UploadPairs>(*this);
}
CFLCUNoteTemplateUpload::~CFLCUNoteTemplateUpload() {}

int32 CFLCUNoteTemplateUpload::encode() {
    return cfl::encodeTextTail<UploadPairs>(*this, "elecNote", _data, _len, _encodeBuf, _encodeLen);
}

int32 CFLCUNoteTemplateUpload::decode(char* text, int32 len) {
    cfl::TwoStepDecoder d(UploadPairs::kPairs);
    return cfl::readFields<UploadPairs>(d, *this)
        .payload("elecNote", _data, _len, cfl::RawCopy::Text)
        .rawTail("elecNote")
        .decodeInPlace(text, len);
}

// ---- CU_NoteTemplate ----

CFLCUNoteTemplateRequest::CFLCUNoteTemplateRequest() : CFLCUNoteTemplateUpload(CFL_CU_NOTE_TEMPLATE) {}
CFLCUNoteTemplateRequest::~CFLCUNoteTemplateRequest() {}

CFLCUNoteTemplateResponse::CFLCUNoteTemplateResponse() { cfl::initResponse<AnswerPairs>(*this, CFL_CU_NOTE_TEMPLATE); }
CFLCUNoteTemplateResponse::~CFLCUNoteTemplateResponse() {}

int CFLCUNoteTemplateResponse::serialize() { return cfl::writeForm<AnswerPairs>(*this); }

int CFLCUNoteTemplateResponse::deserialize(char* data, int len) { return cfl::readForm<AnswerPairs>(*this, data, len); }

CFL_REQUEST_FACTORY(CFLCUNoteTemplateRequest)
CFL_RESPONSE_FACTORY(CFLCUNoteTemplateResponse)
