// Small helpers shared by the DAV unit's handlers: the unit's log line, the
// marker of a running host callback, the heartbeat interval rule, bounded
// copies between fixed-width fields, work items from the pool, the answer
// status test and the call of a host callback.
#ifndef EASUNITCOMMON_H
#define EASUNITCOMMON_H

#include <stddef.h>

#include "DPrintLog.h"
#include "MemmoryPool/EasPdu.h"
#include "Utils/ObjectPool.h"
#include "QB_API/platform.h"
#include "protocol/CFL_BodyCodec.h"

// One log line of the unit: the caller's position, an empty module text, the
// level (4 events, 6 refused answers and alarms) and a printf format. Never
// pass a password or session secret to it.
#define EAS_LOG(level, ...) \
    qrn::DPrintLog::instance()->Log(__FILE__, __LINE__, __FUNCTION__, "", (level), __VA_ARGS__)

// Marks the calling thread as running a host callback for the scope's
// lifetime (scopes nest). The exported functions that must not run from a
// callback (EAS_Clean, EAS_Init) ask Active().
class CEasCallbackScope {
public:
    CEasCallbackScope();
    ~CEasCallbackScope();
    // True on a thread that is inside a host callback of the unit.
    static bool Active();

    CEasCallbackScope(const CEasCallbackScope&) = delete;
    CEasCallbackScope& operator=(const CEasCallbackScope&) = delete;
};

// The repeat interval in ms of a heartbeat that keeps a lifetime of
// `seconds` alive: two thirds of it, computed in 64 bits. 0 (no timer) for a
// lifetime of 0 or less, so no 0 ms repeat timer is ever started; at most
// the largest int.
inline int EasHeartbeatIntervalMs(int64 seconds) {
    if (seconds <= 0) return 0;
    int64 ms = seconds * 2000 / 3;
    if (ms > 0x7fffffff) ms = 0x7fffffff;
    return (int)ms;
}

// Copies a fixed-width text field into another: at most the narrower width
// less one characters, never read past the source field, always terminated.
template <size_t D, size_t S>
inline void EasCopyField(char (&dst)[D], const char (&src)[S]) {
    cfl::copyText(dst, src, (int)S);
}

// A work item from the unit's pool (count 0).
inline CEasPdu* EasTakeWorkItem() { return CObjectPool<CEasPdu>::instance()->CreateObject(); }

// Gives an unsent work item (count 0) back to its pool with its message.
inline void EasDiscardWorkItem(CEasPdu* pdu) {
    pdu->addRef();
    pdu->release();
}

// Whether an answer's status code is a success (2xx).
inline bool EasIsOk(int code) { return code >= 200 && code <= 299; }

// Calls a host callback with the thread marked as in a callback; an
// exception thrown by the host is stopped here, before it reaches the
// receiver thread.
template <class Fn, class... Args>
inline void EasCallHost(Fn fn, Args... args) {
    if (fn == nullptr) return;
    CEasCallbackScope scope;
    try {
        fn(args...);
    } catch (...) {
    }
}

#endif
