// Feeds arbitrary bytes to message creation: whatever class the frame picks
// must read it without touching memory outside the input, and every message
// made must be released.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "protocol/CFL_Message.h"
#include "quiet_stdout.h"
#include "row_census.h"
#include "row_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietStdout();
    if (size > 65536) return 0;
    // An exact-size copy, so any read past the input is caught.
    std::vector<char> buf(data, data + size);
    int used = 0;
    char* p = buf.empty() ? nullptr : buf.data();
    CFLMessage* m = CFLMessage::createPDUFromStream(p, (int)size, used);
    if (m != nullptr) {
        censusMessage(m);
        if (used <= 0 || used > (int)size) __builtin_trap();
        rowframes::answerAndRewrite(m);
    }
    return 0;
}
