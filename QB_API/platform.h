// Fixed-width integer names and the POSIX handle types used by the runtime.
#ifndef QB_PLATFORM_H
#define QB_PLATFORM_H

#include <pthread.h>
#include <stdint.h>

typedef uint8_t uint8;
typedef uint16_t uint16;
typedef uint32_t uint32;
typedef uint64_t uint64;
typedef int8_t int8;
typedef int16_t int16;
typedef int32_t int32;
typedef int64_t int64;

typedef pthread_t QB_thread_t;
typedef pthread_t QB_hthread_t;
typedef pthread_mutex_t QB_Mutex_t;

#endif
