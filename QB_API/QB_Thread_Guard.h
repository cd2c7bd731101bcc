// Scope guard of a QB_Mutex. owner_ is 0 while the guard holds the lock and
// -1 when it does not (after release(), or when locking failed).
#ifndef QB_THREAD_GUARD_H
#define QB_THREAD_GUARD_H

#include "QB_Mutex.h"

template <class LOCK>
class QB_Guard {
public:
    explicit QB_Guard(LOCK& lock) : lock_(&lock), owner_(lock.acquire() == 0 ? 0 : -1) {}
    explicit QB_Guard(LOCK* lock) : lock_(lock), owner_(lock->acquire() == 0 ? 0 : -1) {}
    virtual ~QB_Guard() { release(); }

    // Leaves the guarded region early; does nothing when not held.
    int release() {
        if (owner_ == -1) return -1;
        owner_ = -1;
        return lock_->release();
    }
    bool locked() const { return owner_ != -1; }

    QB_Guard(const QB_Guard&) = delete;
    QB_Guard& operator=(const QB_Guard&) = delete;

protected:
    LOCK* lock_;
    int owner_;
};

typedef QB_Guard<QB_Mutex> QB_MutexGuard;

#endif
