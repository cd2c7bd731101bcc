// The pairs that the matrix requests of the function server and of the
// client unit write alike, in wire order: the stop and close requests'
// inline bodies, the pairs in front of the start request's raw "task", and
// the TV-wall task-info request's body.
// The member widths come from each message's own fields.
//
// Internal to the two message sources (include it from a .cpp).
#ifndef CFL_MATRIXFIELDS_H
#define CFL_MATRIXFIELDS_H
#include "../codec/CFL_Fields.h"
#include "../codec/CFL_UrlFormKnobs.h"
namespace cfl {

// The stop and close bodies' pairs go through a 128-byte line and are read
// through a 256-byte pair buffer.
struct MatrixStopPairs {
    static constexpr auto kKnobs = urlForm().line(128).pairBuf(256);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("session", &M::_sessionId);
        f("matrixId", &M::_matrixId);
    }
};

struct MatrixClosePairs {
    static constexpr auto kKnobs = MatrixStopPairs::kKnobs;
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("output", bitMask(&M::_output));
        f("matrixId", &M::_matrixId);
    }
};

struct MatrixStartPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("clientid", &M::_clientId);
        f("matrixId", &M::_matrixId);
        f("output", bitMask(&M::_output));
    }
};

struct TVWallTaskInfoPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("taskId", &M::_taskId);
        f("tvwallId", &M::_tvwallId);
        f("deviceCode", &M::_decoderId);
        f("type", &M::_type);
    }
};

}  // namespace cfl

#endif
