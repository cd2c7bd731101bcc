// Feeds arbitrary envelopes to the large-message decoder of a test class.
//
// The input is passed by its length in a buffer of exactly that size, so any
// read past it is caught. An envelope that decodes is encoded again and the
// result must decode to the same numbers and raw data (the text parameter is
// left out of the comparison: the document printer does not keep a text of
// only blanks or a lone CR as it is).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_LargeMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    std::vector<char> exact(data, data + size);
    char none = 0;
    CFL_LargeMessageRequest_Test m;
    if (m.decode(exact.empty() ? &none : exact.data(), (int)size) != 0) return 0;
    if (m.getLargeDataLen() > size) __builtin_trap();
    if (m.encode() != 0) __builtin_trap();

    std::vector<char> again(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFL_LargeMessageRequest_Test back;
    if (back.decode(again.data(), (int)again.size()) != 0) __builtin_trap();
    if (back._p1 != m._p1 || back._p2 != m._p2) __builtin_trap();
    if (back.getLargeDataLen() != m.getLargeDataLen()) __builtin_trap();
    if (m.getLargeDataLen() > 0 && memcmp(back.getLargeData(), m.getLargeData(), m.getLargeDataLen()) != 0)
        __builtin_trap();
    return 0;
}
