// Arbitrary Content-Type texts and bodies to the multipart readers: both
// variants' decode(), the readers' own operations step by step, then what
// was read is written as a standard frame and read back again.
//
// Input: one mode byte, the received Content-Type text up to the first "\n"
// (at most 127 characters), then the body. Mode bit 0: the frame's content
// type is "application/json" (else unknown). Mode bit 1: the frame announces
// a compressed JSON text. The body lies in an exact-size buffer, so any read
// past it is caught.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonWithBinary.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// A message with the Content-Type text and headers of a received frame.
template <class T>
struct Received : T {
    Received(const std::string& ctype, uint8_t mode, int bodyLen) {
        strncpy(this->contentTypeString, ctype.c_str(), sizeof this->contentTypeString - 1);
        this->contentType = mode & 1 ? CONTENT_TYPE_JSON : -1;
        if (mode & 2) {
            this->contentCompressType = 1;
            this->contentBefCompressLength = 1 << 20;
            this->contentBefBase64Length = bodyLen;
        }
    }
};

// The readers' operations from wherever the reader stands, part by part.
template <class Reader, class Record>
void walk(std::vector<char>& body, const std::string& boundary) {
    std::vector<char> b(boundary.begin(), boundary.end());
    b.push_back(0);
    Reader r(body.empty() ? nullptr : body.data(), (int)body.size(), b.data());
    for (int i = 0; i < 64 && !r._bIsEnd; ++i) {
        char type[64];
        r.parsePackType(r._data, type, (int)sizeof type);
        r.getBoundryPos(r._data, r._totalLen);
        Record rec = {};
        int rc = r.getOnePack(&rec);
        if (rc < 0) {
            check(rec.databuf == nullptr);
            break;
        }
        check(rec.dateLen >= 1 && rec.databuf[rec.dateLen - 1] == 0);
        check(strnlen(rec.dataType, sizeof rec.dataType) < sizeof rec.dataType);
        delete[] rec.databuf;
        check(r._totalLen >= 0 && r._data + r._totalLen == body.data() + body.size());
    }
}

std::string boundaryOf(const std::string& ctype) {
    size_t at = ctype.find("multipart/form-data; boundary=");
    return at == std::string::npos ? std::string() : ctype.substr(at + 30, 63);
}

// Writes what a standard message read as a frame of its own and reads that
// frame back: the JSON text parses and the parts come back byte for byte.
void rewrite(CFLGeneralJsonWithBinaryStandardRequest& m) {
    CFLGeneralJsonWithBinaryStandardRequest out;
    out.content = m.content;
    std::string delimiter = std::string("--") + out.m_boundry;
    for (const StuBinaryDataStandard& p : m._binaryDataVec) {
        StuBinaryDataStandard q = {};
        q.dateLen = p.dateLen - 1;
        q.databuf = p.databuf;
        // A payload (or JSON text) holding the delimiter cannot travel in
        // this format.
        if (std::string(p.databuf, (size_t)q.dateLen).find(delimiter) != std::string::npos) return;
        out._encodeBinaryDataVec.push_back(q);
    }
    check(out.encode() == 0);
    if (out._encodeBuf.find(delimiter) != std::string::npos) return;
    std::string frame(out.getEncodeBuf(), (size_t)out.getEncodeLen());
    size_t head = frame.find("\r\n\r\n") + 4;
    std::vector<char> body(frame.begin() + (long)head, frame.end());
    int used = 0;
    CFLMessage* read = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    auto* got = dynamic_cast<CFLGeneralJsonWithBinaryStandardRequest*>(read);
    check(got != nullptr);
    CFLGeneralJsonWithBinaryStandardRequest& in = *got;
    check(in.decode(body.data(), (int)body.size()) == 0);
    check(in._binaryDataVec.size() == m._binaryDataVec.size());
    for (size_t i = 0; i < m._binaryDataVec.size(); ++i) {
        const StuBinaryDataStandard &a = m._binaryDataVec[i], &b = in._binaryDataVec[i];
        check(a.dateLen == b.dateLen && memcmp(a.databuf, b.databuf, (size_t)a.dateLen) == 0);
        check(strcmp(b.dataType, "application/binary") == 0);
    }
    // The document itself is not compared: the JSON printer rewrites bytes
    // that are no UTF-8, so only a well-formed text reads back unchanged.
    delete read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20) return 0;
    uint8_t mode = data[0];
    const char* text = (const char*)data + 1;
    size_t rest = size - 1;
    const void* nl = memchr(text, '\n', rest < 128 ? rest : 128);
    if (nl == nullptr) return 0;
    std::string ctype(text, (size_t)((const char*)nl - text));
    if (ctype.find('\0') != std::string::npos) return 0;
    const char* b = (const char*)nl + 1;
    std::vector<char> body(b, (const char*)data + size);
    const char* p = body.empty() ? "" : body.data();
    int len = (int)body.size();

    Received<CFLGeneralJsonWithBinaryRequest> plain(ctype, mode, len);
    int rc = plain.decode(p, len);
    check(rc == 0 || rc == -1);
    for (const StuBinaryData& part : plain._binaryDataVec)
        check(part.dateLen >= 1 && part.databuf[part.dateLen - 1] == 0);

    Received<CFLGeneralJsonWithBinaryStandardRequest> standard(ctype, mode, len);
    rc = standard.decode(p, len);
    check(rc == 0 || rc == -1);

    std::string boundary = boundaryOf(ctype);
    walk<CMultiDataParse, StuBinaryData>(body, boundary);
    walk<CMultiDataParseStandard, StuBinaryDataStandard>(body, boundary);

    if (rc == 0) rewrite(standard);
    return 0;
}
