// Feeds arbitrary bodies and header values to ProtocolUnCompress.
//
// Input: three little-endian int32 header values (compression type, length
// before compression, length before Base64), one mode byte, then the body.
// Mode bit 0: the body is passed with its length and no terminator (so any
// read past it is caught); otherwise it is NUL-terminated and passed with
// length -1. Mode bit 1: the body bytes are Base64-encoded first, so that
// mutations reach the zlib stream itself.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFLPublicFun.h"
#include "protocol/Convert64.h"

static int32_t readInt(const uint8_t* p) {
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 |
                     (uint32_t)p[3] << 24);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 13) return 0;
    int type = readInt(data), befCompress = readInt(data + 4), befBase64 = readInt(data + 8);
    uint8_t mode = data[12];
    std::string body((const char*)data + 13, size - 13);
    if (mode & 2) body = CConvert::enBase64(body);

    qrn::Json::Value value;
    if (mode & 1) {
        std::vector<char> exact(body.begin(), body.end());
        ProtocolUnCompress(value, exact.data(), (int)exact.size(), type, befCompress, befBase64);
    } else {
        ProtocolUnCompress(value, body.c_str(), -1, type, befCompress, befBase64);
    }
    return 0;
}
