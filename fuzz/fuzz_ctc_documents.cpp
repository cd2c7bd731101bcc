// Feeds arbitrary texts to the CTCXml document decoders.
//
// The first byte picks the decoder, the rest is the document, passed by its
// length in a buffer of exactly that size so that any read past it is
// caught. A document that decodes is encoded again; what that text decodes
// to must encode and decode to the same records (one round is allowed to
// normalise texts the printer does not keep as they are, such as blanks
// inside attributes).
//
// Each decoder is one entry of kDecoders; a class with a document of its own
// joins by adding an entry that decodes, encodes and compares its records.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "protocol/codec/CFL_CtcCodec.h"
#include "decoder_table.h"
#include "protocol/CFL_CU/CFL_CU_DevBurnerInfo.h"
#include "protocol/CFL_CU/CFL_CU_DiskInfo.h"
#include "protocol/CFL_CU/CFL_CU_EncodePlan.h"
#include "protocol/CFL_CU/CFL_CU_UserFile.h"
#include "protocol/CFL_CU/CFL_CU_PicInPic.h"
#include "protocol/CFL_CU/CFL_CU_QueryDiagnosis.h"
#include "protocol/CFL_CU/CFL_CU_QueryPersonCount.h"
#include "protocol/CFL_CU/CFL_CU_RealVideoDiagnosisAlarm.h"
#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"
#include "protocol/CFL_CU/CFL_CU_Scheme.h"
#include "protocol/CFL_CU/CFL_CU_TVWallTask.h"
#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"
#include "protocol/CFL_Fun/CFL_Fun_Common.h"
#include "protocol/CFL_Fun/CFL_Fun_DevStreamShare.h"
#include "protocol/CFL_Fun/CFL_Fun_EssBlockMds.h"
#include "protocol/CFL_Fun/CFL_Fun_IscsiRecord.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordStatus.h"

namespace {

struct Item {
    uint16_t port;
    int32_t id;
    char name[8];
    std::string note;
    uint64_t plan;
    int32_t location;
    std::deque<_BlockInfo> blocks;
};

bool sameBlocks(const std::deque<_BlockInfo>& a, const std::deque<_BlockInfo>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (memcmp(&a[i], &b[i], sizeof a[i]) != 0) return false;
    return true;
}
bool operator==(const Item& a, const Item& b) {
    return a.port == b.port && a.id == b.id && strcmp(a.name, b.name) == 0 && a.note == b.note && a.plan == b.plan &&
           a.location == b.location && sameBlocks(a.blocks, b.blocks);
}

const cfl::CtcRow<_BlockInfo> kBlockRows[] = {
    cfl::ctcAttr("id", &_BlockInfo::id),
    cfl::ctcAttr("streamid", &_BlockInfo::streamId),
    cfl::ctcAttr("beginTimestamp", &_BlockInfo::beginTimestamp).readSigned(),
};
const cfl::CtcList<_BlockInfo> kBlocks = cfl::CtcList<_BlockInfo>("List", kBlockRows).count("count");

const cfl::CtcRow<Item> kItemRows[] = {
    cfl::ctcAttr("port", &Item::port),
    cfl::ctcAttr("id", &Item::id).writeUnsigned(),
    cfl::ctcAttr("name", &Item::name),
    cfl::ctcValue("note", &Item::note).orDefault(0),
    cfl::ctcValue("plan", &Item::plan).ifPresent(),
    cfl::ctcValue("Location", &Item::location).orDefault(1),
};
const cfl::CtcList<Item> kItems =
    cfl::CtcList<Item>("Item", kItemRows)
        .in("Items")
        .count("count")
        .children([](CTCXml& d, const Item& r) { kBlocks.write(d, r.blocks); },
                  [](CTCXml& d, Item& r, cfl::RecordBudget& b) { return kBlocks.read(d, r.blocks, b); });

// A record list with nested lists, count gates and every kind of row.
bool itemList(const char* text, int len) {
    std::vector<Item> first;
    if (cfl::ctcLoad(text, len, [&](CTCXml& d) { return kItems.read(d, first); }) != 0) return true;
    auto encode = [](const std::vector<Item>& list, std::string& out) {
        return cfl::ctcSave(out, [&](CTCXml& d) {
            kItems.write(d, list);
            return 0;
        });
    };
    auto decode = [](const std::string& in, std::vector<Item>& list) {
        return cfl::ctcLoad(in.data(), (int)in.size(), [&](CTCXml& d) { return kItems.read(d, list); });
    };
    std::string t1, t2;
    std::vector<Item> second, third;
    if (encode(first, t1) != 0 || decode(t1, second) != 0 || second.size() != first.size()) return false;
    if (encode(second, t2) != 0 || decode(t2, third) != 0) return false;
    return second == third;
}

// The document class itself: every getter on the root and its first child.
bool rawGetters(const char* text, int len) {
    cfl::ctcLoad(text, len, [](CTCXml& d) {
        if (!d.hasChild("a")) return 0;
        d.enter("a");
        (void)d.get_int32_attr("v");
        (void)d.get_uint32_attr("v");
        (void)d.get_string_attr("v");
        const char* names[] = {"n", "m"};
        for (const char* n : names) {
            try {
                (void)d.get_int32(n);
            } catch (const std::string&) {
            }
            try {
                (void)d.get_uint64(n);
            } catch (const std::string&) {
            }
            char small[3];
            try {
                d.get_string(n, small, sizeof small);
            } catch (const std::string&) {
            }
        }
        while (d.next("a")) (void)d.hasAttr("v");
        d.leave();
        return 0;
    });
    return true;
}

// ---- the message classes' documents ----

bool sameBlockLists(const BlockInfoList& a, const BlockInfoList& b) {
    return sameBlocks(std::deque<_BlockInfo>(a.begin(), a.end()), std::deque<_BlockInfo>(b.begin(), b.end()));
}

// The encoded text of a message and its length: through its accessors, or
// its _encodebuf and _encodelen.
template <class M>
auto encodedOf(M& m, int) -> decltype(m.GetEncodeBuf(), std::pair<char*, int>()) {
    return std::pair<char*, int>(m.GetEncodeBuf(), (int)m.GetEncodeBufLen());
}
template <class M>
std::pair<char*, int> encodedOf(M& m, long) {
    return std::pair<char*, int>(m._encodebuf, (int)m._encodelen);
}

// decode(text), then twice encode() and decode() of what the last decode
// gave: the last two decodes agree. M has encode(), decode(char*, int) and
// the encode buffer; same(a, b) compares two decoded messages.
template <class M, class Same>
bool documentFixpoint(const char* text, int len, Same same) {
    std::vector<char> copy(text, text + len);
    M first, second, third;
    if (first.decode(copy.data(), len) != 0) return true;
    if (first.encode() != 0) return false;
    std::pair<char*, int> e = encodedOf(first, 0);
    if (second.decode(e.first, e.second) != 0 || second.encode() != 0) return false;
    e = encodedOf(second, 0);
    if (third.decode(e.first, e.second) != 0) return false;
    return same(second, third);
}

bool playback(const char* text, int len) {
    return documentFixpoint<CFLIscsiPlaybackByTimeRequest>(
        text, len, [](const CFLIscsiPlaybackByTimeRequest& a, const CFLIscsiPlaybackByTimeRequest& b) {
            return a._streamId == b._streamId && strcmp(a._cameraId, b._cameraId) == 0 &&
                   a._streamType == b._streamType && a._beginTime == b._beginTime && a._endTime == b._endTime &&
                   strcmp(a._diskuuid, b._diskuuid) == 0 && a._totalsize == b._totalsize &&
                   sameBlockLists(a._blocInfoList, b._blocInfoList);
        });
}

bool essList(const char* text, int len) {
    return documentFixpoint<CFLGetEssInfoResponse>(
        text, len, [](const CFLGetEssInfoResponse& a, const CFLGetEssInfoResponse& b) {
            if (a._essInfoList.size() != b._essInfoList.size()) return false;
            auto y = b._essInfoList.begin();
            for (const auto& x : a._essInfoList) {
                if (x.essno != y->essno || x.port != y->port || strcmp(x.ip, y->ip) != 0 ||
                    strcmp(x.usename, y->usename) != 0 || strcmp(x.password, y->password) != 0)
                    return false;
                ++y;
            }
            return true;
        });
}

bool blockList(const char* text, int len) {
    return documentFixpoint<CFLGetBlockInfoResponse>(
        text, len, [](const CFLGetBlockInfoResponse& a, const CFLGetBlockInfoResponse& b) {
            return sameBlockLists(a._blockInfoList, b._blockInfoList);
        });
}

// The running records travel in the inline body of a frame.
bool runningRecords(const char* text, int len) {
    typedef CFLQueryIscsiRunningRecordResponse M;
    std::string frame = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(len) + "\r\n\r\n";
    frame.append(text, (size_t)len);
    // Writes from's frame and reads it into to: 1; 0 when the document no
    // longer fits the inline body; -1 when the class refuses its own frame.
    auto reread = [](M& from, M& to) {
        if (from.serialize() != 0) return 0;
        std::string f(from.getString(), (size_t)from.getLength());
        return to.deserialize(&f[0], (int)f.size()) == (int)f.size() ? 1 : -1;
    };
    M first, second, third;
    if (first.deserialize(&frame[0], (int)frame.size()) <= 0) return true;
    int r = reread(first, second);
    if (r <= 0) return r == 0;
    r = reread(second, third);
    if (r <= 0) return r == 0;
    if (second._count != third._count) return false;
    if (second._iscsiRunningRecordInfoList.size() != third._iscsiRunningRecordInfoList.size()) return false;
    auto y = third._iscsiRunningRecordInfoList.begin();
    for (const _IscsiRecordInfo& x : second._iscsiRunningRecordInfoList) {
        if (strcmp(x._deviceId, y->_deviceId) != 0 || x._channel != y->_channel || x._streamType != y->_streamType ||
            x._streamId != y->_streamId || x._beginTime != y->_beginTime || x._endTime != y->_endTime ||
            strcmp(x._diskuuid, y->_diskuuid) != 0 || strcmp(x._filename, y->_filename) != 0 ||
            x._totalsize != y->_totalsize)
            return false;
        ++y;
    }
    return true;
}

// The record status of many cameras: "Record" with one "list" per camera.
bool recordStatusPlus(const char* text, int len) {
    return documentFixpoint<CFLCUGetRecordStatusPlusRequest>(
        text, len, [](const CFLCUGetRecordStatusPlusRequest& a, const CFLCUGetRecordStatusPlusRequest& b) {
            return a._type == b._type && strcmp(a._date, b._date) == 0 && a._camaraIDList == b._camaraIDList;
        });
}

// The "Video" element of both share requests: texts and records.
template <class M>
bool sameSharedVideos(const M& a, const M& b) {
    if (strcmp(a._message, b._message) != 0 || strcmp(a._name, b._name) != 0 ||
        a._videoList.size() != b._videoList.size())
        return false;
    auto y = b._videoList.begin();
    for (const typename M::_video& x : a._videoList) {
        if (strcmp(x._cameraId, y->_cameraId) != 0 || x._type != y->_type || x._subStream != y->_subStream ||
            x._isMobile != y->_isMobile || x._planID != y->_planID || x._playbacktime != y->_playbacktime)
            return false;
        ++y;
    }
    return true;
}

// The shared videos: "Video" with its texts and records, then "userId".
bool shareVideo(const char* text, int len) {
    typedef CFLCUShareVideoRequest M;
    return documentFixpoint<M>(text, len,
                               [](const M& a, const M& b) { return sameSharedVideos(a, b) && a._userId == b._userId; });
}

// The same document of the function server's request.
bool funRecordStatusPlus(const char* text, int len) {
    return documentFixpoint<CFLFunGetRecordStatusPlusRequest>(
        text, len, [](const CFLFunGetRecordStatusPlusRequest& a, const CFLFunGetRecordStatusPlusRequest& b) {
            return a._type == b._type && strcmp(a._date, b._date) == 0 && a._camaraIDList == b._camaraIDList;
        });
}

// The diagnosis documents: records with their detection results, counts,
// ids, the real-time alarm; and the people-count records.
bool sameDiagnosis(const _DiagnosisInfo& a, const _DiagnosisInfo& b) {
    if (a._diagnosisID != b._diagnosisID || strcmp(a._project, b._project) != 0 || strcmp(a._task, b._task) != 0 ||
        strcmp(a._profile, b._profile) != 0 || strcmp(a._deviceID, b._deviceID) != 0 || a._startTime != b._startTime ||
        a._endTime != b._endTime || a._videoChannel != b._videoChannel || a._videoStreamType != b._videoStreamType ||
        a._videoDetectionResult.size() != b._videoDetectionResult.size())
        return false;
    for (size_t i = 0; i < a._videoDetectionResult.size(); ++i) {
        const _VideoDetectionResult& x = a._videoDetectionResult[i];
        const _VideoDetectionResult& y = b._videoDetectionResult[i];
        if (strcmp(x._type, y._type) != 0 || x._state != y._state || x._value != y._value || x._duration != y._duration)
            return false;
    }
    return true;
}

bool diagnosisRecords(const char* text, int len) {
    typedef CFLCUQueryDiagnosisInfoResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._diagnosisInfo.size() != b._diagnosisInfo.size()) return false;
        for (size_t i = 0; i < a._diagnosisInfo.size(); ++i)
            if (!sameDiagnosis(a._diagnosisInfo[i], b._diagnosisInfo[i])) return false;
        return true;
    });
}

bool diagnosisCounts(const char* text, int len) {
    typedef CFLCUQueryDiagnosisCountResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._diagnosisCount.size() != b._diagnosisCount.size()) return false;
        for (size_t i = 0; i < a._diagnosisCount.size(); ++i)
            if (strcmp(a._diagnosisCount[i]._type, b._diagnosisCount[i]._type) != 0 ||
                a._diagnosisCount[i]._count != b._diagnosisCount[i]._count)
                return false;
        return true;
    });
}

bool diagnosisIds(const char* text, int len) {
    typedef CFLCUQueryDiagnosisIdResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._diagnosisId.size() != b._diagnosisId.size()) return false;
        for (size_t i = 0; i < a._diagnosisId.size(); ++i)
            if (a._diagnosisId[i]._diagnosisId != b._diagnosisId[i]._diagnosisId ||
                strcmp(a._diagnosisId[i]._planName, b._diagnosisId[i]._planName) != 0)
                return false;
        return true;
    });
}

bool diagnosisAlarm(const char* text, int len) {
    typedef CFLCURealVideoDiagnosisAlarmRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        return strcmp(a._devId, b._devId) == 0 && a._occurTime == b._occurTime &&
               sameDiagnosis(a._diagnosisInfo, b._diagnosisInfo);
    });
}

bool personCounts(const char* text, int len) {
    typedef CFLCUQueryPersonCountResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._personInfos.size() != b._personInfos.size()) return false;
        for (size_t i = 0; i < a._personInfos.size(); ++i)
            if (memcmp(&a._personInfos[i], &b._personInfos[i], sizeof(_PersonInfo)) != 0) return false;
        return true;
    });
}

// The burner drives of a device.
bool burnerDrives(const char* text, int len) {
    typedef CFLCUGetDevBurnerInfoResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._burnerInfo.size() != b._burnerInfo.size()) return false;
        for (size_t i = 0; i < a._burnerInfo.size(); ++i)
            if (memcmp(&a._burnerInfo[i], &b._burnerInfo[i], sizeof a._burnerInfo[i]) != 0) return false;
        return true;
    });
}

// The burner settings of a device: one value per element, the custom cases.
bool burnerSettings(const char* text, int len) {
    typedef CFLCUSetDevBurnerInfoRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        const char* const textsA[] = {a._deviceId, a._caseNo,     a._caseName, a._officialMan,
                                      a._position, a._relatedMan, a._diskNo,   a._password};
        const char* const textsB[] = {b._deviceId, b._caseNo,     b._caseName, b._officialMan,
                                      b._position, b._relatedMan, b._diskNo,   b._password};
        for (size_t i = 0; i < sizeof textsA / sizeof textsA[0]; ++i)
            if (strcmp(textsA[i], textsB[i]) != 0) return false;
        if (a._customCase != b._customCase || a._dataCheckOsdEn != b._dataCheckOsdEn ||
            a._attachFileEn != b._attachFileEn || a._multiBurnerDataCheck != b._multiBurnerDataCheck ||
            a._multiBurnerDataCheckSpeed != b._multiBurnerDataCheckSpeed || a._channelNum != b._channelNum ||
            a._customCases.size() != b._customCases.size())
            return false;
        for (size_t i = 0; i < a._customCases.size(); ++i)
            if (strcmp(a._customCases[i].caseTitle, b._customCases[i].caseTitle) != 0 ||
                strcmp(a._customCases[i].caseContent, b._customCases[i].caseContent) != 0)
                return false;
        return true;
    });
}

// The scheme list: "Scheme" with one "SchemeList" per scheme.
bool schemeList(const char* text, int len) {
    typedef CFLCuGetSchemeListResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._schemeList.size() != b._schemeList.size()) return false;
        auto y = b._schemeList.begin();
        for (const M::Scheme& x : a._schemeList) {
            if (x.dbid != y->dbid || strcmp(x.schemeName, y->schemeName) != 0 || x.templateId != y->templateId ||
                strcmp(x.desc, y->desc) != 0 || x.status != y->status)
                return false;
            ++y;
        }
        return true;
    });
}

// The picture-in-picture layout (the set request's and the get answer's
// document) and the split-mode capability.
bool layout(const char* text, int len) {
    typedef CFLCUSetPicInPicRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        const BIGPIC_INFO& x = a._picInfo;
        const BIGPIC_INFO& y = b._picInfo;
        if (x._splitMode._flag != y._splitMode._flag || x._splitMode._mode != y._splitMode._mode ||
            strcmp(x._deviceId, y._deviceId) != 0 || x._channel != y._channel ||
            x._smallPicInfo.size() != y._smallPicInfo.size())
            return false;
        for (size_t i = 0; i < x._smallPicInfo.size(); ++i)
            if (memcmp(&x._smallPicInfo[i], &y._smallPicInfo[i], sizeof(SMALLPIC_INFO)) != 0) return false;
        return true;
    });
}

bool splitModes(const char* text, int len) {
    typedef CFLCUGetPicInPicCapResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._splitMode.size() != b._splitMode.size()) return false;
        for (size_t i = 0; i < a._splitMode.size(); ++i)
            if (a._splitMode[i]._flag != b._splitMode[i]._flag || a._splitMode[i]._mode != b._splitMode[i]._mode)
                return false;
        return true;
    });
}

// The device streams: the answer's "STREAM" and the notice's "xml" with its
// device; and the function server's shared videos.
bool sameStreams(const StreamInfoList& a, const StreamInfoList& b) {
    if (a.size() != b.size()) return false;
    auto y = b.begin();
    for (const _StreamInfo& x : a) {
        if (x.streamId != y->streamId || strcmp(x.devid, y->devid) != 0 || x.channelno != y->channelno ||
            x.streamType != y->streamType)
            return false;
        ++y;
    }
    return true;
}

bool streamAnswer(const char* text, int len) {
    typedef CFLGetDevStreamInfoResponse M;
    return documentFixpoint<M>(
        text, len, [](const M& a, const M& b) { return sameStreams(a._streamInfoList, b._streamInfoList); });
}

bool streamNotice(const char* text, int len) {
    typedef CFLDevStreamInfoNotifyRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        return strcmp(a._devid, b._devid) == 0 && sameStreams(a._streamInfoList, b._streamInfoList);
    });
}

bool funShareVideo(const char* text, int len) {
    typedef CFLFunShareVideoRequest M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) { return sameSharedVideos(a, b); });
}

// The disks of a device.
bool diskInfo(const char* text, int len) {
    typedef CFLCUGetDiskInfoResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._diskInfos.size() != b._diskInfos.size()) return false;
        for (size_t i = 0; i < a._diskInfos.size(); ++i)
            if (memcmp(&a._diskInfos[i], &b._diskInfos[i], sizeof a._diskInfos[i]) != 0) return false;
        return true;
    });
}

// The TV-wall tasks: top-level "Task" elements, no root.
bool tvWallTasks(const char* text, int len) {
    typedef CFLCUQueryTVWallTaskListResponse M;
    return documentFixpoint<M>(text, len, [](const M& a, const M& b) {
        if (a._taskList.size() != b._taskList.size()) return false;
        for (size_t i = 0; i < a._taskList.size(); ++i) {
            const TVWall_Task_Info& x = a._taskList[i];
            const TVWall_Task_Info& y = b._taskList[i];
            if (x.taskId != y.taskId || x.m_iTaskSortPRI != y.m_iTaskSortPRI || x.taskName != y.taskName ||
                x.taskDes != y.taskDes)
                return false;
        }
        return true;
    });
}

// The encode plan, carried in the body of an answer frame: read the frame,
// write it (a document that grew past the inline body is refused, no
// fault), read that frame into a fresh message, twice; the last two agree.
std::string encodePlanFrame(const char* body, size_t len) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(len) +
           "\r\nContent-Type: text/xml\r\nCFL_Asynch:operation=CU_GetEncodePlan&session=0&sequence=0&unit=UnKnown"
           "&id=0\r\n\r\n" +
           std::string(body, len);
}
bool rewritten(CFLCUGetEncodePlanResponse& from, CFLCUGetEncodePlanResponse& to) {
    if (from.serialize() != 0) return false;
    std::string f(from.getBody(), (size_t)from.contentLength);
    f = encodePlanFrame(f.data(), f.size());
    return to.deserialize(&f[0], (int)f.size()) == (int)f.size();
}
bool encodePlan(const char* text, int len) {
    typedef CFLCUGetEncodePlanResponse M;
    std::string f = encodePlanFrame(text, (size_t)len);
    M first, second, third;
    if (first.deserialize(&f[0], (int)f.size()) < 0) return true;
    if (!rewritten(first, second)) return first.serialize() != 0;
    if (!rewritten(second, third)) return false;
    return second._encodeTypes == third._encodeTypes && second._commEncodeType == third._commEncodeType &&
           second._bitRate == third._bitRate && strcmp(second._devId, third._devId) == 0;
}

// The device-status list of a user file (type 14): 0, -1 or -2, and the map
// empty for a document without "DevStatus" or items; another type leaves the
// map alone.
bool deviceStatusFile(const char* text, int len) {
    CFLCUGetFileResponse m;
    m._statusMap["before"] = 1;
    if (m.decode(text, len, 13) != 0 || m._statusMap.size() != 1) return false;
    int r = m.decode(text, len, 14);
    if (r == -2) return m._statusMap.empty();
    return r == 0 || r == -1;
}

FuzzDecoder const kDecoders[] = {itemList,         rawGetters,      playback,
                                 essList,          blockList,       runningRecords,
                                 recordStatusPlus, shareVideo,      funRecordStatusPlus,
                                 diagnosisRecords, diagnosisCounts, diagnosisIds,
                                 diagnosisAlarm,   personCounts,    burnerDrives,
                                 burnerSettings,   schemeList,      layout,
                                 splitModes,       streamAnswer,    streamNotice,
                                 funShareVideo,    diskInfo,        encodePlan,
                                 tvWallTasks,      deviceStatusFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return runPickedDecoder(data, size, kDecoders);
}
