// The classes that frames were read into during one run of a target, for the
// reach script (fuzz/reach.sh): when the variable FERRIN_FUZZ_CENSUS names a
// folder, the type name of every message passed to censusMessage() is kept
// and the distinct names are written, one a line, to <folder>/<pid>.txt when
// the process ends. Without the variable nothing is kept.
#ifndef FUZZ_ROW_CENSUS_H
#define FUZZ_ROW_CENSUS_H

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <set>
#include <string>
#include <typeinfo>

#include "protocol/CFL_Message.h"

namespace fuzzcensus {

struct Census {
    std::set<std::string> names;
    std::string path;
    Census() {
        const char* dir = getenv("FERRIN_FUZZ_CENSUS");
        if (dir != nullptr && *dir != 0) path = std::string(dir) + "/" + std::to_string((long)getpid()) + ".txt";
    }
    ~Census() {
        if (path.empty() || names.empty()) return;
        FILE* f = fopen(path.c_str(), "w");
        if (f == nullptr) return;
        for (const std::string& n : names) fprintf(f, "%s\n", n.c_str());
        fclose(f);
    }
};

inline Census& census() {
    static Census c;
    return c;
}

}  // namespace fuzzcensus

// Notes the class of a message read from a frame.
inline void censusMessage(CFLMessage* m) {
    fuzzcensus::Census& c = fuzzcensus::census();
    if (m != nullptr && !c.path.empty()) c.names.insert(typeid(*m).name());
}

#endif
