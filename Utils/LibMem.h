// Clears of a few bytes to a few kilobytes through the C library's memset.
//
// Where the compiler knows a bound for the size (a field of known width, the
// rest of one behind a text) GCC expands memset into a string instruction
// (rep stos) instead of calling the library. Its start costs more than the
// library's vector code takes for the whole job up to about a kilobyte (256
// bytes: about 15 ns against 2 on the machines the unit runs on), and the
// receiving road clears many such fields for every message. clear() hides
// the size from the compiler, so the library does the work; the bytes
// written are the same.
#ifndef UTILS_LIBMEM_H
#define UTILS_LIBMEM_H

#include <stddef.h>
#include <string.h>

namespace libmem {

// Sets n bytes at p to zero.
inline void clear(void* p, size_t n) {
    __asm__("" : "+r"(n));
    memset(p, 0, n);
}

}  // namespace libmem

#endif
