// Record backup reports and queries, record deletion, and the head-only
// answers of the backup and video-tag families.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_BackupRecord.h"
#include "protocol/CFL_CU/CFL_CU_VideoTag.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// Rows come in pairs for the most part: a message fresh from its constructor pins the default
// values, and a filled one pins key order and number form. The report and the query end their body
// with "&" and the deletion does not, so the closing character is part of what a row checks.
TEST(RecordBackup, FramesBothWays) {
    // 115 and 111 are the longest channel name and storage file name the report reader gives back
    // whole, as ReportCuts shows, so the filled report survives the round trip. The row lambdas
    // hold these strings by reference; they must be declared before the table and live as long as
    // it does.
    const std::string id49(49, 'i'), name115(115, 'n'), file111(111, 'f'), disk63(63, 'k');
    const FrameCase cases[] = {
        {"new report", req<CFLCUWriteBackupRecordRequest>(), kOctet,
         "deviceid=&devicename=&channelid=&channelname=&provider=0&begintime=0&endtime=0&storagepath=&"
         "storagefilename=&"},
        {"report", req<CFLCUWriteBackupRecordRequest>([&](CFLCUWriteBackupRecordRequest& m) {
             strcpy(m._deviceId, id49.c_str());
             strcpy(m._deviceName, "dev a b");
             strcpy(m._channelId, "c1");
             strcpy(m._channelName, name115.c_str());
             m._provider = 4294967295u;
             m._startTime = 1700000000;
             m._endTime = 1700003600;
             // The "=" inside the path goes out unescaped, so reading this row back depends on the
             // pair being split at its first "=".
             strcpy(m._storagePath, "/mnt/a=b");
             strcpy(m._storageFileName, file111.c_str());
         }),
         kOctet,
         "deviceid=" + id49 + "&devicename=dev a b&channelid=c1&channelname=" + name115 +
             "&provider=4294967295&begintime=1700000000&endtime=1700003600&storagepath=/mnt/a=b&storagefilename=" +
             file111 + "&"},
        {"new query", req<CFLCUQueryBackupRecordRequest>(), kOctet, "begintime=0&endtime=0&channelid=&"},
        {"query", req<CFLCUQueryBackupRecordRequest>([&](CFLCUQueryBackupRecordRequest& m) {
             strcpy(m._channelId, id49.c_str());
             m._startTime = 1;
             m._endTime = 4294967295u;
         }),
         kOctet, "begintime=1&endtime=4294967295&channelid=" + id49 + "&"},
        {"new deletion", req<CFLCuDelRecordRequest>(), kOctet, "ssId=0&diskid=&handle=0&name="},
        {"deletion", req<CFLCuDelRecordRequest>([&](CFLCuDelRecordRequest& m) {
             m.ssId = 7;
             strcpy(m.diskId, disk63.c_str());
             m.fileHandle = 4294967295u;
             strcpy(m.filename, "rec 1.mp4");
         }),
         kOctet, "ssId=7&diskid=" + disk63 + "&handle=4294967295&name=rec 1.mp4"},
        {"new deletion answer", res<CFLCuDelRecordResponse>(), kXml, xml_body("  <useless></useless>\n")},
        {"deletion answer", res<CFLCuDelRecordResponse>([](CFLCuDelRecordResponse& m) { strcpy(m._salt, "abc"); }),
         kXml, xml_body("  <useless>abc</useless>\n")},
        {"report answer", res<CFLCUWriteBackupRecordResponse>(), "", ""},
        {"query answer, the host's list", res<CFLCUQueryBackupRecordResponse>([](CFLCUQueryBackupRecordResponse& m) {
             // The count has no place in the body, and content type 1 is what puts the XML type
             // into the head. The 7 is the length of "<list/>" without its terminator.
             m._count = 2;
             m.contentType = 1;
             m.setBody("<list/>", 7);
         }),
         kXml, "<list/>"},
    };
    check_frames_both_ways(cases);
}

// Full-width texts travel whole (the report's line is the whole body) and
// are cut by the readers' pair buffers.
TEST(RecordBackup, ReportCuts) {
    CFLCUWriteBackupRecordRequest m;
    strcpy(m._destIp, "h");
    const std::string w255(255, 'w'), p200(200, 'p');
    strcpy(m._deviceName, w255.c_str());
    strcpy(m._channelName, w255.c_str());
    strcpy(m._storagePath, p200.c_str());
    strcpy(m._storageFileName, w255.c_str());
    ASSERT_EQ(m.serialize(), 0);
    // The body is taken by pointer and contentLength, read after serialize(), so the check does
    // not depend on a terminator.
    std::string body(m.getBody(), (size_t)m.contentLength);
    EXPECT_NE(body.find("&storagepath=" + p200 + "&storagefilename=" + w255 + "&"), std::string::npos);
    EXPECT_NE(body.find("devicename=" + w255 + "&channelid=&"), std::string::npos);

    CFLCUWriteBackupRecordRequest back;
    ASSERT_GT(read_body(back, body, kOctet), 0);
    // A pair is kept to 127 characters with its key and "=": "devicename=" (11) leaves 116,
    // "channelname=" and "storagepath=" (12) leave 115, "storagefilename=" (16) leaves 111. The
    // surplus of a long pair is skipped up to its "&" and not taken for a new pair.
    EXPECT_EQ(back._deviceName, std::string(116, 'w'));
    EXPECT_EQ(back._channelName, std::string(115, 'w'));
    EXPECT_EQ(back._storagePath, std::string(115, 'p'));
    EXPECT_EQ(back._storageFileName, std::string(111, 'w')) << "the pair after the long path is read too";
}

TEST(RecordBackup, RequestReaders) {
    CFLCUQueryBackupRecordRequest query;
    query._endTime = 9;
    // A key has to match as a whole: were "channelid2" taken for "channelid", the "x" would
    // replace the text. The -1 wraps to the largest unsigned value.
    ASSERT_GT(read_body(query, "channelid=" + std::string(60, 'c') + "&begintime=-1&channelid2=x&", kOctet), 0);
    EXPECT_EQ(query._channelId, std::string(49, 'c'));
    EXPECT_EQ(query._startTime, 4294967295u);
    EXPECT_EQ(query._endTime, 9u) << "an absent key leaves its field";

    CFLCuDelRecordRequest del;
    ASSERT_GT(read_body(del, "ssId=1&ssId=2&diskid= d1 &name=" + std::string(80, 'n'), kOctet), 0);
    EXPECT_EQ(del.filename, std::string(63, 'n'));
    EXPECT_EQ(del.ssId, 2u) << "a repeated key takes the second value";
    EXPECT_STREQ(del.diskId, "d1") << "values are trimmed";

    // The head declares 9 body bytes and 6 follow. This body-reading request answers that with -1,
    // where the head-only classes below give -2.
    std::string f = frame_for(del, "ssId=1", kOctet, 9);
    EXPECT_EQ(del.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

TEST(RecordBackup, DeletionAnswerReader) {
    CFLCuDelRecordResponse m;
    // The held text shows that a missing element leaves the field alone. A later document gives
    // six characters and the field keeps three; a well-formed document with another root is
    // refused.
    strcpy(m._salt, "old");
    EXPECT_GT(read_body(m, xml_body(""), kXml), 0) << "\"useless\" is optional";
    EXPECT_STREQ(m._salt, "old");
    EXPECT_GT(read_body(m, xml_body("  <useless>abcdef</useless>\n"), kXml), 0);
    EXPECT_STREQ(m._salt, "abc");
    EXPECT_EQ(read_body(m, "<root/>", kXml), -1);
}

// The head-only classes of both families read in the large-2 shape: a large
// body is not waited for, a short inline one gives -2, and nothing is read.
TEST(RecordBackup, HeadOnlyShapes) {
    // The factories return the base pointer, so requests and answers of different classes can
    // share one loop.
    struct {
        const char* what;
        std::function<CFLMessage*()> make;
    } cases[] = {
        {"report answer", res<CFLCUWriteBackupRecordResponse>()},
        {"backup query answer", res<CFLCUQueryBackupRecordResponse>()},
        {"tag search answer", res<CFLCUQueryVideoTagResponse>()},
        {"tag type request", req<CFLCUQueryVideoTagTypeRequest>()},
        {"tag type answer", res<CFLCUQueryVideoTagTypeResponse>()},
        {"log point request", req<CFLCuQueryLotPointsRequest>()},
        {"log point answer", res<CFLCuQueryLotPointsResponse>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        // 9000 bytes are declared and 100 are there, yet the call succeeds and returns the number
        // of bytes it was given.
        std::string large = frame_for(*m, std::string(100, 'x'), kOctet, 9000);
        EXPECT_EQ(m->deserialize(&large[0], (int)large.size()), (int)large.size());
        // 50 declared and 10 present counts as a small body still on its way, hence -2. One object
        // serves all three frames, so a -2 must not keep the next call from succeeding.
        std::string cut = frame_for(*m, std::string(10, 'x'), kOctet, 50);
        EXPECT_EQ(m->deserialize(&cut[0], (int)cut.size()), -2);
        std::string whole = frame_for(*m, "a=1", "", -1);
        EXPECT_EQ(m->deserialize(&whole[0], (int)whole.size()), (int)whole.size());
    }
}

}  // namespace
