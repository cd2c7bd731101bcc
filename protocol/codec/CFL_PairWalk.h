// URL-form pairs, "key=value&key=value" with nothing escaped, as every
// style that carries them walks and writes them: the pair walk (the one
// piece of code for URL-form bodies, two-step leading pairs and the
// "CFL_Asynch" header line), the pair formatter, list values (items joined
// in one value) and channel texts.
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_PAIRWALK_H
#define CFL_PAIRWALK_H

#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "CFL_CodecCommon.h"
#include "CFL_Fields.h"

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

}  // namespace cfl

#endif
