// URL-form bodies: "key=value&key=value", nothing escaped (the pairs
// themselves: CFL_PairWalk.h). The writer and the reader of a message's
// body, the one-pair readers that probe a body, and the field-list walkers
// of the style (their knobs: CFL_UrlFormKnobs.h; the table that reads a
// list of plain members: CFL_UrlFormTable.h).
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_URLFORMCODEC_H
#define CFL_URLFORMCODEC_H

#include <stdint.h>
#include <string.h>

#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "CFL_CodecCommon.h"
#include "CFL_Fields.h"
#include "CFL_FrameCodec.h"
#include "CFL_PairWalk.h"
#include "CFL_UrlFormKnobs.h"
#include "CFL_UrlFormTable.h"

namespace qrn {
class DStr;
}

namespace cfl {

// Writes a URL-form body into a message and the frame: for a request the
// request URL first, then the pairs, then content type 5 (or the given one)
// and Content-Length. The pairs replace the body, or, after appendToBody(),
// go behind the text the host left in it.
class UrlFormWriter {
public:
    UrlFormWriter(CFLMessageRequest& req, int lineSize, UrlKind url = UrlKind::Plain, PairCut cut = PairCut::Every);
    UrlFormWriter(CFLMessageResponse& res, int lineSize, PairCut cut = PairCut::Every);

    UrlFormWriter& u32(const char* key, uint32_t v) {
        m_pairs.u32(key, v);
        return *this;
    }
    UrlFormWriter& i32(const char* key, int32_t v) {
        m_pairs.i32(key, v);
        return *this;
    }
    UrlFormWriter& u64(const char* key, uint64_t v) {
        m_pairs.u64(key, v);
        return *this;
    }
    UrlFormWriter& i64(const char* key, int64_t v) {
        m_pairs.i64(key, v);
        return *this;
    }
    UrlFormWriter& f64(const char* key, double v) {
        m_pairs.f64(key, v);
        return *this;
    }
    // Fixed-width members are read within their width.
    template <size_t N>
    UrlFormWriter& text(const char* key, const char (&v)[N]) {
        m_pairs.text(key, v);
        return *this;
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    UrlFormWriter& text(const char* key, P v) {
        m_pairs.textPtr(key, v);
        return *this;
    }
    UrlFormWriter& text(const char* key, const std::string& v) {
        m_pairs.text(key, v);
        return *this;
    }
    UrlFormWriter& text(const char* key, const qrn::DStr& v) {
        m_pairs.text(key, v);
        return *this;
    }
    // A list value (see PairFormatter::listValue).
    template <class Items>
    UrlFormWriter& listValue(const char* key, const Items& items, const ListValue& f) {
        m_pairs.listValue(key, items, f);
        return *this;
    }
    template <size_t N, size_t W>
    UrlFormWriter& listValue(const char* key, const char (&arr)[N][W], size_t n, const ListValue& f) {
        m_pairs.listValue(key, arr, n, f);
        return *this;
    }
    UrlFormWriter& salt(const char* key = "useless");
    UrlFormWriter& last() {
        m_pairs.last();
        return *this;
    }
    PairFormatter& pairs() { return m_pairs; }

    // Repeated keys: key once per array entry, entries 0 to n - 1 in index
    // order (every entry by default). A text entry ends at its terminator or
    // at its width; numbers are written as u32() (signed ones widened),
    // u64() or f64() by their type.
    template <size_t N, size_t W>
    UrlFormWriter& list(const char* key, const char (&arr)[N][W], size_t n = N) {
        for (size_t i = 0; i < n && i < N; ++i) m_pairs.text(key, std::string(arr[i], strnlen(arr[i], W)).c_str());
        return *this;
    }
    template <class T, size_t N>
    UrlFormWriter& list(const char* key, const T (&arr)[N], size_t n = N) {
        static_assert(std::is_arithmetic<T>::value, "list() takes texts or numbers");
        for (size_t i = 0; i < n && i < N; ++i) {
            if constexpr (std::is_floating_point<T>::value)
                m_pairs.f64(key, (double)arr[i]);
            else if constexpr (sizeof(T) == 8)
                m_pairs.u64(key, (uint64_t)arr[i]);
            else
                m_pairs.u32(key, (uint32_t)arr[i]);
        }
        return *this;
    }
    // Repeated keys from a list of texts: key once per item, in list order,
    // each item (up to its first NUL) cut to width - 1 characters, the room
    // of the buffer it travels through.
    UrlFormWriter& list(const char* key, const std::vector<std::string>& items, size_t width) {
        size_t keep = width > 0 ? width - 1 : 0;
        for (const std::string& v : items) m_pairs.text(key, std::string(v.c_str(), strnlen(v.c_str(), keep)));
        return *this;
    }

    // The append mode, for the classes whose pairs go behind the text the
    // host put into the inline body (up to its first NUL) instead of
    // replacing it. The writer marks where its own pairs begin, out of the
    // wire's sight (behind the body's terminator, with a check of the whole
    // text), so that the next serialize() replaces them: a repeat gives the
    // same frame, and text the host adds or changes in between is kept in
    // front of the new pairs. A text of more than 8175 characters leaves no
    // room for the mark; its repeat cannot tell its own pairs from the
    // host's. The whole body still has to fit in 8191 bytes (else -1, body
    // unchanged).
    UrlFormWriter& appendToBody() {
        m_append = true;
        return *this;
    }

    // Sets the body, the content type (kKeepContentType leaves it) and
    // Content-Length, and writes the frame. 0, or -1 when the body does not
    // fit the inline body (see BodyOverflow) or the frame is refused.
    static const int kKeepContentType = cfl::kKeepContentType;
    int finish(int contentType = 5, BodyOverflow overflow = BodyOverflow::Refuse);

private:
    HTTPCommon& m_frame;
    CFLMessageRequest* m_req;
    CFLMessageResponse* m_res;
    PairFormatter m_pairs;
    bool m_append = false;
};

// How far the value of a raw last pair (UrlFormReader::rawTail) reaches: all
// the rest of the body (a document), or the rest as far as the pair buffer
// holds it, the pair cut there as every pair is (a file name, a path or a
// URL whose reader's pair buffer the format states: LastPair::RawToEnd).
// Either way an "&" or "=" inside does not end it.
enum class RawReach { Body, PairBuffer };

// Reads a URL-form body: bindings of keys to members, then read().
class UrlFormReader {
public:
    UrlFormReader(HTTPCommon& frame, int pairBufSize);
    ~UrlFormReader();

    // Binds key to a member; the conversion follows the member's type
    // (convertValue; char arrays: bounded text copy; std::string and
    // qrn::DStr: the whole trimmed value). A key absent from the body leaves
    // its member as it is.
    template <class T>
    UrlFormReader& val(const char* key, T& field) {
        bind(key, [&field](const char* v) { convertValue(v, field); });
        return *this;
    }
    template <size_t N>
    UrlFormReader& val(const char* key, char (&field)[N]) {
        bind(key, [&field](const char* v, size_t n) { copyTextOfLength(field, (int)N, v, n); });
        return *this;
    }
    UrlFormReader& val(const char* key, std::string& field) {
        bind(key, [&field](const char* v) { field = v; });
        return *this;
    }
    UrlFormReader& val(const char* key, qrn::DStr& field);
    // Keeps at most width - 1 characters of the value, fewer than the field
    // could hold (a key whose format limit lies below its field's width);
    // the rest of the field is cleared.
    template <size_t N>
    UrlFormReader& val(const char* key, char (&field)[N], int width) {
        int keep = width > 0 ? width - 1 : 0;
        bind(key, [&field, keep](const char* v) { copyText(field, v, keep); });
        return *this;
    }
    // As val(), but a key that the body does not hold sets the member to
    // absent once the walk is over (the value of the last pair of the key
    // otherwise), so a member held from before never survives a body
    // without its key.
    template <class T>
    UrlFormReader& valOr(const char* key, T& field, typename SameType<T>::type absent = T()) {
        bind(
            key, [&field](const char* v) { convertValue(v, field); }, [&field, absent] { field = absent; });
        return *this;
    }
    template <size_t N>
    UrlFormReader& valOr(const char* key, char (&field)[N], const char* absent = "") {
        std::string a = absent ? absent : "";
        bind(
            key, [&field](const char* v) { copyText(field, v); }, [&field, a] { copyText(field, a.c_str()); });
        return *this;
    }
    UrlFormReader& valOr(const char* key, std::string& field, const char* absent = "") {
        std::string a = absent ? absent : "";
        bind(
            key, [&field](const char* v) { field = v; }, [&field, a] { field = a; });
        return *this;
    }
    UrlFormReader& salt(char (&salt)[4], const char* key = "useless") {
        bind(key, [&salt](const char* v) { copySalt(salt, v); });
        return *this;
    }
    // A hand-written conversion of one key.
    UrlFormReader& on(const char* key, std::function<void(const char* value)> fn) {
        bind(key, std::move(fn));
        return *this;
    }
    // Repeated keys: the k-th occurrence of key in a body goes to entry k
    // (counted from 0 in every body); occurrences beyond cap (the array's
    // size, or a smaller cap) are ignored, so no entry past the array is
    // ever written. Text entries are bounded by their width.
    template <class T, size_t N>
    UrlFormReader& list(const char* key, T (&arr)[N], size_t cap = N) {
        bindList(key, cap < N ? cap : N, [&arr](const char* v, size_t i) { convertValue(v, arr[i]); });
        return *this;
    }
    template <size_t N, size_t W>
    UrlFormReader& list(const char* key, char (&arr)[N][W], size_t cap = N) {
        bindList(key, cap < N ? cap : N, [&arr](const char* v, size_t i) { copyText(arr[i], v); });
        return *this;
    }
    // Repeated keys into a list of texts: a reading of a body empties the
    // list first; then every pair of key whose value is not empty appends
    // that value, cut to width - 1 characters, in body order.
    UrlFormReader& list(const char* key, std::vector<std::string>& out, size_t width);
    // A list value (see ListValue and readList): appended to a vector (not
    // emptied first; every occurrence of the key appends), or copied into
    // entries 0, 1, ... of an array of texts, at most cap of them.
    template <class T>
    UrlFormReader& listValue(const char* key, std::vector<T>& out, const ListValue& f) {
        ListValue fmt = f;
        bind(key, [&out, fmt](const char* v) { readList(v, fmt, out); });
        return *this;
    }
    template <size_t N, size_t W>
    UrlFormReader& listValue(const char* key, char (&arr)[N][W], const ListValue& f, size_t cap = N) {
        ListValue fmt = f;
        bind(key, [&arr, fmt, cap](const char* v) { readList(v, fmt, arr, cap); });
        return *this;
    }
    // What the walker trims (both sides by default).
    UrlFormReader& trim(PairTrim t) {
        m_trim = t;
        return *this;
    }
    // The value of key runs to the end of the body (see walkPairs), or with
    // RawReach::PairBuffer as far as the pair buffer holds it.
    UrlFormReader& rawTail(const char* key, RawReach reach = RawReach::Body) {
        m_rawKey = key;
        m_rawReach = reach;
        return *this;
    }
    // A binary last value: the first pair that begins with "key=" as it
    // stands (nothing before the key) ends the walk, and fn gets the bytes
    // behind its "=" up to the end of the body by the body's length (NUL
    // bytes, "&" and "=" included, nothing trimmed, not cut to the pair
    // buffer) and their count. The pairs before it are read as usual. In a
    // body without such a pair the last pair (the rest behind the last "&"
    // that ends a pair, or up to a NUL) is the data's place and is not read;
    // fn is not called then.
    UrlFormReader& binaryTail(const char* key, std::function<void(const char* data, int len)> fn) {
        m_tailKey = key;
        m_tailFn = std::move(fn);
        return *this;
    }

    // Reads the members of object through table instead of bindings (a
    // reader takes one or the other: bindings made beside a table are not
    // read).
    UrlFormReader& rows(const UrlFormTable& table, void* object) {
        m_table = &table;
        m_object = static_cast<char*>(object);
        return *this;
    }

    // Parses the frame, applies the shape and, when the body is inline,
    // walks its pairs. Returns the bytes used or -1 / -2.
    int read(char* data, int len, Shape shape, bool readInlineOfLarge = false);
    // Walks the pairs of a body held elsewhere. Returns 0 (-1 for null).
    int readBody(const char* body, int len);

private:
    // Room for a conversion kept in its binding itself.
    static constexpr size_t kCallRoom = 16;
    // Binds key to a conversion. The member setters above are small
    // callables that copy as bytes: they are kept in the binding and called
    // through a plain function, with nothing to move, manage or destroy per
    // read; any other conversion is held in a std::function.
    template <class F>
    void bind(const char* key, F&& fn) {
        using Fn = typename std::decay<F>::type;
        if constexpr (sizeof(Fn) <= kCallRoom && alignof(Fn) <= alignof(void*) &&
                      std::is_trivially_copyable<Fn>::value && std::is_trivially_destructible<Fn>::value &&
                      (std::is_invocable<const Fn&, const char*>::value ||
                       std::is_invocable<const Fn&, const char*, size_t>::value)) {
            Binding& b = place(key, strlen(key));
            ::new ((void*)b.call) Fn(std::forward<F>(fn));
            if constexpr (std::is_invocable<const Fn&, const char*, size_t>::value)
                b.invoke = [](const void* call, const char* v, size_t n) {
                    (*std::launder(static_cast<const Fn*>(call)))(v, n);
                };
            else
                b.invoke = [](const void* call, const char* v, size_t) {
                    (*std::launder(static_cast<const Fn*>(call)))(v);
                };
        } else {
            add(key, strlen(key), std::function<void(const char*)>(std::forward<F>(fn)), nullptr);
        }
    }
    // The same with a conversion for a key the body does not hold.
    template <class F>
    void bind(const char* key, F&& fn, std::function<void()> absent) {
        bind(key, std::forward<F>(fn));
        if (absent) extraOf(m_bindings[m_bound - 1]).absent = std::move(absent);
    }
    void bindList(const char* key, size_t cap, std::function<void(const char*, size_t)> item);

    struct Binding {
        explicit Binding(const char* key_);
        const char* key;
        // The conversion: kept in call and run by invoke (with the value's
        // length), or held in fn.
        void (*invoke)(const void* call, const char* value, size_t len) = nullptr;
        alignas(void*) unsigned char call[kCallRoom];
        std::function<void(const char*)> fn;
        // The key's length and a digest of it, so that a received key is
        // compared in full only with the bindings it may match.
        size_t len = 0;
        uint32_t hash = 0;
        bool seen = false;
        // Its entry in m_extras, or -1.
        int extra = -1;
        // The first binding of the same key: the one its pairs go to.
        size_t first = 0;
    };
    // What a few bindings need beside their conversion, kept apart so that
    // the others stay small.
    struct Extra {
        explicit Extra(size_t binding_ = 0) : binding(binding_) {}
        size_t binding;
        // Repeated keys: entry setter, cap and occurrences in this body.
        std::function<void(const char*, size_t)> item;
        size_t cap = 0;
        size_t count = 0;
        // Set when the body holds no pair of the key (valOr).
        std::function<void()> absent;
        // Run before the walk of every body (a list emptied first).
        std::function<void()> start;
    };
    Extra& extraOf(Binding& b);
    // keyLen: strlen(key), taken where the key is bound (a literal's length
    // is known there at compile time).
    Binding& add(const char* key, size_t keyLen, std::function<void(const char*)>&& fn, std::function<void()>&& absent);
    // The binding of key, without a conversion yet: a new one at the end of
    // the list or the next one the thread's previous reader left.
    Binding& place(const char* key, size_t keyLen);
    // The binding a pair of key goes to (the first one of that key), or
    // null. The search starts at the binding after the last one found and
    // wraps round: bodies mostly hold their keys in binding order.
    Binding* find(const char* key, size_t keyLen);
    // readBody() through the table.
    int readTable(const char* body, int len);
    // Binding lists kept per thread between readers, so that a read does not
    // allocate its list again. A list is kept with its bindings, emptied of
    // what their conversions hold: the next reader of the thread sets each
    // one anew in its place instead of making it (see place()).
    static std::vector<Binding>& spareBindings();
    static std::vector<Extra>& spareExtras();

    HTTPCommon& m_frame;
    int m_pairBufSize;
    PairTrim m_trim;
    const char* m_rawKey;
    RawReach m_rawReach = RawReach::Body;
    const char* m_tailKey = nullptr;
    std::function<void(const char*, int)> m_tailFn;
    std::vector<Binding> m_bindings;
    std::vector<Extra> m_extras;
    // The table read through instead of bindings, and the object.
    const UrlFormTable* m_table = nullptr;
    char* m_object = nullptr;
    // The bindings of this reader: m_bindings[0, m_bound). Those behind are
    // left from the thread's previous reader (nothing of them is read) until
    // a later reader sets them anew.
    size_t m_bound = 0;
    // Where the next search starts: the binding after the last one found.
    size_t m_next = 0;
    // One bit per digest value (mod 2048) of the keys bound so far: a new key
    // whose bit is clear repeats none of them. Cleared by the constructor.
    static constexpr size_t kDigestWords = 32;
    uint64_t m_digestBits[kDigestWords];
};

// ---- one-pair readers that probe the body -------------------------------------
//
// A few one-pair requests read their value without matching its key: when
// the probe text occurs anywhere in the body (also inside another key or a
// value), the value is the text behind the body's first "=" (whatever key
// stands before it), cut to 63 characters; when that is not empty it is
// trimmed (blanks, tabs, CR, LF, backspace, form feed) and taken. A body
// without the probe, or without "=", leaves the member as it was. The body
// is read within its received length (up to its first NUL).
//
//     return cfl::readProbedSalt(*this, data, len, _salt);            // "useless"
//     return cfl::readProbedNumber(*this, data, len, "id", _dbid);    // strtoul
//
// Each parses the frame in Shape::Plain and returns the bytes used, or -1
// for a frame that does not parse or a body shorter than its Content-Length
// (nothing read then).

// The general form: fn gets the trimmed value (terminated, at most 63
// characters; it may be empty after the trim).
int readProbedValue(HTTPCommon& frame, char* data, int len, const char* probe,
                    const std::function<void(const char* value)>& fn);
// The salt form: the value's first three characters become the salt (a
// value of blanks only empties it).
int readProbedSalt(HTTPCommon& frame, char* data, int len, char (&salt)[4], const char* probe = "useless");
// The numeric form: the value converted into the member by its type
// (convertValue: strtoul base 10 for 32-bit members, low bits kept).
template <class T>
int readProbedNumber(HTTPCommon& frame, char* data, int len, const char* probe, T& member) {
    static_assert(std::is_arithmetic<T>::value || std::is_enum<T>::value, "readProbedNumber() takes numbers");
    return readProbedValue(frame, data, len, probe, [&member](const char* v) { convertValue(v, member); });
}

// ---- URL-form field lists ------------------------------------------------------

// How the modifiers are written (their readings are in readFields and
// readElements below).
template <class T>
void putField(UrlFormWriter& w, const char* key, const ResetIfAbsent<T>& v);
template <class V>
void putField(UrlFormWriter& w, const char* key, const ListField<V>& v) {
    w.listValue(key, v.member, v.format);
}
inline void putField(UrlFormWriter& w, const char* key, const RepeatedKey& v) { w.list(key, v.member, v.width); }
template <class A>
void putField(UrlFormWriter& w, const char* key, const ChannelFlags<A>& v) {
    w.text(key, channelText(v.member));
}

// Writes one member as a pair by its type, through a UrlFormWriter or a
// PairFormatter (a two-step body's leading pairs): texts (fixed-width or
// growable: std::string, qrn::DStr) "%s=%s&", bool as 0 or 1 "%s=%u&",
// floating point "%s=%f&", signed 64-bit numbers "%s=%lld&", unsigned ones
// "%s=%llu&", every other number "%s=%u&" (signed ones as the unsigned value
// of their 32 bits). cfl::signedDecimal(m) writes the member "%s=%d&"
// ("%s=%lld&" for 64 bits). UrlHelperWriter has its own overload below.
template <class W, class T>
void putField(W& w, const char* key, const T& v) {
    static_assert(!IsFieldWrapper<T>::value || IsSignedDecimal<T>::value || IsModifier<BitMask, T>::value ||
                      std::is_same<T, Low32Unsigned>::value,
                  "URL-form lists take plain members, signedDecimal(), bitMask() or low32Unsigned()");
    if constexpr (std::is_same<T, Low32Unsigned>::value) {
        w.u32(key, (uint32_t)(uint64_t)v.member);
    } else if constexpr (IsModifier<BitMask, T>::value) {
        w.u32(key, packBitMask(v.member));
    } else if constexpr (IsSignedDecimal<T>::value) {
        if constexpr (sizeof(v.member) == 8)
            w.i64(key, (int64_t)v.member);
        else
            w.i32(key, (int32_t)v.member);
    } else if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(key, v);
    else if constexpr (std::is_floating_point<T>::value)
        w.f64(key, (double)v);
    else if constexpr (std::is_same<T, bool>::value)
        w.u32(key, v ? 1u : 0u);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(key, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(key, (uint64_t)v);
    else
        w.u32(key, (uint32_t)v);
}

template <class T>
void putField(UrlFormWriter& w, const char* key, const ResetIfAbsent<T>& v) {
    putField(w, key, (const T&)v.member);
}

// How readWidth() is written: as its plain member (into a UrlFormWriter or
// a PairFormatter); repeatedKey() over an array: one pair per entry.
template <class W, class T>
void putField(W& w, const char* key, const ReadWidth<T>& v) {
    w.text(key, v.member);
}
template <class A>
void putField(UrlFormWriter& w, const char* key, const RepeatedEntries<A>& v) {
    w.list(key, v.member);
}

// The pairs a list writes only at times (URL-form pairs and a two-step
// body's leading pairs): an ifNotEmpty() text whose first character is not
// NUL (a growable text that is not empty), an ifPositive() number above 0,
// each written as its plain member; otherwise no pair at all. Read as the
// plain member (readFields).
template <class W>
using IfUrlFormWriter =
    std::enable_if_t<std::is_same<W, UrlFormWriter>::value || std::is_same<W, PairFormatter>::value>;
template <class W, class T, class = IfUrlFormWriter<W>>
void putField(W& w, const char* key, const IfNotEmpty<T>& v) {
    bool empty;
    if constexpr (std::is_array<T>::value)
        empty = v.member[0] == 0;
    else
        empty = v.member.empty();
    if (!empty) putField(w, key, (const T&)v.member);
}
template <class W, class T, class = IfUrlFormWriter<W>>
void putField(W& w, const char* key, const IfPositive<T>& v) {
    if (v.member > 0) putField(w, key, (const T&)v.member);
}

// Writes every pair of the list, the last one without "&" (or with it, for
// LastPair::WithAmp), and leaves the writer open: a pair written after them
// is an optional tail ("&key=value").
template <class List, class W, class Msg>
W& putListPairs(W& w, Msg& m, LastPair end) {
    (void)urlFormKnobs<List>();
    int n = 0;
    eachField<List>(m, [&n](const char*, const auto&) { ++n; });
    int i = 0;
    eachField<List>(m, [&w, &i, n, end](const char* key, const auto& v) {
        if (++i == n && end != LastPair::WithAmp) w.last();
        putField(w, key, v);
    });
    return w;
}
template <class List, class Msg>
UrlFormWriter& putFields(UrlFormWriter& w, Msg& m, LastPair end = LastPair::NoAmp) {
    return putListPairs<List>(w, m, end);
}
// The same into a PairFormatter: the pairs that close a two-step body behind
// a value in its middle (encodeTextBetween).
template <class List, class Msg>
PairFormatter& putFields(PairFormatter& p, const Msg& m, LastPair end = LastPair::NoAmp) {
    return putListPairs<List>(p, m, end);
}

// Writes every pair of the list as putFields() does and finishes the frame
// (content type 5). 0, or -1 as UrlFormWriter::finish().
template <class List, class Msg>
int writeFields(UrlFormWriter& w, Msg& m, LastPair end = LastPair::NoAmp) {
    return putFields<List>(w, m, end).finish();
}

// The writer that puts its pairs behind the text the host left in the body
// (UrlFormWriter::appendToBody; a repeat replaces its own pairs): each pair
// formatted in a line of the list's line size and cut by its cut rule, or
// written whole (a line as long as the inline body) when it states none,
// behind the request URL for a request, the last one as its last() says,
// content type 5. 0, or -1 as UrlFormWriter::finish().
template <class List, class Msg>
int appendFields(Msg& m) {
    constexpr UrlFormKnobs k = urlFormKnobs<List>();
    constexpr int line = k.lineSize > 0 ? k.lineSize : kInlineBody;
    if constexpr (std::is_base_of<CFLMessageRequest, Msg>::value) {
        UrlFormWriter w(m, line, k.urlKind, k.pairCut);
        w.appendToBody();
        return writeFields<List>(w, m, k.lastPair);
    } else {
        static_assert(k.urlKind == UrlKind::Plain, "an answer has no URL: url() is for the lists of requests");
        UrlFormWriter w(m, line, k.pairCut);
        w.appendToBody();
        return writeFields<List>(w, m, k.lastPair);
    }
}

// Binds every member of the list to its key, in the list's read order
// (conversions by the member's type, see UrlFormReader::val; a
// signedDecimal() entry reads its member; resetIfAbsent, listField,
// repeatedKey and channelFlags entries as they say).
template <class List, class Msg>
UrlFormReader& readFields(UrlFormReader& r, Msg& m) {
    eachField<UrlFormReadWalk<List>>(m, [&r](const char* key, auto&& entry) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
        if constexpr (IsModifier<ResetIfAbsent, E>::value)
            r.valOr(key, entry.member);
        else if constexpr (IsModifier<ListField, E>::value)
            r.listValue(key, entry.member, entry.format);
        else if constexpr (std::is_same<E, RepeatedKey>::value)
            r.list(key, entry.member, entry.width);
        else if constexpr (IsModifier<BitMask, E>::value)
            r.on(key, [&flags = entry.member](const char* v) { readBitMask(v, flags); });
        else if constexpr (IsModifier<ChannelFlags, E>::value)
            r.on(key, [&flags = entry.member](const char* v) { readChannelText(v, flags); });
        else if constexpr (IsModifier<ReadWidth, E>::value)
            r.val(key, entry.member, entry.width);
        else if constexpr (IsModifier<RepeatedEntries, E>::value)
            r.list(key, entry.member);
        else
            r.val(key, fieldMember(entry));
    });
    return r;
}

// The key of the list's last entry.
template <class List, class Msg>
const char* lastKey() {
    static const char* const key = [] {
        const char* last = nullptr;
        List::template fields<Msg>([&last](const char* k, auto&&...) { last = k; });
        return last;
    }();
    return key;
}

// A message's whole URL-form body from its list and its knobs: writeForm()
// replaces the body with the pairs (or appends them, append(true)), behind
// the request URL for a request, content type 5 (0 or -1 as
// UrlFormWriter::finish()); readForm() reads a frame's pairs in the list's
// shape (the bytes used, or -1 / -2 as UrlFormReader::read()), through the
// table when it takes the list.
template <class List, class Msg>
int writeForm(Msg& m) {
    constexpr UrlFormKnobs k = urlFormKnobs<List>();
    if constexpr (k.appends) {
        return appendFields<List>(m);
    } else {
        static_assert(k.lineSize > 0, "writeForm needs the list's line size: cfl::urlForm().line(...)");
        if constexpr (std::is_base_of<CFLMessageRequest, Msg>::value) {
            UrlFormWriter w(m, k.lineSize, k.urlKind, k.pairCut);
            return writeFields<List>(w, m, k.lastPair);
        } else {
            static_assert(k.urlKind == UrlKind::Plain, "an answer has no URL: url() is for the lists of requests");
            UrlFormWriter w(m, k.lineSize, k.pairCut);
            return writeFields<List>(w, m, k.lastPair);
        }
    }
}
template <class List, class Msg>
int readForm(Msg& m, char* data, int len) {
    constexpr UrlFormKnobs k = urlFormKnobs<List>();
    static_assert(k.pairBufSize > 0, "readForm needs the list's pair buffer: cfl::urlForm().pairBuf(...)");
    using M = std::remove_cv_t<Msg>;
    using Walk = UrlFormReadWalk<List>;
    UrlFormReader r(m, k.pairBufSize);
    if constexpr (k.lastPair == LastPair::RawToEnd) r.rawTail(lastKey<List, M>(), RawReach::PairBuffer);
    if constexpr (kTableTakes<Walk, M>)
        r.rows(formTable<Walk, M>(), &m);
    else
        readFields<List>(r, m);
    return r.read(data, len, k.bodyShape, k.readsInlineOfLarge);
}

}  // namespace cfl

#endif
