// The fifteen pairs of a device grant, in wire order, as both the client
// unit's "cuDeviceGrant" request and the device manager's "dmsGrantClient"
// request carry them: the device, its disk flags, the client and its
// control level, then each right with its channel flags (one "0"/"1"
// character per channel, cut behind the last "1"). The member widths come
// from each message's own fields; how a body is begun (cleared, or behind
// the host's text) and the line sizes stay with each class.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_SHAREDGRANTPAIRS_H
#define CFL_SHAREDGRANTPAIRS_H

#include "../codec/CFL_Fields.h"

namespace cfl {

struct GrantPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._dvrId);
        f("reserved", m._reserved);
        f("diskspace", m._diskFull);
        f("diskfailed", m._diskFailed);
        f("clientid", m._clientId);
        f("level", m._controlLevel);
        f("ptzRight", m._ptzRight);
        f("ptzChannel", channelFlags(m._ptzChannel));
        f("configRight", m._configRight);
        f("configChannel", channelFlags(m._configChannel));
        f("alarmRight", m._alarmRight);
        f("alarmChannel", channelFlags(m._alarmChannel));
        f("statusRight", m._statusRight);
        f("videoRight", m._videoRight);
        f("videoChannel", channelFlags(m._videoChannel));
    }
};

// A grant pair at its longest (a channel text of 2048 characters with its
// key and "&") fits this line and this reader pair buffer, so every pair
// travels whole both ways.
const int kGrantPairLine = 5120;

}  // namespace cfl

#endif
