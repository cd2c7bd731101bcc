#include "protocol/Convert64.h"

#include <limits.h>
#include <string.h>

#include <memory>
#include <new>

#include "DBase64.h"

namespace {

// The longest input whose padded Base64 text and terminator an int can count.
const size_t kMaxEncodeInput = (size_t)(INT_MAX - 1) / 4 * 3;

// A work array of size bytes whose first byte is NUL, or null when the
// allocation fails.
std::unique_ptr<char[]> newWorkArray(size_t size) {
    std::unique_ptr<char[]> work(new (std::nothrow) char[size]);
    if (work) work[0] = 0;
    return work;
}

// Decodes src into a fresh work array of src.length() / 4 * 3 + extra bytes.
// Returns the decoder's result (negative for a text that does not decode),
// or -1 when src is longer than an int can count or the allocation fails.
int decodeToWork(const std::string& src, size_t extra, std::unique_ptr<char[]>& work) {
    if (src.length() > (size_t)INT_MAX) return -1;
    size_t size = src.length() / 4 * 3 + extra;
    work = newWorkArray(size == 0 ? 1 : size);
    if (!work) return -1;
    return qrn::DBase64::Decode(src.data(), (int)src.length(), work.get(), (int)size);
}

}  // namespace

std::string CConvert::enBase64(const char* inbuf, size_t inbufLen) {
    try {
        if (inbufLen > kMaxEncodeInput) return std::string();
        size_t size = (inbufLen + 2) / 3 * 4 + 1;
        std::unique_ptr<char[]> work = newWorkArray(size);
        if (!work) return std::string();
        int n = qrn::DBase64::Encode(inbuf, (int)inbufLen, work.get(), (int)size);
        if (n <= 0) return std::string();
        return std::string(work.get(), (size_t)n);
    } catch (...) {
        return std::string();
    }
}

std::string CConvert::enBase64(const std::string& inbuf) { return enBase64(inbuf.data(), inbuf.length()); }

std::string CConvert::deBase64(std::string src) {
    try {
        std::unique_ptr<char[]> work;
        int n = decodeToWork(src, 4, work);
        if (n <= 0) return std::string();
        return std::string(work.get(), (size_t)n);
    } catch (...) {
        return std::string();
    }
}

int CConvert::deBase64(std::string src, char* outbuf) {
    if (outbuf == nullptr) return -1;
    std::unique_ptr<char[]> work;
    int n = decodeToWork(src, 4, work);
    if (n > 0) memcpy(outbuf, work.get(), (size_t)n);
    return n;
}

int CConvert::deBase64(const std::string& src, char* outbuf, int outSize) {
    if (outbuf == nullptr || outSize < 0) return -1;
    // The work array holds every byte the text can stand for, so the decoder
    // only fails on bad text; the caller's bound is checked before copying.
    std::unique_ptr<char[]> work;
    int n = decodeToWork(src, 0, work);
    if (n < 0) return -1;
    if (n > outSize) return -2;
    if (n > 0) memcpy(outbuf, work.get(), (size_t)n);
    return n;
}
