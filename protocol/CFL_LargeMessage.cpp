#include "protocol/CFL_LargeMessage.h"

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <vector>

#include "CTCXml.h"
#include "HTTP/HttpProtocol.h"
#include "HTTP/ZQString.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
namespace {

// Line through which the two number pairs of the envelope are formatted.
const int kPairLine = 1024;

// The envelope's pieces as decode() finds them.
struct Envelope {
    std::string params;         // the parameter document's text
    bool hasParamsLen = false;  // a "paramsLen" pair was read
    uint64_t paramsLen = 0;
    uint64_t size = 0;           // the "size" value (0 without the pair)
    const char* data = nullptr;  // start of the "data" value, or none
    size_t dataPresent = 0;      // bytes from there to the end of the envelope
};

// Reads a decimal count. -1 for a negative number; otherwise 0 with the
// value in out (0 for a text that is no number, saturated when too large).
int readCount(const char* value, size_t len, uint64_t& out) {
    std::string v(value, len);
    errno = 0;
    if (strtoll(v.c_str(), nullptr, 10) < 0) return -1;
    errno = 0;
    unsigned long long n = strtoull(v.c_str(), nullptr, 10);
    out = errno == ERANGE ? UINT64_MAX : (uint64_t)n;
    return 0;
}

// The key of a piece: its text up to the "=", trimmed as header values are.
std::string keyOf(const char* begin, const char* eq) {
    std::vector<char> key(begin, eq);
    key.push_back(0);
    return String::trim(key.data());
}

// Where the "paramsData" value starting at vbeg ends, when the "paramsLen"
// read before it gives a length that ends at a separator (or at the end of
// the envelope): then the parameter text may hold "&". Otherwise npos.
size_t paramsEnd(const char* buf, size_t n, size_t vbeg, const Envelope& env) {
    if (!env.hasParamsLen || env.paramsLen > n - vbeg) return std::string::npos;
    size_t end = vbeg + (size_t)env.paramsLen;
    if (end == n || buf[end] == '&') return end;
    return std::string::npos;
}

// Splits an envelope into at most four pieces. Each of the first three ends
// at its first "&" unless that "&" is its first character; the fourth, and
// any piece without such an "&", runs to the end, so the raw data (the last
// value) may hold any byte. A piece's key ends at its first "=" and is
// trimmed; the value is not. Pieces without "=" and unknown keys are
// ignored; a key read twice keeps the later value. Returns 0, or -1 for a
// negative "paramsLen" or "size".
int splitEnvelope(const char* buf, size_t n, Envelope& env) {
    size_t pos = 0;
    for (int piece = 0; piece < 4 && pos <= n; ++piece) {
        size_t end = n;
        if (piece < 3 && pos < n && buf[pos] != '&') {
            const void* amp = memchr(buf + pos, '&', n - pos);
            if (amp != nullptr) end = (size_t)((const char*)amp - buf);
        }
        const void* eqp = memchr(buf + pos, '=', end - pos);
        if (eqp != nullptr) {
            const char* eq = (const char*)eqp;
            size_t vbeg = (size_t)(eq - buf) + 1;
            std::string key = keyOf(buf + pos, eq);
            if (key == "paramsLen") {
                if (readCount(buf + vbeg, end - vbeg, env.paramsLen) < 0) return -1;
                env.hasParamsLen = true;
            } else if (key == "paramsData") {
                size_t byLength = piece < 3 ? paramsEnd(buf, n, vbeg, env) : std::string::npos;
                if (byLength != std::string::npos) end = byLength;
                // The document is text: it ends at a NUL.
                const void* nul = memchr(buf + vbeg, 0, end - vbeg);
                size_t len = nul ? (size_t)((const char*)nul - (buf + vbeg)) : end - vbeg;
                env.params.assign(buf + vbeg, len);
            } else if (key == "size") {
                if (readCount(buf + vbeg, end - vbeg, env.size) < 0) return -1;
            } else if (key == "data") {
                env.data = buf + vbeg;
                env.dataPresent = n - vbeg;
            }
        }
        if (end >= n) break;
        pos = end + 1;
    }
    return 0;
}

template <class M>
void setData(M& m, const char* data, uint32 dataLen) {
    char* copy = nullptr;
    if (data != nullptr && dataLen > 0) {
        copy = new (std::nothrow) char[(size_t)dataLen + 1];
        if (copy != nullptr) {
            memcpy(copy, data, dataLen);
            copy[dataLen] = 0;
        }
    }
    // Freed only after the copy: data may be the message's own.
    delete[] m._largeData;
    m._largeData = copy;
    m._largeDataLen = copy != nullptr ? dataLen : 0;
}

// Prints the parameter document: 0, or encode_params()'s negative result.
// Throws what CTCXml throws.
template <class M>
int printParams(M& m, std::string& text) {
    CTCXml doc;
    doc.newFile("1.0", "UTF-8", "");
    doc.new_enter("Params");
    int rc = m.encode_params(doc);
    if (rc < 0) return rc;
    doc.leave();
    doc.saveString(text, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
    return 0;
}

template <class M>
int encodeEnvelope(M& m) {
    if (m._largeData == nullptr && m._largeDataLen > 0) return -1;
    if (m._largeDataLen > (uint32)cfl::kMaxPeerAllocation) return -1;
    try {
        std::string params;
        int rc = printParams(m, params);
        if (rc < 0) return rc;
        cfl::TwoStepEncoder enc(kPairLine);
        enc.pairs().u32("paramsLen", (uint32)params.size());
        enc.pairs().raw("paramsData=", 11).raw(params.data(), params.size()).raw("&", 1);
        enc.pairs().u32("size", m._largeDataLen);
        if (enc.raw("data", m._largeData, (int)m._largeDataLen) < 0) return -1;
        // Refuses an envelope beyond what a receiver accepts.
        return enc.finish(m._encodeBuf, m._encodeLen) < 0 ? -1 : 0;
    } catch (...) {
        return -1;
    }
}

// Loads the parameter text and hands the document to decode_params().
template <class M>
int readParams(M& m, const std::string& text) {
    // Nested deeper than the cap: a text that does not load.
    if (!cfl::xmlWithinDepth(text.data(), text.size())) return -2;
    try {
        CTCXml doc;
        doc.loadString(text);
        doc.enter("Params");
        int rc = m.decode_params(doc);
        if (rc < 0) return rc;
        doc.leave();
        return 0;
    } catch (...) {
        return -2;
    }
}

template <class M>
int decodeEnvelope(M& m, const char* buf, int32 bufLen) {
    if (buf == nullptr || bufLen < 0 || bufLen > cfl::kMaxPeerAllocation) return -1;
    size_t n = (size_t)bufLen;
    Envelope env;
    try {
        if (splitEnvelope(buf, n, env) < 0) return -1;
    } catch (...) {
        return -1;
    }
    size_t dataLen = env.data != nullptr ? (size_t)std::min<uint64_t>(env.size, env.dataPresent) : 0;

    // Both copies are made before the old buffers go: buf may be one of them.
    char* copy = new (std::nothrow) char[n + 1];
    char* data = new (std::nothrow) char[dataLen + 1];
    if (copy == nullptr || data == nullptr) {
        delete[] copy;
        delete[] data;
        return -1;
    }
    memcpy(copy, buf, n);
    copy[n] = 0;
    memset(data, 0, dataLen + 1);
    if (dataLen > 0) memcpy(data, env.data, dataLen);

    delete[] m._encodeBuf;
    m._encodeBuf = copy;
    m._encodeLen = bufLen + 1;
    delete[] m._largeData;
    m._largeData = data;
    m._largeDataLen = (uint32)dataLen;
    return readParams(m, env.params);
}

}  // namespace

// ---- request --------------------------------------------------------------------

CFLLargeMessageRequest::CFLLargeMessageRequest() {
    _operation = 0;
    cfl::noBuffers(_largeData, _largeDataLen, _encodeBuf, _encodeLen);
}

CFLLargeMessageRequest::~CFLLargeMessageRequest() {
    cfl::freeBuffers(_largeData, _largeDataLen, _encodeBuf, _encodeLen);
}

int CFLLargeMessageRequest::serialize() {
    // The head announces the envelope, which the sender attaches.
    contentLength = _encodeLen;
    return cfl::writeHead(*this, cfl::UrlKind::Plain, CONTENT_TYPE_OCTET_STREAM, cfl::HeadBody::AsSet);
}

int CFLLargeMessageRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLLargeMessageRequest::encode_params(CTCXml&) { return 0; }
int CFLLargeMessageRequest::decode_params(CTCXml&) { return 0; }

void CFLLargeMessageRequest::setLargeData(const char* data, uint32 dataLen) { setData(*this, data, dataLen); }
int CFLLargeMessageRequest::encode() { return encodeEnvelope(*this); }
int CFLLargeMessageRequest::decode(char* buf, int32 bufLen) { return decodeEnvelope(*this, buf, bufLen); }

// ---- response -------------------------------------------------------------------

CFLLargeMessageResponse::CFLLargeMessageResponse() {
    _operation = 0;
    cfl::noBuffers(_largeData, _largeDataLen, _encodeBuf, _encodeLen);
}

CFLLargeMessageResponse::~CFLLargeMessageResponse() {
    cfl::freeBuffers(_largeData, _largeDataLen, _encodeBuf, _encodeLen);
}

int CFLLargeMessageResponse::serialize() { return cfl::writeHead(*this); }

int CFLLargeMessageResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

int CFLLargeMessageResponse::encode_params(CTCXml&) { return 0; }
int CFLLargeMessageResponse::decode_params(CTCXml&) { return 0; }

void CFLLargeMessageResponse::setLargeData(const char* data, uint32 dataLen) { setData(*this, data, dataLen); }
int CFLLargeMessageResponse::encode() { return encodeEnvelope(*this); }
int CFLLargeMessageResponse::decode(char* buf, int32 bufLen) { return decodeEnvelope(*this, buf, bufLen); }

// ---- test classes ---------------------------------------------------------------

namespace {

void writeTestParams(CTCXml& xml, int p1, int p2, const std::string& p3) {
    xml.set_int32("p1", p1);
    xml.set_int32("p2", p2);
    xml.set_string("p3", p3);
}

void readTestParams(CTCXml& xml, int& p1, int& p2, std::string& p3) {
    p1 = xml.get_int32("p1");
    p2 = xml.get_int32("p2");
    p3 = xml.get_string("p3");
}

}  // namespace

CFL_LargeMessageRequest_Test::CFL_LargeMessageRequest_Test() : _p1(0), _p2(0) {
    _operation = CFL_CU_CONFIG_GET_SERVER_LIST;
    method = HTTP_METHOD_POST;
}
CFL_LargeMessageRequest_Test::~CFL_LargeMessageRequest_Test() {}

int CFL_LargeMessageRequest_Test::encode_params(CTCXml& xml) {
    writeTestParams(xml, _p1, _p2, _p3);
    return 0;
}

int CFL_LargeMessageRequest_Test::decode_params(CTCXml& xml) {
    readTestParams(xml, _p1, _p2, _p3);
    return 0;
}

CFL_CU_LargeMessageResponse_Test::CFL_CU_LargeMessageResponse_Test() : _p1(0), _p2(0) {
    _operation = CFL_CU_CONFIG_GET_SERVER_LIST;
}
CFL_CU_LargeMessageResponse_Test::~CFL_CU_LargeMessageResponse_Test() {}

int CFL_CU_LargeMessageResponse_Test::encode_params(CTCXml& xml) {
    writeTestParams(xml, _p1, _p2, _p3);
    return 0;
}

int CFL_CU_LargeMessageResponse_Test::decode_params(CTCXml& xml) {
    readTestParams(xml, _p1, _p2, _p3);
    return 0;
}
