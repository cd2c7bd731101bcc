/*
 * Copies, appends and formats text within a given capacity. The count-limited strncpy just works
 * out a smaller capacity and hands over to the plain one, whose loop stops one short to leave room
 * for the terminator.
 */
#include "QB_API/QB_Str.h"

#include <stdarg.h>
#include <stdio.h>

namespace QB_OS {

size_t strncpy(char* dst, const char* src, size_t size) {
    if (dst == nullptr || src == nullptr || size < 2) {
        if (dst != nullptr && size >= 1) dst[0] = 0;
        return 0;
    }
    size_t n = 0;
    while (n < size - 1 && src[n] != 0) {
        dst[n] = src[n];
        ++n;
    }
    dst[n] = 0;
    return n;
}

size_t strncpy(char* dst, size_t dstsize, const char* src, size_t count) {
    // A negative count from a caller arrives as a huge value: the copy is then
    // limited by the destination alone.
    size_t size = dstsize > count ? count + 1 : dstsize;
    // With dstsize 8, count 3 gives size 4 (three characters and the terminator); count 20 gives
    // 8, so at most seven are copied.
    return strncpy(dst, src, size);
}

size_t strncat(char* dst, const char* src, size_t size) {
    if (dst == nullptr || src == nullptr || size == 0) return 0;
    size_t len = 0;
    while (len < size - 1 && dst[len] != 0) ++len;
    if (len == size - 1 && dst[len] != 0) {
        dst[size - 1] = 0;
        return 0;
    }
    size_t n = 0;
    char* w = dst + len;
    while (w < dst + size - 1 && src[n] != 0) *w++ = src[n++];
    *w = 0;
    return n;
}

int snprintf_x(char* buf, int maxlen, const char* format, ...) {
    if (maxlen <= 0 || buf == nullptr) return -1;
    va_list ap;
    va_start(ap, format);
    int r = vsnprintf(buf, (size_t)maxlen, format, ap);
    va_end(ap);
    // vsnprintf returns the length the whole text needs: with maxlen 8, 7 fits and 8 was cut.
    if (r >= 0 && r < maxlen) return r;
    buf[maxlen - 1] = 0;
    return maxlen - 1;
}

}  // namespace QB_OS
