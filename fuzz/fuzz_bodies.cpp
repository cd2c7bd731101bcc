// Feeds mutated bodies to every body reader of body_decoders.h: the first
// byte picks the row, the rest is the body, in a buffer of exactly its size.
// The reader must stay inside it, the object must write itself again
// afterwards, and every message made must be released.
#include <stddef.h>
#include <stdint.h>

#include "body_decoders.h"
#include "decoder_table.h"
#include "quiet_stdout.h"

namespace {

// The rows' readers, in row order.
struct Readers {
    FuzzDecoder list[bodies::kRowCount];
    Readers() {
        for (size_t i = 0; i < bodies::kRowCount; ++i) list[i] = bodies::kRows[i].decode;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietStdout();
    static const Readers readers;
    const int before = CFLMessage::GetCFLMsgCount();
    runPickedDecoder(data, size, readers.list, bodies::kRowCount);
    if (CFLMessage::GetCFLMsgCount() != before) __builtin_trap();
    return 0;
}
