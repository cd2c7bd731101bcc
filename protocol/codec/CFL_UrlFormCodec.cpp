#include "protocol/codec/CFL_UrlFormCodec.h"

#include <stdio.h>
#include <string.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "DStr.h"
#include "HTTP/ZQString.h"
#include "HTTP/ZQ_HTTP.h"
#include "protocol/CFL_Message.h"

namespace cfl {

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

// The trimmed part of the n characters at s: sets begin and n to where it
// starts and how long it is. The same text as String::trim leaves.
void trim_bounds(const char* s, size_t& begin, size_t& n) {
    size_t b = 0;
    while (b < n && trimmedChar(s[b])) ++b;
    size_t end = n;
    while (end > b && trimmedChar(s[end - 1])) --end;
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
void walk_pairs(const char* text, int len, int pairBufSize, PairTrim trim, const char* rawKey, RawReach reach,
                Fn&& fn) {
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
                int tailEnd = len;
                if (reach == RawReach::PairBuffer && len - start > pairBufSize - 1) tailEnd = start + pairBufSize - 1;
                std::string tail(text + at.valueOffset, (size_t)(tailEnd - at.valueOffset));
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
               const std::function<void(const char* key, const char* value)>& fn, PairTrim trim, const char* rawKey) {
    walk_pairs(text, len, pairBufSize, trim, rawKey, RawReach::Body,
               [&fn](const char* key, size_t, const char*, const char* value, size_t, const PairPlace&) {
                   fn(key, value);
                   return true;
               });
}

void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<bool(const char* key, const char* value, const PairPlace& at)>& fn, PairTrim trim,
               const char* rawKey) {
    walk_pairs(text, len, pairBufSize, trim, rawKey, RawReach::Body,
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

int UrlFormWriter::finish(int contentType, BodyOverflow overflow) {
    if (!m_append) {
        CFLMessage& msg = m_req ? (CFLMessage&)*m_req : (CFLMessage&)*m_res;
        if (!placeBody(msg, m_frame, m_pairs.str(), overflow)) return -1;
    } else {
        std::string text(m_frame.getBody(), host_text_length(m_frame));
        size_t own = text.size();
        text += m_pairs.str();
        if (setInlineBody(m_frame, text) != 0) return -1;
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

UrlFormTable::Row UrlFormTable::row(const char* key) const {
    Row r{};
    r.key = key;
    r.len = strlen(key);
    r.hash = key_digest(key, r.len);
    r.first = rows.size();
    // A key that a pair can be matched against as it stands in the text.
    r.plain = r.len > 0 && strpbrk(key, "=&") == nullptr && !trimmedChar(key[0]) && !trimmedChar(key[r.len - 1]);
    for (const Row& o : rows)
        if (o.hash == r.hash && same_key(o.key, o.len, key, r.len)) {
            r.first = o.first;
            break;
        }
    return r;
}

void UrlFormTable::add(const char* key, size_t offset, Setter set) {
    Row r = row(key);
    r.offset = offset;
    r.set = set;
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
    void store(const UrlFormTable::Row& r, const char* value, size_t valueLen, char* scratch) const {
        if (r.setIn != nullptr)
            r.setIn(object, r.pointer, value, valueLen, scratch);
        else
            r.set(object + r.offset, value, valueLen, scratch);
    }
    bool found(const char* value, size_t valueLen, char* scratch) {
        const UrlFormTable::Row& r = rows[rows[next].first];
        next = next + 1 == n ? 0 : next + 1;
        store(r, value, valueLen, scratch);
        return true;
    }
    bool operator()(const char* key, size_t keyLen, const char* value, size_t valueLen, char* scratch) {
        size_t i = search_rows(rows, n, next, key, keyLen);
        if (i < n) store(rows[i], value, valueLen, scratch);
        return n > 0;
    }
};

}  // namespace

// The rows take each value where it stands in the text.
void readTablePairs(const char* text, int len, int pairBufSize, const UrlFormTable& table, void* object,
                    PairTrim trim) {
    TableWalk walk{table.rows.data(), table.rows.size(), static_cast<char*>(object), 0};
    walk_pairs<PairHand::InText>(text, len, pairBufSize, trim, nullptr, RawReach::Body, walk);
}

int UrlFormReader::readTable(const char* body, int len) {
    if (m_rawKey == nullptr) {
        readTablePairs(body, len, m_pairBufSize, *m_table, m_object, m_trim);
        return 0;
    }
    // A raw last value (a copy of the rest) needs the copying walk.
    TableWalk walk{m_table->rows.data(), m_table->rows.size(), m_object, 0};
    walk_pairs(body, len, m_pairBufSize, m_trim, m_rawKey, m_rawReach,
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
        body, len, m_pairBufSize, m_trim, m_rawKey, m_rawReach,
        [&](const char*, size_t keyLen, const char* key, const char* value, size_t valueLen, const PairPlace& at) {
            if (m_tailKey) {
                // The tail is looked for in the body itself: the walk's text
                // ends at the first NUL, the data runs on to len.
                int data = at.pairOffset + (int)tailKeyLen + 1;
                if (data <= len && memcmp(body + at.pairOffset, m_tailKey, tailKeyLen) == 0 && body[data - 1] == '=') {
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

}  // namespace cfl
