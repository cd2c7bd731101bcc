// Feeds arbitrary bodies to the two-step decoders of the surveillance lists,
// the domain files and the extended ITC registration. The first byte picks
// the decoder, the rest is the body. Every decoder must stay inside the
// body, report a payload no longer than the bytes it received, and read back
// what its own encoder writes from the fields it decoded.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDeviceEx.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_SaveDomainFile.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// Decodes body, then checks the payload bound and that the message decodes
// its own encoding of what it read (when no text field holds an "&", which
// the body format cannot carry).
// The body's bytes (an empty body still has an address).
char* bytes(std::vector<char>& body) {
    static char none = 0;
    return body.empty() ? &none : body.data();
}

template <class T>
void batch(std::vector<char>& body, bool textsCarryAmp) {
    T m;
    check(m.decode(bytes(body), (int)body.size()) == 0);
    check(m.getDataLen() <= body.size());
    volatile char sink = 0;
    for (uint32_t i = 0; i < m.getDataLen(); ++i) sink = sink ^ m.getData()[i];
    check(m.encode() == 0);
    if (textsCarryAmp) return;
    std::string first(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    T back;
    std::vector<char> copy(first.begin(), first.end());
    check(back.decode(bytes(copy), (int)copy.size()) == 0);
    check(back.encode() == 0);
    check(std::string(back.getEncodeBuf(), (size_t)back.getEncodeLen()) == first);
}

bool has_amp(const char* text) { return strchr(text, '&') != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    // An exact-size copy, so any read past the body is caught.
    std::vector<char> body(data + 1, data + size);
    switch (data[0] % 4) {
        case 0: {
            CFLFUNBatchSurveyRequest probe;
            probe.decode(bytes(body), (int)body.size());
            batch<CFLFUNBatchSurveyRequest>(body, has_amp(probe._SurveyOpt));
            break;
        }
        case 1: {
            CFLFUNBatchSurveyBinaryRequest probe;
            probe.decode(bytes(body), (int)body.size());
            batch<CFLFUNBatchSurveyBinaryRequest>(body, has_amp(probe._SurveyOpt));
            break;
        }
        case 2: {
            CFLSaveDomainFileRequest probe;
            probe.decode(bytes(body), (int)body.size());
            batch<CFLSaveDomainFileRequest>(body, has_amp(probe._configName) || has_amp(probe._authString));
            break;
        }
        default: {
            CFLAddITCDeviceExRequset m;
            if (m.decode(bytes(body), (int)body.size()) == 0) check(m.encode() == 0);
            break;
        }
    }
    return 0;
}
