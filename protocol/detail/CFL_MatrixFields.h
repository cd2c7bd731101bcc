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
namespace cfl {

struct MatrixStopPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("clientid", m._clientId);
        f("session", m._sessionId);
        f("matrixId", m._matrixId);
    }
};

struct MatrixClosePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("clientid", m._clientId);
        f("output", bitMask(m._output));
        f("matrixId", m._matrixId);
    }
};

struct MatrixStartPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("clientid", m._clientId);
        f("matrixId", m._matrixId);
        f("output", bitMask(m._output));
    }
};

struct TVWallTaskInfoPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("taskId", m._taskId);
        f("tvwallId", m._tvwallId);
        f("deviceCode", m._decoderId);
        f("type", m._type);
    }
};

}  // namespace cfl

#endif
