// qrn::DMutex: a recursive mutex (a thread may lock it again while it holds
// it and then needs as many unlocks). qrn::DMutexGuard locks one for its
// lifetime.
#ifndef QRN_DMUTEX_H
#define QRN_DMUTEX_H

#include <pthread.h>

#include "qrn_export.h"

namespace qrn {

class QRN_API DMutex {
public:
    DMutex();
    ~DMutex();
    void Lock();
    void Unlock();

    DMutex(const DMutex&) = delete;
    DMutex& operator=(const DMutex&) = delete;

    pthread_mutex_t m_csLock;
};

class QRN_API DMutexGuard {
public:
    explicit DMutexGuard(DMutex* mutex) : m_pDMutex(mutex) {
        if (m_pDMutex) m_pDMutex->Lock();
    }
    ~DMutexGuard() {
        if (m_pDMutex) m_pDMutex->Unlock();
    }

    DMutexGuard(const DMutexGuard&) = delete;
    DMutexGuard& operator=(const DMutexGuard&) = delete;

    DMutex* m_pDMutex;
};

}  // namespace qrn

#endif
