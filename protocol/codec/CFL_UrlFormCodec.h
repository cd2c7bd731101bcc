// URL-form bodies: "key=value&key=value", nothing escaped. The pair walk
// and the pair formatter, the writer and the reader of a message's body,
// list values (items joined in one value), channel texts, the one-pair
// readers that probe a body, binary tails, and the field-list walkers of
// the style.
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

namespace qrn {
class DStr;
}

namespace cfl {

// Replaces text with the items joined as f says, in order, up to the last
// item that fits within f.maxText and limit characters (SIZE_MAX: no limit
// of the caller's). Returns the number of items written.
size_t joinList(std::string& text, const ListValue& f, const std::vector<std::string>& items, size_t limit = SIZE_MAX);
template <class T>
size_t joinList(std::string& text, const ListValue& f, const std::vector<T>& items, size_t limit = SIZE_MAX) {
    std::vector<std::string> t;
    t.reserve(items.size());
    for (const T& v : items) t.push_back(listItemText(v));
    return joinList(text, f, t, limit);
}
// The first n entries of an array of fixed-width texts, each read within its
// width.
template <size_t N, size_t W>
size_t joinList(std::string& text, const ListValue& f, const char (&arr)[N][W], size_t n, size_t limit = SIZE_MAX) {
    std::vector<std::string> t;
    for (size_t i = 0; i < n && i < N; ++i) t.push_back(std::string(arr[i], strnlen(arr[i], W)));
    return joinList(text, f, t, limit);
}

// Calls fn(item, len) for each item of the value (which ends at its first
// NUL) in order, len cut to f.maxItem; the item is not terminated. fn
// returns false to stop. Returns the items handed to fn.
size_t splitList(const char* value, const ListValue& f, const std::function<bool(const char* item, size_t len)>& fn);

// Appends the items of the value to out, each converted by the element's
// type (convertValue; an empty item or one that is no number gives 0;
// std::string elements take the item's text). out is not emptied first.
// Returns the items appended.
template <class T>
size_t readList(const char* value, const ListValue& f, std::vector<T>& out) {
    return splitList(value, f, [&out](const char* item, size_t len) {
        std::string s(item, len);
        if constexpr (std::is_same<T, std::string>::value) {
            out.push_back(s);
        } else {
            T v;
            convertValue(s.c_str(), v);
            out.push_back(v);
        }
        return true;
    });
}
// Copies the items into arr[0], arr[1], ... (each cut to its width), at most
// cap entries (and never past the array); entries beyond the items keep what
// they held. Returns the entries filled.
template <size_t N, size_t W>
size_t readList(const char* value, const ListValue& f, char (&arr)[N][W], size_t cap = N) {
    size_t n = cap < N ? cap : N;
    size_t i = 0;
    if (n == 0) return 0;
    splitList(value, f, [&](const char* item, size_t len) {
        copyText(arr[i], (int)W, item, (int)(len < W ? len : W));
        return ++i < n;
    });
    return i;
}

// ---- channel texts -----------------------------------------------------------

// The text of n flags: character i is "1" when flag i is not 0 and "0"
// when it is, cut after the last "1"; flags that are all 0 (or none) give
// the single character "0". So the text has 1 to n characters and never
// more than n.
template <class T>
std::string channelText(const T* flags, size_t n) {
    size_t end = 0;
    for (size_t i = 0; i < n; ++i)
        if (flags[i] != 0) end = i + 1;
    if (end == 0) return "0";
    std::string text(end, '0');
    for (size_t i = 0; i < end; ++i)
        if (flags[i] != 0) text[i] = '1';
    return text;
}
template <class T, size_t N>
std::string channelText(const T (&flags)[N]) {
    return channelText(flags, N);
}

// Reads a text back into n flags: for each i below both the text's length
// (it ends at its first NUL) and n, flag i becomes 0 for "0" and 1 for any
// other character; flags past the text keep their values. A null text sets
// nothing. Returns the flags set.
template <class T>
size_t readChannelText(const char* text, T* flags, size_t n) {
    if (text == nullptr) return 0;
    size_t k = strnlen(text, n);
    for (size_t i = 0; i < k; ++i) flags[i] = text[i] == '0' ? (T)0 : (T)1;
    return k;
}
template <class T, size_t N>
size_t readChannelText(const char* text, T (&flags)[N]) {
    return readChannelText(text, flags, N);
}

// ---- URL-form pairs -----------------------------------------------------------

// What the pair walker trims (blanks, tabs, CR, LF, backspace, form feed).
enum class PairTrim { Both, KeyOnly };

// How far the value of a raw last pair (UrlFormReader::rawTail) reaches: all
// the rest of the body (a document), or the rest as far as the pair buffer
// holds it, the pair cut there as every pair is (a file name, a path or a
// URL whose reader's pair buffer the format states: LastPair::RawToEnd).
// Either way an "&" or "=" inside does not end it.
enum class RawReach { Body, PairBuffer };

// Calls fn(key, value) for every pair of the text: pairs are separated by
// "&" (an "&" right at the start of the rest makes the rest one last pair),
// each is cut to pairBufSize - 1 characters (pairBufSize 0: not cut), split
// at its first "=", and key and value are trimmed (or the key only). Pairs
// without "=" are skipped. The text ends at len or at its first NUL.
// A pair whose key is rawKey takes the whole rest of the text as its value
// (not split at "&", not cut to the pair buffer, trimmed like any value) and
// ends the walk: the raw payload that a two-step body carries behind its
// last key.
void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<void(const char* key, const char* value)>& fn, PairTrim trim = PairTrim::Both,
               const char* rawKey = nullptr);

// Where a pair of that walk lies in the text, for the readers that point
// into it instead of copying: the offset of the pair's first byte, the
// offset of its value's first byte (the byte after its "=", before any
// trimming), and whether it is the last pair (no "&" behind it, an "&" right
// at the start of the rest, or the rawKey pair, which runs to the end).
struct PairPlace {
    int pairOffset;
    int valueOffset;
    bool last;
};
// walkPairs() with the place of every pair handed to fn as well; fn returns
// false to end the walk there (a reader that found its raw last value).
void walkPairs(const char* text, int len, int pairBufSize,
               const std::function<bool(const char* key, const char* value, const PairPlace& at)>& fn,
               PairTrim trim = PairTrim::Both, const char* rawKey = nullptr);

// Formats pairs "key=value&" into a text. Each pair is formatted in a line
// of lineSize bytes: a longer pair loses the end of its value, never its
// "&". After last() the next pair is written without "&", and any pair after
// that one gets a leading "&" (the optional pairs behind a last pair).
// How pairs longer than their line are cut: every pair (the "&" kept), or
// only pairs without a trailing "&" (the others are written whole).
enum class PairCut { Every, LastOnly };

class PairFormatter {
public:
    explicit PairFormatter(int lineSize, PairCut cut = PairCut::Every);

    PairFormatter& u32(const char* key, uint32_t v);         // "%s=%u&"
    PairFormatter& i32(const char* key, int32_t v);          // "%s=%d&"
    PairFormatter& u64(const char* key, uint64_t v);         // "%s=%llu&"
    PairFormatter& i64(const char* key, int64_t v);          // "%s=%lld&"
    PairFormatter& f64(const char* key, double v);           // "%s=%f&"
    PairFormatter& textPtr(const char* key, const char* v);  // "%s=%s&", unescaped
    // A fixed-width member is read within its width.
    template <size_t N>
    PairFormatter& text(const char* key, const char (&v)[N]) {
        return text(key, fieldText(v).c_str());
    }
    template <class P, class = std::enable_if_t<std::is_pointer<P>::value>>
    PairFormatter& text(const char* key, P v) {
        return textPtr(key, v);
    }
    // A growable text, up to its first NUL.
    PairFormatter& text(const char* key, const std::string& v) { return textPtr(key, v.c_str()); }
    PairFormatter& text(const char* key, const qrn::DStr& v);
    // A list value (see ListValue): the items that fit both f.maxText and
    // this pair's line whole, so the line never cuts inside an item (a pair
    // that PairCut::LastOnly writes whole is bounded by f.maxText only). For
    // a list pair written whole among pairs that are cut, build the text
    // with joinList() and write it with rawPair().
    template <class Items>
    PairFormatter& listValue(const char* key, const Items& items, const ListValue& f) {
        std::string t;
        joinList(t, f, items, valueRoom(key));
        return textPtr(key, t.c_str());
    }
    template <size_t N, size_t W>
    PairFormatter& listValue(const char* key, const char (&arr)[N][W], size_t n, const ListValue& f) {
        std::string t;
        joinList(t, f, arr, n, valueRoom(key));
        return textPtr(key, t.c_str());
    }
    PairFormatter& last();
    // Appends text as it is (no key, no separator).
    PairFormatter& raw(const char* data, size_t len);
    // A pair whose value is appended as it is, not bounded by the line (the
    // separators follow the same rules as the formatted pairs).
    PairFormatter& rawPair(const char* key, const char* data, size_t len);

    const std::string& str() const { return m_text; }

private:
    void add(const char* key, const char* value);
    // The characters the line leaves for the value of the next pair
    // (SIZE_MAX: the pair is written whole).
    size_t valueRoom(const char* key) const;

    int m_lineSize;
    PairCut m_cut;
    int m_state;  // 0 normal, 1 next pair is the last one, 2 after the last one
    std::string m_text;
};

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

// Bindings made once for a class and shared by all its objects: each row a
// key and where its member lies in the object, with the conversion by the
// member's type (as UrlFormReader::val). formTable() (below) builds one
// from a field list's member pointers, once per list and class, with no
// object; UrlFormReader::rows() reads through it, and readForm() does so for
// every list the table takes (kTableTakes).
struct UrlFormTable {
    typedef void (*Setter)(void* member, const char* value, size_t len, char* scratch);
    struct Row {
        const char* key;
        size_t len;
        uint32_t hash;
        // The first row of the same key: the one its pairs go to.
        size_t first;
        // The member's place in the object.
        size_t offset;
        // Stores the len characters at value (not terminated: the value as it
        // stands in the text) into the member; scratch has room for len + 1
        // bytes for a conversion that needs a terminated text.
        Setter set;
        // The key holds no "=" or "&" and no trimmed character at either end:
        // a pair can be matched against it where it stands in the text.
        bool plain;
    };
    std::vector<Row> rows;
    // Appends the row of key (a text that lives as long as the table).
    void add(const char* key, size_t offset, Setter set);
};

// Reads the pairs of the len characters at text into the members of object
// through table, as UrlFormReader::rows() reads a body: pairs cut to
// pairBufSize - 1 characters, split and trimmed as walkPairs() does; each
// pair goes to the first row of its key, pairs of other keys are skipped.
void readTablePairs(const char* text, int len, int pairBufSize, const UrlFormTable& table, void* object,
                    PairTrim trim = PairTrim::Both);

// The conversion of a table row by the member's type: texts of fixed width
// and numbers; other members have no row.
template <class T>
struct TableMember {
    static constexpr bool kText = std::is_array<T>::value && std::rank<T>::value == 1 &&
                                  std::is_same<typename std::remove_extent<T>::type, char>::value;
    static constexpr bool kNumber = std::is_arithmetic<T>::value || std::is_enum<T>::value;
    static constexpr bool kTakes = kText || kNumber;
    static void set(void* member, const char* value, size_t len, char* scratch) {
        if constexpr (kText)
            copyTextOfLength(static_cast<char*>(member), (int)sizeof(T), value, len);
        else if constexpr (kNumber)
            convertValue(value, len, scratch, *static_cast<T*>(member));
    }
};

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

// The request writer that puts its pairs behind the text the host left in
// the body (UrlFormWriter::appendToBody; a repeat replaces its own pairs):
// every pair written whole (a line as long as the inline body, or each pair
// formatted in a line of lineSize bytes, cut as UrlFormWriter cuts), the
// last one without "&" (or with it, LastPair::WithAmp), content type 5. 0,
// or -1 as UrlFormWriter::finish().
template <class List, class Msg>
int appendFields(Msg& m, int lineSize = kInlineBody, LastPair end = LastPair::NoAmp) {
    UrlFormWriter w(m, lineSize);
    w.appendToBody();
    return writeFields<List>(w, m, end);
}

// Binds every member of the list to its key (conversions by the member's
// type, see UrlFormReader::val; a signedDecimal() entry reads its member;
// resetIfAbsent, listField, repeatedKey and channelFlags entries as they say).
template <class List, class Msg>
UrlFormReader& readFields(UrlFormReader& r, Msg& m) {
    eachField<List>(m, [&r](const char* key, auto&& entry) {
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

// The place of a member in its class, from its member pointer: GCC and
// Clang (the Itanium C++ ABI) hold a data member pointer as the member's
// offset in the class.
template <class Msg, class T>
size_t memberOffset(T Msg::*member) {
    static_assert(sizeof member == sizeof(ptrdiff_t), "a data member pointer holds the member's offset");
    ptrdiff_t at;
    memcpy(&at, &member, sizeof at);
    return (size_t)at;
}

template <class P>
struct TableEntry {
    static constexpr bool kTakes = false;
};
template <class T, class C>
struct TableEntry<T C::*> {
    typedef T Member;
    static constexpr bool kTakes = TableMember<T>::kTakes;
};

// Walks a list at compile time: clears takes at an entry the table cannot
// hold (a modifier, a member of another type, an object outside the
// message, an entry with more arguments).
struct TableProbe {
    bool* takes;
    template <class K, class E, class... More>
    constexpr void operator()(K&&, E&&, More&&...) const {
        if (!TableEntry<std::decay_t<E>>::kTakes || sizeof...(More) != 0) *takes = false;
    }
};
template <class List, class Msg>
constexpr bool probeTable() {
    bool takes = true;
    List::template fields<Msg>(TableProbe{&takes});
    return takes;
}
template <class List, class Msg, bool kTakes = probeTable<List, Msg>()>
constexpr bool tableTakes(int) {
    return kTakes;
}
// A list whose walk is no constant expression (its entries are made at
// run time): bound as usual.
template <class List, class Msg>
constexpr bool tableTakes(...) {
    return false;
}

// Whether the table (see UrlFormTable) takes the list of Msg: every entry a
// member pointer (&M::member) to a text of fixed width or a number, decided
// at compile time. readForm() reads such a list through its table.
template <class List, class Msg>
constexpr bool kTableTakes = tableTakes<List, std::remove_cv_t<Msg>>(0);

// The table of a field list of Msg: built once per list and class, from the
// member pointers alone (no object).
template <class List, class Msg>
const UrlFormTable& formTable() {
    static_assert(kTableTakes<List, Msg>, "the table takes member pointers to texts of fixed width and numbers");
    static const UrlFormTable table = [] {
        UrlFormTable t;
        List::template fields<Msg>([&t](const char* key, auto member) {
            typedef typename TableEntry<decltype(member)>::Member T;
            t.add(key, memberOffset<Msg, T>(member), &TableMember<T>::set);
        });
        return t;
    }();
    return table;
}

// The knobs a list may state beside its entries (see "a list's own knobs"
// below), with their defaults.
namespace knob {
template <class L, class = void>
struct Cut : std::integral_constant<PairCut, PairCut::Every> {};
template <class L>
struct Cut<L, std::void_t<decltype(L::kCut)>> : std::integral_constant<PairCut, L::kCut> {};
template <class L, class = void>
struct Url : std::integral_constant<UrlKind, UrlKind::Plain> {};
template <class L>
struct Url<L, std::void_t<decltype(L::kUrl)>> : std::integral_constant<UrlKind, L::kUrl> {};
template <class L, class = void>
struct Last : std::integral_constant<LastPair, LastPair::NoAmp> {};
template <class L>
struct Last<L, std::void_t<decltype(L::kLast)>> : std::integral_constant<LastPair, L::kLast> {};
template <class L, class = void>
struct ShapeOf : std::integral_constant<Shape, Shape::Plain> {};
template <class L>
struct ShapeOf<L, std::void_t<decltype(L::kShape)>> : std::integral_constant<Shape, L::kShape> {};
template <class L, class = void>
struct InlineOfLarge : std::false_type {};
template <class L>
struct InlineOfLarge<L, std::void_t<decltype(L::kInlineOfLarge)>> : std::integral_constant<bool, L::kInlineOfLarge> {};
template <class L, class = void>
struct Append : std::false_type {};
template <class L>
struct Append<L, std::void_t<decltype(L::kAppend)>> : std::integral_constant<bool, L::kAppend> {};
}  // namespace knob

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

// A message's whole URL-form body from its list, for the classes whose
// writer and reader differ only in their sizes: writeForm() replaces the
// body with the pairs, each formatted in a line of lineSize bytes and cut by
// the rule cut (PairCut::LastOnly: every pair that another follows written
// whole, only the last one cut to the line), behind the request URL
// ("http://ip:port/operation") for a request (content type 5; 0 or -1 as
// UrlFormWriter::finish()); readForm() reads a frame's pairs through a pair
// buffer of pairBufSize bytes (the bytes used, or -1 / -2 as
// UrlFormReader::read(); with readInlineOfLarge a frame that announces a
// large body is read on from the inline bytes that came with it; a list's
// kLast = LastPair::RawToEnd is taken by both forms of readForm, see
// below).
template <class List, class Msg>
int writeForm(Msg& m, int lineSize, PairCut cut = PairCut::Every) {
    if constexpr (std::is_base_of<CFLMessageRequest, Msg>::value) {
        UrlFormWriter w(m, lineSize, UrlKind::Plain, cut);
        return writeFields<List>(w, m);
    } else {
        UrlFormWriter w(m, lineSize, cut);
        return writeFields<List>(w, m);
    }
}
// The same for a request whose URL takes another form (UrlKind::Question
// for the queries whose URL ends in "?") and whose last pair may keep its
// "&" (LastPair::WithAmp).
template <class List, class Req>
int writeForm(Req& req, int lineSize, UrlKind url, LastPair end = LastPair::NoAmp) {
    UrlFormWriter w(req, lineSize, url);
    return writeFields<List>(w, req, end);
}
template <class List, class Msg>
int readForm(Msg& m, int pairBufSize, char* data, int len, Shape shape = Shape::Plain, bool readInlineOfLarge = false) {
    UrlFormReader r(m, pairBufSize);
    if constexpr (knob::Last<List>::value == LastPair::RawToEnd)
        r.rawTail(lastKey<List, std::remove_cv_t<Msg>>(), RawReach::PairBuffer);
    if constexpr (kTableTakes<List, Msg>)
        r.rows(formTable<List, std::remove_cv_t<Msg>>(), &m);
    else
        readFields<List>(r, m);
    return r.read(data, len, shape, readInlineOfLarge);
}

// ---- a list's own knobs ---------------------------------------------------------
//
// A URL-form list may state the sizes and forms of its class's bodies beside
// its entries, so that the list reads as the class's whole description and
// the bodies name the list alone, writeForm<List>(m) and
// readForm<List>(m, data, len):
//
//     struct SavePairs {
//         static constexpr int kLine = 384;     // each pair formatted in a line of this size
//         static constexpr int kPairBuf = 512;  // each received pair cut to this buffer
//         template <class M, class F>
//         static constexpr void fields(F&& f) { f("type", &M::_operateType); ... }
//     };
//
//     int CFLCUSaveVideoTagRequest::serialize() { return cfl::writeForm<SavePairs>(*this); }
//     int CFLCUSaveVideoTagRequest::deserialize(char* data, int len) {
//         return cfl::readForm<SavePairs>(*this, data, len);
//     }
//
// kLine is needed by writeForm, kPairBuf by readForm. The others are
// optional, with these defaults: kCut (PairCut::Every), kUrl (UrlKind::Plain:
// a request's URL; an answer has none), kLast (LastPair::NoAmp), kShape
// (Shape::Plain) and kInlineOfLarge (false): the arguments of the forms
// above; kAppend (false): true writes the pairs behind the text the host put
// into the body, as appendFields() does (with kLine and kLast).
//
// kLast = LastPair::RawToEnd, for a list whose last entry is a document, a
// file name, a path or a URL that the writer puts there raw: written as
// NoAmp, and readForm (either form) reads the pair of that key, wherever it
// stands, as the raw last value (UrlFormReader::rawTail with
// RawReach::PairBuffer): its value is all the rest of the body, "&" and "="
// included, trimmed, the pair cut to the pair buffer as any pair (and the
// value to the member's width); no pair behind it is read. The bodies the
// writer sends read back as before; a value holding "&" no longer loses its
// end or sets the members whose keys its text holds.

template <class List, class Msg>
int writeForm(Msg& m) {
    if constexpr (knob::Append<List>::value) {
        return appendFields<List>(m, List::kLine, knob::Last<List>::value);
    } else if constexpr (std::is_base_of<CFLMessageRequest, Msg>::value) {
        UrlFormWriter w(m, List::kLine, knob::Url<List>::value, knob::Cut<List>::value);
        return writeFields<List>(w, m, knob::Last<List>::value);
    } else {
        UrlFormWriter w(m, List::kLine, knob::Cut<List>::value);
        return writeFields<List>(w, m, knob::Last<List>::value);
    }
}
template <class List, class Msg>
int readForm(Msg& m, char* data, int len) {
    return readForm<List>(m, List::kPairBuf, data, len, knob::ShapeOf<List>::value, knob::InlineOfLarge<List>::value);
}

}  // namespace cfl

#endif
