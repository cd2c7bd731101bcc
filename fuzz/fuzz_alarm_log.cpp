// Arbitrary bodies to the alarm-log record decoder of the extended alarm
// query's answer, then encode what it read and decode that again: nothing
// may be read outside the input, the records read must lie within it, and
// the second decode gives the same records (those with bytes: records of
// length 0 are not written).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_QueryAlarmEx.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// The records that carry bytes, in order.
std::vector<std::string> written(const CFLCUQueryAlarmExResponse& m) {
    std::vector<std::string> out;
    for (const AlarmLogInfo& r : m._infoVec)
        if (r._pData != nullptr && r._iDataLen >= 1) out.push_back(std::string(r._pData, (size_t)r._iDataLen));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // An exact-size copy, so any read past the body is caught.
    std::vector<char> body(data, data + size);
    CFLCUQueryAlarmExResponse m;
    int r = m.decode(size ? body.data() : nullptr, (int)size);
    check(r == 0 || r == -1);
    std::vector<std::string> records = written(m);
    size_t bytes = 0;
    for (const AlarmLogInfo& rec : m._infoVec) {
        check(rec._iDataLen >= 0);
        bytes += 4 + (size_t)rec._iDataLen;
    }
    check(m._infoVec.empty() || 4 + bytes <= size);

    if (m._infoVec.empty()) {
        check(m.encode() == -1);
        return 0;
    }
    check(m.encode() == 0);
    check(m.contentLength == m.getEncodeLen());
    std::vector<char> encoded(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLCUQueryAlarmExResponse back;
    int again = back.decode(encoded.data(), (int)encoded.size());
    if (records.empty()) {
        check(again == -1);  // the total 0 alone
        check(back._infoVec.empty());
        return 0;
    }
    check(again == 0);
    check(written(back) == records);
    check(back._infoVec.size() == records.size());
    return 0;
}
