/*
 * Maps the runtime's clock, sleep, thread and thread-local-key calls onto POSIX. The key and exit
 * calls forward directly, while thr_create gathers its settings in an attribute object first.
 * There the first setting that fails skips the later ones and the creation itself, and the caller
 * sees -1.
 */
#include "QB_API/QB_OS.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <sys/select.h>
#include <sys/time.h>

namespace QB_OS {

int (*snprintf)(char*, size_t, const char*, ...) = ::snprintf;
int (*stricmp)(const char*, const char*) = ::strcasecmp;

uint64 get_time() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    // Each part is widened before the arithmetic, so the milliseconds are computed in 64 bits.
    return (uint64)tv.tv_sec * 1000 + (uint64)tv.tv_usec / 1000;
}

int sleep(int ms) {
    if (ms <= 0) return 0;
    struct timeval tv;
    // Split because tv_usec must stay below one million: 2500 ms becomes 2 s and 500000 us.
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    select(0, nullptr, nullptr, nullptr, &tv);
    return 0;
}

namespace {
struct ThreadStart {
    QB_THR_FUNC func;
    void* arg;
};
}  // namespace

int thr_create(QB_THR_FUNC func, void* arg, long flags, QB_thread_t* thr_id, QB_hthread_t* thr_handle,
               long /*priority*/, void* stack, size_t stacksize) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return -1;
    int result = 0;
    if (stacksize != 0) {
        if (stack != nullptr)
            result = pthread_attr_setstack(&attr, stack, stacksize);
        else
            result = pthread_attr_setstacksize(&attr, stacksize);
    }
    if (result == 0 && (flags & THR_DETACHED)) result = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    QB_thread_t local;
    // pthread_create must have somewhere to write the id, even when the caller wants none.
    QB_thread_t* id = thr_id ? thr_id : &local;
    if (result == 0) result = pthread_create(id, &attr, func, arg);
    // Needed only during creation, so it is released on success and failure alike.
    pthread_attr_destroy(&attr);
    if (result != 0) return -1;
    if (thr_handle) *thr_handle = *id;
    return 0;
}

int thr_cmp_self(QB_thread_t id) { return pthread_equal(id, pthread_self()) ? 1 : 0; }

void thr_exit(void* status) { pthread_exit(status); }

int thr_key_create(pthread_key_t* key, void (*destructor)(void*)) {
    if (key == nullptr) return -1;
    return pthread_key_create(key, destructor);
}

int thr_key_set(pthread_key_t key, void* value) { return pthread_setspecific(key, value); }
void* thr_key_get(pthread_key_t key) { return pthread_getspecific(key); }
int thr_keyfree(pthread_key_t key) { return pthread_key_delete(key); }

}  // namespace QB_OS
