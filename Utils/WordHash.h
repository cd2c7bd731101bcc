// A hash of a short text (a header or operation name looked up for every
// received frame) taken eight bytes at a time: the last word ends at the
// last byte, a text of fewer than eight bytes goes byte by byte. A name of
// twenty-odd characters takes three steps where a byte-wise hash takes one
// per character.
//
// word(p) loads the eight bytes at p and byte(c) maps one byte, so that a
// lookup that ignores case can fold both the same way (identity for one that
// does not).
#ifndef UTILS_WORDHASH_H
#define UTILS_WORDHASH_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace wordhash {

// The eight bytes at p as they lie in memory.
inline uint64_t plainWord(const char* p) {
    uint64_t w;
    memcpy(&w, p, sizeof w);
    return w;
}

inline char sameByte(char c) { return c; }

inline uint64_t mix(uint64_t h, uint64_t w) {
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

// The hash of the len bytes at text (its high bits are the best mixed).
template <class Word, class Byte>
uint64_t hash(const char* text, size_t len, Word word, Byte byte) {
    uint64_t h = (uint64_t)len * 0x9E3779B97F4A7C15ull;
    if (len >= 8) {
        for (size_t i = 0; i + 8 < len; i += 8) h = mix(h, word(text + i));
        return mix(h, word(text + len - 8));
    }
    uint64_t w = 0;
    for (size_t i = 0; i < len; ++i) w = w << 8 | (unsigned char)byte(text[i]);
    return mix(h, w);
}

}  // namespace wordhash

#endif
