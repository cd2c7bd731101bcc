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

void add_dvr(std::vector<char>& body, char* p) {
    CFLAddDvrRequest m;
    m.contentLength = 8192;
    check(m.decode(p, (int)body.size()) == 0);
    check(m._jsonStringLen >= 0 && (size_t)m._jsonStringLen <= body.size());
    check(m.getJsonString() == nullptr || m.getJsonString()[m._jsonStringLen] == 0);
    check(strnlen(m._deviceSN, sizeof m._deviceSN) < sizeof m._deviceSN);
    check(strnlen(m._salt, sizeof m._salt) < sizeof m._salt);
    std::string first = sent_body(m);
    std::string second = decode_and_send(first);
    check(decode_and_send(second) == second);
}

void snapshot(std::vector<char>& body, char* p) {
    CFLSnapResponse m;
    int n = (int)body.size();
    int r = m.decode(p, n);
    check(r == 0 || r == -1 || r == -2 || r == -3 || r == -4);
    if (r == -1) {
        check(n == 0 && m.getEncodeBuf() == nullptr);
        return;
    }
    check(m.getEncodeLen() == n && memcmp(m.getEncodeBuf(), p, (size_t)n) == 0);
    if (r != 0) {
        check(m._pictureData == nullptr);
        return;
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    std::vector<char> body(data + 1, data + size);
    std::vector<char> before = body;
    static char none = 0;
    char* p = body.empty() ? &none : body.data();
    if (data[0] % 2 == 0)
        add_dvr(body, p);
    else
        snapshot(body, p);
    check(body == before);
    return 0;
}
