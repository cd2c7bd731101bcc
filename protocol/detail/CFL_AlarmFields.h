// The identification a device alarm begins with, in wire order: the pairs
// that the function server's alarm and the client unit's analysis alarms
// write alike. The member widths come from each message's own fields.
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_ALARMFIELDS_H
#define CFL_ALARMFIELDS_H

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

}  // namespace cfl

#endif
