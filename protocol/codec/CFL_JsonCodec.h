// The JSON body of the general JSON transports.
//
// Writing: the document is printed by jsoncpp's styled writer; a text longer
// than 32768 bytes is replaced by the Base64 text of its zlib stream, and the
// frame's three compression fields ("Content-Compress-TYPE",
// "Content-BeforeCompress-Length", "Content-BeforeBase64-Length") announce
// it. The fields are set afresh by every encode, so a short text encoded
// after a long one is never announced as compressed.
//
// Reading: the received frame's three fields tell how to undo the encoding;
// the body is read by (pointer, length) and needs no terminator.
//
// Answering: the createResponse of a JSON request fills the answer document
// by one of three policies.
//
// No exception leaves these helpers. They are for the library's message
// sources, not part of the exported interface.
#ifndef CFL_JSONCODEC_H
#define CFL_JSONCODEC_H

#include <string>
#include <type_traits>
#include "CFL_FrameCodec.h"
#include "../CFL_JsonMessage.h"
#include "../CFL_Message.h"
#include "../../zuvodirurad_standin/qrn_libs.h"

namespace cfl {

// Makes text the frame's body text: the three compression fields become 0,
// then a text above 32768 bytes is compressed in place and announced (type
// 1, the text's length, the zlib stream's length). 0, or -6 when compression
// fails (text unchanged, the fields 0).
int compressBody(HTTPCommon& frame, std::string& text);

// text becomes prefix (form pairs in front of the document, if any) and the
// styled text of doc ("null\n" for a null value), then compressBody(). 0,
// -6, or -1 with text unchanged when memory runs out.
int encodeJson(HTTPCommon& frame, const qrn::Json::Value& doc, std::string& text,
               const std::string& prefix = std::string());

// The text of a received body of len bytes, unpacked as the frame's
// compression fields say (ProtocolUnCompressText): 0; 1 with text untouched
// for a compression this library does not unpack; -1 for a null data or a
// negative len; the negative codes of ProtocolUnCompress.
int unpackBody(const HTTPCommon& frame, const char* data, int len, std::string& text);

// Fills doc from a received body of len bytes (ProtocolUnCompress with the
// frame's compression fields): 0; -1 for a null data, a negative len or a
// text that is no JSON; -3, -4, -5 for the zlib failures. A compression type
// of 2 or more gives 0. Only a success with type 0 or 1 changes doc.
int decodeJson(const HTTPCommon& frame, qrn::Json::Value& doc, const char* data, int len);

// How the answer to a JSON request is filled.
enum class JsonAnswer {
    // "result": true for code 200, else false and "error": {"code": code,
    // "message": text}; then "id" and "method" copied from the request (null
    // when the request lacks them or is not an object).
    ResultError,
    // "result" as above, then "id" copied; no "error", no "method".
    ResultId,
    // A copy of the request's whole document.
    CopyAll,
};

// Fills answer from the request's document by policy; a null text gives an
// empty "message". 0, or -1 when memory runs out.
int fillJsonAnswer(const qrn::Json::Value& request, qrn::Json::Value& answer, int code, const char* text,
                   JsonAnswer how);

// The createResponse of a JSON request: the response that
// CFLMessageRequest::createResponse makes for req (its header fields, code
// and text), with its document (the member answer of Res) filled from doc.
// Null, with nothing left behind, when the operation table gives a response
// of another class (the host changed the request's operation) or memory runs
// out. The caller owns the response.
template <class Res>
Res* jsonResponse(CFLMessageRequest& req, const qrn::Json::Value& doc, qrn::Json::Value Res::*answer, int code,
                  const char* text, JsonAnswer how) {
    CFLMessageResponse* made = nullptr;
    try {
        made = req.CFLMessageRequest::createResponse(code, text);
    } catch (...) {
        return nullptr;
    }
    Res* res = dynamic_cast<Res*>(made);
    if (res == nullptr || fillJsonAnswer(doc, res->*answer, code, text, how) < 0) {
        delete made;
        return nullptr;
    }
    return res;
}

}  // namespace cfl

// ---- the operations of CFLJsonMessage ----------------------------------------
// Compiled in each derived class's source:
//     template class CFLJsonMessage<CFLMessageRequest, CFLGeneralJsonTransportRequest>;

template <class Base, class Self>
CFLJsonMessage<Base, Self>::CFLJsonMessage(uint32 operation) {
    this->_operation = operation;
    if constexpr (std::is_base_of<CFLMessageRequest, Base>::value) this->method = HTTP_METHOD_POST;
}

template <class Base, class Self>
CFLJsonMessage<Base, Self>::~CFLJsonMessage() {}

template <class Base, class Self>
int CFLJsonMessage<Base, Self>::serialize() {
    if constexpr (std::is_base_of<CFLMessageRequest, Base>::value)
        return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_JSON);
    else
        return cfl::writeHead(*this, CONTENT_TYPE_JSON);
}

template <class Base, class Self>
int CFLJsonMessage<Base, Self>::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

template <class Base, class Self>
int CFLJsonMessage<Base, Self>::encode() {
    return cfl::encodeJson(*this, Self::document(static_cast<Self&>(*this)), _encodeBuf);
}

template <class Base, class Self>
int CFLJsonMessage<Base, Self>::decode(const char* data, int len) {
    return cfl::decodeJson(*this, Self::document(static_cast<Self&>(*this)), data, len);
}

#endif
