// The page and stop requests that the client unit's alarm and face searches
// share: the same pairs in the same order, each search under its own
// operation. The members are those of the request classes.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_SEARCHPAIRS_H
#define CFL_CU_SEARCHPAIRS_H

#include "../../codec/CFL_UrlFormKnobs.h"

namespace searchpairs {

// The pairs go through a line of this size; the reader's pair buffer is as
// large.
const int kLine = 128;

// A page of a search: which results to fetch.
struct Page {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(searchpairs::kLine)
                                       .pairBuf(searchpairs::kLine)
                                       .shape(cfl::Shape::Large2)
                                       .inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_querySequence", &M::_querySequence);
        f("_beginNum", &M::_beginNum);
        f("_needCount", &M::_needCount);
    }
};

// The end of a search.
struct Stop {
    static constexpr auto kKnobs = cfl::urlForm()
                                       .line(searchpairs::kLine)
                                       .pairBuf(searchpairs::kLine)
                                       .shape(cfl::Shape::Large2)
                                       .inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_devId", &M::_devId);
        f("_querySequence", &M::_querySequence);
    }
};

}  // namespace searchpairs

#endif
