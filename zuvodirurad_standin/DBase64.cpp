/*
 * Turns bytes into base64 text and back with one alphabet string and a reverse table built from it
 * at compile time, so the two directions agree. Both work in 24-bit groups, three bytes against
 * four characters, and give the last partial group a step of its own. Arguments and sizes are
 * checked before any converted byte is written, and no state is kept between calls.
 */
#include "DBase64.h"

#include <stdint.h>

namespace qrn {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each byte in the alphabet, or -1.
struct DecodeTable {
    signed char value[256];
    constexpr DecodeTable() : value() {
        for (int c = 0; c < 256; ++c) value[c] = -1;
        for (int i = 0; i < 64; ++i) value[(unsigned char)kAlphabet[i]] = (signed char)i;
    }
};

constexpr DecodeTable kDecode;

// The 24 bits of four alphabet characters.
inline uint32_t quad(const unsigned char* s) {
    // The first character fills the top six bits: "TWFu" has the values 19, 22, 5 and 46, which
    // join to 0x4D616E, the bytes of "Man". A -1 from the table would spread over the higher bits,
    // so Decode validates first.
    return (uint32_t)kDecode.value[s[0]] << 18 | (uint32_t)kDecode.value[s[1]] << 12 |
           (uint32_t)kDecode.value[s[2]] << 6 | (uint32_t)kDecode.value[s[3]];
}

int DBase64::Encode(const char* src, int len, char* dst, int dstSize) {
    if (dst == nullptr || dstSize <= 0) return -1;
    if (len < 0 || (src == nullptr && len > 0) || (int64_t)(len + 2) / 3 * 4 + 1 > dstSize) {
        dst[0] = 0;
        return -1;
    }
    const unsigned char* s = (const unsigned char*)src;
    int o = 0;
    int i = 0;
    for (; i + 2 < len; i += 3) {
        uint32_t v = (uint32_t)s[i] << 16 | (uint32_t)s[i + 1] << 8 | s[i + 2];
        dst[o++] = kAlphabet[v >> 18];
        dst[o++] = kAlphabet[(v >> 12) & 63];
        dst[o++] = kAlphabet[(v >> 6) & 63];
        dst[o++] = kAlphabet[v & 63];
    }
    // One or two bytes remain, and the absent ones count as zero bits: the single byte "M" becomes
    // "TQ==".
    if (i < len) {
        uint32_t v = (uint32_t)s[i] << 16;
        if (i + 1 < len) v |= (uint32_t)s[i + 1] << 8;
        dst[o++] = kAlphabet[v >> 18];
        dst[o++] = kAlphabet[(v >> 12) & 63];
        dst[o++] = i + 1 < len ? kAlphabet[(v >> 6) & 63] : '=';
        dst[o++] = '=';
    }
    dst[o] = 0;
    return o;
}

int DBase64::Decode(const char* src, int len, char* dst, int dstSize) {
    if (len < 0 || (src == nullptr && len > 0) || len % 4 != 0) return -1;
    if (len == 0) return 0;
    const unsigned char* s = (const unsigned char*)src;
    int pad = 0;
    // len is at least 4 here, so s[len - 2] exists. An "=" further forward is not counted and
    // fails the alphabet check.
    if (s[len - 1] == '=') pad = s[len - 2] == '=' ? 2 : 1;
    // Validate everything before writing anything: a character outside the
    // alphabet has the top bit set in the table.
    unsigned char bad = 0;
    for (int i = 0; i < len - pad; ++i) bad |= (unsigned char)kDecode.value[s[i]];
    if (bad & 0x80) return -1;
    // Eight characters with one "=" give 8 / 4 * 3 - 1 = 5 bytes.
    int out = len / 4 * 3 - pad;
    if (dst == nullptr || out > dstSize) return -2;
    unsigned char* d = (unsigned char*)dst;
    // Whole groups; the last one is left for below when it has padding.
    int whole = pad > 0 ? len - 4 : len;
    for (int i = 0; i < whole; i += 4, d += 3) {
        uint32_t v = quad(s + i);
        d[0] = (unsigned char)(v >> 16);
        d[1] = (unsigned char)(v >> 8);
        d[2] = (unsigned char)v;
    }
    if (pad > 0) {
        const unsigned char* g = s + len - 4;
        uint32_t v = (uint32_t)kDecode.value[g[0]] << 18 | (uint32_t)kDecode.value[g[1]] << 12;
        if (pad == 1) v |= (uint32_t)kDecode.value[g[2]] << 6;
        d[0] = (unsigned char)(v >> 16);
        if (pad == 1) d[1] = (unsigned char)(v >> 8);
    }
    return out;
}

}  // namespace qrn
