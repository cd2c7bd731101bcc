// Recording control: the four request bodies byte for byte and back, the
// record-type list, the 64-bit plan ids, and the answers' required elements
// and shapes.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordControl.h"

namespace {

using namespace fun_cases;

// Each row pairs a factory for a fresh message with the exact body it must write, key order
// included. A field left unset still gets its pair, as 0 or with nothing after the "=". Outside
// the record-type list, a negative number is written as its unsigned 32 bits, so -1 in _ssId or
// _recordType travels as 4294967295.
TEST(RecordControl, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"start, empty", [] { return new CFLStartRecordRequest; },
         "id=0&token=0&policy=0&policyValue=0&rectype=0&recmode=0&audioenable=0&protocol=0&type=0&cameraid=&"
         "model=&provider=&alarmTime=0&preRecTime=0&AlarmID=&streamid=0&_repairBeginTime=0&_repairEndTime=0&url=&"
         "quotaHour=0&quotaSpaceMB=0&forgottenHours=0"},
        {"start, filled",
         [] {
             auto* m = new CFLStartRecordRequest;
             // Above 2^32 on purpose: cut to 32 bits, 9000000000 would come out as 410065408.
             m->_planId = 9000000000ull;
             m->_token = 2;
             m->_recordProtocol = 3;
             m->_streamType = 4;
             strcpy(m->_cameraId, "C1");
             strcpy(m->_model, "M");
             strcpy(m->_provider, "P");
             strcpy(m->_alarmCode, "A-1");
             // The value holds an "=" of its own, so a pair has to be split at its first "=" and
             // the rest kept whole.
             strcpy(m->_rtspUrl, "rtsp://h/a=b");
             m->_forgottenHours = 72;
             return m;
         },
         "id=9000000000&token=2&policy=0&policyValue=0&rectype=0&recmode=0&audioenable=0&protocol=3&type=4&"
         "cameraid=C1&model=M&provider=P&alarmTime=0&preRecTime=0&AlarmID=A-1&streamid=0&_repairBeginTime=0&"
         "_repairEndTime=0&url=rtsp://h/a=b&quotaHour=0&quotaSpaceMB=0&forgottenHours=72"},
        {"stop",
         [] {
             auto* m = new CFLStopRecordRequest;
             m->_planId = 5;
             m->_recType = 1;
             strcpy(m->_cameraId, "C1");
             m->_isRepair = 1;
             m->_endTime = 100;
             return m;
         },
         "id=5&type=1&cameraid=C1&alarmTime=0&_isRepair=1&_endTime=100"},
        {"delete, empty salt", [] { return new CFLDeleteRecordRequest; },
         "id=0&ssId=0&dbId=0&handle=0&diskid=&filename=&useless="},
        {"delete, signed fields and salt",
         [] {
             auto* m = new CFLDeleteRecordRequest;
             m->_pos = 3;
             m->_ssId = -1;
             m->_DBId = 7;
             // -2 is written as 4294967294, which is 2^32 - 2, and has to become -2 again in the
             // signed field.
             m->_fileHandle = -2;
             strcpy(m->_diskId, "d");
             strcpy(m->_fileName, "f.dat");
             strcpy(m->_salt, "ab");
             return m;
         },
         "id=3&ssId=4294967295&dbId=7&handle=4294967294&diskid=d&filename=f.dat&useless=ab"},
        {"query",
         [] {
             auto* m = new CFLQueryRecordRequest;
             m->_userId = 1;
             m->_startTime = 10;
             m->_endTime = 20;
             strcpy(m->_cameraId, "C1");
             m->_source = 2;
             m->_recordType = -1;
             strcpy(m->_streamIds, "1,2");
             // List items keep their sign and each ends in a comma, giving "-1,7,", while
             // _recordType = -1 in the same body is written as 4294967295. The two number forms
             // must not be merged, or the expected body changes.
             m->m_vecRecType = {-1, 7};
             m->_flag = 3;
             strcpy(m->_devIp, "10.0.0.1");
             m->_devPort = 8000;
             m->m_remoteChannelPort = 9;
             m->_cvrType = 4;
             return m;
         },
         "id=1&begintime=10&endtime=20&cameraid=C1&source=2&type=4294967295&_queryDiskPath=&cardinfo=&_subStream=0&"
         "_beginIndex=0&_endIndex=0&_streamIds=1,2&remoteChnlIP=&recordTypeList=-1,7,&flag=3&_devType=0&"
         "_devIp=10.0.0.1&_devPort=8000&_userName=&_userPsw=&remoteChnlPort=9&cvrType=4"},
        {"query, no record types", [] { return new CFLQueryRecordRequest; },
         "id=0&begintime=0&endtime=0&cameraid=&source=0&type=0&_queryDiskPath=&cardinfo=&_subStream=0&"
         "_beginIndex=0&_endIndex=0&_streamIds=&remoteChnlIP=&recordTypeList=&flag=0&_devType=0&_devIp=&"
         "_devPort=0&_userName=&_userPsw=&remoteChnlPort=0&cvrType=0"},
    };
    expectBodiesBothWays(cases);
    // contentType is checked after serialize() has returned 0, since that call is the step under
    // test.
    CFLStopRecordRequest stop;
    ASSERT_EQ(stop.serialize(), 0);
    EXPECT_EQ(stop.contentType, 5);
}

TEST(RecordControl, ReaderNarrowsAndReadsWholePlanIds) {
    CFLStopRecordRequest stop;
    // The id is 2^64 - 1, the largest a plan id can hold. 257 does not fit the 8 bits that
    // _isRepair keeps: 257 - 256 leaves 1. The value is narrowed, and the frame is still accepted.
    ASSERT_GT(read_frame(stop, request("stopRecord", "id=18446744073709551615&_isRepair=257")), 0);
    EXPECT_EQ(stop._planId, 18446744073709551615ull);
    EXPECT_EQ(stop._isRepair, 1);

    CFLStartRecordRequest start;
    // 2^63 is one more than the largest signed 64-bit number, so a signed conversion in the reader
    // would show here.
    ASSERT_GT(read_frame(start, request("startRecord", "id=9223372036854775808")), 0);
    EXPECT_EQ(start._planId, 9223372036854775808ull);

    CFLStartRecordResponse res;
    // The answer's id comes from an XML element instead of a URL-form pair and needs the same
    // unsigned 64-bit conversion. 2^64 - 2 also differs from the all-ones value that a failed or
    // clamped conversion could give.
    ASSERT_GT(read_frame(res, answer("startRecord",
                                     "  <id>18446744073709551614</id>\n  <type>1</type>\n"
                                     "  <cameraid>C</cameraid>\n")),
              0);
    EXPECT_EQ(res._planId, 18446744073709551614ull);

    CFLQueryRecordRequest q;
    // The ports keep 16 bits and the source 8: 65537 - 65536 = 1, 65538 - 65536 = 2 and 258 - 256
    // = 2.
    ASSERT_GT(read_frame(q, request("queryRecord", "_devPort=65537&remoteChnlPort=65538&source=258")), 0);
    EXPECT_EQ(q._devPort, 1);
    EXPECT_EQ(q.m_remoteChannelPort, 2);
    EXPECT_EQ(q._source, 2);
}

TEST(RecordControl, CredentialsTravelAsFields) {
    CFLQueryRecordRequest m;
    strcpy(m._userName, "admin");
    strcpy(m._userPsw, "s3cr&t");  // "&" cuts the value on reading, as every URL-form value
    std::string f = serialized(m);
    CFLQueryRecordRequest in;
    ASSERT_GT(read_frame(in, f), 0);
    EXPECT_STREQ(in._userName, "admin");
    // Compared through EXPECT_TRUE, a failure prints the expression and not the field's text, as
    // EXPECT_STREQ would.
    EXPECT_TRUE(strcmp(in._userPsw, "s3cr") == 0);
}

// Writer and reader have different limits. The writer's 383 characters include the closing "&", so
// a disk id gets 383 - 7 - 1 = 375 of them and a file name 383 - 9 - 1 = 373. The reader's 383
// hold no "&", which leaves 383 - 7 = 376 for a disk id.
TEST(RecordControl, DeletePairsAreCutAtTheirLine) {
    CFLDeleteRecordRequest m;
    // memset writes no terminator; the byte after the fill must already be zero from construction.
    memset(m._diskId, 'd', 1023);
    memset(m._fileName, 'f', 1023);
    std::string body = body_of(m);
    // 383 characters a pair, its "&" kept: "diskid=" and 375 characters.
    EXPECT_NE(body.find("&diskid=" + std::string(375, 'd') + "&filename=" + std::string(373, 'f') + "&useless="),
              std::string::npos)
        << body;

    CFLDeleteRecordRequest in;
    // The salt keeps three characters, so "abcdef" is stored as "abc", and the overlong pair
    // before it does not disturb its reading.
    ASSERT_GT(read_frame(in, request("deleteRecord", "diskid=" + std::string(500, 'x') + "&useless=abcdef")), 0);
    EXPECT_EQ(strlen(in._diskId), 376u) << "the 384-byte pair buffer keeps 383 characters";
    EXPECT_STREQ(in._salt, "abc");
}

// The reader stores an item when it meets the comma behind it. This is why "1,2" yields 1 alone
// and ",,3," yields two zeros before the 3. In the overlong case the first item has 32 characters,
// and cutting it to 31 drops the final 7, leaving zeros that convert to 0.
TEST(RecordControl, RecordTypeListReading) {
    struct Case {
        const char* name;
        std::string value;
        std::vector<int32> items;
    } cases[] = {
        {"as written", "-1,7,", {-1, 7}},
        {"empty", "", {}},
        {"last item without its comma is dropped", "1,2", {1}},
        {"unsigned form of a negative item", "4294967295,", {-1}},
        {"an item over 31 characters is cut", std::string(31, '0') + "7,5,", {0, 5}},
        {"empty items", ",,3,", {0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLQueryRecordRequest m;
        // A pair follows the list so that _flag shows the list reading stopped at the "&" and the
        // rest of the body was still found.
        std::string f = request("queryRecord", "id=1&recordTypeList=" + c.value + "&flag=2");
        ASSERT_GT(read_frame(m, f), 0);
        EXPECT_EQ(m.m_vecRecType, c.items);
        EXPECT_EQ(m._flag, 2);
        // A second reading appends.
        ASSERT_GT(read_frame(m, f), 0);
        // The vector is not cleared by a reading: "-1,7," read twice leaves four items. Code that
        // reuses one message object has to empty the list itself.
        EXPECT_EQ(m.m_vecRecType.size(), 2 * c.items.size());
    }
}

TEST(RecordControl, LongRecordTypeListEndsAfterItsLastWholeItem) {
    CFLQueryRecordRequest m;
    // 300 items need 3600 characters, far more than the line can hold, so the writer has to stop
    // early.
    m.m_vecRecType.assign(300, -1000000000);  // 12 characters an item with its comma
    std::string body = body_of(m);
    // 15 is the length of "recordTypeList=", so the value starts right behind the key.
    size_t from = body.find("recordTypeList=") + 15;
    // "flag" is the pair written after the list; finding it intact proves the cut list still got
    // its "&".
    size_t to = body.find("&flag=0&");
    ASSERT_NE(to, std::string::npos) << "the pairs behind the list stay whole";
    std::string value = body.substr(from, to - from);
    // The 1024-byte line leaves 1007 characters for the value: 83 items.
    EXPECT_EQ(value.size(), 83u * 12);
    // The value must end in a comma, because the reader drops an item without one. 1024 bytes less
    // 15 for the key, one for "&" and one for the terminator give 1007; 83 items take 996 of them,
    // and an 84th would need 1008.
    EXPECT_EQ(value.back(), ',');

    CFLQueryRecordRequest in;
    ASSERT_GT(read_frame(in, serialized(m)), 0);
    EXPECT_EQ(in.m_vecRecType, std::vector<int32>(83, -1000000000));
}

TEST(RecordControl, AnswersAndTheirRequiredElements) {
    CFLStartRecordResponse s;
    s._planId = 18446744073709551615ull;
    s._recType = 2;
    strcpy(s._cameraId, "C1");
    EXPECT_EQ(serialized(s), answer("startRecord",
                                    "  <id>18446744073709551615</id>\n  <type>2</type>\n"
                                    "  <cameraid>C1</cameraid>\n  <alarmTime>0</alarmTime>\n"));
    CFLDeleteRecordResponse d;
    // The XML answer uses the unsigned form for a negative id too, and the reading below turns it
    // back into -1.
    d._ssId = -1;
    strcpy(d._fileName, "f");
    EXPECT_EQ(serialized(d), answer("deleteRecord",
                                    "  <id>0</id>\n  <ssId>4294967295</ssId>\n  <handle>0</handle>\n"
                                    "  <diskid></diskid>\n  <filename>f</filename>\n"));
    CFLDeleteRecordResponse dBack;
    ASSERT_GT(read_frame(dBack, serialized(d)), 0);
    EXPECT_EQ(dBack._ssId, -1);
    EXPECT_STREQ(dBack._fileName, "f");

    // Both fragments lack one element: "start" has no alarmTime, which may be absent, and "del"
    // has no filename, which may not. The rows below use them as they are or complete them.
    const std::string start = "  <id>1</id>\n  <type>2</type>\n  <cameraid>C</cameraid>\n";
    const std::string del = "  <id>1</id>\n  <ssId>2</ssId>\n  <handle>3</handle>\n  <diskid>d</diskid>\n";
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string frame;
        bool accepted;
    } cases[] = {
        {"start without alarmTime", [] { return new CFLStartRecordResponse; }, answer("startRecord", start), true},
        {"start without cameraid", [] { return new CFLStartRecordResponse; },
         answer("startRecord", "  <id>1</id>\n  <type>2</type>\n  <alarmTime>3</alarmTime>\n"), false},
        {"delete without filename", [] { return new CFLDeleteRecordResponse; }, answer("deleteRecord", del), false},
        {"delete whole", [] { return new CFLDeleteRecordResponse; },
         answer("deleteRecord", del + "  <filename>f</filename>\n"), true},
        {"stop without useless", [] { return new CFLStopRecordResponse; }, answer("stopRecord", ""), true},
        {"not xml", [] { return new CFLStopRecordResponse; }, response_frame(kXml, asynch("stopRecord"), "x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessage> m(c.make());
        // deserialize() takes a writable buffer, so it is given a copy of the frame.
        std::string f = c.frame;
        int r = m->deserialize(&f[0], (int)f.size());
        // An accepted frame returns its full size, and a refused one returns -1.
        if (c.accepted)
            EXPECT_EQ(r, (int)f.size());
        else
            EXPECT_EQ(r, -1);
    }
}

// A large announced body is not expected in the frame: with 9000 announced and none present, the
// head alone counts as whole. With 100 announced the body belongs to the frame, so 50 bytes give
// -2, not the -1 of a refused frame.
TEST(RecordControl, QueryAnswerIsTheHeadInTheLargeShape) {
    std::string head = response_frame("", asynch("queryRecord"), "");
    auto announcing = [&](int contentLength, const std::string& bytes) {
        std::string f = head;
        // 17 is the length of "Content-Length: 0", so the replacement covers the old number as
        // well as the name.
        f.replace(f.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(contentLength));
        return f + bytes;
    };
    CFLQueryRecordResponse m;
    std::string large = announcing(9000, "");
    EXPECT_EQ(read_frame(m, large), (int)large.size());
    EXPECT_EQ(read_frame(m, announcing(100, std::string(50, 'x'))), -2);

    // Its body is the caller's.
    CFLQueryRecordResponse out;
    // The length is passed explicitly and counts no terminator; the four bytes go out unchanged
    // behind the head.
    out.setBody("list", 4);
    EXPECT_EQ(serialized(out), response_frame("", asynch("queryRecord"), "list"));
}

}  // namespace
