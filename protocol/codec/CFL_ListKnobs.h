// The knobs of field lists (CFL_Fields.h): what every style's knobs share,
// the read order, and the checks each style's walkers make of a list's
// knobs. Each style's own knobs are in its header (cfl::urlForm() in
// CFL_UrlFormKnobs.h, cfl::urlHelper() in CFL_UrlHelperCodec.h,
// cfl::tinyXml() in CFL_TinyXmlCodec.h).
//
// A list states the sizes and forms of its class's bodies in one member,
// kKnobs, made by its style's builder: a chain of setters, each returning
// the knobs with one more stated, all of them constant expressions:
//
//     static constexpr auto kKnobs = cfl::urlForm().line(384).pairBuf(512).cut(cfl::PairCut::LastOnly);
//
// A builder offers only the knobs of its style, so a misspelt knob or one of
// another style does not compile, and each style's walkers refuse a list
// whose knobs another style's builder made. A list without kKnobs has its
// style's defaults (the walkers that need a size say so at compile time). A
// list that takes another's entries and knobs derives from it. The walkers
// that bind a list to a writer or reader the class made itself (putFields,
// writeFields, readFields, readElements, ...) take the sizes, the URL and
// the shape from that writer or reader; of the knobs they take the read
// order and the presence (and UrlHelper's writeFields the content type and
// overflow it finishes with).
//
// A list whose readers look for its entries in an order of its own (a
// TinyXML reader that refuses a body at its first missing required element
// has then stored only the members before it in that order) states that
// order among its knobs, as the index in the list (from 0) of each entry in
// reading order, every index once: .readOrder({2, 1, 0, 3}). Every reader of
// the list walks it in that order, the writers in the list's own. An order
// that does not name each entry once does not compile.
//
// Internal to the message sources (protocol/codec/).
#ifndef CFL_LISTKNOBS_H
#define CFL_LISTKNOBS_H

#include <array>
#include <initializer_list>
#include <type_traits>

#include "../CFL_BodyShapes.h"

namespace cfl {

// The most entries a read order names.
constexpr int kMaxReadOrder = 32;

struct ReadOrder {
    std::array<int, kMaxReadOrder> index{};
    // The indexes the order names; 0: the list's own order.
    int count = 0;
};
constexpr ReadOrder makeReadOrder(std::initializer_list<int> order) {
    ReadOrder o;
    for (int i : order) {
        if (o.count < kMaxReadOrder) o.index[o.count] = i;
        ++o.count;
    }
    return o;
}

// The knobs k with one of them set to v: the setters of every style's knobs.
template <class K, class C, class T>
constexpr K withKnob(K k, T C::*knob, T v) {
    k.*knob = v;
    return k;
}

// The knobs of every style's readers, which each style's knobs K derive
// from: the deserialize shape (Shape::Plain), whether a frame that
// announces a large body is read on from the inline bytes that came with it
// (inlineOfLarge(true)), and the read order.
template <class K>
struct ReaderKnobs {
    Shape bodyShape = Shape::Plain;
    bool readsInlineOfLarge = false;
    ReadOrder order;

    constexpr K shape(Shape s) const { return withKnob(self(), &ReaderKnobs::bodyShape, s); }
    constexpr K inlineOfLarge(bool b) const { return withKnob(self(), &ReaderKnobs::readsInlineOfLarge, b); }
    constexpr K readOrder(std::initializer_list<int> o) const {
        return withKnob(self(), &ReaderKnobs::order, makeReadOrder(o));
    }

private:
    constexpr const K& self() const { return static_cast<const K&>(*this); }
};

// Whether the order names each of n entries once.
constexpr bool isPermutation(const ReadOrder& order, int n) {
    if (order.count != n || n > kMaxReadOrder) return false;
    bool seen[kMaxReadOrder] = {};
    for (int i = 0; i < n; ++i) {
        int k = order.index[i];
        if (k < 0 || k >= n || seen[k]) return false;
        seen[k] = true;
    }
    return true;
}

// The number of entries of a list of Msg, or -1 when its walk is no constant
// expression (an entry made at run time).
struct EntryCount {
    int* n;
    template <class... A>
    constexpr void operator()(A&&...) const {
        ++*n;
    }
};
template <class List, class Msg>
constexpr int countEntries() {
    int n = 0;
    List::template fields<Msg>(EntryCount{&n});
    return n;
}
template <class List, class Msg, int kCount = countEntries<List, Msg>()>
constexpr int constantEntryCount(int) {
    return kCount;
}
template <class List, class Msg>
constexpr int constantEntryCount(...) {
    return -1;
}

// The list walked in the read order of its knobs.
template <class List>
struct InReadOrder {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        constexpr ReadOrder order = List::kKnobs.order;
        constexpr int n = constantEntryCount<List, M>(0);
        static_assert(n >= 0, "a list with a read order has entries made at compile time");
        static_assert(n <= kMaxReadOrder, "a read order names at most kMaxReadOrder entries");
        static_assert(isPermutation(order, n), "the read order of the list is not a permutation of its entries");
        for (int k = 0; k < order.count; ++k) {
            int i = 0;
            int want = order.index[k];
            List::template fields<M>([&f, &i, want](const char* key, auto&& entry, auto&&... rest) {
                if (i++ == want) f(key, entry, rest...);
            });
        }
    }
};
// The list as its readers walk it: InReadOrder<List> when its knobs state
// an order (ordered), else the list itself.
template <class List, bool ordered>
using ReadWalk = std::conditional_t<ordered, InReadOrder<List>, List>;

template <class L, class = void>
struct HasKnobs : std::false_type {};
template <class L>
struct HasKnobs<L, std::void_t<decltype(L::kKnobs)>> : std::true_type {};

// Whether the list L has the member that Probe<L> names.
template <template <class> class Probe, class L, class = void>
struct HasMember : std::false_type {};
template <template <class> class Probe, class L>
struct HasMember<Probe, L, std::void_t<Probe<L>>> : std::true_type {};
// Knobs stated as members of the list's own (kLine, kPairBuf, ...), which no
// walker reads: a list that states one does not compile (listKnobs), so that
// such a knob is never ignored.
template <class L>
using LooseLine = decltype(L::kLine);
template <class L>
using LoosePairBuf = decltype(L::kPairBuf);
template <class L>
using LooseCut = decltype(L::kCut);
template <class L>
using LooseUrl = decltype(L::kUrl);
template <class L>
using LooseLast = decltype(L::kLast);
template <class L>
using LooseShape = decltype(L::kShape);
template <class L>
using LooseInlineOfLarge = decltype(L::kInlineOfLarge);
template <class L>
using LooseAppend = decltype(L::kAppend);
template <class L>
using LooseReadOrder = decltype(L::kReadOrder);
template <class L>
constexpr bool kLooseKnobs =
    HasMember<LooseLine, L>::value || HasMember<LoosePairBuf, L>::value || HasMember<LooseCut, L>::value ||
    HasMember<LooseUrl, L>::value || HasMember<LooseLast, L>::value || HasMember<LooseShape, L>::value ||
    HasMember<LooseInlineOfLarge, L>::value || HasMember<LooseAppend, L>::value || HasMember<LooseReadOrder, L>::value;

// Whether the knobs of the list, if it has any, are of the type Knobs.
template <class List, class Knobs>
constexpr bool knobsOfStyle() {
    if constexpr (HasKnobs<List>::value)
        return std::is_same<std::remove_cv_t<decltype(List::kKnobs)>, Knobs>::value;
    else
        return true;
}
// The knobs of the list, or the defaults of Knobs for a list without any.
// Each style's walkers check knobsOfStyle first, with a message of their own.
template <class List, class Knobs>
constexpr Knobs listKnobs() {
    static_assert(!kLooseKnobs<List>,
                  "a list states its knobs in kKnobs (cfl::urlForm(), cfl::urlHelper(), cfl::tinyXml()), not as "
                  "members kLine, kPairBuf, kCut, kUrl, kLast, kShape, kInlineOfLarge, kAppend or kReadOrder");
    if constexpr (HasKnobs<List>::value && knobsOfStyle<List, Knobs>())
        return List::kKnobs;
    else
        return Knobs();
}
// For the styles whose lists take no knobs (two-step, XmlHelper).
template <class List>
constexpr bool takesNoKnobs() {
    static_assert(!kLooseKnobs<List>, "a list states its knobs in kKnobs, not as members of their own");
    return !HasKnobs<List>::value;
}

}  // namespace cfl

#endif
