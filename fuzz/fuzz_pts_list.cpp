// Arbitrary bodies to the PTS-list notice's decoder and the list document
// reader: nothing may be read outside the input; every record is freed.
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "VoziParser/PraserPtsList.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "quiet_stdout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    quietStdout();
    std::vector<char> body(data, data + size);
    char* p = body.empty() ? nullptr : body.data();

    PtsMap direct;
    CPraserPtsList().fromStream(p, (int)size, direct);
    for (auto& e : direct) delete e.second;

    CFLNotifyPtsListRequest req;
    if (req.decode(p, (int)size) == 0) {
        std::vector<char> doc(req.getData(), req.getData() + req.getDataLen());
        PtsMap listed;
        CPraserPtsList().fromStream(doc.empty() ? nullptr : doc.data(), (int)doc.size(), listed);
        for (auto& e : listed) delete e.second;
    }
    return 0;
}
