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
    static void each(M& m, F&& f) {
        f("type", m._type);
        f("status", m._status);
        f("channelno", m._channel);
        f("alarmLevel", m._alarmLevel);
        f("alarmTime", m._alarmTime);
        f("devtype", m._deviceType);
        f("id", m._deviceId);
    }
};

// The pairs a server's alarm begins with, in wire order: the client unit's
// and the function server's system alarms write them alike.
struct SystemAlarmHeadPairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("id", m._serverID);
        f("type", m._serverType);
        f("status", m._status);
        f("subType", m._alarmType);
        f("alarmLevel", m._alarmLevel);
        f("alarmTime", m._alarmTime);
    }
};

}  // namespace cfl

#endif
