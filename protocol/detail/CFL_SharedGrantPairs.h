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
    static constexpr void fields(F&& f) {
        f("id", &M::_dvrId);
        f("reserved", &M::_reserved);
        f("diskspace", &M::_diskFull);
        f("diskfailed", &M::_diskFailed);
        f("clientid", &M::_clientId);
        f("level", &M::_controlLevel);
        f("ptzRight", &M::_ptzRight);
        f("ptzChannel", channelFlags(&M::_ptzChannel));
        f("configRight", &M::_configRight);
        f("configChannel", channelFlags(&M::_configChannel));
        f("alarmRight", &M::_alarmRight);
        f("alarmChannel", channelFlags(&M::_alarmChannel));
        f("statusRight", &M::_statusRight);
        f("videoRight", &M::_videoRight);
        f("videoChannel", channelFlags(&M::_videoChannel));
    }
};

// A grant pair at its longest (a channel text of 2048 characters with its
// key and "&") fits this line and this reader pair buffer, so every pair
// travels whole both ways.
const int kGrantPairLine = 5120;

}  // namespace cfl

#endif
