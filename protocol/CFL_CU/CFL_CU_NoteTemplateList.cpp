/*
 * Asks for the note templates with a one-pair URL-form query and carries the answer as a list in a
 * large-message document. The request runs on RequestPairs in its constructor, serialize() and
 * deserialize(). The answer has no pairs and uses kTemplates for both writing and reading its
 * list.
 */
#include "protocol/CFL_CU/CFL_CU_NoteTemplateList.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

// A query: its URL ends in "?" and its one pair keeps its "&".
struct RequestPairs {
    // The longest pair is "m_dbOperator=4294967295&", which is 24 characters, so 128 bytes hold it
    // in both directions.
    static constexpr auto kKnobs =
        cfl::urlForm().line(128).pairBuf(128).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("m_dbOperator", &M::m_dbOperator);
    }
};

// "id" is written signed and read through the unsigned getter, which takes
// a negative number as the bits of its 32-bit value.
const cfl::CtcRow<NoteTemplateInfo> kTemplateRows[] = {
    cfl::ctcValue("id", &NoteTemplateInfo::_id).readUnsigned(),
    cfl::ctcValue("templateName", &NoteTemplateInfo::_templateName),
    cfl::ctcValue("templateType", &NoteTemplateInfo::_templateType),
};
// Stays below kTemplateRows, since objects of one source file are initialised in the order of
// their definitions.
const cfl::CtcList<NoteTemplateInfo> kTemplates =
    cfl::CtcList<NoteTemplateInfo>("NoteTemplateInfo", kTemplateRows).in("NoteTemplateList");

}  // namespace

CFLCUGetTemplateListRequest::CFLCUGetTemplateListRequest() {
    cfl::initRequest<RequestPairs>(*this, CFL_CU_GET_TEMPLATE_LIST, HTTP_METHOD_GET);
}
CFLCUGetTemplateListRequest::~CFLCUGetTemplateListRequest() {}

int CFLCUGetTemplateListRequest::serialize() { return cfl::writeForm<RequestPairs>(*this); }

int CFLCUGetTemplateListRequest::deserialize(char* data, int len) {
    return cfl::readForm<RequestPairs>(*this, data, len);
}

CFLCUGetTemplateListResponse::CFLCUGetTemplateListResponse() {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_GET_TEMPLATE_LIST);
}
CFLCUGetTemplateListResponse::~CFLCUGetTemplateListResponse() {}

int CFLCUGetTemplateListResponse::encode_params(CTCXml& xml) {
    kTemplates.write(xml, m_noteTemplateInfoList);
    return 0;
}

// Passes on the result of the read, because the size cap can end it with -1. Entries are appended,
// so decoding a document of two templates twice into one object leaves four.
int CFLCUGetTemplateListResponse::decode_params(CTCXml& xml) { return kTemplates.read(xml, m_noteTemplateInfoList); }

CFL_REQUEST_FACTORY(CFLCUGetTemplateListRequest)
CFL_RESPONSE_FACTORY(CFLCUGetTemplateListResponse)
