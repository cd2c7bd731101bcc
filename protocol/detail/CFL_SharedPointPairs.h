// The runs of pairs the client unit's "cuPrePoint" request and the function
// server's "prePoint" request share, in wire order: the target of a preset
// point (its channel, the kind of operation, the point, the client and the
// device), and the recording the point refers to (file and time span). The
// client unit puts "extend" between the two runs and ends with "sn", the
// function server ends with "memo"; each class states its own list from
// these runs, and its own sizes.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_SHAREDPOINTPAIRS_H
#define CFL_SHAREDPOINTPAIRS_H

#include "../codec/CFL_Fields.h"

namespace cfl {

struct PointTargetPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("channelno", &M::_channelId);
        f("type", &M::_type);
        f("point", &M::_point);
        f("clientid", &M::_clientId);
        f("devid", &M::_deviceId);
    }
};

struct PointFilePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("filename", &M::_name);
        f("begintime", &M::_begintime);
        f("endtime", &M::_endtime);
    }
};

}  // namespace cfl

#endif
