// The UrlHelper pairs that the channel-result and the report queries of the
// video-quality diagnosis share: the organisation asked for, the count
// answer, the page asked for and the stop.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_VQDQUERYPAIRS_H
#define CFL_CU_VQDQUERYPAIRS_H

namespace vqdquery {

struct OrgPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("orgCode", m._orgCode);
    }
};

struct CountPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("count", m._count);
        f("querySession", m._querySession);
    }
};

struct PagePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("querySession", m._querySession);
        f("startIndex", m._startIndex);
        f("count", m._count);
    }
};

struct StopPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("querySession", m._querySession);
    }
};

}  // namespace vqdquery

#endif
