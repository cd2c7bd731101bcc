#include "protocol/CFL_SaltMessages.h"

#include <string.h>

#include "HTTP/ZQString.h"
#include "protocol/CFL_BodyCodec.h"

CFLSaltResponse::CFLSaltResponse(uint32 operation) { _operation = operation; }
CFLSaltResponse::~CFLSaltResponse() {}

int CFLSaltResponse::serialize() { return cfl::TinyXmlWriter(*this).salt().finish(); }

int CFLSaltResponse::deserialize(char* data, int len) { return cfl::TinyXmlReader(*this).salt(_salt).read(data, len); }

CFLSaltRequiredResponse::CFLSaltRequiredResponse(uint32 operation) : CFLSaltResponse(operation) {}
CFLSaltRequiredResponse::~CFLSaltRequiredResponse() {}

int CFLSaltRequiredResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).salt(_salt, cfl::Presence::Required).read(data, len);
}

CFLSaltRequest::CFLSaltRequest(uint32 operation) {
    _operation = operation;
    method = HTTP_METHOD_POST;
}
CFLSaltRequest::~CFLSaltRequest() {}

int CFLSaltRequest::serialize() { return cfl::UrlFormWriter(*this, cfl::kInlineBody).last().salt().finish(); }

int CFLSaltRequest::deserialize(char* data, int len) {
    bool body = false;
    int used = cfl::parseFrame(*this, data, len, cfl::Shape::Plain, &body);
    if (used <= 0) return used;
    const char* text = getBody();
    int n = (int)strnlen(text, (size_t)getBodyLen());
    std::string b(text, (size_t)n);
    size_t eq = b.find('=');
    if (b.find("useless") != std::string::npos && eq != std::string::npos) {
        char value[64];
        cfl::copyText(value, b.c_str() + eq + 1);
        if (value[0]) cfl::copySalt(_salt, String::trim(value));
    }
    return used;
}
