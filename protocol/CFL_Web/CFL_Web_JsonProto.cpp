/*
 * Posts an arbitrary text as the last value of a form body and takes a bare head as the answer.
 * The request owns two buffers, the raw value and the encoded body. A sender calls setData(), then
 * encode(), and attaches the result as the large body; a later setData() does not touch the
 * encoded body, so encode() must run again. Unlike the general JSON post, deserialize() reads the
 * head and the pairs in one call.
 */
#include "protocol/CFL_Web/CFL_Web_JsonProto.h"

#include <string.h>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLWebJsonRequest::CFLWebJsonRequest() : _sessionId(0), _domainId(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_WEB_JSON_PROTO);
    _webUrl[0] = 0;
    // Must come before any other use: setData(), encode() and the destructor all work on these
    // pointers and lengths.
    cfl::noBuffers(_data, _len, _encodeBuf, _encodeLen);
}

CFLWebJsonRequest::~CFLWebJsonRequest() { cfl::freeBuffers(_data, _len, _encodeBuf, _encodeLen); }

int CFLWebJsonRequest::serialize() {
    return cfl::writeHead(*this, cfl::fieldText(_webUrl), cfl::PathUrl::NoPort, cfl::kFormContentType);
}

// Read by hand: "xmlInfo" is a raw last value copied into an owned buffer,
// and only the keys are trimmed, which no list entry or knob carries.
int CFLWebJsonRequest::deserialize(char* data, int len) {
    // With KeyOnly, blanks at either end of a value survive, which matters for a text that must
    // come back as it was sent.
    return cfl::UrlFormReader(*this, 1024)
        .val("domainId", _domainId)
        .val("sessionId", _sessionId)
        .on("xmlInfo", [this](const char* v) { cfl::setPayload(_data, _len, v, (uint32)strlen(v)); })
        .rawTail("xmlInfo")
        .trim(cfl::PairTrim::KeyOnly)
        .read(data, len, cfl::Shape::Plain);
}

void CFLWebJsonRequest::setData(const char* data, unsigned int len) { cfl::setPayload(_data, _len, data, len); }

int CFLWebJsonRequest::encode() {
    cfl::TwoStepEncoder e(1024);
    e.pairs().u32("domainId", (uint32)_domainId).u32("sessionId", (uint32)_sessionId);
    if (e.raw("xmlInfo", _data, (int)_len, cfl::RawCopy::Text) < 0) return -1;
    // Widened before the addition: in 32 bits, a length of 4294967295 plus 1024 would wrap to
    // 1023.
    return e.finish(_encodeBuf, _encodeLen, (int64_t)_len + 1024);
}

void CFLWebJsonRequest::setUrl(const char* path) {
    if (path != nullptr) cfl::copyText(_webUrl, path);
}

CFLWebJsonResponse::CFLWebJsonResponse() : CFLHeadResponse(CFL_WEB_JSON_PROTO) {}
CFLWebJsonResponse::~CFLWebJsonResponse() {}

CFL_REQUEST_FACTORY(CFLWebJsonRequest)
CFL_RESPONSE_FACTORY(CFLWebJsonResponse)
