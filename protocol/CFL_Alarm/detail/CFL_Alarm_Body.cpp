/*
 * Turns an alarm message with two attachments into one text of key-value pairs and back.
 * encodeBody() has the caller's callback write the pairs, then puts the finished text in place of
 * the encode buffer. decodeBody() walks a private copy of a received text, keeps the four
 * attachment pairs to itself and hands the others to its callback. For lists, putPair() writes
 * numbered keys that countedKey() checks and strips on reading.
 */
#include "protocol/CFL_Alarm/detail/CFL_Alarm_Body.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"

namespace alarm_body {

void freeBuffers(Buffers b) {
    cfl::freeBuffers(b.data.ptr, b.data.len, b.pic.ptr, b.pic.len, b.encoded.ptr, b.encoded.len);
}

int encodeBody(Buffers b, const std::function<void(cfl::PairFormatter& p)>& pairs) {
    // Such a length would be announced in its count pair while the data pair stays empty.
    if ((b.data.ptr == nullptr && b.data.len != 0) || (b.pic.ptr == nullptr && b.pic.len != 0)) return -1;
    // The format's buffer holds both attachments and 8192 bytes more; a
    // longer text gets a buffer of its own size, so nothing is cut.
    int64_t capacity = (int64_t)b.data.len + b.pic.len + 8192;
    if (capacity > cfl::kMaxPeerAllocation) return -1;
    cfl::TwoStepEncoder e(kPairLine);
    try {
        pairs(e.pairs());
    } catch (...) {
        return -1;
    }
    int n = 0;
    if (e.finish(b.encoded.ptr, n, capacity) < 0) return -1;
    // The length is the text's, not the buffer's: 100 characters without attachments report 100 in
    // 8192 bytes.
    b.encoded.len = (uint32_t)n;
    return 0;
}

int decodeBody(const char* text, int len, Buffers b,
               const std::function<void(const char* key, const char* value)>& fn) {
    if (text == nullptr || len < 0 || len > cfl::kMaxPeerAllocation) return -1;
    // Everything is allocated before anything is replaced: text may lie in
    // one of the message's own buffers.
    cfl::Staged copy = cfl::stageCopy(text, (size_t)len);
    cfl::Staged data = cfl::stageZeroed((size_t)len + 1);
    cfl::Staged pic = cfl::stageZeroed((size_t)len + 1);
    if (copy == nullptr || data == nullptr || pic == nullptr) return -1;

    // These only switch decoding on; the length kept is the number of bytes actually decoded.
    uint32_t dataFlag = 0, picFlag = 0;
    // Copied because the walk reuses its pair buffer; decoding later also lets a length pair
    // follow its data.
    std::string dataText, picText;
    try {
        // Size 0 makes the pair buffer as long as the text, so long Base64 values are not cut.
        cfl::walkPairs(
            copy.get(), len, 0,
            [&](const char* key, const char* value) {
                if (strcmp(key, "count") == 0)
                    cfl::convertValue(value, dataFlag);
                else if (strcmp(key, "data") == 0)
                    dataText = value;
                else if (strcmp(key, "picDataLen") == 0)
                    cfl::convertValue(value, picFlag);
                else if (strcmp(key, "picData") == 0)
                    picText = value;
                else
                    fn(key, value);
            },
            cfl::PairTrim::KeyOnly);
    } catch (...) {
        return -1;
    }

    cfl::commitBuffer(b.data, std::move(data), 0);
    cfl::commitBuffer(b.pic, std::move(pic), 0);
    cfl::commitBuffer(b.encoded, std::move(copy), (uint32_t)len + 1);
    // A text that does not decode leaves its empty buffer.
    if (dataFlag != 0) cfl::decodeBase64(dataText.data(), dataText.size(), b.data.ptr, b.data.len);
    if (picFlag != 0) cfl::decodeBase64(picText.data(), picText.size(), b.pic.ptr, b.pic.len);
    return 0;
}

// Splits at the last underscore: with received 3, "a_b_2" yields "a_b", while "a_b_3", "a_b_02"
// and "_2" are refused.
bool countedKey(const char* key, uint32_t received, std::string& name) {
    const char* us = strrchr(key, '_');
    if (us == nullptr || us == key) return false;
    const char* digits = us + 1;
    size_t n = strlen(digits);
    // "%d" of an index: decimal digits, no sign, no leading zero.
    if (n == 0 || n > 10 || strspn(digits, "0123456789") != n || (digits[0] == '0' && n > 1)) return false;
    // At most ten digits remain, so this cannot overflow.
    unsigned long long i = strtoull(digits, nullptr, 10);
    if (i > 0x7fffffffULL || i >= received) return false;
    name.assign(key, (size_t)(us - key));
    return true;
}

void putPair(cfl::PairFormatter& p, const char* key, const Names& v) {
    // The count must come first, as PairReader drops items whose index is not below the count
    // already read.
    p.u32(key, (uint32_t)v.list.size());
    for (size_t i = 0; i < v.list.size(); ++i) {
        char k[64];
        snprintf(k, sizeof k, "%s_%d", v.item, (int)i);
        p.text(k, v.list[i]);
    }
}

}  // namespace alarm_body
