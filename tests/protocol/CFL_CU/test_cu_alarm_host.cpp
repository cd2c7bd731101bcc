// Alarm hosts: the configuration large message with its opaque parameter
// block, and the control and status requests with their head-only answers.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_AlarmHost.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;

// Builds the expected large message by hand, each part announced by its decimal byte count.
// Nothing in the parts is escaped, so a reader must trust the counts and not look for "&": the
// 17-byte block below travels as "&size=17&data=" followed by its raw bytes. size() counts NUL
// bytes as well, which a strlen() would miss.
std::string envelope(const std::string& params, const std::string& data) {
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params +
           "&size=" + std::to_string(data.size()) + "&data=" + data;
}

// The numbers in this text are the ones fill_host() stores, and the two have to change together.
// The user id 4294967295 is the largest 32-bit value and would show up as -1 if it were written as
// signed.
std::string host_params(const std::string& device) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Params><SetAlarmHost><UserId>4294967295</UserId><DeviceId>" +
           device + "</DeviceId><Type>2</Type><StartTime>3</StartTime><EndTime>4</EndTime></SetAlarmHost></Params>";
}

// Sets each member that host_params() expects. strcpy() does not check the room, so a device name
// must fit the member with its NUL; the longest one used here has 63 characters.
void fill_host(CFLCUSetAlarmHostRequest& m, const std::string& device) {
    m._userId = 4294967295u;
    strcpy(m._deviceId, device.c_str());
    m._type = 2;
    m._startTime = 3;
    m._endTime = 4;
}

// Encodes a request, compares the bytes with a text built independently, then decodes the same
// bytes into a second object. The second block contains "&size=9&data=", which would mislead a
// decoder that searched for separators instead of counting.
TEST(SetAlarmHost, EnvelopeBothWays) {
    struct Case {
        const char* what;
        std::string device;
        bool setBlock;
        std::string block;
    } cases[] = {
        {"without setParam: size 0, empty data", "dev", false, ""},
        {"63-character device id, a block holding NUL bytes and separators", std::string(63, 'd'), true,
         std::string("a\0b&size=9&data=\0", 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSetAlarmHostRequest m;
        fill_host(m, c.device);
        // Skipped in the first case, so that it covers a request whose block was never set, not
        // one set to length 0.
        if (c.setBlock) m.setParam(const_cast<char*>(c.block.data()), (int)c.block.size());
        ASSERT_EQ(m.encode(), 0);
        // Built from pointer and length, because the encoded bytes may hold NULs that would end a
        // plain C string early.
        std::string env(m.getEncodeBuf(), (size_t)m.getEncodeLen());
        EXPECT_EQ(env, envelope(host_params(c.device), c.block));

        CFLCUSetAlarmHostRequest back;
        ASSERT_EQ(back.decode(&env[0], (int)env.size()), 0);
        EXPECT_EQ(back._userId, 4294967295u);
        EXPECT_STREQ(back._deviceId, c.device.c_str());
        EXPECT_EQ(back._type, 2u);
        EXPECT_EQ(back._startTime, 3u);
        EXPECT_EQ(back._endTime, 4u);
        // An assertion and not an expectation: the next check reads this many bytes from the
        // returned pointer and must not run when the length is wrong.
        ASSERT_EQ(back.getParamLen(), (int)c.block.size());
        if (!c.block.empty()) {
            EXPECT_EQ(std::string(back.getParam(), c.block.size()), c.block);
        }
    }
}

// Each case first stores "old", so a refused call can be told from one that leaves the former
// block in place. Null data, a zero length and a negative length all end with no block and a null
// pointer.
TEST(SetAlarmHost, SetParamReleasesTheOldBlock) {
    struct Case {
        const char* what;
        const char* data;
        int len;
        int kept;
    } cases[] = {
        {"null", nullptr, 4, 0},
        {"length 0", "abcd", 0, 0},
        {"negative length", "abcd", -1, 0},
        {"two bytes", "abcd", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSetAlarmHostRequest m;
        m.setParam(const_cast<char*>("old"), 3);
        m.setParam(const_cast<char*>(c.data), c.len);
        ASSERT_EQ(m.getParamLen(), c.kept);
        if (c.kept == 0) {
            EXPECT_EQ(m.getParam(), nullptr);
        } else {
            // Reads one byte more than the length of 2: the third has to be the terminator, which
            // the length itself does not count.
            EXPECT_EQ(std::string(m.getParam(), 3), std::string("ab\0", 3)) << "a NUL behind the copy";
        }
    }
    CFLCUSetAlarmHostRequest self;
    self.setParam(const_cast<char*>("abcdef"), 6);
    // The argument points into the block that is being replaced. Releasing that block before
    // copying from it would read freed memory; the expected result is the three bytes from offset
    // 2 of "abcdef".
    self.setParam(self.getParam() + 2, 3);
    EXPECT_EQ(std::string(self.getParam(), (size_t)self.getParamLen()), "cde") << "its own block given back";
}

// A document without the element, or without a value, makes the platform's
// document class fail: -2, with the block already stored.
TEST(SetAlarmHost, MissingParametersFailTheDecode) {
    std::string env = envelope(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Params><SetAlarmHost><UserId>1</UserId>"
        "</SetAlarmHost></Params>",
        "xy");
    CFLCUSetAlarmHostRequest m;
    EXPECT_EQ(m.decode(&env[0], (int)env.size()), -2);
    // The user id stands before the missing elements and is kept although the decode fails, so
    // after -2 the object is partly filled.
    EXPECT_EQ(m._userId, 1u);
    EXPECT_EQ(m.getParamLen(), 2);

    CFLCUSetAlarmHostResponse r;
    EXPECT_EQ(read_answer(r, xml_body("")), -1) << "the salt answer needs \"useless\"";
    EXPECT_GT(read_answer(r, xml_body(el("useless", "abcd"))), 0);
    // Four characters were sent and three are kept, with the NUL behind them.
    EXPECT_STREQ(r._salt, "abc");
}

// Each case pairs a factory with the exact body text. The two new-object cases fix the defaults
// that the constructors give, and the other two use values that show how signed and wide numbers
// are written.
TEST(AlarmHostControlAndStatus, FramesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new control", req<CFLCUControlAlarmHostRequest>(), "deviceId=&channel=0&controlType=0"},
        {"control, signed numbers as signed text",
         req<CFLCUControlAlarmHostRequest>([](CFLCUControlAlarmHostRequest& m) {
             strcpy(m._deviceId, "host");
             m._channel = -1;
             m._controlType = 2;
         }),
         "deviceId=host&channel=-1&controlType=2"},
        {"new status", req<CFLCUReportAlarmHostStatusRequest>(),
         "deviceId=&channel=0&status=0&time=0&triggerMode=0&cuStat=0"},
        {"status: a time beyond 32 bits, a trigger mode outside the list",
         req<CFLCUReportAlarmHostStatusRequest>([](CFLCUReportAlarmHostStatusRequest& m) {
             strcpy(m._deviceId, "host");
             m._channel = 3;
             m._status = -5;
             // 2^33 is 8589934592; cut to 32 bits it would be 0.
             m._time = 1LL << 33;
             m.m_triggerMode = (TriggerMode_t)7;
             m._cuStat = 1;
         }),
         "deviceId=host&channel=3&status=-5&time=8589934592&triggerMode=7&cuStat=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }

    CFLCUReportAlarmHostStatusRequest s;
    // The keys come in another order than the writer uses and some are absent, so reading goes by
    // key and not by position. The id of 70 characters is cut to 63 to leave room for the NUL.
    ASSERT_GT(read_request(s, "time=-8589934592&triggerMode=3&deviceId=" + std::string(70, 'x')), 0);
    EXPECT_EQ(s._time, -(1LL << 33));
    EXPECT_EQ(s.m_triggerMode, TRIGGER_MODE_REMOTECONTROL);
    EXPECT_EQ(strlen(s._deviceId), 63u);
}

TEST(AlarmHostControlAndStatus, HeadOnlyAnswers) {
    std::unique_ptr<CFLMessageResponse> answers[] = {
        std::unique_ptr<CFLMessageResponse>(new CFLCUControlAlarmHostResponse),
        std::unique_ptr<CFLMessageResponse>(new CFLCUReportAlarmHostStatusResponse),
    };
    for (auto& r : answers) {
        std::string op = op_name(*r);
        SCOPED_TRACE(op);
        // getBody() gives the writable buffer of the answer itself; the text has to be in it
        // before the frame is made.
        strcpy(r->getBody(), "result");
        std::string f = serialized(*r);
        EXPECT_EQ(f, response_frame("", asynch(op), "result"));
        EXPECT_EQ(r->deserialize(&f[0], (int)f.size()), (int)f.size());
        // The head still announces the 6 bytes of "result" while 5 are left, which makes the read
        // fail instead of giving a shorter body.
        f.resize(f.size() - 1);
        EXPECT_EQ(r->deserialize(&f[0], (int)f.size()), -1) << "a short body";
    }
}

}  // namespace
