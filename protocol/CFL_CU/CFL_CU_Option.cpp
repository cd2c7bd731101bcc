/*
 * Moves a free set of named parameters between the message and an XML document kept in a
 * MessageOptionBody. The request and the answer share the templates and helpers below and differ
 * mainly in frame shape and in when they write the inline document. _encodeBuf acts as the switch
 * between two modes: while it is null the inline body is used, and once encode() has made a text
 * the inline body is neither written nor read.
 */
#include "protocol/CFL_CU/CFL_CU_Option.h"

#include <limits.h>
#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// The encoded form of both directions: the document without declaration,
// announced with content type 1 and its length.
template <class M>
int encodeOption(M& m) {
    // The head fields change only after the encoding succeeded, so a -1 leaves content type and
    // Content-Length as they were.
    if (cfl::encodeOptionBody(*m.m_impl, m._encodeBuf, m._encodeLen) < 0) return -1;
    m.contentType = CONTENT_TYPE_XML;
    m.contentLength = m._encodeLen;
    return 0;
}

int decodeOption(MessageOptionBody& body, const char* text, int len) {
    // Tested before the body is touched, so a refused text leaves the earlier parameters in place.
    if (text == nullptr || len <= 0 || text[0] == 0) return -1;
    body.fromStream(text, len);
    return 0;
}

// The null test has to come before strnlen, and the INT_MAX bound keeps the cast to int from
// overflowing. An empty text gets length 0 and is refused by the other overload.
int decodeOption(MessageOptionBody& body, const char* text) {
    return text == nullptr ? -1 : decodeOption(body, text, (int)strnlen(text, INT_MAX));
}

// Reads the frame in the shape, reading on past an announced large body; the
// inline body goes into the option body unless the message holds a text of
// its own encode().
template <class M>
int readOption(M& m, char* data, int len, cfl::Shape shape) {
    // After a successful encode() that made a text, reading a frame into the same object updates
    // the head only, and GetParam() goes on answering from the parameters already held.
    if (m._encodeBuf != nullptr) return cfl::readHead(m, data, len, shape);
    return cfl::readOptionFrame(m, *m.m_impl, data, len, shape, true);
}

}  // namespace

CFLOptionRequest::CFLOptionRequest() : m_impl(new MessageOptionBody) {
    // The empty table names no members, so the two buffer fields are set separately; serialize(),
    // readOption() and the destructor depend on their state.
    cfl::initRequest<cfl::NoFields>(*this, CFL_CU_OPTION);
    cfl::noBuffers(_encodeBuf, _encodeLen);
}
CFLOptionRequest::~CFLOptionRequest() {
    cfl::freeBuffers(_encodeBuf, _encodeLen);
    delete m_impl;
}

int CFLOptionRequest::serialize() {
    if (_encodeBuf != nullptr)
        return cfl::writeHead(*this, cfl::UrlKind::Plain, cfl::kKeepContentType, cfl::HeadBody::AsSet);
    // When the document cannot be written, the call ends with the URL already set but the content
    // type unchanged and no frame written.
    cfl::writeRequestUrl(*this);
    if (cfl::writeOptionBody(*this, *m_impl) < 0) return -1;
    contentType = CONTENT_TYPE_XML;
    return cfl::writeFrame(*this);
}

// Large1 and Large2 report a short body differently: with 3000 of 5000 announced bytes present,
// the request gives -1 and the answer -2.
int CFLOptionRequest::deserialize(char* data, int len) { return readOption(*this, data, len, cfl::Shape::Large1); }

int CFLOptionRequest::encode() { return encodeOption(*this); }
int CFLOptionRequest::decode(const char* text) { return decodeOption(*m_impl, text); }
int CFLOptionRequest::decode(const char* text, int len) { return decodeOption(*m_impl, text, len); }

int CFLOptionRequest::SetOption(const char* option) { return m_impl->SetOption(option); }
char* CFLOptionRequest::GetOption() { return cfl::optionText(m_impl->GetOption()); }
int CFLOptionRequest::SetParam(const char* name, const char* value) { return m_impl->SetParam(name, value); }
char* CFLOptionRequest::GetParam(const char* name) { return cfl::optionText(m_impl->GetParam(name)); }

CFLOptionResponse::CFLOptionResponse() : m_impl(new MessageOptionBody) {
    cfl::initResponse<cfl::NoFields>(*this, CFL_CU_OPTION);
    cfl::noBuffers(_encodeBuf, _encodeLen);
}
CFLOptionResponse::~CFLOptionResponse() {
    cfl::freeBuffers(_encodeBuf, _encodeLen);
    delete m_impl;
}

// A call that writes a document leaves Content-Length above 0, so the next call sends that same
// body even if SetParam() came between. The document is built anew only once contentLength is 0
// again.
int CFLOptionResponse::serialize() {
    contentType = CONTENT_TYPE_XML;
    // The inline document only while nothing else was announced.
    if (contentLength == 0 && _encodeBuf == nullptr && cfl::writeOptionBody(*this, *m_impl) < 0) return -1;
    return cfl::writeFrame(*this);
}

int CFLOptionResponse::deserialize(char* data, int len) { return readOption(*this, data, len, cfl::Shape::Large2); }

int CFLOptionResponse::encode() { return encodeOption(*this); }
int CFLOptionResponse::decode(const char* text) { return decodeOption(*m_impl, text); }
int CFLOptionResponse::decode(const char* text, int len) { return decodeOption(*m_impl, text, len); }

int CFLOptionResponse::SetOption(const char* option) { return m_impl->SetOption(option); }
char* CFLOptionResponse::GetOption() { return cfl::optionText(m_impl->GetOption()); }
int CFLOptionResponse::SetParam(const char* name, const char* value) { return m_impl->SetParam(name, value); }
char* CFLOptionResponse::GetParam(const char* name) { return cfl::optionText(m_impl->GetParam(name)); }

CFL_REQUEST_FACTORY(CFLOptionRequest)
CFL_RESPONSE_FACTORY(CFLOptionResponse)
