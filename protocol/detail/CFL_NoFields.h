// The field list of a class that no list walks: its body is written by
// another codec (a document, a two-step body, a binary record) or it is the
// head alone. Its constructor still takes the usual form, which then stores
// the operation code (and, for a request, the method) and clears nothing:
//
//     CFLFlowStateRequest::CFLFlowStateRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_FLOW_STATE); }
//
// Internal to the message sources.
#ifndef CFL_NOFIELDS_H
#define CFL_NOFIELDS_H

#include "../codec/CFL_Fields.h"

namespace cfl {

struct NoFields {
    template <class M, class F>
    static constexpr void fields(F&&) {}
};

}  // namespace cfl

#endif
