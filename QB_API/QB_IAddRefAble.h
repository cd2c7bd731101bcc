// Intrusive reference count, the base of every message and work item.
//
// The count starts at 0: an object that nobody addRef'd is deleted by its
// first release(). A holder that must keep an object alive past another
// holder's release() calls addRef() first.
#ifndef QB_IADDREFABLE_H
#define QB_IADDREFABLE_H

#include "QB_Atomic.h"
#include "QB_Export.h"

class FERRIN_API QB_IAddRefAble {
public:
    QB_IAddRefAble() { atomic_set(&m_ref, 0); }
    virtual ~QB_IAddRefAble() {}

    // Adds 1 and returns the new count.
    virtual int addRef() { return atomic_inc(&m_ref); }
    // Subtracts 1; at 0 or below deletes the object and returns 0, else
    // returns the new count.
    virtual int release() {
        int n = atomic_dec(&m_ref);
        if (n > 0) return n;
        delete this;
        return 0;
    }

    QB_IAddRefAble(const QB_IAddRefAble&) = delete;
    QB_IAddRefAble& operator=(const QB_IAddRefAble&) = delete;

protected:
    atomic_t m_ref;
};

#endif
