// The pieces every body style of the toolkit shares: the limits of a frame's
// body and of what a peer may make us allocate, bounded text copies into
// fixed-width members, the conversion of a received number into a member by
// the member's type, bounded search and little-endian fields of binary
// records.
//
// Internal to the message sources, as all of protocol/codec/: include it from
// a .cpp (or a detail/ header), never from an exported header.
#ifndef CFL_CODECCOMMON_H
#define CFL_CODECCOMMON_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <type_traits>

#include "../../Utils/LibMem.h"

namespace cfl {

// Size of the inline body of a frame.
const int kInlineBody = 8192;
// Largest allocation a peer's length fields may cause.
const int kMaxPeerAllocation = 64 * 1024 * 1024;

// The characters the pair walkers trim, as String::trim does: blank, tab,
// CR, LF, backspace and form feed.
inline bool trimmedChar(char c) {
    const uint64_t kTrimmed = 1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\n' | 1ull << 8 | 1ull << 12;
    return (unsigned char)c <= ' ' && (kTrimmed >> (unsigned char)c & 1) != 0;
}

// ---- text helpers -------------------------------------------------------------

// Copies at most width - 1 bytes of src (up to its terminator or srcLen) and
// terminates. Nothing happens for width < 1.
void copyText(char* dst, int width, const char* src, int srcLen = -1);
template <size_t N>
void copyText(char (&dst)[N], const char* src, int srcLen = -1) {
    copyText(dst, (int)N, src, srcLen);
}
// copyText() for a source of n characters without a NUL among them (the
// first width - 1 of them are kept); the rest of the field is cleared, as a
// bounded strncpy leaves it.
inline void copyTextOfLength(char* dst, int width, const char* src, size_t n) {
    if (dst == nullptr || width < 1) return;
    if (n > (size_t)(width - 1)) n = (size_t)(width - 1);
    if (n > 0) memmove(dst, src, n);
    libmem::clear(dst + n, (size_t)width - n);
}
// The salt: at most its first three characters.
void copySalt(char (&salt)[4], const char* value);

// The text of a fixed-width member, read within its width (a member a host
// filled without a terminator ends at its last byte).
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Converts a received decimal value into a member by the member's type, so
// that every value a writer sends with "%u", "%d", "%llu" or "%lld" reads
// back bit for bit:
//   - integers of up to 32 bits: strtoul base 10, narrowed to the member, so
//     the low bits are kept whatever the sign ("-1" and "4294967295" both
//     give 0xFFFFFFFF in a 32-bit member, signed or not);
//   - unsigned 64-bit integers by strtoull (the full range; "-1" gives all
//     bits set), signed ones by strtoll for a negative text and by the bits
//     of strtoull for any other ("18446744073709551615" gives -1);
//   - enumerations through their underlying type (a member a peer fills is
//     declared over int, so every number it may send is a defined value);
//   - bool: a non-zero number; floating point by strtod.
// A text that is no number gives 0.
//
// Most values are plain digits: a text of 1 to 19 digits and nothing else
// is converted here, to the value the library calls above give it (it fits
// 64 bits, so every rule above keeps it or its low bits); any other text
// goes to them.
inline bool plainDecimal(const char* s, uint64_t& out) {
    uint64_t v = 0;
    int i = 0;
    for (; i < 19; ++i) {
        unsigned d = (unsigned)(unsigned char)s[i] - '0';
        if (d > 9) break;
        v = v * 10 + d;
    }
    if (i == 0 || s[i] != 0) return false;
    out = v;
    return true;
}
// The same test over the n characters at s (no terminator needed).
inline bool plainDecimal(const char* s, size_t n, uint64_t& out) {
    if (n == 0 || n > 19) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned d = (unsigned)(unsigned char)s[i] - '0';
        if (d > 9) return false;
        v = v * 10 + d;
    }
    out = v;
    return true;
}
// Stores a plain decimal value (below 10^19) into an integer member by the
// rules above.
template <class T>
void storeDecimal(uint64_t v, T& field) {
    if constexpr (std::is_same<T, bool>::value)
        field = v != 0;
    else if constexpr (sizeof(T) == 8)
        field = (T)v;
    else
        field = (T)(uint32_t)v;
}
template <class T>
void convertValue(const char* value, T& field) {
    if constexpr (std::is_integral<T>::value) {
        uint64_t v;
        if (plainDecimal(value, v)) {
            storeDecimal(v, field);
            return;
        }
    }
    if constexpr (std::is_floating_point<T>::value) {
        field = (T)strtod(value, nullptr);
    } else if constexpr (std::is_enum<T>::value) {
        typename std::underlying_type<T>::type v;
        convertValue(value, v);
        field = (T)v;
    } else if constexpr (std::is_same<T, bool>::value) {
        field = strtoul(value, nullptr, 10) != 0;
    } else if constexpr (sizeof(T) == 8 && std::is_unsigned<T>::value) {
        field = (T)strtoull(value, nullptr, 10);
    } else if constexpr (sizeof(T) == 8) {
        // A negative text by strtoll; any other by strtoull, so that a value
        // a "%llu" writer sent from this member reads back bit for bit.
        const char* p = value;
        while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
        field = *p == '-' ? (T)strtoll(value, nullptr, 10) : (T)strtoull(value, nullptr, 10);
    } else {
        field = (T)(uint32_t)strtoul(value, nullptr, 10);
    }
}

// convertValue() of the n characters at value (without a NUL among them,
// not terminated): plain digits are converted where they stand; any other
// text is copied into scratch (room for n + 1 bytes; it may be value
// itself), terminated there and converted from it.
template <class T>
void convertValue(const char* value, size_t n, char* scratch, T& field) {
    if constexpr (std::is_integral<T>::value) {
        uint64_t v;
        if (plainDecimal(value, n, v)) {
            storeDecimal(v, field);
            return;
        }
    }
    if (scratch != value) memmove(scratch, value, n);
    scratch[n] = 0;
    convertValue(scratch, field);
}

// For default arguments that take the member's type without deducing it.
template <class T>
struct SameType {
    using type = T;
};

// The text of a list item: numbers by their type ("%d", "%u", "%lld",
// "%llu"; floating point "%f"), texts up to their first NUL.
template <class T>
std::string listItemText(const T& v) {
    static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "list items are numbers or texts");
    if constexpr (std::is_enum<T>::value) {
        return listItemText((typename std::underlying_type<T>::type)v);
    } else {
        char s[512];  // room for any "%f"
        if constexpr (std::is_floating_point<T>::value)
            snprintf(s, sizeof s, "%f", (double)v);
        else if constexpr (std::is_signed<T>::value && sizeof(T) == 8)
            snprintf(s, sizeof s, "%lld", (long long)v);
        else if constexpr (std::is_signed<T>::value)
            snprintf(s, sizeof s, "%d", (int)v);
        else if constexpr (sizeof(T) == 8)
            snprintf(s, sizeof s, "%llu", (unsigned long long)v);
        else
            snprintf(s, sizeof s, "%u", (unsigned)v);
        return s;
    }
}
inline std::string listItemText(const std::string& v) { return std::string(v.c_str()); }

// ---- bounded search -------------------------------------------------------------

// Offset of the first occurrence of the whatLen bytes at what within the len
// bytes at data, or -1 (none, a null pointer or a negative length). Bytes
// are compared as they are, NUL included; nothing past len is read. An empty
// what is found at 0.
int findBytes(const char* data, int len, const char* what, int whatLen);

// ---- nesting of received documents ----------------------------------------------

// Deepest nesting a document from a peer may have: elements within
// elements (XML), arrays and objects within each other (JSON). TinyXML and
// jsoncpp parse one level per call of a recursive function, and their
// deletes of a parsed tree recurse the same way, so a deeper document would
// end the receiving thread with a stack overflow. A deeper document is a
// parse failure, before any parser sees it, in every document parser fed
// with a peer's bytes (pugixml's too), so that a document reads the same in
// every body style.
const int kMaxDocumentDepth = 256;

// Whether the len bytes of XML at text nest their elements at most
// kMaxDocumentDepth deep (a null text: true). The scan builds nothing: a
// start tag opens a level, an end tag closes one (never below the document
// level), and an empty-element tag "<a/>", a comment "<!--...-->", a CDATA
// section "<![CDATA[...]]>", a declaration or processing instruction
// "<?...>" and a "<!...>" such as a DOCTYPE open none. A start tag ends at
// its first ">" outside quoted attribute values; "<?" and "<!" end at their
// first ">", as TinyXML ends them. So it never counts fewer levels than
// TinyXML would parse; it counts more than a document holds only when the
// document is malformed or markup follows a ">" inside a processing
// instruction or a DOCTYPE.
bool xmlWithinDepth(const char* text, size_t len);

// The same for the len bytes of JSON at text: "[" and "{" open a level and
// "]" and "}" close one, outside strings (a backslash escapes the
// character behind it) and outside comments ("/*...*/" and "//" to the end
// of the line, which the library's JSON reader takes).
bool jsonWithinDepth(const char* text, size_t len);

// ---- little-endian fields of binary records ------------------------------------

// A 16- or 32-bit number at p, least significant byte first, whatever the
// host's byte order; p needs no alignment. The caller keeps p within its
// record. Signed fields travel as the bits of their unsigned form.
inline void putLe16(char* p, uint16_t v) {
    for (int i = 0; i < 2; ++i) p[i] = (char)(unsigned char)(v >> (8 * i));
}
inline void putLe32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (char)(unsigned char)(v >> (8 * i));
}
inline uint16_t getLe16(const char* p) { return (uint16_t)((unsigned char)p[0] | (unsigned)(unsigned char)p[1] << 8); }
inline uint32_t getLe32(const char* p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= (uint32_t)(unsigned char)p[i] << (8 * i);
    return v;
}

}  // namespace cfl

#endif
