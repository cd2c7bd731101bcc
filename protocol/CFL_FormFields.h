// One field list for both directions of a message: a class lists its pairs
// (or elements) once, in wire order, as a struct whose each(m, f) calls
// f(key, member) for every pair, and the helpers below clear, write and read
// the members through that list; each body style has its own number rule.
//
//     struct CountPairs {
//         template <class M, class F>
//         static void each(M& m, F&& f) { f("id", m._deviceId); f("count", m._count); }
//     };
//
//     cfl::UrlFormWriter w(*this, 128);
//     return cfl::writeFields<CountPairs>(w, *this);
//
// The same lists serve UrlHelper bodies (writeFields / readFields over a
// UrlHelperWriter / UrlHelperReader) and TinyXML bodies (the element lists
// at the end; a whole answer: writeTinyXml / readTinyXml); XmlHelper bodies
// have theirs in CFL_XmlHelperCodec.h. A form body whose last pair keeps its
// "&" passes LastPair::WithAmp.
//
// Internal to the message sources (include it from a .cpp, never from an
// exported header).
#ifndef CFL_CU_FORMFIELDS_H
#define CFL_CU_FORMFIELDS_H

#include <stdint.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <vector>

#include "../HTTP/HttpProtocol.h"
#include "CFL_BodyCodec.h"
#include "CFL_ChannelCodec.h"

namespace cfl {

// ---- modifiers of these lists ------------------------------------------------
//
// Besides low32Signed and ifNotEmpty (CFL_BodyCodec.h), an entry may name its
// member through one of these, for a member that travels in a form of its
// own in one body style (the other styles refuse them):
//
//     f("command", cfl::resetIfAbsent(m._command));                   // URL-form
//     f("recordTypeList", cfl::listField(m.m_vecRecType, kTypes));    // URL-form
//     f("curTime", cfl::asUnsigned(m._curTime), Presence::Optional);  // TinyXML
//     f("AlarmID", cfl::repeatedKey(m._alarmCodeVector, 64));         // URL-form
//     f("output", cfl::bitMask(m._output));                           // URL-form, two-step
//     f("ptzChannel", cfl::channelFlags(m._ptzChannel));              // URL-form
//     f("timeBegin", cfl::low32Unsigned(m.timeBegin));                 // URL-form

// A URL-form member that a reading sets to its zero value (0, empty) when
// the body holds no pair of its key, once the walk is over; else it takes
// the value of the key's last pair (UrlFormReader::valOr). So a value held
// from before never survives a body without the key. Written as the plain
// member.
template <class T>
struct ResetIfAbsent {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
ResetIfAbsent<T> resetIfAbsent(T& member) {
    return ResetIfAbsent<T>{member};
}

// A URL-form member that is a list carried in one value (see ListValue):
// written by UrlFormWriter::listValue (whole items only), read by
// UrlFormReader::listValue (appended: a reading never empties the list, and
// a repeated key appends again).
template <class V>
struct ListField {
    static constexpr bool kFieldWrapper = true;
    V& member;
    ListValue format;
};
template <class V>
ListField<V> listField(V& member, const ListValue& format) {
    return ListField<V>{member, format};
}

// A URL-form member that is a vector of texts carried as a repeated key,
// one pair per item (UrlFormWriter::list / UrlFormReader::list): items cut
// to width - 1 characters; a reading empties the vector first and skips
// empty values. Not the last entry of a list (its items would take the
// last pair's place).
struct RepeatedKey {
    static constexpr bool kFieldWrapper = true;
    std::vector<std::string>& member;
    size_t width;
};
inline RepeatedKey repeatedKey(std::vector<std::string>& member, size_t width) { return RepeatedKey{member, width}; }

// A URL-form member that is an array of per-channel flags carried as one
// channel text (CFL_ChannelCodec.h): written as channelText(member), read
// by readChannelText (entry i from character i of the value, at most the
// array's size; entries past the text keep their values).
template <class A>
struct ChannelFlags {
    static constexpr bool kFieldWrapper = true;
    A& member;
};
template <class A>
ChannelFlags<A> channelFlags(A& member) {
    static_assert(std::is_array<A>::value, "channelFlags() takes an array of flags");
    return ChannelFlags<A>{member};
}

// A 64-bit URL-form member that travels as the unsigned decimal of its low
// 32 bits ("%u": -1 goes out as 4294967295, 2^32 as 0) and is read back
// whole as the plain member (so "4294967295" reads 4294967295, and a value
// of more digits is kept as it came).
struct Low32Unsigned {
    static constexpr bool kFieldWrapper = true;
    int64_t& member;
};
inline Low32Unsigned low32Unsigned(int64_t& member) { return Low32Unsigned{member}; }

// A TinyXML member written as the unsigned value of its bits ("%llu" for a
// signed 64-bit member, where the plain entry prints "%lld"); read as the
// plain member, which takes either text back bit for bit.
template <class T>
struct AsUnsigned {
    static constexpr bool kFieldWrapper = true;
    T& member;
};
template <class T>
AsUnsigned<T> asUnsigned(T& member) {
    static_assert(std::is_integral<typename std::remove_cv<T>::type>::value, "asUnsigned() takes integers");
    return AsUnsigned<T>{member};
}

// An array of flag bytes (at most 32) that travels as one number written
// "%u": bit i of the number is the lowest bit of byte i. A reading keeps the
// low 32 bits of the number and sets every byte of the array to its bit (0
// or 1), so a byte holding 2 goes out as 0 and comes back 0. URL-form pairs
// and the leading pairs of a two-step body take it; packBitMask and
// unpackBitMask serve hand-written bindings.
template <class A>
struct BitMask {
    static constexpr bool kFieldWrapper = true;
    A& member;
};
template <size_t N>
BitMask<uint8_t[N]> bitMask(uint8_t (&member)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    return BitMask<uint8_t[N]>{member};
}
// The same for a writer's list walked over a const message.
template <size_t N>
BitMask<const uint8_t[N]> bitMask(const uint8_t (&member)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    return BitMask<const uint8_t[N]>{member};
}
template <size_t N>
uint32_t packBitMask(const uint8_t (&flags)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    uint32_t mask = 0;
    for (size_t i = 0; i < N; ++i) mask |= (uint32_t)(flags[i] & 1u) << i;
    return mask;
}
template <size_t N>
void unpackBitMask(uint32_t mask, uint8_t (&flags)[N]) {
    static_assert(N >= 1 && N <= 32, "a flag mask holds at most 32 flags");
    for (size_t i = 0; i < N; ++i) flags[i] = (uint8_t)((mask >> i) & 1u);
}
// A received mask text into the flags (the low 32 bits of the number).
template <size_t N>
void readBitMask(const char* value, uint8_t (&flags)[N]) {
    uint32_t mask = 0;
    convertValue(value, mask);
    unpackBitMask(mask, flags);
}

// Whether an entry E is given through the modifier W.
template <template <class> class W, class E>
struct IsModifier : std::false_type {};
template <template <class> class W, class T>
struct IsModifier<W, W<T>> : std::true_type {};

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
template <class T>
void putElement(TinyXmlWriter& w, const char* name, const AsUnsigned<T>& v) {
    if constexpr (sizeof(T) == 8)
        w.u64(name, (uint64_t)v.member);
    else
        w.u32(name, (uint32_t)v.member);
}

// Zero-fills every member of the list (for the constructors); growable
// texts and lists are emptied. Entries given through a field-list modifier
// (cfl::low32Signed, cfl::ifNotEmpty, cfl::signedDecimal and those above)
// clear the member behind them. Takes TinyXML element lists too.
template <class List, class Msg>
void clearFields(Msg& m) {
    List::each(m, [](const char*, auto&& entry, auto&&...) {
        auto& v = fieldMember(entry);
        using T = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_trivial<T>::value)
            memset(&v, 0, sizeof v);
        else
            v = T();
    });
}

// The usual request constructor: every member of the list cleared (as
// clearFields does), the operation code stored and the method POST (or the
// one given, e.g. HTTP_METHOD_GET for the queries sent as GET).
//
//     CFLPlanStorageRequest::CFLPlanStorageRequest() {
//         cfl::initRequest<PlanPairs>(*this, CFL_FUN_PIC_STORAGE_PLAN);
//     }
template <class List, class Req>
void initRequest(Req& req, uint32_t operation, int method = HTTP_METHOD_POST) {
    clearFields<List>(req);
    req._operation = operation;
    req.method = method;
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

// How the last pair of a field list ends: without "&" (the rule), or with
// it like every other pair (the few bodies that end with "&").
enum class LastPair { NoAmp, WithAmp };

// Writes every pair of the list, the last one without "&" (or with it, for
// LastPair::WithAmp), and leaves the writer open: a pair written after them
// is an optional tail ("&key=value").
template <class List, class W, class Msg>
W& putListPairs(W& w, Msg& m, LastPair end) {
    int n = 0;
    List::each(m, [&n](const char*, const auto&) { ++n; });
    int i = 0;
    List::each(m, [&w, &i, n, end](const char* key, const auto& v) {
        if (++i == n && end == LastPair::NoAmp) w.last();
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
    List::each(m, [&r](const char* key, auto&& entry) {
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
        else
            r.val(key, fieldMember(entry));
    });
    return r;
}

// The table of a field list (see UrlFormTable): built once, from the first
// object read, for a list that names the same members in the same order for
// every object of Msg. Its rows hold where each member lies in the object;
// a list with an entry through a modifier, or a member of a type the table
// does not convert, or one that lies outside the object, gives a table that
// is not usable.
template <class List, class Msg>
const UrlFormTable& formTable(Msg& m) {
    static const UrlFormTable table = [&m] {
        UrlFormTable t;
        const char* base = reinterpret_cast<const char*>(&m);
        List::each(m, [&t, base](const char* key, auto&& entry, auto&&...) {
            using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
            if constexpr (!IsFieldWrapper<E>::value && TableMember<E>::kTakes) {
                const char* at = reinterpret_cast<const char*>(&entry);
                if (at >= base && at + sizeof(E) <= base + sizeof(Msg))
                    t.add(key, (size_t)(at - base), &TableMember<E>::set);
                else
                    t.usable = false;
            } else {
                t.usable = false;
            }
        });
        return t;
    }();
    return table;
}

// readForm() through the list's table: the same reading without binding the
// members anew for every frame, for the lists formTable() takes (any other
// list is bound as readForm() binds it).
template <class List, class Msg>
int readFormByTable(Msg& m, int pairBufSize, char* data, int len, Shape shape = Shape::Plain) {
    const UrlFormTable& table = formTable<List>(m);
    UrlFormReader r(m, pairBufSize);
    if (table.usable)
        r.rows(table, &m);
    else
        readFields<List>(r, m);
    return r.read(data, len, shape);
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
// large body is read on from the inline bytes that came with it).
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
int readForm(Msg& m, int pairBufSize, char* data, int len, Shape shape = Shape::Plain,
             bool readInlineOfLarge = false) {
    UrlFormReader r(m, pairBufSize);
    return readFields<List>(r, m).read(data, len, shape, readInlineOfLarge);
}

// ---- UrlHelper bodies ------------------------------------------------------

// Writes one member as a UrlHelper pair by its type: texts (fixed-width or
// growable) as they stand, bool as 0 or 1, unsigned numbers "%u" / "%llu",
// signed ones "%d" / "%lld" (the signed text, not the unsigned value of the
// bits), floating point "%f"; an enumeration as its underlying type (one
// declared over int as a signed decimal). cfl::signedDecimal(m) writes an
// unsigned member as the signed text of its bits ("%d" / "%lld": a uint64 of
// 2^63 travels as -9223372036854775808); it reads back bit for bit.
// cfl::low32Signed(m) writes a 64-bit member as the signed decimal of its
// low 32 bits and reads it back sign-extended.
template <class T>
void putField(UrlHelperWriter& w, const char* key, const T& v) {
    static_assert(!IsFieldWrapper<T>::value || IsSignedDecimal<T>::value || std::is_same<T, Low32Signed>::value,
                  "UrlHelper lists take plain members, signedDecimal() or low32Signed()");
    if constexpr (std::is_same<T, Low32Signed>::value) {
        w.i32(key, (int32_t)(uint32_t)(uint64_t)v.member);
    } else if constexpr (IsSignedDecimal<T>::value) {
        if constexpr (sizeof(v.member) == 8)
            w.i64(key, (int64_t)v.member);
        else
            w.i32(key, (int32_t)v.member);
    } else if constexpr (std::is_enum<T>::value)
        putField(w, key, (std::underlying_type_t<T>)v);
    else if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(key, v);
    else if constexpr (std::is_same<T, bool>::value)
        w.u32(key, v ? 1u : 0u);
    else if constexpr (std::is_floating_point<T>::value)
        w.f64(key, (double)v);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(key, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(key, (uint64_t)v);
    else if constexpr (std::is_signed<T>::value)
        w.i32(key, (int32_t)v);
    else
        w.u32(key, (uint32_t)v);
}

// Writes every pair of the list and leaves the writer open (finish() or
// print() follows).
template <class List, class Msg>
UrlHelperWriter& putFields(UrlHelperWriter& w, Msg& m) {
    List::each(m, [&w](const char* key, const auto& v) { putField(w, key, v); });
    return w;
}

// Writes every pair of the list (UrlHelper drops the "&" behind the last)
// and finishes the frame with the content type. 0, or -1 as
// UrlHelperWriter::finish() (a text that does not fit the inline body,
// unless overflow lets it travel as the large body).
template <class List, class Msg>
int writeFields(UrlHelperWriter& w, Msg& m, int contentType = 5, BodyOverflow overflow = BodyOverflow::Refuse) {
    return putFields<List>(w, m).finish(contentType, overflow);
}

// Binds every member of the list to its key (UrlHelperReader::val: every
// member is assigned, an absent key gives 0 or empty; a signedDecimal()
// entry reads its member, a low32Signed() one sign-extends its low 32 bits).
template <class List, class Msg>
UrlHelperReader& readFields(UrlHelperReader& r, Msg& m) {
    List::each(m, [&r](const char* key, auto&& v) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(v)>>;
        if constexpr (std::is_same<E, Low32Signed>::value)
            r.val(key, v);
        else
            r.val(key, fieldMember(v));
    });
    return r;
}

// A message whose whole body is the list's UrlHelper pairs: serialize()
// writes the request URL (a request; an answer has none), the pairs and the
// content type; deserialize() reads the frame in the shape and every member
// (an absent key gives 0 or empty; with readInlineOfLarge also from the
// inline part of a frame that announces a large body). The results of
// writeFields() and UrlHelperReader::read().
template <class List, class Msg>
int writeUrlHelper(Msg& m, int contentType = 5) {
    UrlHelperWriter w(m);
    return writeFields<List>(w, m, contentType);
}
template <class List, class Msg>
int readUrlHelper(Msg& m, char* data, int len, Shape shape = Shape::Plain, bool readInlineOfLarge = false) {
    UrlHelperReader r(m);
    return readFields<List>(r, m).read(data, len, shape, readInlineOfLarge);
}

// ---- TinyXML bodies --------------------------------------------------------
//
// The same for a TinyXML body: each(m, f) calls f(name, member) for every
// element, or f(name, member, presence) where the elements differ in
// whether a missing one refuses the body.
//
//     struct AnswerElements {
//         template <class M, class F>
//         static void each(M& m, F&& f) {
//             f("id", m._planId, cfl::Presence::Required);
//             f("alarmTime", m._alarmTime, cfl::Presence::Optional);
//         }
//     };

// Writes one member as an element by its type: texts as they stand (the
// salt member too), floating point "%f", signed 64-bit numbers "%lld",
// unsigned ones "%llu", every other number "%u" (signed and narrower
// members widened with their sign first, so -1 in an int16 or an int8
// prints 4294967295; bool as 0 or 1).
template <class T>
void putElement(TinyXmlWriter& w, const char* name, const T& v) {
    static_assert(!IsFieldWrapper<T>::value, "TinyXML element lists take plain members");
    if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(name, v);
    else if constexpr (std::is_floating_point<T>::value)
        w.f64(name, (double)v);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(name, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(name, (uint64_t)v);
    else
        w.u32(name, (uint32_t)v);
}

// Writes one element per member of the list, in list order; the writer
// stays open (more elements may follow; finish() prints the document).
template <class List, class Msg>
TinyXmlWriter& putElements(TinyXmlWriter& w, Msg& m) {
    List::each(m, [&w](const char* name, const auto& v, auto...) { putElement(w, name, v); });
    return w;
}

// Writes every element of the list and finishes the frame (content type 1).
// 0, or -1 as TinyXmlWriter::finish().
template <class List, class Msg>
int writeElements(TinyXmlWriter& w, Msg& m) {
    return putElements<List>(w, m).finish();
}

// Binds every member of the list to its element, in list order (see
// TinyXmlReader::val: an element without text keeps the member; a char[4]
// salt keeps at most three characters; an asUnsigned entry as its plain
// member). An element's own presence holds where the list gives one, else p.
template <class List, class Msg>
TinyXmlReader& readElements(TinyXmlReader& r, Msg& m, Presence p = Presence::Required) {
    List::each(m, [&r, p](const char* name, auto&& entry, auto... own) {
        static_assert(sizeof...(own) <= 1, "an element takes at most one presence");
        using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
        auto& v = [&entry]() -> auto& {
            if constexpr (IsModifier<AsUnsigned, E>::value)
                return entry.member;
            else
                return entry;
        }();
        if constexpr (sizeof...(own) == 1)
            r.val(name, v, own...);
        else
            r.val(name, v, p);
    });
    return r;
}

// A message whose whole body is the list's TinyXML elements (the analogue
// of writeForm / readForm): writeTinyXml() writes every element and the
// frame (content type 1; 0, or -1 as TinyXmlWriter::finish() when the
// document does not fit); readTinyXml() reads a frame in the shape (with
// readInlineOfLarge also the inline part of a frame that announces a large
// body) and every element in list order, p for the elements the list gives
// no presence of (the bytes used, or -1 / -2 as TinyXmlReader::read()).
template <class List, class Msg>
int writeTinyXml(Msg& m) {
    TinyXmlWriter w(m);
    return writeElements<List>(w, m);
}
template <class List, class Msg>
int readTinyXml(Msg& m, char* data, int len, Presence p = Presence::Required, Shape shape = Shape::Plain,
                bool readInlineOfLarge = false) {
    TinyXmlReader r(m);
    return readElements<List>(r, m, p).read(data, len, shape, readInlineOfLarge);
}

// ---- two-step bodies -------------------------------------------------------

// The leading pairs of a two-step body: every pair of the list with its
// "&", so that the raw last value can follow (TwoStepEncoder::raw).
template <class List, class Msg>
PairFormatter& putLeadingPairs(PairFormatter& p, const Msg& m) {
    List::each(m, [&p](const char* key, const auto& v) { putField(p, key, v); });
    return p;
}

// encodeTextTail() with the pairs of the list in front of the data.
template <class List, class Msg>
int encodeTextTail(const Msg& m, const char* key, const char* data, uint32_t len, char*& buf, int& bufLen,
                   RawCopy copy = RawCopy::Text) {
    return encodeTextTail([&m](PairFormatter& p) { putLeadingPairs<List>(p, m); }, key, data, len, buf, bufLen, copy);
}

// encodeTextBetween() with the pairs of Lead in front of the data and those
// of Tail behind it (the last without "&").
template <class Lead, class Tail, class Msg>
int encodeTextBetween(const Msg& m, const char* key, const char* data, uint32_t len, char*& buf, int& bufLen) {
    return encodeTextBetween([&m](PairFormatter& p) { putLeadingPairs<Lead>(p, m); }, key, data, len,
                             [&m](PairFormatter& p) { putFields<Tail>(p, m); }, buf, bufLen);
}

// The same list bound to a two-step decoder (see TwoStepDecoder::val; a
// bitMask() entry sets its flags).
template <class List, class Msg>
TwoStepDecoder& readFields(TwoStepDecoder& d, Msg& m) {
    List::each(m, [&d](const char* key, auto&& entry) {
        using E = std::remove_cv_t<std::remove_reference_t<decltype(entry)>>;
        if constexpr (IsModifier<BitMask, E>::value)
            d.on(key, [&flags = entry.member](const char* v) { readBitMask(v, flags); });
        else
            d.val(key, fieldMember(entry));
    });
    return d;
}

}  // namespace cfl

#endif
