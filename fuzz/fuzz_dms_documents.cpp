// Feeds arbitrary texts to the document decoders of the device-management
// carriers: the MDS settings and the ISCSI store plans, each as an answer
// (the counted list as the root) and as a notice (inside "xml" behind
// "other").
//
// The first byte picks the decoder, the rest is the document, passed by its
// length in a buffer of exactly that size so that any read past it is
// caught. A document that decodes is encoded again; what that text decodes
// to must encode and decode to the same values (one round may normalise
// texts the printer does not keep as they are).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "decoder_table.h"
#include "protocol/CFL_DMS/CFL_DMS_IscsiStorePlan.h"
#include "protocol/CFL_DMS/CFL_DMS_MdsCfg.h"

namespace {

bool sameEntries(const MdsInfoList& a, const MdsInfoList& b) {
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const _MdsConfig& x : a) {
        if (x.dbid != y->dbid || strcmp(x.deviceId, y->deviceId) != 0 || strcmp(x.mdsip, y->mdsip) != 0 ||
            x.mdsport != y->mdsport || strcmp(x.usename, y->usename) != 0 || strcmp(x.password, y->password) != 0)
            return false;
        ++y;
    }
    return true;
}

bool samePlans(const IscsiStorePlanList& a, const IscsiStorePlanList& b) {
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const _iscsiStorePlan& x : a) {
        if (x.dbid != y->dbid || strcmp(x.deviceId, y->deviceId) != 0 || strcmp(x.channelid, y->channelid) != 0 ||
            x.enable != y->enable || x.startHour != y->startHour || x.startMins != y->startMins ||
            x.startSec != y->startSec || x.endHour != y->endHour || x.endMins != y->endMins || x.endSec != y->endSec ||
            strcmp(x.week, y->week) != 0 || x.assistStream != y->assistStream || x.preRecTime != y->preRecTime ||
            x.redundancy != y->redundancy)
            return false;
        ++y;
    }
    return true;
}

// decode(text), then twice encode() and decode() of what the last decode
// gave: the last two decodes agree, and every encode is terminated.
template <class M, class Same>
bool documentFixpoint(const char* text, int len, Same same) {
    std::vector<char> copy(text, text + len);
    M first, second, third;
    if (first.decode(copy.data(), len) != 0) return true;
    if (first.encode() != 0 || first._encodebuf[first._encodelen] != 0) return false;
    if (second.decode(first._encodebuf, first._encodelen) != 0 || second.encode() != 0) return false;
    if (third.decode(second._encodebuf, second._encodelen) != 0) return false;
    return second._count == third._count && same(second, third);
}

bool mdsAnswer(const char* text, int len) {
    typedef CFLGetDevMdsCfgResponse M;
    return documentFixpoint<M>(text, len,
                               [](const M& a, const M& b) { return sameEntries(a._mdsCfgList, b._mdsCfgList); });
}

bool mdsNotice(const char* text, int len) {
    typedef CFLDevDMSCFGNotifyRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        return strcmp(a._mdsip, b._mdsip) == 0 && a._mdsport == b._mdsport && sameEntries(a._mdsCfgList, b._mdsCfgList);
    });
}

bool planAnswer(const char* text, int len) {
    typedef CFLGetIscsiStorePlanResponse M;
    return documentFixpoint<M>(text, len,
                               [](const M& a, const M& b) { return samePlans(a._storePlanList, b._storePlanList); });
}

bool planNotice(const char* text, int len) {
    typedef CFLIscsiStorePlanNotifyRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        return strcmp(a._devid, b._devid) == 0 && strcmp(a._channelid, b._channelid) == 0 &&
               samePlans(a._storePlanList, b._storePlanList);
    });
}

FuzzDecoder const kDecoders[] = {mdsAnswer, mdsNotice, planAnswer, planNotice};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
