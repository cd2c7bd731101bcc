#include "protocol/CFL_BodyCodec.h"

#include <stdio.h>
#include <string.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <tinyxml.h>

#include "DStr.h"
#include "HTTP/ZQString.h"
#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"
#include "protocol/Convert64.h"
#include "protocol/MessageHelper.h"

namespace cfl {

// ---- bounded search -------------------------------------------------------------

int findBytes(const char* data, int len, const char* what, int whatLen) {
    if (data == nullptr || what == nullptr || len < 0 || whatLen < 0) return -1;
    if (whatLen == 0) return 0;
    const void* at = memmem(data, (size_t)len, what, (size_t)whatLen);
    return at ? (int)((const char*)at - data) : -1;
}

// ---- frames -----------------------------------------------------------------

int parseFrame(HTTPCommon& frame, char* data, int len, Shape shape, bool* readBody, bool readInlineOfLarge) {
    *readBody = false;
    if (data == nullptr || len <= 0) return -1;
    int used = frame.fromStream(data, len);
    if (used < 0) return -1;
    if (shape == Shape::Received) {
        *readBody = true;
        return used;
    }
    if (shape != Shape::Plain && frame.contentLength >= kInlineBody) {
        *readBody = readInlineOfLarge;
        return used;
    }
    if (frame.getBodyLen() < frame.contentLength) return shape == Shape::Large2 ? -2 : -1;
    *readBody = true;
    return used;
}

int readHead(HTTPCommon& frame, char* data, int len, Shape shape) {
    bool body = false;
    return parseFrame(frame, data, len, shape, &body);
}

int writeFrame(HTTPCommon& frame) { return frame.toStream() ? 0 : -1; }

// The head-only rule for Content-Length (see HeadBody): 0, or -1 when the
// body the caller left cannot travel inline.
static int head_length(CFLMessage& msg, HTTPCommon& frame, HeadBody body) {
    if (body == HeadBody::AsSet) return 0;
    if (body == HeadBody::Clear) {
        memset(frame.getBody(), 0, kInlineBody);
        frame.setBody("", 0);
        frame.contentLength = 0;
    }
    if (msg.getLargeBody() != nullptr) {
        frame.contentLength = msg.getLargeBodyLen();
        return 0;
    }
    if (body == HeadBody::Clear || frame.contentLength >= kInlineBody) return 0;
    size_t n = strnlen(frame.getBody(), (size_t)kInlineBody);
    if (n > (size_t)kInlineBody - 1) return -1;
    frame.contentLength = (int)n;
    return 0;
}

int writeHead(CFLMessageRequest& req, UrlKind url, int contentType, HeadBody body) {
    writeRequestUrl(req, url);
    if (head_length(req, req, body) < 0) return -1;
    setContentType(req, contentType);
    return writeFrame(req);
}

int writeHead(CFLMessageRequest& req, const std::string& path, PathUrl url, int contentType, HeadBody body) {
    if (writePathUrl(req, path, url) < 0) return -1;
    return writeHead(req, UrlKind::None, contentType, body);
}

int writeHead(CFLMessageResponse& res, int contentType, HeadBody body) {
    if (head_length(res, res, body) < 0) return -1;
    setContentType(res, contentType);
    return writeFrame(res);
}

void writeRequestUrl(CFLMessageRequest& req, UrlKind kind) {
    if (kind == UrlKind::None) return;
    char name[32];
    req.operationIntToStr(name, sizeof name);
    qrn::DStr::sprintf_x(req.url, sizeof req.url, kind == UrlKind::Question ? "http://%s:%d/%s?" : "http://%s:%d/%s",
                         req._destIp, req._destPort, name);
}

// True when text holds a blank, a NUL or another control character.
static bool breaks_first_line(const std::string& text) {
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7F) return true;
    return false;
}

int writePathUrl(CFLMessageRequest& req, const std::string& path, PathUrl kind) {
    std::string ip = fieldText(req._destIp);
    if (breaks_first_line(ip) || breaks_first_line(path)) return -1;
    std::string url = "http://" + ip;
    if (kind == PathUrl::Port) url += ":" + std::to_string(req._destPort) + "/";
    url += path;
    if (url.size() > sizeof req.url - 1) return -1;
    copyText(req.url, url.c_str());
    return 0;
}

const char* const kFormContentTypeText = "application/x-www-form-urlencoded;charset=UTF-8";

void setContentType(HTTPCommon& frame, int contentType) {
    if (contentType == kKeepContentType) return;
    if (contentType == kFormContentType) {
        frame.contentType = CONTENT_TYPE_STRING;
        copyText(frame.contentTypeString, kFormContentTypeText);
        return;
    }
    frame.contentType = contentType;
}

// Replaces the inline body with text; false when it does not fit.
static bool set_body(HTTPCommon& frame, const std::string& text) {
    if (text.size() > (size_t)kInlineBody - 1) return false;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody(text.data(), (int)text.size());
    frame.contentLength = (int)text.size();
    return true;
}

int setInlineBody(HTTPCommon& frame, const char* text, int len) {
    if (text == nullptr || len < 0 || len > kInlineBody - 1) return -1;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody(text, len);
    frame.contentLength = len;
    return 0;
}

// ---- text ---------------------------------------------------------------------

void copyText(char* dst, int width, const char* src, int srcLen) {
    if (dst == nullptr || width < 1) return;
    size_t n = 0;
    if (src != nullptr) {
        int limit = width - 1;
        if (srcLen >= 0 && srcLen < limit) limit = srcLen;
        n = strnlen(src, (size_t)limit);
    }
    copyTextOfLength(dst, width, src, n);
}

void copySalt(char (&salt)[4], const char* value) { copyText(salt, value); }

// ---- list values ----------------------------------------------------------------

size_t joinList(std::string& text, const ListValue& f, const std::vector<std::string>& items, size_t limit) {
    if (f.maxText != 0 && f.maxText < limit) limit = f.maxText;
    text.clear();
    size_t n = 0;
    for (const std::string& item : items) {
        // What this item adds: its separator before it or after it.
        size_t need = item.size() + (f.end == ListEnd::Terminated || n > 0 ? 1 : 0);
        if (text.size() + need > limit) break;
        if (f.end == ListEnd::Joined && n > 0) text += f.separator;
        text += item;
        if (f.end == ListEnd::Terminated) text += f.separator;
        ++n;
    }
    return n;
}

size_t splitList(const char* value, const ListValue& f, const std::function<bool(const char* item, size_t len)>& fn) {
    if (value == nullptr) return 0;
    size_t len = strlen(value);
    size_t pos = 0;
    size_t n = 0;
    while (pos < len) {
        const char* sep = (const char*)memchr(value + pos, f.separator, len - pos);
        // A last item without its separator counts only in a joined list.
        if (sep == nullptr && f.end == ListEnd::Terminated) break;
        size_t end = sep ? (size_t)(sep - value) : len;
        size_t itemLen = end - pos;
        if (f.maxItem != 0 && itemLen > f.maxItem) itemLen = f.maxItem;
        ++n;
        if (!fn(value + pos, itemLen)) break;
        if (sep == nullptr) break;
        pos = end + 1;
        // A joined list ending in its separator has an empty last item.
        if (pos == len && f.end == ListEnd::Joined) {
            ++n;
            fn(value + pos, 0);
        }
    }
    return n;
}

// ---- pairs --------------------------------------------------------------------

namespace {

// The characters the pair walker trims, as String::trim does: blank, tab,
// CR, LF, backspace and form feed.
bool trimmed_char(char c) {
    const uint64_t kTrimmed = 1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\n' | 1ull << 8 | 1ull << 12;
    return (unsigned char)c <= ' ' && (kTrimmed >> (unsigned char)c & 1) != 0;
}

// The trimmed part of the n characters at s: sets begin and n to where it
// starts and how long it is. The same text as String::trim leaves.
void trim_bounds(const char* s, size_t& begin, size_t& n) {
    size_t b = 0;
    while (b < n && trimmed_char(s[b])) ++b;
    size_t end = n;
    while (end > b && trimmed_char(s[end - 1])) --end;
    begin = b;
    n = end - b;
}

// Where the pair at text[from] ends: the first "&" in [from, len), or len.
// With kFindEq, eq receives where its first "=" lies (before that "&"), or
// len when it has none. One pass over the pair: sixteen characters at a time
// where the processor compares them at once, the rest one by one.
template <bool kFindEq>
size_t scan_pair(const char* text, size_t from, size_t len, size_t& eq) {
    eq = len;
    size_t i = from;
#if defined(__SSE2__)
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i equals = _mm_set1_epi8('=');
    for (; i + 16 <= len; i += 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        unsigned a = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(block, amp));
        if (kFindEq && eq == len) {
            unsigned e = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(block, equals));
            if (e != 0) {
                unsigned first = (unsigned)__builtin_ctz(e);
                if (a == 0 || first < (unsigned)__builtin_ctz(a)) eq = i + first;
            }
        }
        if (a != 0) return i + (size_t)__builtin_ctz(a);
    }
#endif
    for (; i < len; ++i) {
        if (text[i] == '&') return i;
        if (kFindEq && text[i] == '=' && eq == len) eq = i;
    }
    return len;
}

bool same_key(const char* bound, size_t len, const char* key, size_t keyLen);

// How the pair walk hands each pair to its reader.
enum class PairHand {
    // Copied into the pair buffer, key and value terminated there:
    // fn(key, keyLen, keyText, value, valueLen, at), value writable.
    Copied,
    // Where they stand in the text, not terminated, nothing copied (no raw
    // key). fn is an object that knows which key the next pair will likely
    // have (the pairs of a writer that sends them in its reader's order):
    //   const char* expected(size_t& keyLen): that key, or null; a key
    //       without "=", "&" or a trimmed character at either end;
    //   bool found(valueText, valueLen, scratch): the pair has that key;
    //   bool operator()(keyText, keyLen, valueText, valueLen, scratch): a
    //       pair with any other key;
    // scratch the pair buffer, with room for the value and a terminator.
    // For the expected key the walk only compares the text with it and looks
    // for the "&" behind: the pair it finds is the one the full split finds.
    InText,
};

// The pair walk behind walkPairs(). Templated so that the readers call it
// without a std::function of their own; the lengths of the key and the
// value (which hold no NUL) come with them, and keyText is the key where it
// stands in the text (not terminated), for a reader that only compares it:
// the terminated key lies in the copy just written, and loading words of it
// would wait for the copy's stores. With PairHand::Copied each pair is
// copied into the pair buffer, where its key and value are terminated; the
// "=" and the trimmed ends are found in the text itself, which is not being
// written (reading bytes just copied would wait for the copy's stores).
// fn returns false to end the walk.
template <PairHand kHand = PairHand::Copied, class Fn>
void walk_pairs(const char* text, int len, int pairBufSize, PairTrim trim, const char* rawKey, Fn&& fn) {
    if (text == nullptr || len <= 0 || pairBufSize == 1 || pairBufSize < 0) return;
    const char* nul = (const char*)memchr(text, 0, (size_t)len);
    if (nul) len = (int)(nul - text);
    if (pairBufSize == 0) pairBufSize = len + 1;
    // The pair buffer: no pair is longer than the text, and the buffer lies
    // on the stack unless both are large.
    int room = pairBufSize < len + 1 ? pairBufSize : len + 1;
    char small[4096];
    std::vector<char> large;
    char* pairBuf = small;
    if (room > (int)sizeof small) {
        large.resize((size_t)room);
        pairBuf = large.data();
    }
    int pos = 0;
    while (pos < len) {
        const char* pair = text + pos;
        if constexpr (kHand == PairHand::InText) {
            // The expected key, with the pair's first "=" right behind it,
            // inside the part of the pair that fits the pair buffer.
            size_t k = 0;
            const char* expected = fn.expected(k);
            if (expected != nullptr && k > 0 && (int)k < pairBufSize - 1 && (size_t)pos + k < (size_t)len &&
                pair[k] == '=' && same_key(expected, k, pair, k)) {
                const char* value = pair + k + 1;
                size_t unused;
                int end = (int)scan_pair<false>(text, (size_t)(value - text), (size_t)len, unused);
                int n = end - pos;
                if (n > pairBufSize - 1) n = pairBufSize - 1;
                pos = end < len ? end + 1 : len;
                size_t valueBegin = 0;
                size_t valueLen = (size_t)n - k - 1;
                if (trim == PairTrim::Both) trim_bounds(value, valueBegin, valueLen);
                if (!fn.found(value + valueBegin, valueLen, pairBuf)) return;
                continue;
            }
        }
        int end = len;
        int next = len;
        size_t eqAt = (size_t)len;
        // A pair that begins with "&" runs to the end of the text.
        bool toTheEnd = *pair == '&';
        if (!toTheEnd) {
            size_t amp = scan_pair<true>(text, (size_t)pos, (size_t)len, eqAt);
            if (amp < (size_t)len) {
                end = (int)amp;
                next = end + 1;
            }
        }
        int n = end - pos;
        if (n > pairBufSize - 1) n = pairBufSize - 1;
        int start = pos;
        pos = next;

        if (toTheEnd) {
            const char* at = n > 0 ? (const char*)memchr(pair, '=', (size_t)n) : nullptr;
            if (at != nullptr) eqAt = (size_t)(at - text);
        }
        // An "=" behind the part that fits the pair buffer is none.
        if (eqAt >= (size_t)start + (size_t)n) continue;
        int eq = (int)eqAt - start;
        size_t keyBegin = 0;
        size_t keyLen = (size_t)eq;
        trim_bounds(pair, keyBegin, keyLen);
        size_t valueBegin = 0;
        size_t valueLen = (size_t)(n - eq - 1);
        if (trim == PairTrim::Both) trim_bounds(pair + eq + 1, valueBegin, valueLen);
        if constexpr (kHand == PairHand::InText) {
            if (!fn(pair + keyBegin, keyLen, pair + eq + 1 + valueBegin, valueLen, pairBuf)) return;
        } else {
            memcpy(pairBuf, pair, (size_t)n);
            pairBuf[n] = 0;
            char* key = pairBuf + keyBegin;
            key[keyLen] = 0;
            PairPlace at{start, start + eq + 1, end == len};
            if (rawKey != nullptr && strcmp(key, rawKey) == 0) {
                std::string tail(text + at.valueOffset, (size_t)(len - at.valueOffset));
                char* value = trim == PairTrim::Both ? String::trim(&tail[0]) : &tail[0];
                at.last = true;
                fn(key, keyLen, pair + keyBegin, value, strlen(value), at);
                return;
            }
            char* value = pairBuf + eq + 1 + valueBegin;
            value[valueLen] = 0;
            if (!fn(key, keyLen, pair + keyBegin, value, valueLen, at)) return;
        }
    }
}

}  // namespace

void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<void(const char* key, const char* value)>& fn, PairTrim trim,
               const char* rawKey) {
    walk_pairs(text, len, pairBufSize, trim, rawKey, [&fn](const char* key, size_t, const char*, const char* value, size_t, const PairPlace&) {
        fn(key, value);
        return true;
    });
}

void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<bool(const char* key, const char* value, const PairPlace& at)>& fn,
               PairTrim trim, const char* rawKey) {
    walk_pairs(text, len, pairBufSize, trim, rawKey,
               [&fn](const char* key, size_t, const char*, const char* value, size_t, const PairPlace& at) {
                   return fn(key, value, at);
               });
}

PairFormatter::PairFormatter(int lineSize, PairCut cut)
    : m_lineSize(lineSize < 2 ? 2 : lineSize), m_cut(cut), m_state(0) {}

void PairFormatter::add(const char* key, const char* value) {
    bool amp = m_state == 0;
    if (m_state == 2) m_text += '&';
    std::string line = std::string(key ? key : "") + "=" + (value ? value : "");
    size_t room = (size_t)m_lineSize - 1 - (amp ? 1 : 0);
    if (line.size() > room && !(amp && m_cut == PairCut::LastOnly)) line.resize(room);
    m_text += line;
    if (amp) m_text += '&';
    if (m_state == 1) m_state = 2;
}

PairFormatter& PairFormatter::u32(const char* key, uint32_t v) {
    char s[16];
    snprintf(s, sizeof s, "%u", v);
    add(key, s);
    return *this;
}
PairFormatter& PairFormatter::i32(const char* key, int32_t v) {
    char s[16];
    snprintf(s, sizeof s, "%d", v);
    add(key, s);
    return *this;
}
PairFormatter& PairFormatter::u64(const char* key, uint64_t v) {
    char s[24];
    snprintf(s, sizeof s, "%llu", (unsigned long long)v);
    add(key, s);
    return *this;
}
PairFormatter& PairFormatter::i64(const char* key, int64_t v) {
    char s[24];
    snprintf(s, sizeof s, "%lld", (long long)v);
    add(key, s);
    return *this;
}
PairFormatter& PairFormatter::f64(const char* key, double v) {
    char s[512];
    snprintf(s, sizeof s, "%f", v);
    add(key, s);
    return *this;
}
PairFormatter& PairFormatter::textPtr(const char* key, const char* v) {
    add(key, v);
    return *this;
}
PairFormatter& PairFormatter::text(const char* key, const qrn::DStr& v) { return textPtr(key, v.c_str()); }

size_t PairFormatter::valueRoom(const char* key) const {
    bool amp = m_state == 0;
    if (amp && m_cut == PairCut::LastOnly) return SIZE_MAX;
    size_t room = (size_t)m_lineSize - 1 - (amp ? 1 : 0);
    size_t used = strlen(key ? key : "") + 1;
    return room > used ? room - used : 0;
}
PairFormatter& PairFormatter::last() {
    m_state = 1;
    return *this;
}
PairFormatter& PairFormatter::rawPair(const char* key, const char* data, size_t len) {
    bool amp = m_state == 0;
    if (m_state == 2) m_text += '&';
    m_text += key ? key : "";
    m_text += '=';
    if (data && len) m_text.append(data, len);
    if (amp) m_text += '&';
    if (m_state == 1) m_state = 2;
    return *this;
}

PairFormatter& PairFormatter::raw(const char* data, size_t len) {
    if (data && len) m_text.append(data, len);
    return *this;
}

UrlFormWriter::UrlFormWriter(CFLMessageRequest& req, int lineSize, UrlKind url, PairCut cut)
    : m_frame(req), m_req(&req), m_res(nullptr), m_pairs(lineSize, cut) {
    writeRequestUrl(req, url);
}

UrlFormWriter::UrlFormWriter(CFLMessageResponse& res, int lineSize, PairCut cut)
    : m_frame(res), m_req(nullptr), m_res(&res), m_pairs(lineSize, cut) {}

UrlFormWriter& UrlFormWriter::salt(const char* key) {
    const char* s = m_req ? m_req->_salt : m_res->_salt;
    char copy[4];
    copyText(copy, s);
    m_pairs.text(key, copy);
    return *this;
}

// The append mode's mark, kept right behind the body's terminator: where
// the writer's own pairs begin, and the length and a hash of the whole text
// it wrote, so that a body changed since (by the host, a read, another
// writer) is never taken for the writer's own.
namespace {

struct OwnPairsMark {
    uint32_t magic;
    uint32_t own;
    uint32_t length;
    uint32_t hash;
};
const uint32_t kOwnPairsMagic = 0x4346416du;

uint32_t text_hash(const char* text, size_t len) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (size_t i = 0; i < len; ++i) h = (h ^ (uint8_t)text[i]) * 16777619u;
    return h;
}

// The length of the host's text in front of the writer's previous pairs:
// the whole text when the mark does not describe it.
size_t host_text_length(HTTPCommon& frame) {
    const char* body = frame.getBody();
    size_t len = strnlen(body, (size_t)kInlineBody);
    OwnPairsMark m;
    if (len + 1 + sizeof m > (size_t)kInlineBody) return len;
    memcpy(&m, body + len + 1, sizeof m);
    if (m.magic != kOwnPairsMagic || m.length != len || m.own > len || m.hash != text_hash(body, len)) return len;
    return m.own;
}

void mark_own_pairs(HTTPCommon& frame, size_t own, size_t len) {
    OwnPairsMark m{kOwnPairsMagic, (uint32_t)own, (uint32_t)len, text_hash(frame.getBody(), len)};
    if (len + 1 + sizeof m <= (size_t)kInlineBody) memcpy(frame.getBody() + len + 1, &m, sizeof m);
}

}  // namespace

// The large-body carriage of finish(BodyOverflow::LargeBody): text goes into
// the message's large body, the inline body is all zero and Content-Length
// announces the whole text. False when the text cannot be kept.
static bool set_large_body(CFLMessage& msg, HTTPCommon& frame, const std::string& text) {
    if (text.size() > (size_t)kMaxPeerAllocation) return false;
    // attachLargeBody only reads the bytes it copies.
    if (msg.attachLargeBody(const_cast<char*>(text.data()), (int)text.size()) != 0) return false;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody("", 0);
    frame.contentLength = (int)text.size();
    return true;
}

// Drops the large body, so that a head written for an inline body is not
// followed by one.
static void drop_large_body(CFLMessage& msg) {
    delete[] msg._largeBody;
    msg._largeBody = nullptr;
    msg._largeBodyLen = 0;
}

// The carriage of finish(BodyOverflow::Attached): a text of len bytes that
// the sender attached as the large body is announced by the head and not
// copied inline. False when no large body of that length is attached.
static bool announce_attached(CFLMessage& msg, HTTPCommon& frame, size_t len) {
    if (msg.getLargeBody() == nullptr || msg.getLargeBodyLen() < 0 || (size_t)msg.getLargeBodyLen() != len)
        return false;
    memset(frame.getBody(), 0, kInlineBody);
    frame.setBody("", 0);
    frame.contentLength = (int)len;
    return true;
}

// Puts a writer's whole body text into the frame as overflow says: inline
// when it fits, else as the large body (attached here, or by the sender).
static bool place_body(CFLMessage& msg, HTTPCommon& frame, const std::string& text, BodyOverflow overflow) {
    if (text.size() > (size_t)kInlineBody - 1) {
        if (overflow == BodyOverflow::LargeBody) return set_large_body(msg, frame, text);
        if (overflow == BodyOverflow::Attached) return announce_attached(msg, frame, text.size());
        return false;
    }
    if (!set_body(frame, text)) return false;
    if (overflow == BodyOverflow::LargeBody) drop_large_body(msg);
    return true;
}

int UrlFormWriter::finish(int contentType, BodyOverflow overflow) {
    if (!m_append) {
        CFLMessage& msg = m_req ? (CFLMessage&)*m_req : (CFLMessage&)*m_res;
        if (!place_body(msg, m_frame, m_pairs.str(), overflow)) return -1;
    } else {
        std::string text(m_frame.getBody(), host_text_length(m_frame));
        size_t own = text.size();
        text += m_pairs.str();
        if (!set_body(m_frame, text)) return -1;
        mark_own_pairs(m_frame, own, text.size());
    }
    setContentType(m_frame, contentType);
    return writeFrame(m_frame);
}

namespace {

// A digest of a key of len characters: its first and last eight (all of a
// key of up to 16; shorter keys by overlapping loads of four, or bytes) and
// its length, mixed. Keys that differ only in the middle of a longer key may
// share it; they are told apart in full.
uint32_t key_digest(const char* key, size_t len) {
    uint64_t head = 0;
    uint64_t tail = 0;
    if (len >= 8) {
        memcpy(&head, key, 8);
        memcpy(&tail, key + len - 8, 8);
    } else if (len >= 4) {
        uint32_t a, b;
        memcpy(&a, key, 4);
        memcpy(&b, key + len - 4, 4);
        head = a;
        tail = b;
    } else if (len > 0) {
        head = (unsigned char)key[0] | (uint64_t)(unsigned char)key[len / 2] << 8;
        tail = (unsigned char)key[len - 1];
    }
    uint64_t h = head * 0x9E3779B97F4A7C15ull ^ tail * 0xC2B2AE3D27D4EB4Full ^ len;
    return (uint32_t)(h >> 32) ^ (uint32_t)h;
}

// Whether the bound key (a C string of len characters) is the received key
// of as many characters.
// Whether the len bytes at a and b (sizeof(Word) <= len <= 2 * sizeof(Word))
// are the same: two words each, the second one ending at the last byte.
template <class Word>
bool same_by_words(const char* a, const char* b, size_t len) {
    Word a0, b0, a1, b1;
    memcpy(&a0, a, sizeof a0);
    memcpy(&b0, b, sizeof b0);
    memcpy(&a1, a + len - sizeof a1, sizeof a1);
    memcpy(&b1, b + len - sizeof b1, sizeof b1);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

bool same_key(const char* bound, size_t len, const char* key, size_t keyLen) {
    if (len != keyLen) return false;
    // Most keys have 4 to 16 characters.
    if (len >= 8 && len <= 16) return same_by_words<uint64_t>(bound, key, len);
    if (len >= 4 && len < 8) return same_by_words<uint32_t>(bound, key, len);
    return memcmp(bound, key, len) == 0;
}

// The most bindings a list kept for the next reader of a thread may hold.
const size_t kKeptBindings = 256;

}  // namespace

std::vector<UrlFormReader::Binding>& UrlFormReader::spareBindings() {
    thread_local std::vector<Binding> spare;
    return spare;
}

std::vector<UrlFormReader::Extra>& UrlFormReader::spareExtras() {
    thread_local std::vector<Extra> spare;
    return spare;
}

UrlFormReader::UrlFormReader(HTTPCommon& frame, int pairBufSize)
    : m_frame(frame), m_pairBufSize(pairBufSize), m_trim(PairTrim::Both), m_rawKey(nullptr) {
    libmem::clear(m_digestBits, sizeof m_digestBits);
    // The list a reader of this thread left behind, if any (a reader used
    // inside another one's conversion finds none and makes its own).
    m_bindings.swap(spareBindings());
    if (m_bindings.capacity() < 64) m_bindings.reserve(64);
    m_extras.swap(spareExtras());
}

UrlFormReader::~UrlFormReader() {
    // The bindings stay for the next reader of the thread; what their
    // conversions hold (captures of this reader's message) is let go now.
    for (size_t i = 0; i < m_bound; ++i)
        if (m_bindings[i].fn) m_bindings[i].fn = nullptr;
    for (Extra& e : m_extras) e = Extra(e.binding);
    // The extras go with the bindings whose indices they hold. Of readers
    // nested in another one's conversion the outer one, ending last, leaves
    // its list.
    if (m_bindings.capacity() <= kKeptBindings && m_extras.capacity() <= kKeptBindings) {
        spareBindings().swap(m_bindings);
        spareExtras().swap(m_extras);
    }
}

UrlFormReader::Binding::Binding(const char* key_) : key(key_) {}

UrlFormReader::Extra& UrlFormReader::extraOf(Binding& b) {
    if (b.extra < 0) {
        m_extras.emplace_back();
        m_extras.back().binding = (size_t)(&b - m_bindings.data());
        b.extra = (int)(m_extras.size() - 1);
    }
    return m_extras[(size_t)b.extra];
}

UrlFormReader::Binding& UrlFormReader::place(const char* key, size_t keyLen) {
    size_t self = m_bound++;
    Binding* b;
    if (self < m_bindings.size()) {
        // A binding the previous reader of the thread left: its place is
        // taken over and everything in it set anew. Its std::function was
        // emptied when that reader ended, and its extra (emptied too) serves
        // this binding if it needs one.
        b = &m_bindings[self];
        b->key = key;
        b->invoke = nullptr;
    } else {
        m_bindings.emplace_back(key);
        b = &m_bindings.back();
    }
    b->len = keyLen;
    b->hash = key_digest(key, keyLen);
    b->first = self;
    uint64_t& word = m_digestBits[b->hash / 64 % kDigestWords];
    uint64_t bit = 1ull << (b->hash % 64);
    if (word & bit) {
        for (size_t i = 0; i < self; ++i) {
            const Binding& o = m_bindings[i];
            if (o.hash == b->hash && same_key(o.key, o.len, key, keyLen)) {
                b->first = i;
                break;
            }
        }
    }
    word |= bit;
    return *b;
}

UrlFormReader::Binding& UrlFormReader::add(const char* key, size_t keyLen, std::function<void(const char*)>&& fn,
                                           std::function<void()>&& absent) {
    Binding& b = place(key, keyLen);
    b.fn = std::move(fn);
    if (absent) extraOf(b).absent = std::move(absent);
    return b;
}

namespace {

// The index of the row a pair of key goes to (the first row of its key), or
// n for none: the row after the last one found (next) is compared first,
// then the others round from it, and next moves behind the row found. For
// the bindings of a reader and the rows of a table alike.
template <class Row>
size_t search_rows(const Row* rows, size_t n, size_t& next, const char* key, size_t keyLen) {
    if (n == 0) return n;
    size_t i = next;
    if (!same_key(rows[i].key, rows[i].len, key, keyLen)) {
        uint32_t h = key_digest(key, keyLen);
        size_t tried = 1;
        for (; tried < n; ++tried) {
            i = i + 1 == n ? 0 : i + 1;
            if (rows[i].hash == h && same_key(rows[i].key, rows[i].len, key, keyLen)) break;
        }
        if (tried == n) return n;
    }
    next = i + 1 == n ? 0 : i + 1;
    return rows[i].first;
}

}  // namespace

UrlFormReader::Binding* UrlFormReader::find(const char* key, size_t keyLen) {
    size_t i = search_rows(m_bindings.data(), m_bound, m_next, key, keyLen);
    return i < m_bound ? &m_bindings[i] : nullptr;
}

UrlFormReader& UrlFormReader::val(const char* key, qrn::DStr& field) {
    bind(key, [&field](const char* v) { field.assign(v); });
    return *this;
}

void UrlFormReader::bindList(const char* key, size_t cap, std::function<void(const char*, size_t)> item) {
    Binding& b = add(key, strlen(key), nullptr, nullptr);
    Extra& e = extraOf(b);
    e.item = std::move(item);
    e.cap = cap;
}

UrlFormReader& UrlFormReader::list(const char* key, std::vector<std::string>& out, size_t width) {
    size_t keep = width > 0 ? width - 1 : 0;
    bind(key, [&out, keep](const char* v) {
        if (*v) out.push_back(std::string(v, strnlen(v, keep)));
    });
    extraOf(m_bindings[m_bound - 1]).start = [&out] { out.clear(); };
    return *this;
}

void UrlFormTable::add(const char* key, size_t offset, Setter set) {
    Row r{key, strlen(key), 0, rows.size(), offset, set, false};
    r.hash = key_digest(key, r.len);
    // A key that a pair can be matched against as it stands in the text.
    r.plain = r.len > 0 && strpbrk(key, "=&") == nullptr && !trimmed_char(key[0]) && !trimmed_char(key[r.len - 1]);
    for (const Row& o : rows)
        if (o.hash == r.hash && same_key(o.key, o.len, key, r.len)) {
            r.first = o.first;
            break;
        }
    rows.push_back(r);
}

namespace {

// The pairs of a table's reading: each goes to the first row of its key. The
// row after the last one found is expected next (search_rows() compares it
// first too).
struct TableWalk {
    const UrlFormTable::Row* rows;
    size_t n;
    char* object;
    size_t next;

    const char* expected(size_t& keyLen) const {
        if (n == 0 || !rows[next].plain) return nullptr;
        keyLen = rows[next].len;
        return rows[next].key;
    }
    bool found(const char* value, size_t valueLen, char* scratch) {
        const UrlFormTable::Row& r = rows[rows[next].first];
        next = next + 1 == n ? 0 : next + 1;
        r.set(object + r.offset, value, valueLen, scratch);
        return true;
    }
    bool operator()(const char* key, size_t keyLen, const char* value, size_t valueLen, char* scratch) {
        size_t i = search_rows(rows, n, next, key, keyLen);
        if (i < n) rows[i].set(object + rows[i].offset, value, valueLen, scratch);
        return n > 0;
    }
};

}  // namespace

// The rows take each value where it stands in the text.
void readTablePairs(const char* text, int len, int pairBufSize, const UrlFormTable& table, void* object,
                    PairTrim trim) {
    TableWalk walk{table.rows.data(), table.rows.size(), static_cast<char*>(object), 0};
    walk_pairs<PairHand::InText>(text, len, pairBufSize, trim, nullptr, walk);
}

int UrlFormReader::readTable(const char* body, int len) {
    if (m_rawKey == nullptr) {
        readTablePairs(body, len, m_pairBufSize, *m_table, m_object, m_trim);
        return 0;
    }
    // A raw last value (a copy of the rest) needs the copying walk.
    TableWalk walk{m_table->rows.data(), m_table->rows.size(), m_object, 0};
    walk_pairs(body, len, m_pairBufSize, m_trim, m_rawKey,
               [&walk](const char*, size_t keyLen, const char* key, char* value, size_t valueLen, const PairPlace&) {
                   return walk(key, keyLen, value, valueLen, value);
               });
    return 0;
}

int UrlFormReader::readBody(const char* body, int len) {
    if (body == nullptr || len < 0) return -1;
    if (m_table != nullptr) return readTable(body, len);
    for (size_t i = 0; i < m_bound; ++i) m_bindings[i].seen = false;
    // (The extras of bindings behind m_bound hold nothing.)
    for (Extra& e : m_extras) {
        e.count = 0;
        if (e.start) e.start();
    }
    m_next = 0;
    size_t tailKeyLen = m_tailKey ? strlen(m_tailKey) : 0;
    walk_pairs(
        body, len, m_pairBufSize, m_trim, m_rawKey,
        [&](const char*, size_t keyLen, const char* key, const char* value, size_t valueLen, const PairPlace& at) {
            if (m_tailKey) {
                // The tail is looked for in the body itself: the walk's text
                // ends at the first NUL, the data runs on to len.
                int data = at.pairOffset + (int)tailKeyLen + 1;
                if (data <= len && memcmp(body + at.pairOffset, m_tailKey, tailKeyLen) == 0 &&
                    body[data - 1] == '=') {
                    m_tailFn(body + data, len - data);
                    return false;
                }
                if (at.last) return false;
            }
            Binding* b = find(key, keyLen);
            if (b == nullptr) return true;
            b->seen = true;
            Extra* e = b->extra >= 0 ? &m_extras[(size_t)b->extra] : nullptr;
            if (e != nullptr && e->item) {
                if (e->count < e->cap) e->item(value, e->count++);
            } else if (b->invoke) {
                b->invoke(b->call, value, valueLen);
            } else {
                b->fn(value);
            }
            return true;
        });
    for (Extra& e : m_extras)
        if (e.absent && !m_bindings[e.binding].seen) e.absent();
    return 0;
}

int UrlFormReader::read(char* data, int len, Shape shape, bool readInlineOfLarge) {
    bool body = false;
    int used = parseFrame(m_frame, data, len, shape, &body, readInlineOfLarge);
    if (used > 0 && body) readBody(m_frame.getBody(), m_frame.getBodyLen());
    return used;
}

// ---- probed one-pair values ----------------------------------------------------

int readProbedValue(HTTPCommon& frame, char* data, int len, const char* probe,
                    const std::function<void(const char* value)>& fn) {
    bool body = false;
    int used = parseFrame(frame, data, len, Shape::Plain, &body);
    if (used <= 0 || !body || probe == nullptr) return used;
    const char* text = frame.getBody();
    int n = frame.getBodyLen();
    if (n < 0) n = 0;
    if (n > kInlineBody) n = kInlineBody;
    std::string b(text, strnlen(text, (size_t)n));
    size_t eq = b.find('=');
    if (b.find(probe) == std::string::npos || eq == std::string::npos) return used;
    char value[64];
    copyText(value, b.c_str() + eq + 1);
    if (value[0]) fn(String::trim(value));
    return used;
}

int readProbedSalt(HTTPCommon& frame, char* data, int len, char (&salt)[4], const char* probe) {
    return readProbedValue(frame, data, len, probe, [&salt](const char* v) { copySalt(salt, v); });
}

// ---- UrlHelper ------------------------------------------------------------------

UrlHelperWriter::UrlHelperWriter(CFLMessageRequest& req, UrlKind url)
    : m_frame(&req), m_msg(&req), m_helper(new UrlHelper) {
    writeRequestUrl(req, url);
}

UrlHelperWriter::UrlHelperWriter(CFLMessageResponse& res) : m_frame(&res), m_msg(&res), m_helper(new UrlHelper) {}

UrlHelperWriter::UrlHelperWriter() : m_frame(nullptr), m_msg(nullptr), m_helper(new UrlHelper) {}

UrlHelperWriter::~UrlHelperWriter() { delete m_helper; }

UrlHelperWriter& UrlHelperWriter::u32(const char* key, uint32_t v) {
    m_helper->AppendParam(key, (unsigned int)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::i32(const char* key, int32_t v) {
    m_helper->AppendParam(key, (int)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::u64(const char* key, uint64_t v) {
    m_helper->AppendParam(key, (uint64)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::i64(const char* key, int64_t v) {
    m_helper->AppendParam(key, (int64)v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::f64(const char* key, double v) {
    m_helper->AppendParam(key, v);
    return *this;
}
UrlHelperWriter& UrlHelperWriter::textPtr(const char* key, const char* v) {
    m_helper->AppendParam(key, v ? v : "");
    return *this;
}
UrlHelperWriter& UrlHelperWriter::text(const char* key, const qrn::DStr& v) { return textPtr(key, v.c_str()); }

int UrlHelperWriter::print(std::string& out) {
    try {
        qrn::DStr all = m_helper->GetURL();
        // The text without the "&" behind its last pair.
        size_t n = all.length() > 0 ? (size_t)all.length() - 1 : 0;
        if (n > (size_t)kMaxPeerAllocation) return -1;
        std::string text(all.c_str(), n);
        out.swap(text);
        return (int)n;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int UrlHelperWriter::finish(int contentType, BodyOverflow overflow) {
    if (m_frame == nullptr) return -1;
    std::string text;
    if (print(text) < 0 || !place_body(*m_msg, *m_frame, text, overflow)) return -1;
    setContentType(*m_frame, contentType);
    return writeFrame(*m_frame);
}

void UrlHelperReader::bind(const char* key, std::function<void(const char*)> fn) {
    m_bindings.push_back(Binding{key, std::move(fn)});
}

UrlHelperReader& UrlHelperReader::val(const char* key, qrn::DStr& field) {
    bind(key, [&field](const char* v) { field.assign(v); });
    return *this;
}

int UrlHelperReader::readBody(const char* body, int len) {
    if (body == nullptr || len < 0) return -1;
    UrlHelper h;
    h.FromStream(body, len);
    for (const Binding& b : m_bindings) {
        qrn::DStr v = h.GetParamAsDStr(b.key);
        b.fn(v.c_str());
    }
    return 0;
}

int UrlHelperReader::read(char* data, int len, Shape shape, bool readInlineOfLarge) {
    bool body = false;
    int used = parseFrame(m_frame, data, len, shape, &body, readInlineOfLarge);
    if (used > 0 && body) readBody(m_frame.getBody(), m_frame.getBodyLen());
    return used;
}

// ---- TinyXML ----------------------------------------------------------------------

struct TinyXmlWriter::Doc {
    TiXmlDocument doc;
};

TinyXmlWriter::TinyXmlWriter(CFLMessageResponse& res) : m_frame(res), m_msg(&res), m_doc(nullptr), m_cur(nullptr) {
    init();
}

TinyXmlWriter::TinyXmlWriter(CFLMessageRequest& req, UrlKind url)
    : m_frame(req), m_msg(&req), m_doc(nullptr), m_cur(nullptr) {
    writeRequestUrl(req, url);
    init();
}

void TinyXmlWriter::init() {
    m_doc = new Doc;
    m_doc->doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    m_cur = new TiXmlElement("body");
    m_doc->doc.LinkEndChild(m_cur);
}

TinyXmlWriter::~TinyXmlWriter() { delete m_doc; }

TinyXmlWriter& TinyXmlWriter::element(const char* name, const char* text) {
    TiXmlElement* e = new TiXmlElement(name);
    e->LinkEndChild(new TiXmlText(text ? text : ""));
    m_cur->LinkEndChild(e);
    return *this;
}

TinyXmlWriter& TinyXmlWriter::u32(const char* name, uint32_t v) {
    char s[64];
    snprintf(s, sizeof s, "%u", v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::i32(const char* name, int32_t v) {
    char s[64];
    snprintf(s, sizeof s, "%d", v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::u64(const char* name, uint64_t v) {
    char s[64];
    snprintf(s, sizeof s, "%llu", (unsigned long long)v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::i64(const char* name, int64_t v) {
    char s[64];
    snprintf(s, sizeof s, "%lld", (long long)v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::f64(const char* name, double v, const char* format) {
    char s[512];
    snprintf(s, sizeof s, format, v);
    return element(name, s);
}
TinyXmlWriter& TinyXmlWriter::textPtr(const char* name, const char* v) { return element(name, v); }
TinyXmlWriter& TinyXmlWriter::text(const char* name, const qrn::DStr& v) { return element(name, v.c_str()); }

TinyXmlWriter& TinyXmlWriter::salt() {
    char copy[4];
    copyText(copy, m_msg->_salt);
    return element("useless", copy);
}

TinyXmlWriter& TinyXmlWriter::begin(const char* name) {
    TiXmlElement* e = new TiXmlElement(name);
    m_cur->LinkEndChild(e);
    m_cur = e;
    return *this;
}

TinyXmlWriter& TinyXmlWriter::end() {
    if (m_cur->Parent() && m_cur->Parent()->ToElement()) m_cur = m_cur->Parent()->ToElement();
    return *this;
}

int TinyXmlWriter::finish(int contentType) {
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\n");
    if (!m_doc->doc.Accept(&printer)) return -1;
    std::string text(printer.CStr(), printer.Size());
    if (!set_body(m_frame, text)) return -1;
    if (contentType != kKeepContentType) m_frame.contentType = contentType;
    return writeFrame(m_frame);
}

TinyXmlReader::TinyXmlReader(HTTPCommon& frame) : m_frame(frame) {}

TinyXmlReader& TinyXmlReader::val(const char* name, qrn::DStr& field, Presence p, EmptyText e) {
    add(name, p, [&field, e](const char* v) {
        if (v)
            field.assign(v);
        else if (e == EmptyText::Clear)
            field.assign("");
    });
    return *this;
}

void TinyXmlReader::add(const char* name, Presence p, std::function<void(const char*)> fn) {
    Op op{Op::Value, name, p, std::move(fn), nullptr};
    m_ops.push_back(std::move(op));
}

TinyXmlReader& TinyXmlReader::element(const char* name, std::function<int(const TiXmlElement*)> fn, Presence p) {
    Op op{Op::Element, name, p, nullptr, std::move(fn)};
    m_ops.push_back(std::move(op));
    return *this;
}

TinyXmlReader& TinyXmlReader::eachElement(const char* name, std::function<int(const TiXmlElement*)> fn) {
    Op op{Op::Each, name, Presence::Optional, nullptr, std::move(fn)};
    m_ops.push_back(std::move(op));
    return *this;
}

TinyXmlReader& TinyXmlReader::begin(const char* name, Presence p) {
    m_ops.push_back(Op{Op::Begin, name, p, nullptr, nullptr});
    return *this;
}

TinyXmlReader& TinyXmlReader::end() {
    m_ops.push_back(Op{Op::End, nullptr, Presence::Optional, nullptr, nullptr});
    return *this;
}

// The text of an element's first child when it is a text node.
static const char* first_text(const TiXmlElement* e) {
    const TiXmlNode* child = e->FirstChild();
    if (child == nullptr || child->ToText() == nullptr) return nullptr;
    return child->Value();
}

bool parseTinyXml(TiXmlDocument& doc, const char* text, int len) {
    size_t n = text && len > 0 ? strnlen(text, (size_t)len) : 0;
    std::vector<char> copy(n + 64, 0);
    if (n) memcpy(copy.data(), text, n);
    doc.Parse(copy.data(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

TinyXmlReader& TinyXmlReader::valOr(const char* name, std::string& field, const char* absent, size_t maxChars) {
    std::string a = absent ? absent : "";
    return element(
        name,
        [&field, a, maxChars](const TiXmlElement* e) {
            const char* t = e ? first_text(e) : nullptr;
            if (t == nullptr)
                field = a;
            else
                field.assign(t, maxChars ? strnlen(t, maxChars) : strlen(t));
            return 0;
        },
        Presence::Optional);
}

int TinyXmlReader::readDocument(const char* text, int len) {
    if (text == nullptr || len < 0) return -1;
    TiXmlDocument doc;
    if (!parseTinyXml(doc, text, len)) {
        printf("Error in %s: %s\n", doc.Value(), doc.ErrorDesc());
        return -1;
    }
    const TiXmlElement* root = doc.FirstChildElement("body");
    if (root == nullptr) return -1;

    std::vector<const TiXmlElement*> stack{root};
    for (size_t i = 0; i < m_ops.size(); ++i) {
        const Op& op = m_ops[i];
        const TiXmlElement* cur = stack.back();
        if (op.kind == Op::End) {
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        const TiXmlElement* e = cur->FirstChildElement(op.name);
        if (e == nullptr && op.presence == Presence::Required) return -1;
        switch (op.kind) {
            case Op::Value:
                if (e) op.onText(first_text(e));
                break;
            case Op::Element:
                if (op.onElement(e) < 0) return -1;
                break;
            case Op::Each:
                for (; e != nullptr; e = e->NextSiblingElement(op.name)) {
                    int r = op.onElement(e);
                    if (r < 0) return r;
                }
                break;
            case Op::Begin:
                if (e) {
                    stack.push_back(e);
                } else {
                    // Skip the bindings of an absent optional element.
                    int depth = 1;
                    while (depth > 0 && ++i < m_ops.size()) {
                        if (m_ops[i].kind == Op::Begin) ++depth;
                        if (m_ops[i].kind == Op::End) --depth;
                    }
                }
                break;
            case Op::End:
                break;
        }
    }
    return 0;
}

int TinyXmlReader::read(char* data, int len, Shape shape, bool readInlineOfLarge) {
    bool body = false;
    int used = parseFrame(m_frame, data, len, shape, &body, readInlineOfLarge);
    if (used <= 0 || !body) return used;
    int r = readDocument(m_frame.getBody(), m_frame.getBodyLen());
    return r < 0 ? r : used;
}

// ---- two-step -------------------------------------------------------------------

int TwoStepEncoder::raw(const char* key, const char* data, int len, RawCopy copy) {
    if (data == nullptr && len > 0) return -1;
    if (len < 0) return -1;
    if (copy == RawCopy::Text && data != nullptr) len = (int)strnlen(data, (size_t)len);
    std::string k = std::string(key ? key : "") + "=";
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
    if (m_pairs.str().size() > (size_t)kMaxPeerAllocation) return -1;
    return keepCopy(m_pairs.str().data(), (int)m_pairs.str().size(), buf, bufLen);
}

int TwoStepEncoder::finish(char*& buf, int& bufLen, int64_t capacity) {
    const std::string& text = m_pairs.str();
    if (text.size() > (size_t)kMaxPeerAllocation || capacity > kMaxPeerAllocation) return -1;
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

int encodeTextTail(const std::function<void(PairFormatter&)>& pairs, const char* key, const char* data,
                   uint32_t len, char*& buf, int& bufLen, RawCopy copy) {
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
        e.pairs().rawPair(key, data, n);
        after(e.pairs());
    } catch (...) {
        return -1;
    }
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
    while (n > 0 && trimmed_char(*p)) {
        ++p;
        --n;
    }
    while (n > 0 && trimmed_char(p[n - 1])) --n;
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
        int textEnd = pos + (int)strnlen(start, (size_t)(len - pos));
        bool last = maxPairs > 0 && ++pairs >= maxPairs;
        char* amp = nullptr;
        int end = len;
        if (!last) {
            amp = (char*)memchr(start, '&', (size_t)(textEnd - pos));
            if (amp == start) amp = nullptr;
            if (amp != nullptr) end = (int)(amp - text);
        }
        int keyEnd = end < textEnd ? end : textEnd;
        char* eq = (char*)memchr(start, '=', (size_t)(keyEnd - pos));
        const char* key = start;
        int keyLen = 0;
        if (eq != nullptr) {
            keyLen = (int)(eq - start);
            trim_view(key, keyLen);
            if (amp != nullptr && rawKey != nullptr && (size_t)keyLen == rawLen && memcmp(key, rawKey, rawLen) == 0) {
                amp = nullptr;
                end = len;
            }
        }
        if (amp != nullptr && write != Write::None) *amp = 0;
        pos = amp != nullptr ? end + 1 : len;
        if (eq == nullptr) continue;
        if (write == Write::CutsAndKeys) *eq = 0;
        char* value = eq + 1;
        fn(key, keyLen, value, end - (int)(value - text));
    }
}

bool key_is(const char* key, int keyLen, const char* name) {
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
    size_t k = n < 0 ? 0 : (size_t)n;
    if (k > outSize - 1) k = outSize - 1;
    memcpy(out, v, k);
    out[k] = 0;
}

void TwoStepDecoder::bind(const char* key, std::function<void(const char*, int)> fn) {
    m_bindings.push_back(Binding{key, std::move(fn)});
}

TwoStepDecoder& TwoStepDecoder::val(const char* key, std::string& field) {
    bind(key, [&field](const char* v, int n) { field.assign(v, (size_t)n); });
    return *this;
}

TwoStepDecoder& TwoStepDecoder::on(const char* key, std::function<void(const char* value)> fn) {
    bind(key, [fn = std::move(fn)](const char* v, int n) { fn(std::string(v, (size_t)n).c_str()); });
    return *this;
}

void TwoStepDecoder::addPayload(const char* key, char*& data, RawCopy copy, PayloadLen rule,
                                std::function<uint64_t()> get, std::function<void(uint64_t)> set,
                                const char* base64CountKey) {
    m_payloads.push_back(Payload{key, &data, copy, rule, std::move(get), std::move(set), base64CountKey});
}

bool TwoStepDecoder::refuses(const char* text, int len) const {
    return text == nullptr || len < 0 || len > kMaxPeerAllocation || (len == 0 && m_empty == EmptyBody::Refuse);
}

int TwoStepDecoder::walk(char* text, int len, Marks marks) {
    // Every payload buffer is allocated before anything is replaced.
    std::vector<char*> fresh(m_payloads.size(), nullptr);
    for (char*& p : fresh) {
        p = new (std::nothrow) char[(size_t)len + 1]();
        if (p == nullptr) {
            for (char* q : fresh) delete[] q;
            return -1;
        }
    }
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
                           for (size_t i = 0; i < m_payloads.size(); ++i)
                               if (m_payloads[i].base64CountKey && key_is(key, keyLen, m_payloads[i].base64CountKey))
                                   convertNumber(t, tn, announced[i]);
                           for (const Binding& b : m_bindings)
                               if (key_is(key, keyLen, b.key)) {
                                   b.fn(t, tn);
                                   return;
                               }
                           for (size_t i = 0; i < m_payloads.size(); ++i) {
                               const Payload& p = m_payloads[i];
                               if (!key_is(key, keyLen, p.key)) continue;
                               if (p.base64CountKey) {
                                   b64Text[i] = t;
                                   b64Len[i] = tn;
                                   return;
                               }
                               const char* src = t;
                               uint64_t n = (uint64_t)tn;
                               if (p.copy != RawCopy::Text) {
                                   int bn = valueLen;
                                   src = value;
                                   if (trimValues) trim_view(src, bn);
                                   n = (uint64_t)bn;
                                   if (p.copy == RawCopy::Bytes && n > p.getLen()) n = p.getLen();
                               }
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
        delete[] *p.data;
        *p.data = fresh[i];
        uint64_t n = copied[i];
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
    if (walk(copy, len, Marks::CutsAndKeys) < 0) {
        delete[] copy;
        return -1;
    }
    delete[] buf;
    buf = copy;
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
    return walk(text, len, marks == InPlaceMarks::CutsOnly ? Marks::Cuts : Marks::CutsAndKeys);
}

int setPayload(char*& data, uint32_t& len, const char* src, uint32_t n) {
    // The copy is made before the old payload goes, so src may point into it.
    char* copy = nullptr;
    if (src != nullptr && n != 0) {
        copy = new (std::nothrow) char[(size_t)n + 1];
        if (copy != nullptr) {
            memcpy(copy, src, n);
            copy[n] = 0;
        }
    }
    delete[] data;
    data = copy;
    len = copy ? n : 0;
    return src != nullptr && n != 0 && copy == nullptr ? -1 : 0;
}

int setBase64(char*& data, uint32_t& len, const char* src, uint32_t n) {
    if (src == nullptr || n == 0) return setPayload(data, len, nullptr, 0);
    std::string text;
    try {
        text = CConvert::enBase64(src, n);
    } catch (...) {
        text.clear();
    }
    if (text.empty() || text.size() > (size_t)UINT32_MAX - 1) {
        setPayload(data, len, nullptr, 0);
        return -1;
    }
    return setPayload(data, len, text.data(), (uint32_t)text.size());
}

int decodeBase64(const char* text, size_t n, char*& data, uint32_t& len) {
    len = 0;
    if (text == nullptr || n == 0) return 0;
    if (n > (size_t)kMaxPeerAllocation) return -1;
    size_t size = n / 4 * 3 + 1;
    char* out = new (std::nothrow) char[size]();
    if (out == nullptr) return -1;
    int got = -1;
    try {
        got = CConvert::deBase64(std::string(text, n), out, (int)size - 1);
    } catch (...) {
        got = -1;
    }
    if (got < 0) {
        delete[] out;
        return -1;
    }
    out[got] = 0;
    delete[] data;
    data = out;
    len = (uint32_t)got;
    return 0;
}

int setBase64(char*& data, int32_t& len, const char* src, uint32_t n) {
    uint32_t u = (uint32_t)len;
    int r = setBase64(data, u, src, n);
    len = (int32_t)u;
    return r;
}

int encodeSizeXml(const char* data, uint32_t len, char*& buf, int& bufLen) {
    if (data == nullptr && len != 0) return -1;
    if (len > (uint32_t)kMaxPeerAllocation) return -1;
    TwoStepEncoder enc(1024);
    enc.pairs().u32("size", len);
    if (enc.raw("xml", data, (int)len, RawCopy::Text) < 0) return -1;
    return enc.finish(buf, bufLen);
}

int decodeSizeXml(const char* body, int len, char*& data, uint32_t& dataLen, EmptyBody empty) {
    return TwoStepDecoder(0)
        .trim(PairTrim::Both)
        .rawTail("xml")
        .emptyBody(empty)
        .val("size", dataLen)
        .payload("xml", data, dataLen, RawCopy::Text)
        .decodeCopy(body, len);
}

}  // namespace cfl
