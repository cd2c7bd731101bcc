// Process-wide unique ids from 1, numbering the connection layer's objects.
#ifndef IDGENERATOR_H
#define IDGENERATOR_H

#include "../QB_API/QB_Atomic.h"

class IDGenerator {
public:
    IDGenerator() { atomic_set(&m_id, 0); }
    // Adds 1 atomically and returns the new value: 1, 2, 3, ...
    int getId() { return atomic_inc(&m_id); }

private:
    atomic_t m_id;
};

#endif
