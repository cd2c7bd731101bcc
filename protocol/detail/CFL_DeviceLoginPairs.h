// The pairs with which the function server's requests tell where a device
// is and how to log in to it: its address, port and kind, the user name and
// the password, in this order (the camera add, the record status, the
// record plan and the channel-right redirect carry them alike).
//
// Internal to the message sources.
#ifndef CFL_DEVICELOGINPAIRS_H
#define CFL_DEVICELOGINPAIRS_H

#include "../codec/CFL_Fields.h"

namespace cfl {

struct DeviceLoginPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("devip", &M::_devIp);
        f("devport", &M::_devPort);
        f("devtype", &M::_devType);
        f("username", &M::_userName);
        f("userpsw", &M::_userPsw);
    }
};

}  // namespace cfl

#endif
