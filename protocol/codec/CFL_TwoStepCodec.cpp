/*
 * Builds and reads bodies made of "key=value" pairs joined by "&", where one value may be carried
 * raw. Encoding gathers the text in a TwoStepEncoder and hands it over through finish(), which
 * replaces the caller's buffer only once the new one is filled. Decoding first registers bindings
 * and payloads on a TwoStepDecoder; one decode call then runs walk(), which feeds each pair from
 * split_two_step() to them. Bound members are written during the walk, whereas payload buffers are
 * swapped in after it, because the text being read may lie inside an old one.
 */
#include "protocol/codec/CFL_TwoStepCodec.h"

#include <stdio.h>
#include <string.h>

#include <new>

#include "protocol/codec/CFL_PayloadCodec.h"

namespace cfl {

// ---- two-step -------------------------------------------------------------------

int TwoStepEncoder::raw(const char* key, const char* data, int len, RawCopy copy) {
    if (data == nullptr && len > 0) return -1;
    if (len < 0) return -1;
    // For text, len shrinks to the part before the first NUL, so the size check below counts only
    // what will be appended.
    if (copy == RawCopy::Text && data != nullptr) len = (int)strnlen(data, (size_t)len);
    std::string k = std::string(key ? key : "") + "=";
    // Summed in 64 bits, so that a large len added to the text already gathered cannot wrap around
    // and pass the check.
    if ((uint64_t)m_pairs.str().size() + k.size() + (uint64_t)len > (uint64_t)kMaxPeerAllocation) return -1;
    try {
        m_pairs.raw(k.data(), k.size());
        m_pairs.raw(data, (size_t)len);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return 0;
}

int TwoStepEncoder::finish(char*& buf, int& bufLen) {
    // Checked before the size is narrowed to int for keepCopy().
    if (m_pairs.str().size() > (size_t)kMaxPeerAllocation) return -1;
    return keepCopy(m_pairs.str().data(), (int)m_pairs.str().size(), buf, bufLen);
}

int TwoStepEncoder::finish(char*& buf, int& bufLen, int64_t capacity) {
    const std::string& text = m_pairs.str();
    if (text.size() > (size_t)kMaxPeerAllocation || capacity > kMaxPeerAllocation) return -1;
    // One byte more than the text leaves a terminator even when capacity is smaller. With capacity
    // 1034, a text of 300 bytes gets 1034 bytes and one of 2000 gets 2001; bufLen reports 300 or
    // 2000, never the capacity.
    size_t size = text.size() + 1;
    if (capacity > (int64_t)size) size = (size_t)capacity;
    char* copy = new (std::nothrow) char[size]();
    if (copy == nullptr) return -1;
    memcpy(copy, text.data(), text.size());
    delete[] buf;
    buf = copy;
    bufLen = (int)text.size();
    return 0;
}

int TwoStepEncoder::finish(char*& buf, uint32_t& bufLen) {
    int n = 0;
    if (finish(buf, n) < 0) return -1;
    bufLen = (uint32_t)n;
    return 0;
}

int encodeTextTail(const std::function<void(PairFormatter&)>& pairs, const char* key, const char* data, uint32_t len,
                   char*& buf, int& bufLen, RawCopy copy) {
    // Must come before the cast of len to int further down; a null data with a non-zero len is
    // left for raw() to refuse.
    if (len > (uint32_t)kMaxPeerAllocation) return -1;
    TwoStepEncoder e(1024);
    try {
        pairs(e.pairs());
    } catch (...) {
        return -1;
    }
    if (e.raw(key, data, (int)len, copy) < 0) return -1;
    // The format's buffer: the data length + 1024 bytes, or what the text needs.
    int64_t capacity = (int64_t)len + 1024;
    // finish() refuses a capacity above the limit, so without this clamp a len close to the limit
    // would fail on the 1024 spare bytes alone, even when a NUL makes the actual text short.
    if (capacity > kMaxPeerAllocation) capacity = kMaxPeerAllocation;
    return e.finish(buf, bufLen, capacity);
}

int encodeTextBetween(const std::function<void(PairFormatter&)>& before, const char* key, const char* data,
                      uint32_t len, const std::function<void(PairFormatter&)>& after, char*& buf, int& bufLen) {
    if (len > (uint32_t)kMaxPeerAllocation || (data == nullptr && len != 0)) return -1;
    size_t n = data ? strnlen(data, len) : 0;
    TwoStepEncoder e(1024);
    try {
        before(e.pairs());
        // The length is passed explicitly because data need not be terminated within len; n is 0
        // for null data, which still writes the key with an empty value.
        e.pairs().rawPair(key, data, n);
        after(e.pairs());
    } catch (...) {
        return -1;
    }
    // Based on the caller's len, not on n, so the buffer keeps its minimum size even when the text
    // stops early at a NUL.
    int64_t capacity = (int64_t)len + 1024;
    if (capacity > kMaxPeerAllocation) capacity = kMaxPeerAllocation;
    return e.finish(buf, bufLen, capacity);
}

int keepCopy(const char* data, int len, char*& buf, int& bufLen) {
    if (data == nullptr || len < 0 || len > kMaxPeerAllocation) return -1;
    char* copy = new (std::nothrow) char[(size_t)len + 1];
    if (copy == nullptr) return -1;
    memcpy(copy, data, (size_t)len);
    copy[len] = 0;
    delete[] buf;
    buf = copy;
    bufLen = len;
    return 0;
}

// ---- two-step decoding -------------------------------------------------------------

namespace {

// Narrows (p, n) to its text without the trimmed characters at both ends.
void trim_view(const char*& p, int& n) {
    // If everything is trimmed here, n is 0 and the second loop does not read p[n - 1].
    while (n > 0 && trimmedChar(*p)) {
        ++p;
        --n;
    }
    while (n > 0 && trimmedChar(p[n - 1])) --n;
}

// Where a two-step walk writes NULs.
enum class Write { None, Cuts, CutsAndKeys };

// The one two-step splitter (see walkTwoStep): it reads nothing at or past
// text[len] and writes only NULs, at cut "&" and key "=" as told. fn gets
// the trimmed key (not terminated), the value and its bytes up to the end of
// its pair. A pair whose key is rawKey runs to the end of the body.
void split_two_step(char* text, int len, int maxPairs, const char* rawKey, Write write,
                    const std::function<void(const char* key, int keyLen, char* value, int valueLen)>& fn) {
    if (text == nullptr || len <= 0) return;
    size_t rawLen = rawKey ? strlen(rawKey) : 0;
    int pos = 0;
    int pairs = 0;
    while (pos < len) {
        char* start = text + pos;
        // The search for separators stops at the first NUL of the rest, yet a pair without a cut
        // still extends to len, so bytes behind that NUL stay part of its value.
        int textEnd = pos + (int)strnlen(start, (size_t)(len - pos));
        // Pairs are counted only when there is a limit, and one without "=" counts too. With
        // maxPairs 2, "a=1&b=2&c=3" gives a with "1" and b with "2&c=3".
        bool last = maxPairs > 0 && ++pairs >= maxPairs;
        char* amp = nullptr;
        int end = len;
        if (!last) {
            amp = (char*)memchr(start, '&', (size_t)(textEnd - pos));
            // An empty pair ends the splitting: in "a=1&&b=2" the rest after the first cut is
            // "&b=2", which is taken whole as the last pair.
            if (amp == start) amp = nullptr;
            if (amp != nullptr) end = (int)(amp - text);
        }
        // Keeps the search for "=" inside this pair. In "a&b=1" the pair "a" is then skipped,
        // instead of borrowing the "=" of the next one.
        int keyEnd = end < textEnd ? end : textEnd;
        char* eq = (char*)memchr(start, '=', (size_t)(keyEnd - pos));
        const char* key = start;
        int keyLen = 0;
        if (eq != nullptr) {
            keyLen = (int)(eq - start);
            trim_view(key, keyLen);
            // Undoes the cut before anything is written. For "size=5&xml=a&b=c" with rawKey "xml",
            // the "&" at offset 12 is dropped and end moves to 16, so the value is the 5 bytes
            // "a&b=c".
            if (amp != nullptr && rawKey != nullptr && (size_t)keyLen == rawLen && memcmp(key, rawKey, rawLen) == 0) {
                amp = nullptr;
                end = len;
            }
        }
        if (amp != nullptr && write != Write::None) *amp = 0;
        // Advanced before the skip below, so a pair without "=" cannot stall the loop.
        pos = amp != nullptr ? end + 1 : len;
        if (eq == nullptr) continue;
        if (write == Write::CutsAndKeys) *eq = 0;
        char* value = eq + 1;
        fn(key, keyLen, value, end - (int)(value - text));
    }
}

bool key_is(const char* key, int keyLen, const char* name) {
    // The key is not terminated, so the lengths must agree before the bytes are compared.
    size_t n = strlen(name);
    return (size_t)keyLen == n && memcmp(key, name, n) == 0;
}

}  // namespace

void walkTwoStep(char* text, int len, int maxPairs,
                 const std::function<void(const char* key, const char* value, int valueLen)>& fn) {
    split_two_step(text, len, maxPairs, nullptr, Write::CutsAndKeys,
                   [&fn](const char* key, int keyLen, char* value, int valueLen) {
                       // The key ends at or before its "=", which is a NUL already.
                       char* k = (char*)key;
                       k[keyLen] = 0;
                       fn(k, value, valueLen);
                   });
}

void TwoStepDecoder::boundedNumber(const char* v, int n, char* out, size_t outSize) {
    // The white space that strtoul and strtod skip.
    while (n > 0 && (*v == ' ' || (*v >= '\t' && *v <= '\r'))) {
        ++v;
        --n;
    }
    // The copy gives the number a terminator of its own, since in the caller's text the value may
    // be followed directly by "&" and the next pair. Skipping white space first keeps a long run
    // of it from using up the room in out.
    size_t k = n < 0 ? 0 : (size_t)n;
    if (k > outSize - 1) k = outSize - 1;
    memcpy(out, v, k);
    out[k] = 0;
}

void TwoStepDecoder::bind(const char* key, std::function<void(const char*, int)> fn) {
    // Only the key pointer is stored, so the key must outlive the decoder, as a string literal
    // does. Bindings keep the order of registration, which decides who gets a key bound twice.
    m_bindings.push_back(Binding{key, std::move(fn)});
}

TwoStepDecoder& TwoStepDecoder::val(const char* key, std::string& field) {
    bind(key, [&field](const char* v, int n) { field.assign(v, (size_t)n); });
    return *this;
}

TwoStepDecoder& TwoStepDecoder::on(const char* key, std::function<void(const char* value)> fn) {
    // The temporary string supplies the terminator and dies when fn returns, so fn must not keep
    // the pointer.
    bind(key, [fn = std::move(fn)](const char* v, int n) { fn(std::string(v, (size_t)n).c_str()); });
    return *this;
}

void TwoStepDecoder::addPayload(const char* key, char*& data, RawCopy copy, PayloadLen rule,
                                std::function<uint64_t()> get, std::function<void(uint64_t)> set,
                                const char* base64CountKey) {
    // Stores the address of the caller's pointer and accessors for its length, not their present
    // values: walk() needs the length as pairs read earlier in the same body have set it.
    m_payloads.push_back(Payload{key, &data, copy, rule, std::move(get), std::move(set), base64CountKey});
}

bool TwoStepDecoder::refuses(const char* text, int len) const {
    return text == nullptr || len < 0 || len > kMaxPeerAllocation || (len == 0 && m_empty == EmptyBody::Refuse);
}

int TwoStepDecoder::walk(char* text, int len, Marks marks) {
    // Every payload buffer is allocated before anything is replaced.
    std::vector<char*> fresh(m_payloads.size(), nullptr);
    for (char*& p : fresh) {
        // No value is longer than the body, so len + 1 zeroed bytes hold any of them with a NUL
        // behind.
        p = new (std::nothrow) char[(size_t)len + 1]();
        if (p == nullptr) {
            for (char* q : fresh) delete[] q;
            return -1;
        }
    }
    // Bytes now held by each fresh buffer; serves both to clear a repeated key's earlier value and
    // to set the final length.
    std::vector<uint64_t> copied(m_payloads.size(), 0);
    // Base64 payloads: the count this body announces and the last text
    // (within the walked text, decoded once the walk is over).
    std::vector<uint32_t> announced(m_payloads.size(), 0);
    std::vector<const char*> b64Text(m_payloads.size(), nullptr);
    std::vector<int> b64Len(m_payloads.size(), 0);
    Write write = marks == Marks::None ? Write::None : marks == Marks::Cuts ? Write::Cuts : Write::CutsAndKeys;
    bool trimValues = m_trim == PairTrim::Both;
    try {
        split_two_step(text, len, m_maxPairs, m_rawKey, write,
                       [&](const char* key, int keyLen, const char* value, int valueLen) {
                           // The value as text: up to its first NUL, then trimmed.
                           const char* t = value;
                           int tn = (int)strnlen(value, (size_t)valueLen);
                           if (trimValues) trim_view(t, tn);
                           // Done ahead of the bindings, because a binding for the same key
                           // returns from the callback.
                           for (size_t i = 0; i < m_payloads.size(); ++i)
                               if (m_payloads[i].base64CountKey && key_is(key, keyLen, m_payloads[i].base64CountKey))
                                   convertNumber(t, tn, announced[i]);
                           // Bindings go before payloads: a key registered as both reaches the
                           // binding alone.
                           for (const Binding& b : m_bindings)
                               if (key_is(key, keyLen, b.key)) {
                                   b.fn(t, tn);
                                   return;
                               }
                           for (size_t i = 0; i < m_payloads.size(); ++i) {
                               const Payload& p = m_payloads[i];
                               if (!key_is(key, keyLen, p.key)) continue;
                               if (p.base64CountKey) {
                                   // Only noted here, because the count may follow the text in the
                                   // body.
                                   b64Text[i] = t;
                                   b64Len[i] = tn;
                                   return;
                               }
                               const char* src = t;
                               uint64_t n = (uint64_t)tn;
                               // Raw kinds start again from the full value, since t and tn already
                               // stop at the first NUL.
                               if (p.copy != RawCopy::Text) {
                                   int bn = valueLen;
                                   src = value;
                                   if (trimValues) trim_view(src, bn);
                                   n = (uint64_t)bn;
                                   // The length is read at this moment, so a count pair bounds the
                                   // copy only if it precedes the data; otherwise the member's old
                                   // value does.
                                   if (p.copy == RawCopy::Bytes && n > p.getLen()) n = p.getLen();
                               }
                               // Without this, "abcdef" followed by a repeated "xy" would leave
                               // "xycdef" in the buffer.
                               memset(fresh[i], 0, (size_t)copied[i]);
                               memcpy(fresh[i], src, (size_t)n);
                               copied[i] = n;
                               return;
                           }
                       });
        // Decoded while the walked text (which may lie in an old payload)
        // is still there; a text that does not decode leaves the zeroed
        // buffer.
        for (size_t i = 0; i < m_payloads.size(); ++i)
            if (m_payloads[i].base64CountKey && announced[i] != 0 && b64Len[i] > 0) {
                uint32_t n = 0;
                decodeBase64(b64Text[i], (size_t)b64Len[i], fresh[i], n);
                copied[i] = n;
            }
    } catch (...) {
        for (char* q : fresh) delete[] q;
        return -1;
    }
    // The text may lie in an old payload: it goes only now.
    for (size_t i = 0; i < m_payloads.size(); ++i) {
        const Payload& p = m_payloads[i];
        delete[] * p.data;
        *p.data = fresh[i];
        uint64_t n = copied[i];
        // Read after the whole walk, so here a count behind the data applies as well. With 6 bytes
        // copied, a count of 10 gives 6 and a count of 4 gives 4, though the buffer still holds
        // all 6.
        if (p.rule == PayloadLen::Capped && p.getLen() < n) n = p.getLen();
        p.setLen(n);
    }
    return 0;
}

int TwoStepDecoder::decode(const char* body, int len, char*& buf, int& bufLen) {
    if (refuses(body, len)) return -1;
    char* copy = new (std::nothrow) char[(size_t)len + 1];
    if (copy == nullptr) return -1;
    memcpy(copy, body, (size_t)len);
    copy[len] = 0;
    // On failure only the private copy is freed and buf stays with the caller.
    if (walk(copy, len, Marks::CutsAndKeys) < 0) {
        delete[] copy;
        return -1;
    }
    delete[] buf;
    buf = copy;
    // Counts the terminator, unlike the lengths that finish() and keepCopy() report.
    bufLen = len + 1;
    return 0;
}

int TwoStepDecoder::decodeCopy(const char* body, int len) {
    if (refuses(body, len)) return -1;
    // Marks::None: the walk only reads the text.
    return walk(const_cast<char*>(body), len, Marks::None);
}

int TwoStepDecoder::decodeInPlace(char* text, int len, InPlaceMarks marks) {
    if (refuses(text, len)) return -1;
    // The default marks also overwrite each key's "=", so the same text cannot be decoded a second
    // time.
    return walk(text, len, marks == InPlaceMarks::CutsOnly ? Marks::Cuts : Marks::CutsAndKeys);
}

int encodeSizeXml(const char* data, uint32_t len, char*& buf, int& bufLen) {
    if (data == nullptr && len != 0) return -1;
    if (len > (uint32_t)kMaxPeerAllocation) return -1;
    TwoStepEncoder enc(1024);
    // Writes len as given, while raw() stops at the first NUL: len 10 over "abc" and a NUL yields
    // "size=10&xml=abc".
    enc.pairs().u32("size", len);
    if (enc.raw("xml", data, (int)len, RawCopy::Text) < 0) return -1;
    return enc.finish(buf, bufLen);
}

int decodeSizeXml(const char* body, int len, char*& data, uint32_t& dataLen, EmptyBody empty) {
    // For "size=10&xml=abc" the binding first sets dataLen to 10, then the payload rule cuts it to
    // the 3 bytes copied.
    return TwoStepDecoder(0)
        .trim(PairTrim::Both)
        .rawTail("xml")
        .emptyBody(empty)
        .val("size", dataLen)
        .payload("xml", data, dataLen, RawCopy::Text)
        .decodeCopy(body, len);
}

}  // namespace cfl
