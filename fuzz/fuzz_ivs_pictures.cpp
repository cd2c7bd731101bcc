// Feeds arbitrary bodies to the two IVS picture decoders: the alarm picture
// (head, "#", picture bytes) and the picture answer (picture, alarm data,
// 8-character length trailer). The first byte picks the decoder, the rest is
// the body. Each decoder must stay inside the body, never write to it, give
// only its documented results, and hold buffers whose lengths add up to the
// bytes it was given; a second decode on the same message replaces them.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "protocol/CFL_CU/CFL_CU_IVSAlarmPic.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

void touch(const char* p, int n) {
    volatile char sink = 0;
    for (int i = 0; i < n; ++i) sink = sink ^ p[i];
}

void alarm_picture(const std::vector<char>& body, const char* p) {
    CFLIvsAlarmPicRequest m;
    for (int round = 0; round < 2; ++round) {
        check(m.decode(p, (int)body.size()) == 0);
        const char* hash = (const char*)memchr(p, '#', body.size());
        if (hash == nullptr) {
            check(m._picData == nullptr && m._picDataLen == 0);
            continue;
        }
        check(m._picData != nullptr && m._picDataLen == (int)(body.size() - (size_t)(hash - p) - 1));
        check(memcmp(m._picData, hash + 1, (size_t)m._picDataLen) == 0);
        check(strnlen(m._deviceIp, sizeof m._deviceIp) < sizeof m._deviceIp);
    }
}

void picture_answer(const std::vector<char>& body, const char* p) {
    CFLGetIvsAlarmPicResponse m;
    for (int round = 0; round < 2; ++round) {
        int r = m.decode(p, (int)body.size());
        check(r == 0 || r == -2);
        if (r != 0) {
            check(m._picData == nullptr && m._alarmData == nullptr);
            continue;
        }
        check(m._picDataLen >= 1 && m._alarmDataLen >= 0);
        check((size_t)m._picDataLen + (size_t)m._alarmDataLen + 8 == body.size());
        check(memcmp(m._picData, p, (size_t)m._picDataLen) == 0);
        touch(m._alarmData, m._alarmDataLen);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    // An exact-size copy, so any read past the body is caught.
    std::vector<char> body(data + 1, data + size);
    std::vector<char> before = body;
    static char none = 0;
    const char* p = body.empty() ? &none : body.data();
    if (data[0] % 2 == 0)
        alarm_picture(body, p);
    else
        picture_answer(body, p);
    check(body == before);
    return 0;
}
