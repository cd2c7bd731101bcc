/*
 * Wraps a pthread mutex that is made recursive through an attribute object, which is needed only
 * until the mutex is initialised.
 */
#include "DMutex.h"

namespace qrn {

DMutex::DMutex() {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_csLock, &attr);
    pthread_mutexattr_destroy(&attr);
}

DMutex::~DMutex() { pthread_mutex_destroy(&m_csLock); }
void DMutex::Lock() { pthread_mutex_lock(&m_csLock); }
void DMutex::Unlock() { pthread_mutex_unlock(&m_csLock); }

}  // namespace qrn
