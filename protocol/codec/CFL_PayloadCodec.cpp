/*
 * Replaces a message's owned payload buffers with raw copies or with Base64 text encoded or
 * decoded through CConvert. A new buffer is staged in full before commitBuffer frees the old one,
 * so a source inside the old payload stays readable. The setBase64 functions hand their text to
 * setPayload, while decodeBase64 stages and commits for itself.
 */
#include "protocol/codec/CFL_PayloadCodec.h"

#include <string.h>

#include <new>

#include "protocol/Convert64.h"

namespace cfl {

Staged stageCopy(const char* src, size_t n) {
    Staged copy = stage(n + 1);
    if (copy == nullptr) return copy;
    if (n != 0) memcpy(copy.get(), src, n);
    copy[n] = 0;
    return copy;
}

int setPayload(char*& data, uint32_t& len, const char* src, uint32_t n) {
    // The copy is made before the old payload goes, so src may point into it.
    bool wanted = src != nullptr && n != 0;
    Staged copy = wanted ? stageCopy(src, n) : nullptr;
    bool failed = wanted && copy == nullptr;
    // Moving copy empties it, so the length is settled first.
    uint32_t held = copy ? n : 0;
    commitBuffer(data, len, std::move(copy), held);
    return failed ? -1 : 0;
}

int setBase64(char*& data, uint32_t& len, const char* src, uint32_t n) {
    if (src == nullptr || n == 0) return setPayload(data, len, nullptr, 0);
    std::string text;
    try {
        text = CConvert::enBase64(src, n);
    } catch (...) {
        text.clear();
    }
    // The source is not empty here, so an empty text means the encoding failed.
    if (text.empty() || text.size() > (size_t)UINT32_MAX - 1) {
        setPayload(data, len, nullptr, 0);
        return -1;
    }
    return setPayload(data, len, text.data(), (uint32_t)text.size());
}

int decodeBase64(const char* text, size_t n, char*& data, uint32_t& len) {
    len = 0;
    if (text == nullptr || n == 0) return 0;
    if (n > (size_t)kMaxPeerAllocation) return -1;
    // Four characters give three bytes, plus one for the NUL: 8 characters make size 7, and the
    // decoder is told 6.
    size_t size = n / 4 * 3 + 1;
    Staged out = stageZeroed(size);
    if (out == nullptr) return -1;
    int got = -1;
    try {
        got = CConvert::deBase64(std::string(text, n), out.get(), (int)size - 1);
    } catch (...) {
        got = -1;
    }
    if (got < 0) return -1;
    out[got] = 0;
    commitBuffer(data, len, std::move(out), got);
    return 0;
}

int setBase64(char*& data, int32_t& len, const char* src, uint32_t n) {
    uint32_t u = (uint32_t)len;
    int r = setBase64(data, u, src, n);
    len = (int32_t)u;
    return r;
}

}  // namespace cfl
