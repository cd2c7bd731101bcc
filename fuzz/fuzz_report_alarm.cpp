// Arbitrary bodies to the alarm report's decoder, then encode the result
// again: nothing may be read outside the input, and every buffer is freed.
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "protocol/CFL_Alarm/CFL_Alarm_ReportAlarm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    std::vector<char> body(data, data + size);
    CFLReportAlarmRequest m;
    if (m.decode(body.empty() ? nullptr : body.data(), (int)size) != 0) return 0;
    // Attachments hold decoded bytes now; give them back as the sender does.
    std::vector<char> ivs(m.getIVSData(), m.getIVSData() + m.getIVSDataLen());
    std::vector<char> pic(m.getIVSPicData(), m.getIVSPicData() + m.getIVSPicDataLen());
    m.setIVSData(ivs.data(), (unsigned)ivs.size());
    m.setIVSPicData(pic.data(), (unsigned)pic.size());
    m.encode();
    return 0;
}
