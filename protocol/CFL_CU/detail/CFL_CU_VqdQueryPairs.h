// The UrlHelper pairs that the channel-result and the report queries of the
// video-quality diagnosis share: the organisation asked for, the count
// answer, the page asked for and the stop.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_VQDQUERYPAIRS_H
#define CFL_CU_VQDQUERYPAIRS_H

#include "../../codec/CFL_UrlHelperCodec.h"

namespace vqdquery {

struct OrgPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("orgCode", &M::_orgCode);
    }
};

struct CountPairs {
    static constexpr auto kKnobs = cfl::urlHelper().contentType(cfl::kKeepContentType);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("count", &M::_count);
        f("querySession", &M::_querySession);
    }
};

struct PagePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("querySession", &M::_querySession);
        f("startIndex", &M::_startIndex);
        f("count", &M::_count);
    }
};

struct StopPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("querySession", &M::_querySession);
    }
};

}  // namespace vqdquery

#endif
