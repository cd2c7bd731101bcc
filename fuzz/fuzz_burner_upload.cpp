// Arbitrary texts to the burned-file upload decoder, then encode what it read
// and decode that again: nothing may be read outside the input, the encoded
// text stays terminated inside its buffer, and the second decode gives the
// same fields and file bytes (when no text field holds an "&", which the
// format cannot carry).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_UploadFileBurned.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::string file_of(CFLCUUploadFileBurnedRequest& m) {
    return m.GetFileData() ? std::string(m.GetFileData(), m.GetFileDataLen()) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // An exact-size copy, so any read past the text is caught.
    std::vector<char> text(data, data + size);
    CFLCUUploadFileBurnedRequest m;
    int r = m.decode(size ? text.data() : nullptr, (int)size);
    check(r == (size ? 0 : -1));
    std::string file = file_of(m);

    check(m.encode() == 0);
    uint32 cap = m.GetEncodeBufLen();
    check(strnlen(m.GetEncodeBuf(), cap) < cap);
    if (strchr(m._deviceId, '&') || strchr(m._fileName, '&')) return 0;

    std::vector<char> encoded(m.GetEncodeBuf(), m.GetEncodeBuf() + cap);
    CFLCUUploadFileBurnedRequest back;
    check(back.decode(encoded.data(), (int)encoded.size()) == 0);
    check(strcmp(back._deviceId, m._deviceId) == 0);
    check(strcmp(back._fileName, m._fileName) == 0);
    check(back._burnerId == m._burnerId);
    check(back._action == m._action);
    check(file_of(back) == file);
    return 0;
}
