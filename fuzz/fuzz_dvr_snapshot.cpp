// Feeds arbitrary bodies to the addDvr large-body decoder and to the
// snapshot record decoder. The first byte picks the decoder, the rest is the
// body, in a buffer of exactly its length.
//   addDvr: decode() stays inside the body and never writes to it, keeps a
//           JSON text no longer than the body, and the request it read
//           travels and reads back as one fixed point (what it writes, read
//           again, writes the same body: values are trimmed and cut once).
//   snapshot: decode() gives only its documented results, points the
//           picture only into its own copy and within it, and the record
//           encode() then builds reads back to the same fields.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "decoder_table.h"
#include "protocol/CFL_Fun/CFL_Fun_Dvr.h"
#include "protocol/CFL_Fun/CFL_Fun_TalkSnap.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// The body an addDvr request travels with (large or inline).
std::string sent_body(CFLAddDvrRequest& m) {
    check(m.serialize() == 0);
    if (m.getLargeBody()) return std::string(m.getLargeBody(), (size_t)m.getLargeBodyLen());
    return std::string(m.getBody(), (size_t)m.contentLength);
}

// Decodes text as a delivered large body into a new request and returns what
// that request sends.
std::string decode_and_send(const std::string& text) {
    CFLAddDvrRequest m;
    m.contentLength = 8192;
    std::vector<char> exact(text.begin(), text.end());
    static char none = 0;
    check(m.decode(exact.empty() ? &none : exact.data(), (int)exact.size()) == 0);
    return sent_body(m);
}

bool add_dvr(const char* text, int n) {
    const std::string before(text, (size_t)n);
    CFLAddDvrRequest m;
    m.contentLength = 8192;
    check(m.decode(const_cast<char*>(text), n) == 0);
    check(before.compare(0, std::string::npos, text, (size_t)n) == 0);
    check(m._jsonStringLen >= 0 && m._jsonStringLen <= n);
    check(m.getJsonString() == nullptr || m.getJsonString()[m._jsonStringLen] == 0);
    check(strnlen(m._deviceSN, sizeof m._deviceSN) < sizeof m._deviceSN);
    check(strnlen(m._salt, sizeof m._salt) < sizeof m._salt);
    std::string first = sent_body(m);
    std::string second = decode_and_send(first);
    check(decode_and_send(second) == second);
    return true;
}

bool snapshot(const char* p, int n) {
    const std::string before(p, (size_t)n);
    CFLSnapResponse m;
    int r = m.decode(const_cast<char*>(p), n);
    check(before.compare(0, std::string::npos, p, (size_t)n) == 0);
    check(r == 0 || r == -1 || r == -2 || r == -3 || r == -4);
    if (r == -1) {
        check(n == 0 && m.getEncodeBuf() == nullptr);
        return true;
    }
    check(m.getEncodeLen() == n && memcmp(m.getEncodeBuf(), p, (size_t)n) == 0);
    if (r != 0) {
        check(m._pictureData == nullptr);
        return true;
    }
    if (m._pictureLen > 0) {
        check(m._pictureData == m.getEncodeBuf() + 16 && m._pictureLen <= n - 16);
    } else {
        check(m._pictureData == nullptr);
    }
    // Re-encoded from its own copy, the record reads back the same.
    int32 type = m._snapType, len = m._pictureLen;
    uint32 format = m._format;
    check(m.encode() == 0);
    check(m.getEncodeLen() == 16 + (len > 0 ? len : 0));
    if (len > 0) check(memcmp(m._pictureData, p + 16, (size_t)len) == 0);
    check(m.decode(m.getEncodeBuf(), m.getEncodeLen()) == 0);
    check(m._snapType == type && m._format == format && m._pictureLen == len);
    return true;
}

const FuzzDecoder kDecoders[] = {add_dvr, snapshot};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
