// Sends the target's standard output to nowhere, once per process: some
// readers print a line for every entry they cannot read (the picture-server
// list parser's "Error in" line), which only slows a fuzz run down.
#ifndef FUZZ_QUIET_STDOUT_H
#define FUZZ_QUIET_STDOUT_H

#include <stdio.h>

inline void quietStdout() {
    static bool quiet = freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
}

#endif
