/*
 * Carries a user's authority query as two URL-form pairs and its answer as an option document. The
 * request works from a field list, while the answer keeps its content in a MessageOptionBody that
 * it creates, fills through the Set calls or deserialize(), and deletes. The answering side must
 * set the option name and parameters before serialize(), which first renders them into the body
 * and then writes the frame.
 */
#include "protocol/CFL_CU/CFL_CU_GetAuthority.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

struct AuthorityPairs {
    // Both values are 32-bit, so the longest body, "id=4294967295&type=4294967295", has 29
    // characters and stays far below the 256-byte line.
    static constexpr auto kKnobs = cfl::urlForm().line(256).pairBuf(256).cut(cfl::PairCut::LastOnly);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_userId);
        f("type", &M::_type);
    }
};

}  // namespace

CFLCUGetAuthorityRequest::CFLCUGetAuthorityRequest() {
    cfl::initRequest<AuthorityPairs>(*this, CFL_GET_USER_AUTHORITY);
    // Set after initRequest so that this value stands whatever the list's setup leaves in the
    // field. A caller that sets no type sends "type=4294967295".
    _type = 0xFFFFFFFFu;
}
CFLCUGetAuthorityRequest::~CFLCUGetAuthorityRequest() {}

int CFLCUGetAuthorityRequest::serialize() { return cfl::writeForm<AuthorityPairs>(*this); }

int CFLCUGetAuthorityRequest::deserialize(char* data, int len) {
    return cfl::readForm<AuthorityPairs>(*this, data, len);
}

CFLCUGetAuthorityResponse::CFLCUGetAuthorityResponse() : _msgOptBody(new MessageOptionBody) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_GET_USER_AUTHORITY);
}
// The header only forward-declares MessageOptionBody, so the delete has to be here, where the full
// type is known.
CFLCUGetAuthorityResponse::~CFLCUGetAuthorityResponse() { delete _msgOptBody; }

int CFLCUGetAuthorityResponse::serialize() {
    // A failure returns before the content type is touched and before a frame is written. The
    // frame must come last because its Content-Length is taken from the finished body.
    if (cfl::writeOptionBody(*this, *_msgOptBody) < 0) return -1;
    contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(*this);
}

int CFLCUGetAuthorityResponse::deserialize(char* data, int len) {
    return cfl::readOptionFrame(*this, *_msgOptBody, data, len, cfl::Shape::Plain);
}

int CFLCUGetAuthorityResponse::SetOption(const char* option) { return _msgOptBody->SetOption(option); }
const char* CFLCUGetAuthorityResponse::GetOption() { return _msgOptBody->GetOption(); }
int CFLCUGetAuthorityResponse::SetParam(const char* name, const char* value) {
    return _msgOptBody->SetParam(name, value);
}
const char* CFLCUGetAuthorityResponse::GetParam(const char* name) { return _msgOptBody->GetParam(name); }

CFL_REQUEST_FACTORY(CFLCUGetAuthorityRequest)
CFL_RESPONSE_FACTORY(CFLCUGetAuthorityResponse)
