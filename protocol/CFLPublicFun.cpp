#include "protocol/CFLPublicFun.h"

#include <limits.h>
#include <stdint.h>
#include <string.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

#include "DBase64.h"
#include "HTTP/HttpProtocol.h"
#include "protocol/Convert64.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/detail/CFL_UnCompressText.h"

namespace {

// Bodies up to this length travel as they are.
const size_t kCompressThreshold = 32768;

// Deflate cannot expand its input by more than this factor (a 258-byte
// match costs at least two bits); the slack covers the stream's header,
// trailer and a short last block.
const int64_t kMaxDeflateRatio = 1032;
const int64_t kInflateSlack = 1024;

// Result codes of ProtocolUnCompress.
const int kUnFail = -1;
const int kUnNoMemory = -3;
const int kUnTooLong = -4;
const int kUnDamaged = -5;
// The body is of a compression type this library does not unpack.
const int kUnNotRead = 1;

// Result codes of the password routines.
const int kEncBadArgument = -8;
const int kEncTooLong = -4;
const int kEncBadVariant = -6;
const int kEncBase64 = -10;
const int kInternal = -11;
const int kDecBadArgument = -2;
const int kDecTooLong = -4;
const int kDecBase64 = -7;
const int kDecBadFormat = -9;

const int kMaxPassword = 63;

// Parses the len bytes at text as JSON into jdata, keeping comments. A text
// nested deeper than the cap does not parse (jsoncpp's reader, its writers
// and the delete of a document recurse once per level).
bool parseJson(qrn::Json::Value& jdata, const char* text, size_t len) {
    if (!cfl::jsonWithinDepth(text, len)) return false;
    qrn::Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<qrn::Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text, text + len, &jdata, nullptr);
}

// Length of the body text: up to its first NUL, and within bodyLen when the
// caller gives one.
size_t bodyLength(const char* pBody, int bodyLen) {
    if (bodyLen < 0) return strlen(pBody);
    const void* nul = memchr(pBody, 0, (size_t)bodyLen);
    return nul ? (size_t)((const char*)nul - pBody) : (size_t)bodyLen;
}

// A zeroed work buffer. Plain arrays rather than std::vector: the library
// exports nothing of the standard library's templates.
struct Buffer {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;

    // Allocates n zeroed bytes (at least one); false when memory runs out.
    bool allocate(size_t n) {
        bytes.reset(new (std::nothrow) char[n == 0 ? 1 : n]());
        size = 0;
        return bytes != nullptr;
    }
};

// Decodes the Base64 body into compressed, refusing more than limit bytes.
// The buffer is sized by what the text can stand for, never above limit.
// The text is decoded where it lies, straight into the buffer.
int decodeBody(const char* body, size_t len, int64_t limit, Buffer& compressed) {
    if (len > (size_t)INT_MAX) return kUnFail;
    int64_t most = std::min<int64_t>((int64_t)(len / 4 * 3), limit);
    if (!compressed.allocate((size_t)most)) return kUnNoMemory;
    int n = qrn::DBase64::Decode(body, (int)len, compressed.bytes.get(), (int)most);
    if (n < 0) return kUnFail;
    compressed.size = (size_t)n;
    return 0;
}

// Inflates compressed into text, whose announced length is announced bytes.
// The buffer has one byte more than announced, but never more than the
// stream could inflate to.
int inflateBody(const Buffer& compressed, int announced, Buffer& text) {
    int64_t room =
        std::min<int64_t>((int64_t)announced + 1, (int64_t)compressed.size * kMaxDeflateRatio + kInflateSlack);
    if (!text.allocate((size_t)room)) return kUnNoMemory;
    uLongf textLen = (uLongf)room;
    int rc =
        uncompress((Bytef*)text.bytes.get(), &textLen, (const Bytef*)compressed.bytes.get(), (uLong)compressed.size);
    switch (rc) {
        case Z_OK:
            text.size = (size_t)textLen;
            return 0;
        case Z_MEM_ERROR:
            return kUnNoMemory;
        case Z_BUF_ERROR:
            return kUnTooLong;
        default:
            return kUnDamaged;
    }
}

// Undoes Base64 and zlib on a body of a compression type above 0: text then
// holds the JSON text (type 1), or nothing was unpacked (kUnNotRead, other
// types, once the Base64 text has been checked).
int unpackBody(const char* pBody, size_t len, int type, int befCompressLen, int befBase64Len, Buffer& text) {
    if (befBase64Len < 0) return kUnFail;
    if (type == CCT_ZIP && (befCompressLen < 0 || befCompressLen > kMaxUncompressedBody)) return kUnFail;

    // No zlib stream that inflates to at most the cap is longer than this.
    int64_t streamCap = (int64_t)compressBound((uLong)kMaxUncompressedBody);
    Buffer compressed;
    int rc = decodeBody(pBody, len, std::min<int64_t>((int64_t)befBase64Len + 2, streamCap), compressed);
    if (rc != 0) return rc;
    if (type != CCT_ZIP) return kUnNotRead;
    return inflateBody(compressed, befCompressLen, text);
}

int unCompress(qrn::Json::Value& jdata, const char* pBody, int bodyLen, int type, int befCompressLen,
               int befBase64Len) {
    if (pBody == nullptr) return kUnFail;
    size_t len = bodyLength(pBody, bodyLen);
    if (type <= CCT_NONE) return parseJson(jdata, pBody, len) ? 0 : kUnFail;
    Buffer text;
    int rc = unpackBody(pBody, len, type, befCompressLen, befBase64Len, text);
    if (rc == kUnNotRead) return 0;
    if (rc != 0) return rc;
    return parseJson(jdata, text.bytes.get(), text.size) ? 0 : kUnFail;
}

int unCompressText(std::string& out, const char* pBody, int bodyLen, int type, int befCompressLen, int befBase64Len) {
    if (pBody == nullptr) return kUnFail;
    size_t len = bodyLength(pBody, bodyLen);
    if (type <= CCT_NONE) {
        out.assign(pBody, len);
        return 0;
    }
    Buffer text;
    int rc = unpackBody(pBody, len, type, befCompressLen, befBase64Len, text);
    if (rc != 0) return rc;
    out.assign(text.bytes.get(), text.size);
    return 0;
}

// Overwrites a buffer that held password bytes.
void wipe(void* p, size_t n) {
    volatile unsigned char* b = (volatile unsigned char*)p;
    while (n--) *b++ = 0;
}

void wipe(std::string& s) {
    if (!s.empty()) wipe(&s[0], s.size());
}

bool knownVariant(char v) { return v == '0' || v == '1'; }

// The variant's transformation; it is its own inverse.
void transform(char variant, char* bytes, int n) {
    if (variant != '1') return;
    for (int i = 0; i < n; ++i) bytes[i] = (char)(bytes[i] ^ (unsigned char)(0x5C + 0x3B * i));
}

// Writes n bytes and a terminator when one more byte remains.
void putResult(char* dst, int dstMaxLen, const char* bytes, int n) {
    memcpy(dst, bytes, (size_t)n);
    if (n < dstMaxLen) dst[n] = 0;
}

int encodePassword(const char* src, int srcLen, char* dst, int dstMaxLen, char encodeType) {
    if (src == nullptr || dst == nullptr || srcLen < 0 || srcLen > kMaxPassword) return kEncBadArgument;
    if (!knownVariant(encodeType)) return kEncBadVariant;
    char bytes[kMaxPassword + 1];
    memcpy(bytes, src, (size_t)srcLen);
    transform(encodeType, bytes, srcLen);
    std::string text(1, encodeType);
    text += CConvert::enBase64(bytes, (size_t)srcLen);
    wipe(bytes, sizeof bytes);
    int rc;
    if (srcLen > 0 && text.size() == 1) {
        rc = kEncBase64;
    } else if ((int64_t)text.size() > dstMaxLen) {
        rc = kEncTooLong;
    } else {
        putResult(dst, dstMaxLen, text.data(), (int)text.size());
        rc = (int)text.size();
    }
    wipe(text);
    return rc;
}

int decodePassword(const char* src, int srcLen, char* dst, int dstMaxLen) {
    if (src == nullptr || dst == nullptr) return kDecBadArgument;
    if (srcLen <= 0 || !knownVariant(src[0])) return kDecBadFormat;
    std::string text(src + 1, (size_t)srcLen - 1);
    char bytes[kMaxPassword];
    int n = CConvert::deBase64(text, bytes, kMaxPassword);
    wipe(text);
    if (n == -2) return kDecBadFormat;
    if (n < 0) return kDecBase64;
    transform(src[0], bytes, n);
    int rc = n;
    if (n > dstMaxLen)
        rc = kDecTooLong;
    else
        putResult(dst, dstMaxLen, bytes, n);
    wipe(bytes, sizeof bytes);
    return rc;
}

}  // namespace

int ProtocolCompress(std::string& strData, int& nContentCompressType, int& nContentBefCompressLength,
                     int& nContentBefBase64Length) {
    if (strData.length() <= kCompressThreshold) return 0;
    if (strData.length() > (size_t)INT_MAX) return -6;
    try {
        uLongf packedLen = compressBound((uLong)strData.length());
        Buffer packed;
        if (!packed.allocate(packedLen)) return -6;
        if (compress((Bytef*)packed.bytes.get(), &packedLen, (const Bytef*)strData.data(), (uLong)strData.length()) !=
            Z_OK)
            return -6;
        std::string text = CConvert::enBase64(packed.bytes.get(), packedLen);
        if (text.empty()) return -6;
        int originalLen = (int)strData.length();
        strData.swap(text);
        nContentCompressType = CCT_ZIP;
        nContentBefCompressLength = originalLen;
        nContentBefBase64Length = (int)packedLen;
        return 0;
    } catch (...) {
        return -6;
    }
}

int ProtocolUnCompress(qrn::Json::Value& jdata, const char* pBody, int bodyLen, int nContentCompressType,
                       int nContentBefCompressLength, int nContentBefBase64Length) {
    try {
        return unCompress(jdata, pBody, bodyLen, nContentCompressType, nContentBefCompressLength,
                          nContentBefBase64Length);
    } catch (const std::bad_alloc&) {
        return kUnNoMemory;
    } catch (...) {
        return kUnFail;
    }
}

int ProtocolUnCompressText(std::string& text, const char* pBody, int bodyLen, int nContentCompressType,
                           int nContentBefCompressLength, int nContentBefBase64Length) {
    try {
        return unCompressText(text, pBody, bodyLen, nContentCompressType, nContentBefCompressLength,
                              nContentBefBase64Length);
    } catch (const std::bad_alloc&) {
        return kUnNoMemory;
    } catch (...) {
        return kUnFail;
    }
}

int EncodeKelPassword(const char* src, int srcLen, char* dst, int dstMaxLen, char encodeType) {
    try {
        return encodePassword(src, srcLen, dst, dstMaxLen, encodeType);
    } catch (...) {
        return kInternal;
    }
}

int DecodeKelPassword(const char* src, int srcLen, char* dst, int dstMaxLen) {
    try {
        return decodePassword(src, srcLen, dst, dstMaxLen);
    } catch (...) {
        return kInternal;
    }
}
