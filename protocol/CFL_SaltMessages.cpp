/*
 * Builds, writes and reads messages whose body is a single salt value, or which are a frame head
 * alone. Small field lists tie the key "useless" to _salt, their kKnobs set how the body is read,
 * and the codec templates apply both to the message passed as *this. Derived salt classes override
 * just the reading side and keep their base's writer. The template members are defined here and
 * not in the header, so classes built on them link against the explicit instantiations that follow
 * each group.
 */
#include "protocol/CFL_SaltMessages.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_NoFields.h"

namespace {

// The salt as the one element of a TinyXML body, and as the one pair of a
// URL-form body.
struct SaltElement {
    // M is the message class, so this one list fits both the answers and CFLSaltXmlRequest, whose
    // bases differ.
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("useless", &M::_salt);
    }
};

// The salt element of an answer that may lack it.
struct OptionalSaltElement : SaltElement {
    // Only the knobs change; fields is inherited, so the reader looks for the same key that
    // serialize() writes.
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
};

// The salt element read in another shape.
template <cfl::Presence P, cfl::Shape S, bool ReadOn>
struct ShapedSaltElement : SaltElement {
    static constexpr auto kKnobs = cfl::tinyXml().presence(P).shape(S).inlineOfLarge(ReadOn);
};

struct SaltPair {
    // The pair is formatted in a line as large as the inline body, so the line sets no tighter
    // limit on the salt.
    static constexpr auto kKnobs = cfl::urlForm().line(cfl::kInlineBody);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("useless", &M::_salt);
    }
};

}  // namespace

CFLSaltResponse::CFLSaltResponse(uint32 operation) { cfl::initResponse<SaltElement>(*this, operation); }
CFLSaltResponse::~CFLSaltResponse() {}

int CFLSaltResponse::serialize() { return cfl::writeTinyXml<SaltElement>(*this); }

int CFLSaltResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<OptionalSaltElement>(*this, data, len);
}

CFLSaltRequiredResponse::CFLSaltRequiredResponse(uint32 operation) : CFLSaltResponse(operation) {}
CFLSaltRequiredResponse::~CFLSaltRequiredResponse() {}

int CFLSaltRequiredResponse::deserialize(char* data, int len) {
    // Reading with SaltElement, which has no Optional knob, is what makes a missing "useless" an
    // error here; the base class reads the same body with OptionalSaltElement.
    return cfl::readTinyXml<SaltElement>(*this, data, len);
}

CFLSaltRequest::CFLSaltRequest(uint32 operation) { cfl::initRequest<SaltPair>(*this, operation); }
CFLSaltRequest::~CFLSaltRequest() {}

int CFLSaltRequest::serialize() { return cfl::writeForm<SaltPair>(*this); }

// SaltPair plays no part in reading. The probe starts the salt after the body's first "=", so
// "useless" has to stay the first pair: with another pair in front, the salt would start at that
// pair's value.
int CFLSaltRequest::deserialize(char* data, int len) { return cfl::readProbedSalt(*this, data, len, _salt); }

// ---- salt requests read in another way -------------------------------------------

template <cfl::SaltRead R>
CFLSaltShapedRequest<R>::CFLSaltShapedRequest(uint32 operation) : CFLSaltRequest(operation) {}
template <cfl::SaltRead R>
CFLSaltShapedRequest<R>::~CFLSaltShapedRequest() {}

template <cfl::SaltRead R>
int CFLSaltShapedRequest<R>::deserialize(char* data, int len) {
    if (R == cfl::SaltRead::HeadOnly) return cfl::readHead(*this, data, len, cfl::Shape::Plain);
    // The qualified name is needed, since a plain deserialize(data, len) would call this override
    // again without end.
    return CFLSaltRequest::deserialize(data, len);
}

// Must stay below the member definitions, because an explicit instantiation emits just the members
// already defined at that point; the header's extern declaration relies on finding them here.
template class CFLSaltShapedRequest<cfl::SaltRead::HeadOnly>;

// ---- salt answers read in another shape ----------------------------------------

template <cfl::Presence P, cfl::Shape S, bool ReadOn>
CFLSaltShapedResponse<P, S, ReadOn>::CFLSaltShapedResponse(uint32 operation) : CFLSaltResponse(operation) {}
template <cfl::Presence P, cfl::Shape S, bool ReadOn>
CFLSaltShapedResponse<P, S, ReadOn>::~CFLSaltShapedResponse() {}

template <cfl::Presence P, cfl::Shape S, bool ReadOn>
int CFLSaltShapedResponse<P, S, ReadOn>::deserialize(char* data, int len) {
    // The class's template arguments become the reader's knobs. For Required, Large2, true the
    // reader needs "useless", answers -2 to a short body and also reads the inline part of a large
    // frame.
    return cfl::readTinyXml<ShapedSaltElement<P, S, ReadOn>>(*this, data, len);
}

template class CFLSaltShapedResponse<cfl::Presence::Required, cfl::Shape::Large2, true>;

// ---- salt-only TinyXML requests ------------------------------------------------

template <cfl::UrlKind U>
CFLSaltXmlRequest<U>::CFLSaltXmlRequest(uint32 operation) {
    cfl::initRequest<SaltElement>(*this, operation);
}
template <cfl::UrlKind U>
CFLSaltXmlRequest<U>::~CFLSaltXmlRequest() {}

// Through a writer of its own: writeTinyXml writes a request's plain URL,
// and this one's URL takes the kind U.
template <cfl::UrlKind U>
int CFLSaltXmlRequest<U>::serialize() {
    cfl::TinyXmlWriter w(*this, U);
    return cfl::writeElements<SaltElement>(w, *this);
}

template <cfl::UrlKind U>
int CFLSaltXmlRequest<U>::deserialize(char* data, int len) {
    return cfl::readTinyXml<SaltElement>(*this, data, len);
}

template class CFLSaltXmlRequest<cfl::UrlKind::None>;

// ---- head-only answers ---------------------------------------------------------

template <cfl::Shape S, int ContentType>
CFLHeadResponse<S, ContentType>::CFLHeadResponse(uint32 operation) {
    // NoFields stands where a field list would, so head-only messages go through the same
    // initialiser as those with a body.
    cfl::initResponse<cfl::NoFields>(*this, operation);
}
template <cfl::Shape S, int ContentType>
CFLHeadResponse<S, ContentType>::~CFLHeadResponse() {}

template <cfl::Shape S, int ContentType>
int CFLHeadResponse<S, ContentType>::serialize() {
    // S is not used when writing and ContentType is not used when reading, so two instantiations
    // that differ in S alone write the same frame.
    return cfl::writeHead(*this, ContentType);
}

template <cfl::Shape S, int ContentType>
int CFLHeadResponse<S, ContentType>::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, S);
}

#define CFL_HEAD_RESPONSE_INSTANCE(S, T) template class CFLHeadResponse<S, T>;
// The header runs the same list through its extern macro, so a row added there is both declared
// and compiled. The row (Large1, 5) becomes "template class CFLHeadResponse<cfl::Shape::Large1,
// 5>;", with the semicolon supplied by the macro.
CFL_HEAD_RESPONSES(CFL_HEAD_RESPONSE_INSTANCE)

// ---- head-only requests --------------------------------------------------------

template <cfl::UrlKind U, cfl::Shape S, int ContentType>
CFLHeadRequest<U, S, ContentType>::CFLHeadRequest(uint32 operation) {
    cfl::initRequest<cfl::NoFields>(*this, operation);
}
template <cfl::UrlKind U, cfl::Shape S, int ContentType>
CFLHeadRequest<U, S, ContentType>::~CFLHeadRequest() {}

template <cfl::UrlKind U, cfl::Shape S, int ContentType>
int CFLHeadRequest<U, S, ContentType>::serialize() {
    return cfl::writeHead(*this, U, ContentType);
}

template <cfl::UrlKind U, cfl::Shape S, int ContentType>
int CFLHeadRequest<U, S, ContentType>::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, S);
}

#define CFL_HEAD_REQUEST_INSTANCE(U, S, T) template class CFLHeadRequest<U, S, T>;
// Rows must not repeat, as C++ allows one explicit instantiation definition for a given set of
// arguments.
CFL_HEAD_REQUESTS(CFL_HEAD_REQUEST_INSTANCE)
