// The pairs of a stop-talk request the client unit's and the function
// server's requests share.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_SHAREDTALKPAIRS_H
#define CFL_SHAREDTALKPAIRS_H

#include "../codec/CFL_Fields.h"

namespace cfl {

// The first four pairs of a stop-talk request, as both the client unit's
// "cuStopTalk" and the function server's "stopTalk" carry them; the client
// unit's request goes on with "source" and "target".
struct StopTalkSessionPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("cameraid", &M::_deviceId);
        f("session", &M::_sessionId);
        f("type", &M::_talkType);
        f("channelno", &M::_channel);
    }
};

}  // namespace cfl

#endif
