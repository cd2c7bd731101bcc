// Record plans and record files: the five request bodies byte for byte and
// back, the record-file notice's alarm codes, database id and 64-bit times,
// the notice's answer and the salt answers with their shapes.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordPlanFile.h"

namespace {

using namespace fun_cases;

// A TinyXML answer whose head announces contentLength bytes.
std::string answer_announcing(const char* op, const std::string& children, int contentLength) {
    // The body keeps its true size while the head claims another, which builds both short frames
    // and heads of a large body.
    std::string f = answer(op, children);
    // xml_body() must give the same bytes that answer() put in the frame. With another size the
    // search finds nothing, and replace() throws std::out_of_range.
    std::string body = xml_body(children);
    std::string from = "Content-Length: " + std::to_string(body.size());
    return f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(contentLength));
}

// The two plan requests end their body in "&", while the notice and the lock requests end in their
// last value. The rows fix this byte for byte, so a shared way of joining pairs would have to keep
// the difference.
TEST(RecordPlanFile, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"plan add, empty, ends in \"&\"", [] { return new CFLAddRecordPlanRequest; },
         "id=0&cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&rectype=0&policy=0&policyValue=0&"
         "provider=&model=&mtsIp=&mtsPort=0&begintime=0&"},
        {"plan add, filled",
         [] {
             auto* m = new CFLAddRecordPlanRequest;
             m->_planId = 18446744073709551615ull;
             strcpy(m->_cameraId, "C1");
             strcpy(m->_devIp, "10.0.0.1");
             m->_devPort = 8000;
             m->_devType = 2;
             strcpy(m->_userName, "admin");
             m->_recType = 1;
             // Written as 4294967295, the unsigned 32 bits of -1, while the 64-bit id above it
             // uses all its digits.
             m->_policy = -1;
             m->_policyValue = 30;
             strcpy(m->_provider, "P");
             strcpy(m->_model, "M");
             strcpy(m->_mtsIp, "10.0.0.2");
             m->_mtsPort = 554;
             // This is the largest 32-bit value; the plan's begin time is tested up to here, the
             // notice's times beyond it.
             m->_beginTime = 4294967295u;
             return m;
         },
         "id=18446744073709551615&cameraid=C1&devip=10.0.0.1&devport=8000&devtype=2&username=admin&userpsw=&"
         "rectype=1&policy=4294967295&policyValue=30&provider=P&model=M&mtsIp=10.0.0.2&mtsPort=554&"
         "begintime=4294967295&"},
        {"plan stop",
         [] {
             auto* m = new CFLStopRecordPlanRequest;
             m->_planId = 7;
             return m;
         },
         "id=7&"},
        {"record file, negative id, time above 2^32, two codes",
         [] {
             auto* m = new CFLFunRecordFileNotifyRequest;
             // Two negative fields of one body take different forms: this -1 becomes 4294967295,
             // while _dbid keeps its sign and is written as "-5".
             m->_isPreSSRecord = -1;
             m->_dbid = -5;
             m->_planId = 9223372036854775808ull;
             strcpy(m->_cameraId, "C1");
             m->_recType = 2;
             m->_recMode = 3;
             // 5000000000 is above 2^32, so the time would come back as 705032704 if either side
             // cut it to 32 bits.
             m->_beginTime = 5000000000ull;
             m->_endTime = 18446744073709551615ull;
             m->_fileHandle = 4;
             strcpy(m->_fileName, "/r/a.mp4");
             m->_ssId = 5;
             strcpy(m->_diskId, "disk");
             m->_fileLength = 6;
             // Every code gets an "AlarmID" pair of its own, in vector order. An empty vector
             // writes no such pair at all, unlike an unset string field, which keeps its key.
             m->_alarmCodeVector = {"A1", "A2"};
             m->_alarmTime = 5000000001ull;
             return m;
         },
         "isPreSSRecord=4294967295&recordDBID=-5&planId=9223372036854775808&cameraid=C1&rectype=2&recmode=3&"
         "begintime=5000000000&endtime=18446744073709551615&handle=4&filename=/r/a.mp4&ssId=5&diskid=disk&"
         "fileLength=6&AlarmID=A1&AlarmID=A2&alarmTime=5000000001"},
        {"record file, no codes", [] { return new CFLFunRecordFileNotifyRequest; },
         "isPreSSRecord=0&recordDBID=0&planId=0&cameraid=&rectype=0&recmode=0&begintime=0&endtime=0&handle=0&"
         "filename=&ssId=0&diskid=&fileLength=0&alarmTime=0"},
        {"lock",
         [] {
             auto* m = new CFLLockRecordRequest;
             m->_userId = 1;
             strcpy(m->_cameraId, "C1");
             strcpy(m->_fileName, "f.mp4");
             m->_source = 255;
             // In the lock requests this id is text, while the notice has a number under the same
             // key "ssId".
             strcpy(m->_ssId, "ss");
             strcpy(m->_disk, "d");
             m->_handle = 4294967295u;
             m->_reserved = 9;
             return m;
         },
         "userId=1&cameraid=C1&filename=f.mp4&source=255&ssId=ss&diskid=d&handle=4294967295&reserved=9"},
        {"unlock",
         [] {
             auto* m = new CFLUnLockRecordRequest;
             m->_userId = 2;
             strcpy(m->_fileName, "g");
             return m;
         },
         "userId=2&cameraid=&filename=g&source=0&ssId=&diskid=&handle=0&reserved=0"},
    };
    expectBodiesBothWays(cases);
}

TEST(RecordPlanFile, NoticeReadsItsCodesIdAndTimes) {
    CFLFunRecordFileNotifyRequest m;
    // One body covers the 64-bit limits and the repeated key. The id is 2^64 - 1 and the begin
    // time 2^63, both beyond the signed range, while the database id is signed. Three "AlarmID"
    // pairs leave two codes, since the middle one is empty.
    ASSERT_GT(read_frame(m, request("funRecordFileNotify",
                                    "recordDBID=-5&planId=18446744073709551615&begintime=9223372036854775808&"
                                    "AlarmID=A1&AlarmID=&AlarmID=" +
                                        std::string(70, 'a') + "&alarmTime=5000000000")),
              0);
    EXPECT_EQ(m._dbid, -5);
    EXPECT_EQ(m._planId, 18446744073709551615ull);
    EXPECT_EQ(m._beginTime, 9223372036854775808ull);
    EXPECT_EQ(m._alarmTime, 5000000000ull);
    EXPECT_EQ(m._alarmCodeVector, (std::vector<std::string>{"A1", std::string(63, 'a')}))
        << "an empty code adds nothing; a code keeps 63 characters";

    // A second body replaces the codes; without "recordDBID" the id is 0.
    m._beginTime = 1;
    // The body has no "recordDBID", and that key alone is checked to fall back to 0: the -5 of the
    // first reading must not survive.
    ASSERT_GT(read_frame(m, request("funRecordFileNotify", "AlarmID=B&alarmTime=1")), 0);
    EXPECT_EQ(m._alarmCodeVector, (std::vector<std::string>{"B"}));
    EXPECT_EQ(m._dbid, 0);
    EXPECT_EQ(m._beginTime, 1u) << "other absent keys leave their fields";

    // A refused frame changes nothing.
    std::string shortBody = request("funRecordFileNotify", "AlarmID=C&recordDBID=3");
    // The head still announces the full length, so four missing bytes make the frame short. It is
    // refused with -1 before the "C" it carries can replace the "B" held from the last reading.
    shortBody.resize(shortBody.size() - 4);
    EXPECT_EQ(read_frame(m, shortBody), -1);
    EXPECT_EQ(m._alarmCodeVector, (std::vector<std::string>{"B"}));
}

TEST(RecordPlanFile, PairsAreCutAtTheirLinesAndNarrowed) {
    // The notice's 128-byte line: "filename=" keeps 117 characters and its "&".
    CFLFunRecordFileNotifyRequest n;
    // 255 characters overflow the pair's line: "filename=" takes 9 of its 128 bytes, the "&" and
    // the terminator one each, which leaves 117. The next key must follow undamaged.
    memset(n._fileName, 'f', 255);
    std::string body = body_of(n);
    EXPECT_NE(body.find("&filename=" + std::string(117, 'f') + "&ssId=0&"), std::string::npos) << body;

    // The plan's 192-byte line is read back through a 128-byte pair buffer.
    CFLAddRecordPlanRequest add;
    // 63 characters with "cameraid=" make 72, well inside the reader's 128-byte buffer, so the
    // longest id survives although the writer's line is larger.
    memset(add._cameraId, 'c', 63);
    CFLAddRecordPlanRequest back;
    ASSERT_GT(read_frame(back, serialized(add)), 0);
    EXPECT_STREQ(back._cameraId, add._cameraId);
    // The 200 characters are cut twice, first by the pair buffer and then by the field, which
    // keeps 63. The port keeps 16 bits: 65537 - 65536 = 1.
    ASSERT_GT(read_frame(back, request("recordPlanAdd", "devport=65537&cameraid=" + std::string(200, 'x') + "&")), 0);
    EXPECT_EQ(back._devPort, 1);
    EXPECT_EQ(strlen(back._cameraId), 63u);

    CFLLockRecordRequest lock;
    // 300 - 256 = 44, as _source has 8 bits.
    ASSERT_GT(read_frame(lock, request("LockRecord", "source=300&filename=" + std::string(200, 'n'))), 0);
    EXPECT_EQ(lock._source, 44);
    EXPECT_EQ(strlen(lock._fileName), 63u);
}

TEST(RecordPlanFile, PasswordsTravelAsFields) {
    CFLAddRecordPlanRequest m;
    // The second "=" belongs to the value; splitting at the last one would lose "pw".
    strcpy(m._userPsw, "pw=1");
    CFLAddRecordPlanRequest in;
    ASSERT_GT(read_frame(in, serialized(m)), 0);
    EXPECT_TRUE(strcmp(in._userPsw, "pw=1") == 0);
}

TEST(RecordPlanFile, NoticeAnswer) {
    CFLFunRecordFileNotifyResponse m;
    m._isPreSSRecord = 1;
    // The member names and element names cross over: _dbid travels as "recordDBID", signed and 64
    // bits wide, and _dbIndex travels as "dbId" in unsigned 32-bit form. Matching them by name
    // would swap the two.
    m._dbid = -9000000000ll;
    m._dbIndex = -1;
    strcpy(m._salt, "ab");
    EXPECT_EQ(body_of(m), xml_body("  <isPreSSRecord>1</isPreSSRecord>\n  <dbId>4294967295</dbId>\n"
                                   "  <recordDBID>-9000000000</recordDBID>\n  <useless>ab</useless>\n"));
    std::unique_ptr<CFLFunRecordFileNotifyResponse> back(read_back<CFLFunRecordFileNotifyResponse>(serialized(m)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_dbid, -9000000000ll);
    EXPECT_EQ(back->_dbIndex, -1);
    EXPECT_STREQ(back->_salt, "ab");

    CFLFunRecordFileNotifyResponse in;
    // A preset value shows that "dbId" may be absent and that its field is then left alone.
    in._dbIndex = 7;
    ASSERT_GT(read_frame(in, answer("funRecordFileNotify",
                                    "  <isPreSSRecord>0</isPreSSRecord>\n"
                                    "  <recordDBID>12</recordDBID>\n  <useless>x</useless>\n")),
              0);
    EXPECT_EQ(in._dbIndex, 7) << "no \"dbId\": unchanged";
    EXPECT_EQ(in._dbid, 12);

    // Without "useless" the answer is refused, but the message is already partly changed:
    // _isPreSSRecord went from 0 to 1 while _dbid stayed 12. After -1 a caller cannot take the
    // object as untouched, unlike with the notice request, whose codes survive a refused frame.
    EXPECT_EQ(read_frame(in, answer("funRecordFileNotify",
                                    "  <isPreSSRecord>1</isPreSSRecord>\n"
                                    "  <recordDBID>13</recordDBID>\n")),
              -1);
    EXPECT_EQ(in._isPreSSRecord, 1) << "read before the failure";
    EXPECT_EQ(in._dbid, 12) << "converted only once \"useless\" was found";
}

// The lock and unlock answers treat lengths differently from the plan answers. With 9000
// announced, a lock answer reads what is there and still requires the salt. With 200 announced and
// fewer bytes present, unlock returns -2 where plan add returns -1.
TEST(RecordPlanFile, SaltAnswersAndTheLockShape) {
    const std::string salt = "  <useless>abcdef</useless>\n";
    const std::string none = "  <other>1</other>\n";
    struct Case {
        const char* name;
        std::function<CFLMessageResponse*()> make;
        const char* op;
        std::string frame;
        int result;  // 1: the whole frame
    } cases[] = {
        {"plan add", [] { return new CFLAddRecordPlanResponse; }, "recordPlanAdd", answer("recordPlanAdd", salt), 1},
        {"plan add without salt", [] { return new CFLAddRecordPlanResponse; }, "recordPlanAdd",
         answer("recordPlanAdd", none), -1},
        {"plan stop without salt", [] { return new CFLStopRecordPlanResponse; }, "recordPlanStop",
         answer("recordPlanStop", none), -1},
        {"lock, 9000 announced", [] { return new CFLLockRecordResponse; }, "LockRecord",
         answer_announcing("LockRecord", salt, 9000), 1},
        {"lock, 9000 announced, no salt", [] { return new CFLLockRecordResponse; }, "LockRecord",
         answer_announcing("LockRecord", none, 9000), -1},
        {"unlock, short body", [] { return new CFLUnLockRecordResponse; }, "UnlockRecord",
         answer_announcing("UnlockRecord", salt, 200), -2},
        {"plan add, short body", [] { return new CFLAddRecordPlanResponse; }, "recordPlanAdd",
         answer_announcing("recordPlanAdd", salt, 200), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessageResponse> m(c.make());
        std::string f = c.frame;
        int r = m->deserialize(&f[0], (int)f.size());
        // A result of 1 is a marker for any positive return, not the value itself; -1 and -2 are
        // compared exactly. The six characters sent for the salt are stored as three.
        if (c.result == 1) {
            EXPECT_GT(r, 0);
            EXPECT_STREQ(m->_salt, "abc");
        } else {
            EXPECT_EQ(r, c.result);
        }
        // The name is checked after refused frames too, so a failed reading must leave the
        // operation as the constructor set it.
        char name[32];
        m->operationIntToStr(name, sizeof name);
        EXPECT_STREQ(name, c.op);
    }
}

}  // namespace
