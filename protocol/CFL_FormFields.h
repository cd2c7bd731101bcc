// One field list for both directions of a URL-form message: a class lists
// its pairs once, in wire order, as a struct whose each(m, f) calls
// f(key, member) for every pair, and the helpers below clear, write and read
// the members through that list.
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
// UrlHelperWriter / UrlHelperReader); XmlHelper bodies have theirs in
// CFL_XmlHelperCodec.h; TinyXML element lists are at the end.
//
// Internal to the message sources (include it from a .cpp, never from an
// exported header).
#ifndef CFL_CU_FORMFIELDS_H
#define CFL_CU_FORMFIELDS_H

#include <stdint.h>
#include <string.h>

#include <type_traits>

#include "protocol/CFL_BodyCodec.h"

namespace cfl {

// Zero-fills every member of the list (for the constructors); growable
// texts are emptied. Entries given through a field-list modifier
// (cfl::low32Signed, cfl::ifNotEmpty) clear the member behind them. Takes
// TinyXML element lists too.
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

// Writes one member as a pair by its type: texts (fixed-width or growable:
// std::string, qrn::DStr) "%s=%s&", bool as 0 or 1
// "%s=%u&", signed 64-bit numbers "%s=%lld&", unsigned ones "%s=%llu&", every
// other number "%s=%u&" (signed ones as the unsigned value of their 32 bits).
template <class T>
void putField(UrlFormWriter& w, const char* key, const T& v) {
    if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(key, v);
    else if constexpr (std::is_same<T, bool>::value)
        w.u32(key, v ? 1u : 0u);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(key, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(key, (uint64_t)v);
    else
        w.u32(key, (uint32_t)v);
}

// Writes every pair of the list, the last one without "&", and finishes the
// frame (content type 5). 0, or -1 as UrlFormWriter::finish().
template <class List, class Msg>
int writeFields(UrlFormWriter& w, Msg& m) {
    int n = 0;
    List::each(m, [&n](const char*, const auto&) { ++n; });
    int i = 0;
    List::each(m, [&w, &i, n](const char* key, const auto& v) {
        if (++i == n) w.last();
        putField(w, key, v);
    });
    return w.finish();
}

// Writes every pair of the list, each with its "&", and leaves the frame to
// the caller: for a list that more pairs follow, or a body whose last pair
// keeps its "&" (then finish() as usual).
template <class List, class Msg>
void putFields(UrlFormWriter& w, Msg& m) {
    List::each(m, [&w](const char* key, const auto& v) { putField(w, key, v); });
}

// Binds every member of the list to its key (conversions by the member's
// type, see UrlFormReader::val).
template <class List, class Msg>
UrlFormReader& readFields(UrlFormReader& r, Msg& m) {
    List::each(m, [&r](const char* key, auto& v) { r.val(key, v); });
    return r;
}

// ---- UrlHelper bodies ------------------------------------------------------

// Writes one member as a UrlHelper pair by its type: texts (fixed-width or
// growable) as they stand, bool as 0 or 1, unsigned numbers "%u" / "%llu",
// signed ones "%d" / "%lld" (the signed text, not the unsigned value of the
// bits), floating point "%f".
template <class T>
void putField(UrlHelperWriter& w, const char* key, const T& v) {
    static_assert(!IsFieldWrapper<T>::value, "UrlHelper lists take plain members");
    if constexpr (std::is_array<T>::value || std::is_class<T>::value)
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

// Writes every pair of the list (UrlHelper drops the "&" behind the last)
// and finishes the frame with the content type. 0, or -1 as
// UrlHelperWriter::finish() (a text that does not fit the inline body).
template <class List, class Msg>
int writeFields(UrlHelperWriter& w, Msg& m, int contentType = 5) {
    List::each(m, [&w](const char* key, const auto& v) { putField(w, key, v); });
    return w.finish(contentType);
}

// Binds every member of the list to its key (UrlHelperReader::val: every
// member is assigned, an absent key gives 0 or empty).
template <class List, class Msg>
UrlHelperReader& readFields(UrlHelperReader& r, Msg& m) {
    List::each(m, [&r](const char* key, auto& v) { r.val(key, v); });
    return r;
}

// ---- TinyXML elements ----------------------------------------------------------
//
// The same for a TinyXML body whose reader takes the elements in writing
// order: each(m, f) calls f(name, member, presence) for every element, the
// presence telling the reader whether a missing element refuses the body.
//
//     struct AnswerElements {
//         template <class M, class F>
//         static void each(M& m, F&& f) {
//             f("id", m._planId, cfl::Presence::Required);
//             f("alarmTime", m._alarmTime, cfl::Presence::Optional);
//         }
//     };

// Writes one member as an element by its type: texts as they stand (the
// salt member too), signed 64-bit numbers "%lld", unsigned ones "%llu",
// every other number "%u" (signed ones as the unsigned value of their 32
// bits).
template <class T>
void putElement(TinyXmlWriter& w, const char* name, const T& v) {
    static_assert(!IsFieldWrapper<T>::value, "TinyXML element lists take plain members");
    if constexpr (std::is_array<T>::value || std::is_class<T>::value)
        w.text(name, v);
    else if constexpr (sizeof(T) == 8 && std::is_signed<T>::value)
        w.i64(name, (int64_t)v);
    else if constexpr (sizeof(T) == 8)
        w.u64(name, (uint64_t)v);
    else
        w.u32(name, (uint32_t)v);
}

// Writes every element of the list and finishes the frame (content type 1).
// 0, or -1 as TinyXmlWriter::finish().
template <class List, class Msg>
int writeElements(TinyXmlWriter& w, Msg& m) {
    List::each(m, [&w](const char* name, const auto& v, Presence) { putElement(w, name, v); });
    return w.finish();
}

// Binds every element of the list to its member (see TinyXmlReader::val: an
// element without text keeps the member; a char[4] salt keeps at most three
// characters).
template <class List, class Msg>
TinyXmlReader& readElements(TinyXmlReader& r, Msg& m) {
    List::each(m, [&r](const char* name, auto& v, Presence p) { r.val(name, v, p); });
    return r;
}

}  // namespace cfl

#endif
