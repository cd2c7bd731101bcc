/*
 * Moves the alarm service's resource messages: the query carries its URL as one body pair, while
 * the other three messages handle the head and leave the body to the host. ResourcePair is the one
 * description of that pair, and the query's constructor, writer and reader all take it, so a
 * change there alters the starting value, the sending and the parsing together.
 */
#include "protocol/CFL_Alarm/CFL_Alarm_Resource.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
namespace {

struct ResourcePair {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(384)  // the writer cuts a URL to 376 characters
                                       .pairBuf(4224)
                                       .append(true)
                                       // The URL is written raw: it runs to the end of the body.
                                       .last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The key and its "=" take 7 characters, so the 384-byte line is used up by 7 + 376 and
        // the closing null. Since the value runs to the end of the body, a URL such as a?x=1&y=2
        // arrives whole, and a pair listed after this one would be read as part of it.
        f("ResURL", &M::m_resURL);
    }
};

}  // namespace

CFLGetResourceRequest::CFLGetResourceRequest() { cfl::initRequest<ResourcePair>(*this, CFL_GET_RESOURCE); }
CFLGetResourceRequest::~CFLGetResourceRequest() {}

int CFLGetResourceRequest::serialize() { return cfl::writeForm<ResourcePair>(*this); }

int CFLGetResourceRequest::deserialize(char* data, int len) { return cfl::readForm<ResourcePair>(*this, data, len); }

CFLGetResourceResponse::CFLGetResourceResponse() : CFLHeadResponse(CFL_GET_RESOURCE) {}
CFLGetResourceResponse::~CFLGetResourceResponse() {}

// The resource sent is the head alone.
CFLSendResourceRequest::CFLSendResourceRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_SEND_RESOURCE); }
CFLSendResourceRequest::~CFLSendResourceRequest() {}

int CFLSendResourceRequest::serialize() {
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM);
}

int CFLSendResourceRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

CFLSendResourceResponse::CFLSendResourceResponse() : CFLHeadResponse(CFL_SEND_RESOURCE) {}
CFLSendResourceResponse::~CFLSendResourceResponse() {}

CFL_REQUEST_FACTORY(CFLGetResourceRequest)
CFL_RESPONSE_FACTORY(CFLGetResourceResponse)
CFL_REQUEST_FACTORY(CFLSendResourceRequest)
CFL_RESPONSE_FACTORY(CFLSendResourceResponse)
