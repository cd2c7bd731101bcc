// Clears and copies of a few bytes to a few kilobytes through the C
// library's memset and memcpy.
//
// Where the compiler knows a bound for the size (a field of known width, a
// copy cut to a fixed buffer) GCC expands memset and memcpy into a string
// instruction (rep stos, rep movs) instead of calling the library. Its start
// costs more than the library's vector code takes for the whole job up to
// about a kilobyte (256 bytes: about 15 ns against 2 on the machines the unit
// runs on), and the receiving road clears and copies many such fields for
// every message. These functions hide the size from the compiler, so the
// library does the work; the bytes written are the same.
#ifndef UTILS_BYTES_H
#define UTILS_BYTES_H

#include <stddef.h>
#include <string.h>

namespace bytes {

// Sets n bytes at p to zero.
inline void clear(void* p, size_t n) {
    __asm__("" : "+r"(n));
    memset(p, 0, n);
}

// Copies n bytes from src to dst (the ranges do not overlap).
inline void copy(void* dst, const void* src, size_t n) {
    __asm__("" : "+r"(n));
    memcpy(dst, src, n);
}

}  // namespace bytes

#endif
