/*
 * Builds and reads "name=value" text. The typed appends put their value behind m_url as text,
 * several by forwarding to the const char* form, and ToStream hands the finished text out. Reading
 * runs separately: FromStream ends the input at its first NUL and parse fills m_map, whose stored
 * text the getters fetch through lookup and convert on each call. Because lookup can insert into
 * m_map, even a read may change the helper.
 */
#include "protocol/MessageHelper.h"

#include <stdlib.h>
#include <string.h>

using qrn::DStr;

MessageHelper::~MessageHelper() {}

int MessageHelper::AppendParamNoName(char*) { return -1; }

// ---- UrlHelper -------------------------------------------------------------

UrlHelper::UrlHelper() {}

UrlHelper::~UrlHelper() {}

namespace {

// A null pointer must not reach "%s" in a format call, so a null value is written as "name=&".
const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

int UrlHelper::AppendParam(const char* paramName, const char* paramValue) {
    if (paramName == nullptr) return -1;
    m_url.appendfmt("%s=%s&", paramName, orEmpty(paramValue));
    return 0;
}

int UrlHelper::AppendParam(const char* paramName, char* paramValue) {
    // The cast selects the const char* overload; without it the call would resolve to this
    // function again and recurse endlessly.
    return AppendParam(paramName, static_cast<const char*>(paramValue));
}

int UrlHelper::AppendParam(const char* paramName, unsigned int paramValue) {
    if (paramName == nullptr) return -1;
    m_url.appendfmt("%s=%u&", paramName, paramValue);
    return 0;
}

int UrlHelper::AppendParam(const char* paramName, int paramValue) {
    if (paramName == nullptr) return -1;
    DStr text;
    text.setValue(paramValue);
    return AppendParam(paramName, text.c_str());
}

int UrlHelper::AppendParam(const char* paramName, int64 paramValue) {
    if (paramName == nullptr) return -1;
    DStr text;
    text.setValue(static_cast<long>(paramValue));
    return AppendParam(paramName, text.c_str());
}

int UrlHelper::AppendParam(const char* paramName, long long paramValue) {
    // As int64 is a different type from long long, the cast moves on to that overload instead of
    // calling this one again.
    return AppendParam(paramName, static_cast<int64>(paramValue));
}

int UrlHelper::AppendParam(const char* paramName, float paramValue) {
    return AppendParam(paramName, static_cast<double>(paramValue));
}

int UrlHelper::AppendParam(const char* paramName, double paramValue) {
    if (paramName == nullptr) return -1;
    m_url.appendfmt("%s=%f&", paramName, paramValue);
    return 0;
}

int UrlHelper::AppendParam(const char* paramName, uint64 paramValue) {
    if (paramName == nullptr) return -1;
    // The cast makes the argument type match "%llu" whatever type uint64 is defined as.
    m_url.appendfmt("%s=%llu&", paramName, static_cast<unsigned long long>(paramValue));
    return 0;
}

int UrlHelper::AppendParam(const char* paramName, const std::string& paramValue) {
    return AppendParam(paramName, paramValue.c_str());
}

int UrlHelper::AppendParam(const char* paramName, const DStr& paramValue) {
    return AppendParam(paramName, paramValue.c_str());
}

int UrlHelper::AppendParamNoName(char* paramValue) {
    if (paramValue == nullptr) return -1;
    m_url.appendfmt("%s&", paramValue);
    return 0;
}

DStr UrlHelper::GetURL() { return m_url; }

int UrlHelper::ToStream(char* body, int bodyLen) {
    if (body == nullptr || bodyLen < 0) return -1;
    // The text without the "&" behind its last pair must fit with its NUL.
    int len = m_url.m_len > 0 ? m_url.m_len - 1 : 0;
    // Tested before the erase, so a refused call leaves the text whole for a retry with a larger
    // buffer. "a=1&" gives len 3 and needs bodyLen 4.
    if (len > 0 && len > bodyLen - 1) return -1;
    // This shortens m_url itself: another ToStream without an append between would take the last
    // character of the value, turning "a=1" into "a=".
    if (m_url.m_len > 0) m_url.erase(m_url.m_len - 1, 1);
    DStr::strcpy_x(body, bodyLen, m_url.c_str());
    return len;
}

int UrlHelper::FromStream(char* body) {
    if (body == nullptr) return -1;
    return FromStream(body, (int)strnlen(body, 0x7fffffff));
}

int UrlHelper::FromStream(const char* body, int len) {
    if (body == nullptr || len < 0) return -1;
    try {
        parse(body, (int)strnlen(body, (size_t)len));
    } catch (...) {
        // Out of memory: the pairs stored so far stay.
    }
    return 0;
}

// Splits the len bytes at text at every "&"; each pair is divided at its last
// "=" and stored as it stands. Pairs without "=" are skipped.
void UrlHelper::parse(const char* text, int len) {
    // For "a=1&b=2" (len 7) the first pair has pairLen 3 and eq 1, giving key "a" and value "1";
    // pos moves to 4, then to 8, which ends the loop. An empty pair, as in "&&", leaves eq at -1
    // and is skipped.
    int pos = 0;
    while (pos < len) {
        const char* pair = text + pos;
        const char* amp = static_cast<const char*>(memchr(pair, '&', (size_t)(len - pos)));
        int pairLen = amp != nullptr ? (int)(amp - pair) : len - pos;
        int eq = pairLen - 1;
        while (eq >= 0 && pair[eq] != '=') --eq;
        if (eq >= 0) m_map[DStr(pair, eq)] = DStr(pair + eq + 1, pairLen - eq - 1);
        pos += pairLen + 1;
    }
}

const DStr* UrlHelper::lookup(const char* paramName) {
    if (paramName == nullptr) return nullptr;
    try {
        // The address stays valid while other keys are inserted, since std::map does not move its
        // elements; a later parse of the same key changes the value behind it.
        return &m_map[DStr(paramName)];
    } catch (...) {
        return nullptr;
    }
}

int UrlHelper::GetParamAsInt(const char* paramName) {
    const DStr* v = lookup(paramName);
    return v != nullptr ? v->asInt() : 0;
}

int64 UrlHelper::GetParamAsInt64(const char* paramName) {
    const DStr* v = lookup(paramName);
    return v != nullptr ? v->asInt64() : 0;
}

int UrlHelper::GetParamAsUInt(const char* paramName) {
    const DStr* v = lookup(paramName);
    if (v == nullptr) return 0;
    // With a 64-bit long, "4294967295" comes back as -1, and a caller storing it in a uint32 gets
    // 4294967295 again.
    return (int)(uint32)strtoul(v->c_str(), nullptr, 10);
}

uint64 UrlHelper::GetParamAsUInt64(const char* paramName) {
    const DStr* v = lookup(paramName);
    return v != nullptr ? (uint64)strtoull(v->c_str(), nullptr, 10) : 0;
}

float UrlHelper::GetParamAsFloat(const char* paramName) { return (float)GetParamAsDouble(paramName); }

double UrlHelper::GetParamAsDouble(const char* paramName) {
    const DStr* v = lookup(paramName);
    return v != nullptr ? v->asDouble() : 0.0;
}

std::string UrlHelper::GetParamAsString(const char* paramName) {
    // lookup handles its own exceptions; this block covers the allocation of the returned string.
    try {
        const DStr* v = lookup(paramName);
        return v != nullptr ? std::string(v->c_str()) : std::string();
    } catch (...) {
        return std::string();
    }
}

DStr UrlHelper::GetParamAsDStr(const char* paramName) {
    const DStr* v = lookup(paramName);
    return v != nullptr ? *v : DStr();
}

int UrlHelper::GetParamAsStr(const char* paramName, char* buffer, int bufLen) {
    if (buffer == nullptr || bufLen < 0) return -1;
    const DStr* v = lookup(paramName);
    if (v == nullptr) return -1;
    DStr::strcpy_x(buffer, bufLen, v->c_str());
    return 0;
}
