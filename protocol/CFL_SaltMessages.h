// Shared bases of the messages whose whole body is the salt, or that are the
// head alone (CFLHeadResponse, CFLHeadRequest).
//
// CFLSaltResponse: a TinyXML body with the one element "useless" holding the
// salt; its reader needs the root "body" and takes "useless" when present
// (CFLSaltRequiredResponse: needs it); "useless" without text keeps the salt.
// CFLSaltRequest: the URL-form body "useless=<salt>"; its reader takes the
// salt from the text after the body's first "=" when "useless" occurs in it
// (CFLSaltShapedRequest<SaltRead::HeadOnly>: reads no body).
//
// The templates below hold their knobs as template arguments, so that the
// classes built on them keep the layout of their plain base (no member is
// added). Their operations are compiled into the library for the argument
// combinations instantiated in CFL_SaltMessages.cpp, those the library's
// classes derive from (listed at the end of this header): another
// combination needs one more line in both places.
//
//     class FERRIN_API CFLLockRecordResponse
//         : public CFLSaltShapedResponse<cfl::Presence::Required, cfl::Shape::Large2, true> {
//     public:
//         CFLLockRecordResponse() : CFLSaltShapedResponse(CFL_LOCK_RECORD) {}
//     };
//
// The contract of every message (results, ownership, threading) is
// CFLMessage's (CFL_Message.h); these bases own nothing beyond it and say
// below only their bodies, shapes and results.
#ifndef CFL_SALTMESSAGES_H
#define CFL_SALTMESSAGES_H

#include "CFL_BodyShapes.h"
#include "CFL_Message.h"

class FERRIN_API CFLSaltResponse : public CFLMessageResponse {
public:
    ~CFLSaltResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltResponse(uint32 operation);
};

// The same, for the answers whose reader needs the element "useless".
class FERRIN_API CFLSaltRequiredResponse : public CFLSaltResponse {
public:
    ~CFLSaltRequiredResponse() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltRequiredResponse(uint32 operation);
};

class FERRIN_API CFLSaltRequest : public CFLMessageRequest {
public:
    ~CFLSaltRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltRequest(uint32 operation);
};

// A salt request (written as CFLSaltRequest) whose reader takes the body as
// R says: SaltRead::HeadOnly reads the frame alone, so the salt never
// changes (the bytes used, or -1 for a frame that does not parse or a short
// body); SaltRead::Probe reads as CFLSaltRequest does.
template <cfl::SaltRead R>
class FERRIN_API CFLSaltShapedRequest : public CFLSaltRequest {
public:
    ~CFLSaltShapedRequest() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltShapedRequest(uint32 operation);
};

// A salt answer (written as CFLSaltResponse) read in another shape: "useless"
// required or optional (P), the deserialize shape S and, with ReadOn, the
// inline part of a frame whose Content-Length is 8192 or more is read too
// (TinyXmlReader::read(data, len, S, ReadOn)). -1 for a head or document
// that does not read or a missing required "useless"; -2 for a short body
// in Shape::Large2.
template <cfl::Presence P, cfl::Shape S, bool ReadOn = false>
class FERRIN_API CFLSaltShapedResponse : public CFLSaltResponse {
public:
    ~CFLSaltShapedResponse() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltShapedResponse(uint32 operation);
};

// A request whose whole body is the salt as a TinyXML document: the body the
// salt answers carry, content type 1, POST. The request URL is written by
// kind U (None: left as the caller set it, empty in a new message). The
// reader needs "useless" (shape plain).
template <cfl::UrlKind U = cfl::UrlKind::None>
class FERRIN_API CFLSaltXmlRequest : public CFLMessageRequest {
public:
    ~CFLSaltXmlRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltXmlRequest(uint32 operation);
};

// An answer that is the head alone. serialize() writes the frame with the
// body the caller placed (or attached as the large body) and Content-Length
// by the head-only rule (cfl::writeHead, HeadBody::Keep); the content type
// is set to ContentType, or left as it is (cfl::kKeepContentType).
// deserialize() reads the head in shape S and no body: the bytes used, -1,
// or -2 for a short body in Shape::Large2.
//
// A large body attached to a head-only message (this class or
// CFLHeadRequest) never enters the frame, also when it is shorter than 8192
// bytes: Content-Length announces it, and getString()/getLength() hold the
// head followed by Content-Length bytes of the inline body (zeros in a new
// message), not the large body. CMessageLayer::SendMsg sends the head (the
// frame less its last Content-Length bytes) followed by the large body; a
// host that writes the bytes itself does the same (getLength() -
// contentLength bytes of getString(), then getLargeBody()).
template <cfl::Shape S, int ContentType = cfl::kKeepContentType>
class FERRIN_API CFLHeadResponse : public CFLMessageResponse {
public:
    ~CFLHeadResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLHeadResponse(uint32 operation);
};

// A request that is the head alone, POST. serialize() writes the request URL
// by kind U (None: left as the caller set it, empty in a new message), sets
// the content type to ContentType (or leaves it, cfl::kKeepContentType) and
// writes the frame with the body the caller placed (or attached as the large
// body), Content-Length by the head-only rule (cfl::writeHead,
// HeadBody::Keep): 0, or -1 when the frame is refused (a URL with a blank or
// a control character, a body that cannot travel inline). deserialize()
// reads the head in shape S and no body: the bytes used, -1, or -2 for a
// short body in Shape::Large2.
template <cfl::UrlKind U, cfl::Shape S, int ContentType = cfl::kKeepContentType>
class FERRIN_API CFLHeadRequest : public CFLMessageRequest {
public:
    ~CFLHeadRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLHeadRequest(uint32 operation);
};

// The combinations compiled into the library (see CFL_SaltMessages.cpp):
// those its classes derive from.
extern template class CFLSaltShapedResponse<cfl::Presence::Required, cfl::Shape::Large2, true>;

extern template class CFLSaltShapedRequest<cfl::SaltRead::HeadOnly>;

extern template class CFLSaltXmlRequest<cfl::UrlKind::None>;

// clang-format off
#define CFL_HEAD_RESPONSES(X)                    \
    X(cfl::Shape::Plain, cfl::kKeepContentType)  \
    X(cfl::Shape::Large1, cfl::kKeepContentType) \
    X(cfl::Shape::Large1, 1)                     \
    X(cfl::Shape::Large1, 5)                     \
    X(cfl::Shape::Large2, cfl::kKeepContentType) \
    X(cfl::Shape::Large2, 1)
// clang-format on
#define CFL_HEAD_RESPONSE_EXTERN(S, T) extern template class CFLHeadResponse<S, T>;
CFL_HEAD_RESPONSES(CFL_HEAD_RESPONSE_EXTERN)
#undef CFL_HEAD_RESPONSE_EXTERN

// clang-format off
#define CFL_HEAD_REQUESTS(X)                                          \
    X(cfl::UrlKind::Plain, cfl::Shape::Plain, cfl::kKeepContentType)  \
    X(cfl::UrlKind::Plain, cfl::Shape::Large1, 1)                     \
    X(cfl::UrlKind::Plain, cfl::Shape::Large1, 5)                     \
    X(cfl::UrlKind::Plain, cfl::Shape::Large2, cfl::kKeepContentType) \
    X(cfl::UrlKind::Plain, cfl::Shape::Large2, 5)                     \
    X(cfl::UrlKind::None, cfl::Shape::Large2, cfl::kKeepContentType)  \
    X(cfl::UrlKind::None, cfl::Shape::Large2, 1)
// clang-format on
#define CFL_HEAD_REQUEST_EXTERN(U, S, T) extern template class CFLHeadRequest<U, S, T>;
CFL_HEAD_REQUESTS(CFL_HEAD_REQUEST_EXTERN)
#undef CFL_HEAD_REQUEST_EXTERN

#endif
