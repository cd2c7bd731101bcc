/*
 * Sends a JSON document to a web server as the last value of a form body and takes a JSON message
 * as the answer. A sender fills content and the ids, calls encode(), attaches the encode buffer as
 * the large body and then calls serialize(), whose head carries the compression headers encode()
 * left behind. A receiver goes the other way: deserialize() for the head, then decode() for the
 * body, which needs those headers. setData() is the other route, for a short body kept inside the
 * frame.
 */
#include "protocol/CFL_Web/CFL_Web_GeneralJsonTransport.h"

#include <string.h>

#include "protocol/CFLPublicFun.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/codec/CFL_JsonCodec.h"

// The definition behind the header's extern template: users of the header do not instantiate the
// base themselves, so without this line its members would be unresolved at link time.
template class CFLJsonMessage<CFLMessageResponse, CFLWebGeneralJsonTransportResponse>;

CFLWebGeneralJsonTransportRequest::CFLWebGeneralJsonTransportRequest() : _sessionId(0), _domainId(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_WEB_GENERAL_JSON_TRANSPORT);
    cfl::copyText(_webUrl, "/admin/cascade_generalJson.action");
}
CFLWebGeneralJsonTransportRequest::~CFLWebGeneralJsonTransportRequest() {}

int CFLWebGeneralJsonTransportRequest::serialize() {
    // The inline body of setData() travels by its length, NUL bytes included.
    return cfl::writeHead(*this, cfl::fieldText(_webUrl), cfl::PathUrl::NoPort, cfl::kFormContentType,
                          getLargeBody() ? cfl::HeadBody::Keep : cfl::HeadBody::AsSet);
}

int CFLWebGeneralJsonTransportRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large1);
}

// The text in front of the document is built first and encodeJson() puts the document behind it.
// "jsonInfo=" has to stay last, because the unescaped document may hold "&" and decode() takes
// everything behind that key as the value. The casts make a negative id unsigned: -1 is written as
// 4294967295.
int CFLWebGeneralJsonTransportRequest::encode() {
    std::string pairs;
    try {
        pairs = cfl::PairFormatter(128).u32("domainId", (uint32)_domainId).u32("sessionId", (uint32)_sessionId).str();
        pairs += "jsonInfo=";
    } catch (...) {
        return -1;
    }
    return cfl::encodeJson(*this, content, _encodeBuf, pairs);
}

// Read by hand: "jsonInfo" is a JSON document parsed from the raw last value,
// and the numbers are kept only once it has parsed, which no list entry says.
int CFLWebGeneralJsonTransportRequest::decode(const char* data, int len) {
    try {
        std::string text;
        int rc = cfl::unpackBody(*this, data, len, text);
        // A positive result means the body was left unread, which counts as success; a return of 0
        // therefore does not prove that content was replaced. Negative codes go to the caller
        // unchanged.
        if (rc != 0) return rc > 0 ? 0 : rc;

        // The fields change only when the document parses.
        int32 domainId = _domainId, sessionId = _sessionId;
        qrn::Json::Value doc;
        // Starts as failed: in a form without "jsonInfo" the handler below never runs, and this -1
        // is what makes decode() refuse it.
        int parsed = -1;
        // 9 is the length of "domainId=". A shorter or empty text simply compares unequal and is
        // tried as plain JSON.
        if (text.compare(0, 9, "domainId=") != 0) {
            parsed = ProtocolUnCompress(doc, text.data(), (int)text.size(), 0, 0, 0);
        } else {
            // The numbers go into the locals, not the fields. rawTail() stops the splitting at
            // "jsonInfo=", so a document such as {"a":"x&y"} arrives whole.
            cfl::UrlFormReader(*this, 128)
                .val("domainId", domainId)
                .val("sessionId", sessionId)
                .on("jsonInfo", [&](const char* v) { parsed = ProtocolUnCompress(doc, v, (int)strlen(v), 0, 0, 0); })
                .rawTail("jsonInfo")
                .readBody(text.data(), (int)text.size());
        }
        if (parsed != 0) return -1;
        _domainId = domainId;
        _sessionId = sessionId;
        // Swapping avoids copying the parsed document; the old one is destroyed with doc on
        // return.
        content.swap(doc);
        return 0;
    } catch (...) {
        return -1;
    }
}

void CFLWebGeneralJsonTransportRequest::setUrl(const char* path) {
    if (path != nullptr) cfl::copyText(_webUrl, path);
}

void CFLWebGeneralJsonTransportRequest::setData(const char* data, unsigned int len) {
    // The limit is tested before the cast, so a length too large for int never reaches
    // setInlineBody(). A refused call reports nothing and leaves an earlier inline body in place.
    if (len < (unsigned int)cfl::kInlineBody) cfl::setInlineBody(*this, data, (int)len);
}

// The answer's "id" is taken from content, so call this while content still holds the request's
// document.
CFLWebGeneralJsonTransportResponse* CFLWebGeneralJsonTransportRequest::createResponse(int code, const char* text) {
    return cfl::jsonResponse(*this, content, &CFLWebGeneralJsonTransportResponse::content, code, text,
                             cfl::JsonAnswer::ResultId);
}

CFLWebGeneralJsonTransportResponse::CFLWebGeneralJsonTransportResponse()
    : CFLJsonMessage(CFL_WEB_GENERAL_JSON_TRANSPORT) {}
CFLWebGeneralJsonTransportResponse::~CFLWebGeneralJsonTransportResponse() {}

int CFLWebGeneralJsonTransportResponse::serialize() {
    // The host's content-type text goes into a header line as it stands.
    for (size_t i = 0; i < sizeof contentTypeString && contentTypeString[i] != 0; ++i) {
        // Compared as unsigned, bytes from 0x80 up pass; as a signed char they would be negative
        // and fall below the blank. A carriage return (13) or line feed (10) gives -1, since it
        // would end the header line early; a tab (9) is refused too.
        unsigned char c = (unsigned char)contentTypeString[i];
        if (c < ' ' || c == 0x7F) return -1;
    }
    return cfl::writeHead(*this, CONTENT_TYPE_STRING);
}

CFL_REQUEST_FACTORY(CFLWebGeneralJsonTransportRequest)
CFL_RESPONSE_FACTORY(CFLWebGeneralJsonTransportResponse)
