// Feeds mutated bodies to the reader of every row of the operation table:
// the first bytes pick a row and a direction, the harness writes the head
// (see row_frames.h) and the rest of the input is the body. Whatever class
// the row names must read the frame without touching memory outside it
// (an exact-size buffer), take no more bytes than the frame holds, answer
// and write itself again, and every message made must be released.
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "quiet_stdout.h"
#include "row_census.h"
#include "row_frames.h"

namespace {

// The head each class writes for its default object, per row and kind of
// head (request, 200 answer, 500 answer), made on first use.
struct HeadCache {
    std::vector<std::string> heads[3];
    std::vector<bool> made[3];
    explicit HeadCache(int n) {
        for (int k = 0; k < 3; ++k) {
            heads[k].resize((size_t)n);
            made[k].resize((size_t)n);
        }
    }
    const std::string& get(int index, const CFL_OPERATION_UNIT& row, uint8_t flags) {
        int kind = (flags & rowframes::kAnswer) ? ((flags & rowframes::kCode500) ? 2 : 1) : 0;
        if (!made[kind][(size_t)index]) {
            heads[kind][(size_t)index] = rowframes::ownHead(row, kind != 0, kind == 2 ? 500 : 200);
            made[kind][(size_t)index] = true;
        }
        return heads[kind][(size_t)index];
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietStdout();
    if (size < rowframes::kPickerLen || size > 65536 + rowframes::kPickerLen) return 0;
    int n = 0;
    const CFL_OPERATION_UNIT* rows = rowframes::rows(n);
    static HeadCache cache(n);
    int index = (data[0] | data[1] << 8) % n;
    uint8_t flags = data[2];
    const CFL_OPERATION_UNIT& row = rows[index];
    if (!rowframes::built(row)) return 0;

    size_t bodyLen = size - rowframes::kPickerLen;
    size_t pad =
        (flags & rowframes::kPadToLarge) && bodyLen < rowframes::kLargeBody ? rowframes::kLargeBody - bodyLen : 0;
    std::string head = rowframes::headFor(cache.get(index, row, flags), row, flags, bodyLen + pad);
    // An exact-size copy of head and body, so any read past the frame is caught.
    std::vector<char> frame(head.begin(), head.end());
    frame.insert(frame.end(), data + rowframes::kPickerLen, data + size);
    frame.insert(frame.end(), pad, ' ');

    const int before = CFLMessage::GetCFLMsgCount();
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(frame.data(), (int)frame.size(), used);
    if (m != nullptr) {
        censusMessage(m);
        if (used <= 0 || used > (int)frame.size()) __builtin_trap();
        rowframes::answerAndRewrite(m);
    }
    if (CFLMessage::GetCFLMsgCount() != before) __builtin_trap();
    return 0;
}
