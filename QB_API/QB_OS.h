// Thin layer over POSIX: wall-clock milliseconds, millisecond sleep, threads,
// thread-local keys, and the bounded text functions of QB_Str.h.
#ifndef QB_OS_H
#define QB_OS_H

#include <stddef.h>

#include "QB_Export.h"
#include "QB_Str.h"
#include "platform.h"

namespace QB_OS {

// Thread creation flag: the new thread is detached.
const long THR_DETACHED = 0x2000000;

typedef void* (*QB_THR_FUNC)(void*);

// The frame codec formats header lines through the first and compares header
// names through the second.
extern int (*snprintf)(char*, size_t, const char*, ...);
extern int (*stricmp)(const char*, const char*);

// Milliseconds since the Unix epoch from the time-of-day clock (not monotonic).
uint64 get_time();
// Waits ms milliseconds with select(); returns 0.
int sleep(int ms);

// Creates a thread running func(arg). A non-zero stack size is applied, a
// non-null stack address too; THR_DETACHED makes it detached; the priority is
// accepted and not applied. Either out pointer may be null. 0 or -1.
int thr_create(QB_THR_FUNC func, void* arg, long flags, QB_thread_t* thr_id, QB_hthread_t* thr_handle, long priority,
               void* stack, size_t stacksize);
// 1 when id is the calling thread, else 0.
int thr_cmp_self(QB_thread_t id);
void thr_exit(void* status);
int thr_key_create(pthread_key_t* key, void (*destructor)(void*));
int thr_key_set(pthread_key_t key, void* value);
void* thr_key_get(pthread_key_t key);
int thr_keyfree(pthread_key_t key);

}  // namespace QB_OS

#endif
