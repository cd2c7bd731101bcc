#include "protocol/CFL_CU/CFL_CU_UploadFileBurned.h"

#include <stdlib.h>
#include <string.h>

#include <memory>
#include <new>
#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"
#include "protocol/Convert64.h"

namespace {

// Room the encoded buffer keeps beside the Base64 text. The pairs in front
// of it need at most 383 bytes with the terminator (the fixed text, both
// text fields at their widths and two numbers of 11 characters), so no pair
// is ever cut and the text is always terminated inside the buffer.
const int kPairsRoom = 584;

// The fields that decode() reads from the pairs, gathered before any of
// them changes.
struct Fields {
    char deviceId[sizeof(CFLCUUploadFileBurnedRequest::_deviceId)];
    char fileName[sizeof(CFLCUUploadFileBurnedRequest::_fileName)];
    uint32 burnerId;
    uint32 action;
};

// True when the klen bytes at key are the whole of name.
bool is_key(const char* key, size_t klen, const char* name) {
    return strlen(name) == klen && memcmp(key, name, klen) == 0;
}

// A number of the text as strtol reads it, kept to the low 32 bits.
uint32 to_u32(const char* value, size_t len) {
    std::string v(value, len);
    return (uint32)strtol(v.c_str(), nullptr, 10);
}

}  // namespace

CFLCUUploadFileBurnedRequest::CFLCUUploadFileBurnedRequest() : _burnerId(0), _action(0) {
    cfl::initRequest<cfl::NoFields>(*this, CFL_UPLOAD_FILE_BURNED);
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_fileName, 0, sizeof _fileName);
    cfl::noBuffers(_data, _dataLen);
}

CFLCUUploadFileBurnedRequest::~CFLCUUploadFileBurnedRequest() { cfl::freeBuffers(_data, _dataLen); }

int CFLCUUploadFileBurnedRequest::serialize() { return cfl::writeFrame(*this); }

int CFLCUUploadFileBurnedRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

void CFLCUUploadFileBurnedRequest::SetFileData(const char* data, unsigned int len) {
    cfl::setPayload(_data, _dataLen, data, len);
}

int32 CFLCUUploadFileBurnedRequest::encode() {
    try {
        // The capacity is checked before any work, in 64 bits.
        uint64_t textLen = _data != nullptr ? ((uint64_t)_dataLen + 2) / 3 * 4 : 0;
        if (textLen + kPairsRoom > (uint64_t)cfl::kMaxPeerAllocation) return -1;
        std::string b64;
        if (_data != nullptr && _dataLen > 0) {
            b64 = CConvert::enBase64(_data, _dataLen);
            if (b64.empty()) return -1;
        }
        cfl::PairFormatter pairs(kPairsRoom);
        pairs.text("deviceId", _deviceId)
            .i32("burnerId", (int32)_burnerId)
            .text("fileName", _fileName)
            .i32("action", (int32)_action)
            .last()
            .rawPair("buf", b64.data(), b64.size());
        const std::string& text = pairs.str();
        size_t capacity = b64.size() + kPairsRoom;
        if (text.size() + 1 > capacity) capacity = text.size() + 1;
        char* buf = new (std::nothrow) char[capacity]();
        if (buf == nullptr) return -1;
        memcpy(buf, text.data(), text.size());
        cfl::freeBuffers(_data, _dataLen);
        _data = buf;
        _dataLen = (uint32)capacity;
        return 0;
    } catch (...) {
        return -1;
    }
}

int32 CFLCUUploadFileBurnedRequest::decode(char* text, int size) {
    if (text == nullptr || size < 1 || size > cfl::kMaxPeerAllocation) return -1;
    try {
        const char* end = text + strnlen(text, (size_t)size);
        // Everything is read into a copy first, so that running out of
        // memory changes nothing.
        Fields got;
        memcpy(got.deviceId, _deviceId, sizeof got.deviceId);
        memcpy(got.fileName, _fileName, sizeof got.fileName);
        got.burnerId = _burnerId;
        got.action = _action;

        // The last pair, after the last "&", carries the file whatever its key.
        const char* tail = end;
        while (tail > text && tail[-1] != '&') --tail;
        const char* eq = (const char*)memchr(tail, '=', (size_t)(end - tail));
        std::unique_ptr<char[]> file;
        int fileLen = 0;
        if (eq != nullptr && eq + 1 < end) {
            std::string b64(eq + 1, end);
            size_t need = b64.size() / 4 * 3;
            file.reset(new (std::nothrow) char[need + 1]());
            if (!file) return -1;
            fileLen = CConvert::deBase64(b64, file.get(), (int)need);
            // Text that does not decode leaves the buffer zeroed.
            if (fileLen < 0) fileLen = 0;
        }

        // Every "&" before the last pair ends a pair; a pair counts when its
        // first "=" is not its last character. Nothing is trimmed.
        for (const char* p = text; p < tail;) {
            const char* amp = (const char*)memchr(p, '&', (size_t)(tail - p));
            const char* e = amp != nullptr ? amp : tail;
            const char* q = (const char*)memchr(p, '=', (size_t)(e - p));
            if (q != nullptr && q + 1 < e) {
                size_t klen = (size_t)(q - p);
                const char* v = q + 1;
                int vlen = (int)(e - v);
                if (is_key(p, klen, "deviceId"))
                    cfl::copyText(got.deviceId, v, vlen);
                else if (is_key(p, klen, "fileName"))
                    cfl::copyText(got.fileName, v, vlen);
                else if (is_key(p, klen, "action"))
                    got.action = to_u32(v, (size_t)vlen);
                else if (is_key(p, klen, "burnerId"))
                    got.burnerId = to_u32(v, (size_t)vlen);
            }
            p = e + 1;
        }

        memcpy(_deviceId, got.deviceId, sizeof _deviceId);
        memcpy(_fileName, got.fileName, sizeof _fileName);
        _burnerId = got.burnerId;
        _action = got.action;
        if (file) {
            cfl::freeBuffers(_data, _dataLen);
            _data = file.release();
            _dataLen = (uint32)fileLen;
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

CFLCUUploadFileBurnedResponse::CFLCUUploadFileBurnedResponse() : CFLSaltRequiredResponse(CFL_UPLOAD_FILE_BURNED) {}
CFLCUUploadFileBurnedResponse::~CFLCUUploadFileBurnedResponse() {}

CFL_REQUEST_FACTORY(CFLCUUploadFileBurnedRequest)
CFL_RESPONSE_FACTORY(CFLCUUploadFileBurnedResponse)
