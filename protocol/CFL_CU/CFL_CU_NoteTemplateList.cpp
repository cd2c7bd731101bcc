#include "protocol/CFL_CU/CFL_CU_NoteTemplateList.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_CtcCodec.h"
#include "protocol/detail/CFL_Factory.h"
namespace {

// The request's work line and its reader's pair buffer.
const int kRequestLine = 128;

struct RequestPairs {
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
const cfl::CtcList<NoteTemplateInfo> kTemplates =
    cfl::CtcList<NoteTemplateInfo>("NoteTemplateInfo", kTemplateRows).in("NoteTemplateList");

}  // namespace

CFLCUGetTemplateListRequest::CFLCUGetTemplateListRequest() {
    cfl::initRequest<RequestPairs>(*this, CFL_CU_GET_TEMPLATE_LIST, HTTP_METHOD_GET);
}
CFLCUGetTemplateListRequest::~CFLCUGetTemplateListRequest() {}

int CFLCUGetTemplateListRequest::serialize() {
    cfl::UrlFormWriter w(*this, kRequestLine, cfl::UrlKind::Question);
    return cfl::writeFields<RequestPairs>(w, *this, cfl::LastPair::WithAmp);
}

int CFLCUGetTemplateListRequest::deserialize(char* data, int len) {
    return cfl::readForm<RequestPairs>(*this, kRequestLine, data, len);
}

CFLCUGetTemplateListResponse::CFLCUGetTemplateListResponse() { _operation = CFL_CU_GET_TEMPLATE_LIST; }
CFLCUGetTemplateListResponse::~CFLCUGetTemplateListResponse() {}

int CFLCUGetTemplateListResponse::encode_params(CTCXml& xml) {
    kTemplates.write(xml, m_noteTemplateInfoList);
    return 0;
}

int CFLCUGetTemplateListResponse::decode_params(CTCXml& xml) { return kTemplates.read(xml, m_noteTemplateInfoList); }

CFL_REQUEST_FACTORY(CFLCUGetTemplateListRequest)
CFL_RESPONSE_FACTORY(CFLCUGetTemplateListResponse)
