// The knobs of URL-form lists: one member, kKnobs, built by cfl::urlForm()
// (see CFL_ListKnobs.h), that the URL-form walkers
// (CFL_UrlFormCodec.h) read.
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_URLFORMKNOBS_H
#define CFL_URLFORMKNOBS_H

#include <initializer_list>

#include "../CFL_BodyShapes.h"
#include "CFL_Fields.h"
#include "CFL_PairWalk.h"

namespace cfl {

// How the last pair of a field list ends: without "&" (the rule), or with
// it like every other pair (the few bodies that end with "&"). RawToEnd is
// written as NoAmp, for a last value that the writer puts there raw (a
// document, a file name, a path or a URL): its reader (readForm) takes the
// whole rest of the body as that value, "&" and "=" included.
enum class LastPair { NoAmp, WithAmp, RawToEnd };

// A URL-form list states the sizes and forms of its class's bodies in
// kKnobs (see CFL_ListKnobs.h), so that the list reads as
// the class's whole description and the bodies name the list alone,
// writeForm<List>(m) and readForm<List>(m, data, len):
//
//     struct SavePairs {
//         static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(512);
//         template <class M, class F>
//         static constexpr void fields(F&& f) { f("type", &M::_operateType); ... }
//     };
//
//     int CFLCUSaveVideoTagRequest::serialize() { return cfl::writeForm<SavePairs>(*this); }
//     int CFLCUSaveVideoTagRequest::deserialize(char* data, int len) {
//         return cfl::readForm<SavePairs>(*this, data, len);
//     }
//
//   line(n)      each pair formatted in a line of n bytes (PairFormatter);
//                writeForm needs it (appendFields: the inline body's size
//                when the list states none)
//   pairBuf(n)   each received pair cut to a buffer of n bytes (walkPairs);
//                readForm needs it
//   cut(c)       which pairs the line cuts (PairCut::Every; LastOnly: every
//                pair that another follows written whole, only the last one
//                cut to the line)
//   url(k)       a request's URL (UrlKind::Plain, "http://ip:port/operation";
//                Question for the queries whose URL ends in "?"); the lists
//                of answers, which have none, do not state it
//   last(e)      how the last pair ends (LastPair::NoAmp, WithAmp, or RawToEnd
//                below)
//   shape(s)     the deserialize shape (Shape::Plain)
//   inlineOfLarge(b)  true: a frame that announces a large body is read on
//                from the inline bytes that came with it
//   append(b)    true: the pairs go behind the text the host put into the
//                body, as appendFields() writes them
//   readOrder({...})  the order the readers bind the entries in (CFL_ListKnobs.h)
//
// last(LastPair::RawToEnd), for a list whose last entry is a document, a
// file name, a path or a URL that the writer puts there raw: written as
// NoAmp, and readForm reads the pair of that key, wherever it stands, as the
// raw last value (UrlFormReader::rawTail with RawReach::PairBuffer): its
// value is all the rest of the body, "&" and "=" included, trimmed, the pair
// cut to the pair buffer as any pair (and the value to the member's width);
// no pair behind it is read.
struct UrlFormKnobs : ReaderKnobs<UrlFormKnobs> {
    int lineSize = 0;  // 0: not stated
    int pairBufSize = 0;
    PairCut pairCut = PairCut::Every;
    UrlKind urlKind = UrlKind::Plain;
    LastPair lastPair = LastPair::NoAmp;
    bool appends = false;

    constexpr UrlFormKnobs line(int n) const { return withKnob(*this, &UrlFormKnobs::lineSize, n); }
    constexpr UrlFormKnobs pairBuf(int n) const { return withKnob(*this, &UrlFormKnobs::pairBufSize, n); }
    constexpr UrlFormKnobs cut(PairCut c) const { return withKnob(*this, &UrlFormKnobs::pairCut, c); }
    constexpr UrlFormKnobs url(UrlKind u) const { return withKnob(*this, &UrlFormKnobs::urlKind, u); }
    constexpr UrlFormKnobs last(LastPair e) const { return withKnob(*this, &UrlFormKnobs::lastPair, e); }
    constexpr UrlFormKnobs append(bool b) const { return withKnob(*this, &UrlFormKnobs::appends, b); }
};
constexpr UrlFormKnobs urlForm() { return UrlFormKnobs(); }

// The knobs of a URL-form list (the defaults for one without kKnobs).
template <class List>
constexpr UrlFormKnobs urlFormKnobs() {
    static_assert(knobsOfStyle<List, UrlFormKnobs>(),
                  "a URL-form walker takes a list whose kKnobs come from cfl::urlForm()");
    return listKnobs<List, UrlFormKnobs>();
}
// The list as the URL-form readers walk it (in its read order).
template <class List>
using UrlFormReadWalk = ReadWalk<List, urlFormKnobs<List>().order.count != 0>;

}  // namespace cfl

#endif
