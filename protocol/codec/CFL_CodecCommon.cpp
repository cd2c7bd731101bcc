#include "protocol/codec/CFL_CodecCommon.h"

#include <string.h>

namespace cfl {

// ---- bounded search -------------------------------------------------------------

int findBytes(const char* data, int len, const char* what, int whatLen) {
    if (data == nullptr || what == nullptr || len < 0 || whatLen < 0) return -1;
    if (whatLen == 0) return 0;
    const void* at = memmem(data, (size_t)len, what, (size_t)whatLen);
    return at ? (int)((const char*)at - data) : -1;
}

// ---- text ---------------------------------------------------------------------

void copyText(char* dst, int width, const char* src, int srcLen) {
    if (dst == nullptr || width < 1) return;
    size_t n = 0;
    if (src != nullptr) {
        int limit = width - 1;
        if (srcLen >= 0 && srcLen < limit) limit = srcLen;
        n = strnlen(src, (size_t)limit);
    }
    copyTextOfLength(dst, width, src, n);
}

void copySalt(char (&salt)[4], const char* value) { copyText(salt, value); }

}  // namespace cfl
