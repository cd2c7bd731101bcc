// Snapshots: the snap request's raw last file name both ways (an "&" and
// "=" in it, a name longer than the pair line), its reader's cuts and trims,
// the client-name answer and the salt answer with "useless" missing or
// empty, and the head-only backup request; and the raw last values of the
// client-unit requests whose writer ends with a file name, a path or a URL.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "cu_frames.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_BackupRecord.h"
#include "protocol/CFL_CU/CFL_CU_IVSAlarmPic.h"
#include "protocol/CFL_CU/CFL_CU_MCaliInfo.h"
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"
#include "protocol/CFL_CU/CFL_CU_SnapPic.h"
#include "protocol/CFL_CU/CFL_CU_StoredData.h"

namespace {

using cu_test::FrameCase;
using cu_test::kOctet;
using cu_test::kXml;
using cu_test::req;
using cu_test::res;
using cutest::el;

TEST(Snapshot, FramesBothWays) {
    // The raw last value is tried with a path, with separators and at full width. The file name
    // can hold "&" and "=" without escaping only because its key is written last, so a key added
    // to this request has to go before it.
    const FrameCase cases[] = {
        {"new snap request", req<CFLCUSnapRequest>(), kOctet, "id=&channelno=0&fileName="},
        {"snap request", req<CFLCUSnapRequest>([](CFLCUSnapRequest& m) {
             strcpy(m._deviceId, "D1");
             m._channel = 3;
             strcpy(m._fileName, "a/b.jpg");
         }),
         kOctet, "id=D1&channelno=3&fileName=a/b.jpg"},
        {"separators and full widths", req<CFLCUSnapRequest>([](CFLCUSnapRequest& m) {
             // The widths are the largest that the members take: 63 characters for the id, 255 for
             // the 8-bit channel, and 5 + 1018 = 1023 for the file name. The id has no terminator
             // set here and relies on the zeroed array of a new message.
             memset(m._deviceId, 'd', 63);
             m._channel = 255;
             std::string name = "x&y=z" + std::string(1018, 'f');
             strcpy(m._fileName, name.c_str());
         }),
         kOctet, "id=" + std::string(63, 'd') + "&channelno=255&fileName=x&y=z" + std::string(1018, 'f')},
        {"snap answer", res<CFLCUSnapResponse>([](CFLCUSnapResponse& m) {
             // The salt is not set, so its element is written empty and not left out. It has to be
             // there, because the reader of this answer refuses a body without "useless".
             strcpy(m._clientName, "op");
             m._clientLevel = 5;
         }),
         kXml, xml_body(el("clientname", "op") + el("level", "5") + "  <useless></useless>\n")},
        {"new backup answer", res<CFLCUSnapBakResponse>(), kXml, xml_body("  <useless></useless>\n")},
    };
    cu_test::check_frames_both_ways(cases);
}

TEST(Snapshot, SnapRequestReader) {
    // The reader changes just the fields whose keys come. 258 is 256 + 2, so the 8-bit channel
    // keeps 2. In the third case the blank after "fileName=" is trimmed while the one before
    // "&id=no" stays, and since the rest belongs to the name, the id is not set to "no".
    struct Case {
        const char* what;
        std::string body;
        std::string id;
        unsigned channel;
        std::string fileName;
    } cases[] = {
        {"channel keeps its low 8 bits", "channelno=258", "held", 2, "held"},
        {"id cut to its width", "id=" + std::string(70, 'i'), std::string(63, 'i'), 9, "held"},
        {"the file name runs to the end, trimmed", "fileName= x&y=1 &id=no", "held", 9, "x&y=1 &id=no"},
        {"a file name past its width", "fileName=" + std::string(1100, 'f'), "held", 9, std::string(1023, 'f')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSnapRequest m;
        // These values stand for "not touched" in the table above: "held" for the two texts and 9
        // for the channel.
        strcpy(m._deviceId, "held");
        m._channel = 9;
        strcpy(m._fileName, "held");
        ASSERT_GT(cu_test::read_body(m, c.body, kOctet), 0);
        EXPECT_EQ(std::string(m._deviceId), c.id);
        EXPECT_EQ(m._channel, c.channel);
        EXPECT_EQ(std::string(m._fileName), c.fileName);
    }
    CFLCUSnapRequest m;
    // Five bytes come against an announced length of 9, so the read is refused.
    EXPECT_EQ(cu_test::read_body(m, "id=D1", kOctet, 9), -1) << "a short body";
}

// An "&" or "=" in such a last value belongs to it.
TEST(RawLastValues, ClientUnitFileNamesPathsAndUrls) {
    using std::string;
    using std::to_string;
    // Each entry pairs the member that takes the raw value with the text that precedes it in the
    // body. The lambda joins the remaining fields into one string, "D1,3" for the snap request, so
    // a value that spilled into a neighbouring field would change that string even if the last
    // member itself looked right.
    const RawLastCase cases[] = {
        raw_last_case<CFLCUSnapRequest>(
            "cuSnapPic", &CFLCUSnapRequest::_fileName, "id=D1&channelno=3&", "fileName", "id",
            [](CFLCUSnapRequest& m) { return m._deviceId + ("," + to_string(m._channel)); }),
        raw_last_case<CFLCULoadDataRequest>("cuLoadData", &CFLCULoadDataRequest::_filename, "clientid=4&", "filename",
                                            "clientid", [](CFLCULoadDataRequest& m) { return to_string(m._clientId); }),
        raw_last_case<CFLGetIvsAlarmPicRequest>("cuGetIVSAlarmPic", &CFLGetIvsAlarmPicRequest::_ivsURL, "DeviceID=d1&",
                                                "url", "DeviceID",
                                                [](CFLGetIvsAlarmPicRequest& m) { return string(m._deviceId); }),
        raw_last_case<CFLCUOperateRecordTagRequest>(
            "operateRecordTag", &CFLCUOperateRecordTagRequest::_picURL,
            "operationType=1&id=2&cameraid=c&source=1&time=5&begintime=6&endtime=7&subject=s&content=t&owner=8&"
            "ownerTime=9&roomId=10&channelname=n&readstat=11&ownername=o&codeName=k&trialRoom=r&",
            "url", "id",
            [](CFLCUOperateRecordTagRequest& m) {
                // The fields are listed in the order of the keys above, so a correct read gives
                // "1,2,c,1,5,6,7,s,t,8,9,10,n,11,o,k,r". The sample values differ from key to key,
                // apart from the 1 shared by the operation type and the source, so most mix-ups
                // become visible.
                return to_string((int)m._operateType) + "," + to_string(m._tagid) + "," + m._cameraId + "," +
                       to_string((int)m._source) + "," + to_string(m._tagtime) + "," + to_string(m._begintime) + "," +
                       to_string(m._endtime) + "," + m._subject + "," + m._content + "," + to_string(m._ownerid) + "," +
                       to_string(m._ownertime) + "," + to_string(m._roomId) + "," + m._chnName + "," +
                       to_string(m._readStat) + "," + m._ownerUserName + "," + m._codeName + "," + m._trialRoom;
            }),
        raw_last_case<CFLLoadMCaliInfoRequest>("LoadMCaliInfo", &CFLLoadMCaliInfoRequest::_filename, "", "filename",
                                               "filename", [](CFLLoadMCaliInfoRequest&) { return string(); }),
        raw_last_case<CFLCuDelRecordRequest>(
            "cuDeleteRecord", &CFLCuDelRecordRequest::filename, "ssId=1&diskid=d1&handle=2&", "name", "ssId",
            [](CFLCuDelRecordRequest& m) {
                // A correct read gives "1,d1,2". The key of the raw value is "name" here, although
                // the member is called "filename".
                return to_string(m.ssId) + "," + m.diskId + "," + to_string(m.fileHandle);
            }),
    };
    for (const RawLastCase& c : cases) expect_raw_last_value(c);
}

// The answer's "useless" element is required, unlike in the logout answer, but it may be empty,
// which keeps the old salt. The other two elements are optional and leave their fields when
// absent. In the last case the name and level are already stored when -1 is returned, so a failed
// read can leave the object partly changed. Level 261 is 256 + 5 and keeps 5.
TEST(Snapshot, AnswerReaders) {
    struct Case {
        const char* what;
        std::string body;
        int rc;  // 1: the bytes used
        std::string name;
        unsigned level;
        std::string salt;
    } cases[] = {
        {"all", el("clientname", "op") + el("level", "261") + el("useless", "abcd"), 1, "op", 5, "abc"},
        {"no clientname", el("level", "4") + el("useless", "s"), 1, "held", 4, "s"},
        {"empty useless keeps the salt", el("clientname", "c") + "  <useless />\n", 1, "c", 9, "old"},
        {"no useless", el("clientname", "c") + el("level", "1"), -1, "c", 1, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSnapResponse m;
        strcpy(m._clientName, "held");
        m._clientLevel = 9;
        strcpy(m._salt, "old");
        int rc = cutest::read_answer(m, xml_body(c.body));
        // A successful read returns a byte count that depends on the body, so it is folded to 1
        // before the comparison. Zero and negative results pass through and stay distinguishable.
        EXPECT_EQ(rc > 0 ? 1 : rc, c.rc);
        EXPECT_EQ(std::string(m._clientName), c.name);
        EXPECT_EQ(m._clientLevel, c.level);
        EXPECT_EQ(std::string(m._salt), c.salt);

        // The backup answer reads only the salt, needed the same way.
        CFLCUSnapBakResponse b;
        // The same bodies are used again: the name and level mean nothing to this reader, so its
        // result and salt must match those of the snap answer.
        strcpy(b._salt, "old");
        rc = cutest::read_answer(b, xml_body(c.body));
        EXPECT_EQ(rc > 0 ? 1 : rc, c.rc);
        EXPECT_EQ(std::string(b._salt), c.salt);
    }
}

TEST(Snapshot, BackupRequestIsTheHeadAlone) {
    CFLCUSnapBakRequest m;
    // The operation is set by the constructor alone, and this request has no body that could
    // identify it otherwise.
    EXPECT_EQ(m._operation, (uint32)CFL_CU_SNAP_PIC_BAK);
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // No URL of its own; 9000 announced is taken at once, 100 announced
    // with fewer received gives -2.
    cutest::expect_head_only(m, request_frame("", "", asynch("cuSnapPicBak"), ""));
    // Fifty bytes arrive of the 100 announced, and the request gives -2 for an incomplete body,
    // where the snap request gives -1.
    std::string f = cu_test::frame_for(m, std::string(50, 'b'), "", 100);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -2);
}

}  // namespace
