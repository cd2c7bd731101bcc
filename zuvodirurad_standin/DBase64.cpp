#include "DBase64.h"

#include <stdint.h>

namespace qrn {

static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

static int value_of(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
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
    if (s[len - 1] == '=') pad = s[len - 2] == '=' ? 2 : 1;
    // Validate everything before writing anything.
    for (int i = 0; i < len - pad; ++i)
        if (value_of(s[i]) < 0) return -1;
    int out = len / 4 * 3 - pad;
    if (dst == nullptr || out > dstSize) return -2;
    int o = 0;
    for (int i = 0; i < len; i += 4) {
        int a = value_of(s[i]), b = value_of(s[i + 1]);
        int c = s[i + 2] == '=' ? 0 : value_of(s[i + 2]);
        int d = s[i + 3] == '=' ? 0 : value_of(s[i + 3]);
        uint32_t v = (uint32_t)a << 18 | (uint32_t)b << 12 | (uint32_t)c << 6 | (uint32_t)d;
        dst[o++] = (char)(v >> 16);
        if (o < out) dst[o++] = (char)(v >> 8);
        if (o < out) dst[o++] = (char)v;
    }
    return out;
}

}  // namespace qrn
