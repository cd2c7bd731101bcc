// Bounded text functions. Every size is the destination's whole capacity,
// terminator included; what does not fit is cut and the result is always
// terminated.
#ifndef QB_STR_H
#define QB_STR_H

#include <stddef.h>

#include "QB_Export.h"

namespace QB_OS {

// Copies src into dst (capacity size). Returns the characters copied. With a
// null dst or src, or a size below 2, copies nothing and returns 0 (dst is
// emptied when it is given and size is at least 1).
size_t strncpy(char* dst, const char* src, size_t size);
// The same copy limited to at most count characters of src.
size_t strncpy(char* dst, size_t dstsize, const char* src, size_t count);
// Appends src to the text in dst (capacity size). Returns the characters
// appended; 0 without change for null arguments or size 0; a dst without a
// terminator before its last byte is terminated there and 0 is returned.
size_t strncat(char* dst, const char* src, size_t size);
// vsnprintf into buf. -1 for maxlen <= 0; the length when it fits; maxlen - 1
// (with buf terminated) on truncation or a formatting error.
int snprintf_x(char* buf, int maxlen, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace QB_OS

#endif
