// The field list of a message whose body no list carries: a head-only
// frame, or a body written by hand (a document, a two-step body, an option
// body). Its constructor is then the usual one-liner, which stores the
// operation code (and, for a request, the method) and clears nothing:
//
//     CFLCU_GetMenuToolRequest::CFLCU_GetMenuToolRequest() {
//         cfl::initRequest<cfl::NoFields>(*this, CFL_CU_GET_MENU_TOOL);
//     }
//
// Members outside any list keep their own initialisers.
//
// Internal to the message sources (include it from a .cpp).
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
