// Record file queries: the record query (also to OSS storage), the iSCSI
// record query and their head-only answers.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_QueryRecord.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The text of a request fresh from its constructor, shared by the record and OSS queries, so both
// classes must write the same keys in the same order. Some keys start with an underscore like the
// fields; that spelling belongs to the wire text and must stay even if a field is renamed.
const std::string kNewRecordQuery =
    "id=0&begintime=0&endtime=0&cameraid=&source=0&type=0&_queryDiskPath=&cardinfo=&_subStream=0&_beginIndex=0"
    "&_endIndex=0&_alarmId=&flag=0&nvrId=&recordTypeList=&driveNo=0&startCluster=0&bHint=0&bStreamType=0"
    "&bBackupRecord=0&queryOnLowerPlatform=0&queryMode=0";

// Fills the record and OSS queries alike through their common field names, so one expected text
// serves both.
template <class T>
void fillRecordQuery(T& m) {
    m._userId = 7;
    // 63 characters here and 31 for the disk path are the longest texts the reader keeps, so both
    // survive the round trip uncut.
    strcpy(m._cameraId, std::string(63, 'c').c_str());
    m._startTime = 100;
    m._endTime = 4294967295u;
    // 255 is the largest value that reads back unchanged, since the reader keeps the low 8 bits.
    m._source = 255;
    m._recordType = 3;
    strcpy(m._queryDiskPath, std::string(31, 'p').c_str());
    strcpy(m._cardInfo, "card");
    // Negative scalars go out as unsigned 32-bit text: -1 becomes 4294967295 here, and the query
    // mode's -2 becomes 4294967294.
    m._subStream = -1;
    m._beginIndex = 1;
    m._endIndex = 2;
    strcpy(m._alarmId, "a1");
    m._flag = -1;
    strcpy(m.m_nvrId, "n1");
    // List items keep their sign, which gives "1,-1,5,". The comma after the last item is needed,
    // because the reader drops an item without one.
    m.m_vecRecType = {1, -1, 5};
    m._driveNo = 4;
    m._startCluster = 5;
    m._bHint = 6;
    m._bStreamType = 7;
    m._bBackupRecord = true;
    m._queryMode = -2;
    m._queryOnLowerPlatform = 1;
}

const std::string kFilledRecordQuery =
    "id=7&begintime=100&endtime=4294967295&cameraid=" + std::string(63, 'c') +
    "&source=255&type=3&_queryDiskPath=" + std::string(31, 'p') +
    "&cardinfo=card&_subStream=4294967295&_beginIndex=1&_endIndex=2&_alarmId=a1&flag=4294967295&nvrId=n1"
    "&recordTypeList=1,-1,5,&driveNo=4&startCluster=5&bHint=6&bStreamType=7&bBackupRecord=1"
    "&queryOnLowerPlatform=1&queryMode=4294967294";

// Writes each message and checks the whole frame; reads it back through
// message creation, and the copy writes the same frame again.
TEST(RecordQuery, FramesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new record query", req<CFLCUQueryRecordRequest>(), kOctet, kNewRecordQuery},
        {"record query", req<CFLCUQueryRecordRequest>(fillRecordQuery<CFLCUQueryRecordRequest>), kOctet,
         kFilledRecordQuery},
        {"new OSS query", req<CFLCUQueryOssRecordRequest>(), kOctet, kNewRecordQuery},
        {"OSS query", req<CFLCUQueryOssRecordRequest>(fillRecordQuery<CFLCUQueryOssRecordRequest>), kOctet,
         kFilledRecordQuery},
        {"new iSCSI query", req<CFLCUQueryIscsiRecordRequest>(), kOctet,
         "id=&channelno=0&begintime=0&endtime=0&streamtype=0"},
        {"iSCSI query", req<CFLCUQueryIscsiRecordRequest>([](CFLCUQueryIscsiRecordRequest& m) {
             strcpy(m._deviceId, "d1");
             // 65535 is the top of the 16 bits the reader keeps; 65537 would come back as 1.
             m._channel = 65535;
             m._streamType = 2;
             m._starttime = 10;
             m._endtime = 20;
         }),
         kOctet, "id=d1&channelno=65535&begintime=10&endtime=20&streamtype=2"},
        // The answers carry what the answering host put into the body.
        {"new record answer", res<CFLCUQueryRecordResponse>(), "", ""},
        {"record answer", res<CFLCUQueryRecordResponse>([](CFLCUQueryRecordResponse& m) {
             // The body is set by hand with its length of 16 characters, and content type 1 gives
             // the XML type. The OSS row sets no type and expects none, and type 5 in the iSCSI
             // row gives kOctet.
             m.setBody("<records n=\"1\"/>", 16);
             m.contentType = 1;
             m._count = 9;
         }),
         kXml, "<records n=\"1\"/>"},
        {"OSS answer", res<CFLCUQueryOssRecordResponse>([](CFLCUQueryOssRecordResponse& m) { m.setBody("list", 4); }),
         "", "list"},
        {"iSCSI answer", res<CFLCUQueryIscsiRecordResponse>([](CFLCUQueryIscsiRecordResponse& m) {
             m.setBody("a=1", 3);
             m.contentType = 5;
         }),
         kOctet, "a=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

std::string repeat(const std::string& item, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += item;
    return s;
}

// The list text ends after the last whole item within 1023 characters.
TEST(RecordQuery, ListTextCutBetweenItems) {
    // With their comma the items take 2, 3 and 6 characters. 300 * 2 = 600 fits; 341 * 3 = 1023
    // fills the limit exactly and drops 59 of the 400 items; 170 * 6 = 1020 is the end of the last
    // row because one more item would reach 1026.
    struct Case {
        const char* what;
        std::vector<int32> items;
        std::string text;
    } cases[] = {
        {"300 items travel whole", std::vector<int32>(300, 7), repeat("7,", 300)},
        {"1023 characters travel whole", std::vector<int32>(400, -1), repeat("-1,", 341)},
        {"never inside an item", std::vector<int32>(200, 12345), repeat("12345,", 170)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryRecordRequest m;
        m.m_vecRecType = c.items;
        std::string f = serialized(m);
        // The pair that follows is part of the search, so the list must end exactly there and the
        // next key must still be written.
        EXPECT_NE(f.find("&recordTypeList=" + c.text + "&driveNo=0&"), std::string::npos);
    }
}

// The list reader appends the items that end with "," within the 1008
// characters the pair buffer leaves, each cut to 31 characters.
TEST(RecordQuery, ListReader) {
    // "recordTypeList=" takes 15 of the pair's 1023 characters, which leaves 1008, or 336 items of
    // "-1,". The writer can send 341 of them, so such a list loses its last five on reading. In
    // the long-item row the first 31 characters are thirty zeros and a 4, so the value is 4 and
    // not 42.
    struct Case {
        const char* what;
        std::string body;
        std::vector<int32> held, want;
    } cases[] = {
        {"items", "recordTypeList=1,2,3,", {}, {1, 2, 3}},
        {"no trailing comma", "recordTypeList=1,2", {}, {1}},
        {"empty and non-numeric items", "recordTypeList=,a,-1,", {}, {0, 0, -1}},
        {"no comma at all", "recordTypeList=5", {}, {}},
        {"empty value", "recordTypeList=&flag=1", {}, {}},
        {"appended to a filled list", "recordTypeList=4,", {9}, {9, 4}},
        {"a repeated key appends again", "recordTypeList=1,&recordTypeList=2,", {}, {1, 2}},
        {"an item longer than 31 characters", "recordTypeList=" + std::string(30, '0') + "42,", {}, {4}},
        {"only what the pair buffer holds", "recordTypeList=" + repeat("-1,", 341), {}, std::vector<int32>(336, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both classes take the same rows. The list's address is taken from the concrete type
        // before the object passes to the base pointer, and it stays valid as long as m owns the
        // object.
        for (int oss = 0; oss < 2; ++oss) {
            std::unique_ptr<CFLMessage> m;
            std::vector<int32>* list;
            if (oss) {
                CFLCUQueryOssRecordRequest* r = new CFLCUQueryOssRecordRequest;
                list = &r->m_vecRecType;
                m.reset(r);
            } else {
                CFLCUQueryRecordRequest* r = new CFLCUQueryRecordRequest;
                list = &r->m_vecRecType;
                m.reset(r);
            }
            *list = c.held;
            ASSERT_GT(read_body(*m, c.body, kOctet), 0);
            EXPECT_EQ(*list, c.want);
        }
    }
}

TEST(RecordQuery, RequestReaders) {
    CFLCUQueryRecordRequest q;
    q._cardInfo[0] = 'k';
    // 300 is 256 + 44, so 44 remains of the source. A value of -1 may arrive as 4294967295 or as
    // "-1"; the flag and the query mode show that both forms read the same.
    ASSERT_GT(read_body(q,
                        "source=300&flag=4294967295&queryMode=-1&bBackupRecord=5&cameraid=" + std::string(70, 'c') +
                            "&_queryDiskPath=" + std::string(40, 'p'),
                        kOctet),
              0);
    EXPECT_EQ(q._source, 44) << "the low 8 bits";
    EXPECT_EQ(q._flag, -1);
    EXPECT_EQ(q._queryMode, -1);
    EXPECT_TRUE(q._bBackupRecord);
    EXPECT_EQ(strlen(q._cameraId), 63u);
    EXPECT_EQ(strlen(q._queryDiskPath), 31u);
    EXPECT_STREQ(q._cardInfo, "k") << "an absent key leaves its field";

    CFLCUQueryIscsiRecordRequest i;
    // 65537 is 65536 + 1, and 4294967295 has all of its low 16 bits set, so the stream type reads
    // as 65535 and not as -1.
    ASSERT_GT(read_body(i, "channelno=65537&streamtype=4294967295&id=" + std::string(70, 'd'), kOctet), 0);
    EXPECT_EQ(i._channel, 1) << "the low 16 bits";
    EXPECT_EQ(i._streamType, 65535);
    EXPECT_EQ(strlen(i._deviceId), 63u);

    std::string f = frame_for(q, "flag=2", kOctet, 9);
    EXPECT_EQ(q.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

// The answers read the head in the large-2 shape and leave the body unread.
TEST(RecordQuery, AnswersReadTheHeadOnly) {
    std::vector<std::function<CFLMessageResponse*()>> makers = {
        [] { return new CFLCUQueryRecordResponse; },
        [] { return new CFLCUQueryOssRecordResponse; },
        [] { return new CFLCUQueryIscsiRecordResponse; },
    };
    for (auto& make : makers) {
        std::unique_ptr<CFLMessageResponse> m(make());
        SCOPED_TRACE(op_name(*m));
        std::string body(60, 'r');
        // 60 bytes are present in all three frames and the declared length decides: 20000 is taken
        // as large and accepted, 100 as small and incomplete, and the last frame as complete.
        std::string f = frame_for(*m, body, kXml, 20000);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size()) << "a large body follows apart";
        f = frame_for(*m, body, kXml, 100);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), -2);
        f = frame_for(*m, body, kXml);
        EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), (int)f.size());
    }
    // Even a body that names the count leaves the field at its starting 0.
    CFLCUQueryRecordResponse r;
    EXPECT_GT(read_body(r, "count=5", kOctet), 0);
    EXPECT_EQ(r._count, 0) << "no body carries the count";
}

}  // namespace
