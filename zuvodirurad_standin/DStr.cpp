/*
 * Provides bounded functions on caller-owned buffers, number parsing, and a text value that owns a
 * heap buffer. In the value, assign, the formatting methods and the constructors that take a text
 * all end in append, which grows the buffer through reserve and restores the terminator. m_len
 * excludes that terminator while m_cap includes it. Running out of memory aborts the process, so
 * callers get no failure to test.
 */
#include "DStr.h"

#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace qrn {

int DStr::sprintf_x(char* buf, int size, const char* fmt, ...) {
    if (buf == nullptr || size <= 0) return 0;
    va_list ap;
    va_start(ap, fmt);
    int r = fmt ? vsnprintf(buf, (size_t)size, fmt, ap) : -1;
    va_end(ap);
    if (r < 0) {
        buf[0] = 0;
        return 0;
    }
    // vsnprintf returns the length the full text would have had: 10 characters into a size of 8
    // keep 7, and 7 is returned.
    return r < size ? r : size - 1;
}

int DStr::strcpy_x(char* dst, int size, const char* src) {
    if (dst == nullptr || size <= 0) return 0;
    int n = 0;
    if (src != nullptr)
        while (n < size - 1 && src[n] != 0) {
            dst[n] = src[n];
            ++n;
        }
    dst[n] = 0;
    return n;
}

int DStr::strcat_x(char* dst, int size, const char* src) {
    if (dst == nullptr || size <= 0) return 0;
    const char* end = (const char*)memchr(dst, 0, (size_t)size);
    // Without a terminator the buffer counts as full, so nothing is appended and the result is 0.
    int len = end ? (int)(end - dst) : size - 1;
    if (end == nullptr) dst[size - 1] = 0;
    if (src == nullptr) return 0;
    int n = 0;
    while (len + n < size - 1 && src[n] != 0) {
        dst[len + n] = src[n];
        ++n;
    }
    dst[len + n] = 0;
    return n;
}

int DStr::strncpy(char* dst, const char* src, int count) { return strcpy_x(dst, count, src); }

// strtoll, saturating outside the signed 64-bit range.
static int64_t parse_int64(const char* text) {
    if (text == nullptr) return 0;
    // Cleared because strtoll sets errno only on failure, and asInt64 reads it after this call.
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    return (int64_t)v;
}

int DStr::atoi(const char* text) {
    int64_t v = parse_int64(text);
    // A number of 32 bits, signed or unsigned, keeps its bits: "%u" of a
    // value above 2147483647 reads back as the same 32 bits.
    if (v >= INT_MIN && v <= (int64_t)UINT32_MAX) return (int)(uint32_t)v;
    // Saturated values from parse_int64 arrive here too, so the sign alone picks the limit:
    // "4294967296" gives INT_MAX.
    return v > 0 ? INT_MAX : INT_MIN;
}

// Reserving at once keeps m_str non-null, which c_str, assign and the comparisons rely on.
DStr::DStr() : m_str(nullptr), m_len(0), m_cap(0) { reserve(16); }

DStr::DStr(const char* text, int len) : m_str(nullptr), m_len(0), m_cap(0) {
    reserve(16);
    assign(text, len);
}

DStr::DStr(const DStr& other) : m_str(nullptr), m_len(0), m_cap(0) {
    reserve(other.m_len + 1);
    assign(other.m_str, other.m_len);
}

DStr& DStr::operator=(const DStr& other) {
    // assign empties the text before copying, so without this test a self-assignment would lose
    // it.
    if (this != &other) assign(other.m_str, other.m_len);
    return *this;
}

DStr::~DStr() { free(m_str); }

void DStr::reserve(int cap) {
    if (cap <= m_cap) return;
    // Doubling keeps repeated appends cheap: a request for 40 bytes takes 16 to 32 and then to 64.
    int newCap = m_cap > 0 ? m_cap : 16;
    while (newCap < cap) newCap *= 2;
    char* p = (char*)realloc(m_str, (size_t)newCap);
    if (p == nullptr) abort();
    if (m_str == nullptr) p[0] = 0;
    m_str = p;
    m_cap = newCap;
}

DStr& DStr::assign(const char* text, int len) {
    m_len = 0;
    m_str[0] = 0;
    return append(text, len);
}

DStr& DStr::append(const char* text, int len) {
    if (text == nullptr) return *this;
    if (len < 0) len = (int)strlen(text);
    reserve(m_len + len + 1);
    memmove(m_str + m_len, text, (size_t)len);
    m_len += len;
    m_str[m_len] = 0;
    return *this;
}

static void vappend(DStr& s, const char* fmt, va_list ap) {
    // The measuring call uses up its argument list, so it gets a copy and ap stays fresh for the
    // second call.
    va_list copy;
    va_copy(copy, ap);
    int need = fmt ? vsnprintf(nullptr, 0, fmt, copy) : 0;
    va_end(copy);
    if (need <= 0) return;
    char* tmp = (char*)malloc((size_t)need + 1);
    if (tmp == nullptr) abort();
    vsnprintf(tmp, (size_t)need + 1, fmt, ap);
    // The text is complete in tmp before s can move its buffer, so an appendfmt argument may point
    // into s itself.
    s.append(tmp, need);
    free(tmp);
}

DStr& DStr::appendfmt(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vappend(*this, fmt, ap);
    va_end(ap);
    return *this;
}

DStr& DStr::assignfmt(const char* fmt, ...) {
    m_len = 0;
    m_str[0] = 0;
    va_list ap;
    va_start(ap, fmt);
    vappend(*this, fmt, ap);
    va_end(ap);
    return *this;
}

DStr& DStr::setValue(int value) { return assignfmt("%d", value); }
DStr& DStr::setValue(long value) { return assignfmt("%ld", value); }

DStr& DStr::erase(int pos, int count) {
    if (pos < 0 || pos >= m_len || count <= 0) return *this;
    if (count > m_len - pos) count = m_len - pos;
    // The extra byte carries the terminator along: erase(1, 2) on "abcde" moves 5 - 1 - 2 + 1 = 3
    // bytes and leaves "ade".
    memmove(m_str + pos, m_str + pos + count, (size_t)(m_len - pos - count + 1));
    m_len -= count;
    return *this;
}

int DStr::asInt() const { return atoi(m_str); }
int64_t DStr::asInt64() const {
    int64_t v = parse_int64(m_str);
    // INT64_MAX is also a valid number, so errno must confirm the overflow. "9223372036854775808"
    // then parses as unsigned and returns as INT64_MIN.
    if (v == INT64_MAX && errno == ERANGE) {
        // An unsigned 64-bit number ("%llu") above the signed range keeps its
        // bits; only a number beyond 64 bits saturates.
        errno = 0;
        unsigned long long u = strtoull(m_str, nullptr, 10);
        if (errno == 0) return (int64_t)u;
    }
    return v;
}
double DStr::asDouble() const { return strtod(m_str, nullptr); }

bool DStr::operator<(const DStr& other) const {
    // The shared length is compared first and the length breaks a tie, so "ab" sorts before "abc".
    int n = m_len < other.m_len ? m_len : other.m_len;
    int c = memcmp(m_str, other.m_str, (size_t)n);
    if (c != 0) return c < 0;
    return m_len < other.m_len;
}

bool DStr::operator==(const DStr& other) const {
    return m_len == other.m_len && memcmp(m_str, other.m_str, (size_t)m_len) == 0;
}

}  // namespace qrn
