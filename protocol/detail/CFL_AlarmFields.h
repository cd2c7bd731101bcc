// The identification a device alarm begins with, in wire order: the pairs
// that the function server's alarm and the client unit's analysis alarms
// write alike. The member widths come from each message's own fields.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_ALARMFIELDS_H
#define CFL_ALARMFIELDS_H

#include "../codec/CFL_Fields.h"

namespace cfl {

struct DeviceAlarmHeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::_type);
        f("status", &M::_status);
        f("channelno", &M::_channel);
        f("alarmLevel", &M::_alarmLevel);
        f("alarmTime", &M::_alarmTime);
        f("devtype", &M::_deviceType);
        f("id", &M::_deviceId);
    }
};

// The pairs a server's alarm begins with, in wire order: the client unit's
// and the function server's system alarms write them alike.
struct SystemAlarmHeadPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::_serverID);
        f("type", &M::_serverType);
        f("status", &M::_status);
        f("subType", &M::_alarmType);
        f("alarmLevel", &M::_alarmLevel);
        f("alarmTime", &M::_alarmTime);
    }
};

// The six picture paths of a vehicle alarm, "img0Path" to "img5Path": read
// back to 255 characters although their fields hold more. The passing and
// the wanted-vehicle alarms carry them alike.
struct PicturePathPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        constexpr const char* kKey[6] = {"img0Path", "img1Path", "img2Path", "img3Path", "img4Path", "img5Path"};
        for (int i = 0; i < 6; ++i) f(kKey[i], readWidth(element(&M::_picUrl, i), 256));
    }
};

}  // namespace cfl

#endif
