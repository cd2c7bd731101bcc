/*
 * Wraps one POSIX mutex: the constructor makes it recursive, the lock calls return the pthread
 * result unchanged (0 on success), and removed_ lets an explicit remove() precede the destructor
 * without destroying twice.
 */
#include "QB_API/QB_Mutex.h"

QB_Mutex::QB_Mutex(int) : removed_(0) {
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0) return;
    if (pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0) pthread_mutex_init(&lock_, &attr);
    pthread_mutexattr_destroy(&attr);
}

QB_Mutex::~QB_Mutex() { remove(); }

int QB_Mutex::acquire() { return pthread_mutex_lock(&lock_); }
int QB_Mutex::release() { return pthread_mutex_unlock(&lock_); }
int QB_Mutex::tryacquire() { return pthread_mutex_trylock(&lock_); }

int QB_Mutex::remove() {
    if (removed_) return 0;
    removed_ = 1;
    return pthread_mutex_destroy(&lock_);
}
