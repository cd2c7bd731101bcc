/*
 * Cuts, searches and converts NUL-terminated text held in the caller's buffers. The copying
 * helpers first turn away unusable arguments through badBuffer, then locate a separator or clamp
 * positions, and last hand a start and a count to copyBounded. The two readWord forms are layered:
 * the numbered one only finds where its word begins and leaves the cutting to the plain one.
 */
#include <limits.h>
#include <stdint.h>
#include <string.h>

#include "HTTP/ZQString.h"
#include "QB_API/QB_OS.h"

namespace {

// Not the same set as isspace: vertical tab is kept, while backspace is removed.
bool isTrimmed(char c) { return c == '\t' || c == ' ' || c == '\r' || c == '\n' || c == 8 || c == 12; }

// Copies at most count characters of src into des (capacity desLen).
void copyBounded(char* des, int desLen, const char* src, size_t count) {
    // Callers must have passed badBuffer first: a negative desLen would turn into a huge size
    // here.
    QB_OS::strncpy(des, (size_t)desLen, src, count);
}

bool badBuffer(const char* src, const char* des, int desLen) { return src == nullptr || des == nullptr || desLen < 1; }

}  // namespace

char* String::trim(char* pszSource) {
    if (pszSource == nullptr) return pszSource;
    size_t len = strlen(pszSource);
    size_t begin = 0;
    while (begin < len && isTrimmed(pszSource[begin])) ++begin;
    if (begin == len) {
        pszSource[0] = 0;
        return pszSource;
    }
    // The character at begin is known to stay, so the scan can stop there. For "  ab ", begin is 2
    // and end becomes 4: two characters move to the front and the terminator goes to index 2.
    size_t end = len;  // one past the last kept character
    while (end > begin + 1 && isTrimmed(pszSource[end - 1])) --end;
    if (begin > 0) memmove(pszSource, pszSource + begin, end - begin);
    pszSource[end - begin] = 0;
    return pszSource;
}

int String::str2int(const char* str) {
    if (str == nullptr) return 0;
    // value * 10 + digit in unsigned arithmetic is the positional sum modulo 2^32.
    uint32_t value = 0;
    // A character below '0' contributes a negative digit that wraps: "-5" gives -3 * 10 + 5 = -25.
    for (const char* p = str; *p != 0; ++p) value = value * 10u + (uint32_t)((int)*p - '0');
    return (int)value;
}

char* String::toLowerCase(char* str) {
    if (str == nullptr) return str;
    for (char* p = str; *p != 0; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
    return str;
}

char* String::toUpperCase(char* str) {
    if (str == nullptr) return str;
    for (char* p = str; *p != 0; ++p)
        if (*p >= 'a' && *p <= 'z') *p = (char)(*p - 'a' + 'A');
    return str;
}

int String::indexOf(const char* source, char ch) {
    // strchr would match the terminator for ch 0 and yield the text's length, hence the early -1.
    if (source == nullptr || ch == 0) return -1;
    const char* p = strchr(source, ch);
    return p == nullptr ? -1 : (int)(p - source);
}

int String::indexOf(const char* source, const char* str) {
    if (source == nullptr || str == nullptr) return -1;
    // An empty str matches at once, so the result is 0, unlike the counted form below.
    const char* p = strstr(source, str);
    return p == nullptr ? -1 : (int)(p - source);
}

int String::indexOf(int num, const char* source, char ch) {
    if (source == nullptr || ch == 0 || num < 1) return -1;
    int seen = 0;
    for (const char* p = source; *p != 0; ++p) {
        if (*p == ch && ++seen == num) return (int)(p - source);
    }
    return -1;
}

int String::indexOf(int start, const char* source, const char* str) {
    if (source == nullptr || str == nullptr) return -1;
    size_t needle = strlen(str);
    // Tested before start, so an overlong str gives -3 even when start is below 1.
    if (needle > strlen(source)) return -3;
    if (needle == 0 || start < 1) return -1;
    const char* p = source;
    for (int n = 1;; ++n) {
        p = strstr(p, str);
        if (p == nullptr) return -1;
        if (n == start) return (int)(p - source);
        // Stepping over the whole match puts the second "aa" of "aaaa" at 2, not 1.
        p += needle;
    }
}

char* String::subString(const char* source, int start, int end, char* buf, int bufLen) {
    if (badBuffer(source, buf, bufLen)) return buf;
    int len = (int)strlen(source);
    if (start < 0) start = 0;
    if (start > len) start = len;
    if (end > len) end = len;
    // A negative end, or one before start, needs no clamp of its own: it gives an empty text.
    size_t count = end > start ? (size_t)(end - start) : 0;
    copyBounded(buf, bufLen, source + start, count);
    return buf;
}

int String::getHttpHead(const char* data, char* buf, int bufLen) {
    if (badBuffer(data, buf, bufLen)) return -1;
    const char* p = strstr(data, "\r\n\r\n");
    if (p == nullptr || p == data) return -1;
    copyBounded(buf, bufLen, data, (size_t)(p - data) + 4);
    return 0;
}

int String::readName(const char* src, const char* seperate, char* des, int desLen) {
    if (badBuffer(src, des, desLen) || seperate == nullptr) return -1;
    const char* p = strstr(src, seperate);
    // The result is 0 either way, so a caller that must notice a missing separator has to preset
    // des.
    if (p != nullptr) copyBounded(des, desLen, src, (size_t)(p - src));
    return 0;
}

int String::readValue(const char* src, const char* seperate, char* des, int desLen) {
    if (badBuffer(src, des, desLen) || seperate == nullptr) return -1;
    const char* p = strstr(src, seperate);
    if (p != nullptr) copyBounded(des, desLen, p + strlen(seperate), strlen(p + strlen(seperate)));
    return 0;
}

int String::readValue(const char* src, char seperate, char* des, size_t desLen) {
    // Clamped before the cast, so that a large capacity cannot become negative and be refused.
    int capacity = desLen > (size_t)INT_MAX ? INT_MAX : (int)desLen;
    if (badBuffer(src, des, capacity)) return -1;
    // Searching for 0 would find the terminator, and p + 1 would then read past the text.
    const char* p = seperate != 0 ? strchr(src, seperate) : nullptr;
    if (p != nullptr) copyBounded(des, capacity, p + 1, strlen(p + 1));
    return 0;
}

int String::readWord(const char* src, const char* seperate, char* des, int desLen) {
    if (badBuffer(src, des, desLen) || seperate == nullptr) return -1;
    int a = indexOf(src, seperate);
    int b = indexOf(src, "\r\n");
    size_t count;
    // Without a "\r\n" the separator is ignored: "a b" with " " yields "a b", but "a b\r\n" yields
    // "a".
    if (a >= 0 && b >= 0)
        count = (size_t)(a < b ? a : b);
    else if (b >= 1)
        count = (size_t)b;
    else
        count = strlen(src);
    copyBounded(des, desLen, src, count);
    return 0;
}

int String::readWord(const char* src, const char* seperate, int num, char* des, int desLen) {
    if (badBuffer(src, des, desLen) || seperate == nullptr) return -1;
    const char* from = src;
    size_t step = strlen(seperate);
    // An empty separator would match without advancing, so num is then ignored.
    if (step > 0) {
        const char* p = src;
        for (int n = 1; n < num; ++n) {
            p = strstr(p, seperate);
            if (p == nullptr) {
                from = src;  // fewer separators: the first word
                break;
            }
            p += step;
            from = p;
        }
    }
    return readWord(from, seperate, des, desLen);
}
