// The runtime's mutex: always recursive (a thread may lock it again and then
// needs as many unlocks).
#ifndef QB_MUTEX_H
#define QB_MUTEX_H

#include "QB_Export.h"
#include "platform.h"

class QB_Mutex {
public:
    // The argument is ignored: every QB_Mutex is recursive.
    explicit QB_Mutex(int type = 0);
    ~QB_Mutex();

    int acquire();
    int release();
    int tryacquire();
    // Destroys the POSIX mutex once; later calls do nothing.
    int remove();

    QB_Mutex(const QB_Mutex&) = delete;
    QB_Mutex& operator=(const QB_Mutex&) = delete;

    QB_Mutex_t lock_;
    int removed_;
};

#endif
