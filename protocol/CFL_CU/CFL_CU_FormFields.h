// One field list for both directions of a URL-form message: a class lists
// its pairs once, in wire order, as a function that calls f(key, member) for
// each, and the writer and the reader below walk that list.
//
//     template <class M, class F>
//     void eachField(M& m, F&& f) { f("id", m._deviceId); f("count", m._count); }
//
//     cfl::UrlFormWriter w(*this, 128);
//     return cfl::writeFields(w, [this](auto&& f) { eachField(*this, f); });
//
// Internal to the message sources.
#ifndef CFL_CU_FORMFIELDS_H
#define CFL_CU_FORMFIELDS_H

#include <stdint.h>

#include <type_traits>

#include "protocol/CFL_BodyCodec.h"

namespace cfl {

// Writes one member as a pair by its type: texts "%s=%s&", bool as 0 or 1
// "%s=%u&", signed 64-bit numbers "%s=%lld&", unsigned ones "%s=%llu&", every
// other number "%s=%u&" (signed ones as the unsigned value of their 32 bits).
template <class T>
void putField(UrlFormWriter& w, const char* key, const T& v) {
    if constexpr (std::is_array<T>::value)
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

// Writes every field of the list, the last one without "&", and finishes
// the frame (content type 5). 0, or -1 as UrlFormWriter::finish().
template <class List>
int writeFields(UrlFormWriter& w, List&& list) {
    int n = 0;
    list([&n](const char*, const auto&) { ++n; });
    int i = 0;
    list([&w, &i, n](const char* key, const auto& v) {
        if (++i == n) w.last();
        putField(w, key, v);
    });
    return w.finish();
}

// Binds every field of the list to its key (conversions by the member's
// type, see UrlFormReader::val).
template <class List>
UrlFormReader& readFields(UrlFormReader& r, List&& list) {
    list([&r](const char* key, auto& v) { r.val(key, v); });
    return r;
}

}  // namespace cfl

#endif
