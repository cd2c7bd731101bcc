// Feeds arbitrary bodies and header values to ProtocolUnCompress and to the
// form reader of the web JSON post, which unpacks the body first.
//
// Input: three little-endian int32 header values (compression type, length
// before compression, length before Base64), one mode byte, then the body.
// Mode bit 0: the body is passed with its length and no terminator (so any
// read past it is caught); otherwise it is NUL-terminated and passed with
// length -1. Mode bit 1: the body bytes are Base64-encoded first, so that
// mutations reach the zlib stream itself. Mode bit 2: the body goes to the
// web JSON post's decode() (a form beginning "domainId=", or JSON) with the
// header values as its frame's, and what it read is encoded and read again.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFLPublicFun.h"
#include "protocol/CFL_Web/CFL_Web_GeneralJsonTransport.h"
#include "protocol/Convert64.h"

namespace {

// The post with the compression headers of a received frame.
struct ReceivedPost : CFLWebGeneralJsonTransportRequest {
    ReceivedPost(int type, int befCompress, int befBase64) {
        contentCompressType = type;
        contentBefCompressLength = befCompress;
        contentBefBase64Length = befBase64;
    }
    int befBase64() const { return contentBefBase64Length; }
};

void decodePost(const std::vector<char>& body, int type, int befCompress, int befBase64) {
    ReceivedPost post(type, befCompress, befBase64);
    if (post.decode(body.data(), (int)body.size()) != 0 || post.encode() != 0) return;
    // What the post writes, it reads back.
    ReceivedPost again(post.contentCompressType, post.contentBefCompressLength, post.befBase64());
    if (again.decode(post.getEncodeBuf(), post.getEncodeLen()) != 0) __builtin_trap();
    if (again._domainId != post._domainId || again._sessionId != post._sessionId) __builtin_trap();
}

}  // namespace

static int32_t readInt(const uint8_t* p) {
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 13) return 0;
    int type = readInt(data), befCompress = readInt(data + 4), befBase64 = readInt(data + 8);
    uint8_t mode = data[12];
    std::string body((const char*)data + 13, size - 13);
    if (mode & 2) body = CConvert::enBase64(body);

    if (mode & 4) {
        decodePost(std::vector<char>(body.begin(), body.end()), type, befCompress, befBase64);
        return 0;
    }

    qrn::Json::Value value;
    if (mode & 1) {
        std::vector<char> exact(body.begin(), body.end());
        ProtocolUnCompress(value, exact.data(), (int)exact.size(), type, befCompress, befBase64);
    } else {
        ProtocolUnCompress(value, body.c_str(), -1, type, befCompress, befBase64);
    }
    return 0;
}
