// Filled objects for the row seeds: for the classes whose bodies carry a list
// or a tail that their default objects leave empty, a function that puts a
// few entries or a payload in, so that the seeds reach the readers of those
// entries too. fill() returns false for a class without a filler.
#ifndef FUZZ_ROW_FILLERS_H
#define FUZZ_ROW_FILLERS_H

#include <string.h>

#include <typeinfo>

#include "protocol/CFL_Message.h"

namespace rowfill {

typedef bool (*Filler)(CFLMessage& m);

// A filler for exactly class T (not for classes derived from it).
template <class T, void (*F)(T&)>
bool as(CFLMessage& m) {
    if (typeid(m) != typeid(T)) return false;
    F(dynamic_cast<T&>(m));
    return true;
}

const Filler kFillers[] = {
    nullptr,
};

inline bool fill(CFLMessage& m) {
    for (Filler f : kFillers)
        if (f != nullptr && f(m)) return true;
    return false;
}

}  // namespace rowfill

#endif
