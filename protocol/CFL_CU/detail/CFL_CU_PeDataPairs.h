// The UrlHelper pairs that name which PE data records a query means, shared
// by the count and the fetch requests (the fetch adds its page behind them).
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_PEDATAPAIRS_H
#define CFL_CU_PEDATAPAIRS_H

#include "../../codec/CFL_UrlHelperCodec.h"

namespace pedata {

struct FilterPairs {
    static constexpr auto kKnobs = cfl::urlHelper().shape(cfl::Shape::Large1).inlineOfLarge(true);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("_type", &M::_type);
        f("_devCode", &M::_devCode);
        f("_unitSeq", &M::_unitSeq);
        f("_channelSeq", &M::_channelSeq);
        f("_beginDate", &M::_beginDate);
        f("_endDate", &M::_endDate);
    }
};

// What a new request carries before its fields are set.
template <class Req>
void setNewRequestDefaults(Req& req) {
    req._channelSeq = -1;
    req._type = -1;
}

}  // namespace pedata

#endif
