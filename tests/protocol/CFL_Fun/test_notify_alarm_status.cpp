// Subscriptions, notices, alarms and status reports: the URL-form request
// bodies, the notice's raw data, the salt answers and the two head-only
// classes.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_NotifyAlarmStatus.h"

namespace {

using namespace fun_cases;

// Checks eight filled or fresh requests against the exact URL-form text they must write. Each row
// pairs a factory with that text, and expectBodiesBothWays gets the whole table at once, so a new
// message needs only one more row. Keys, their order and number formats are all part of the
// expected text, and swapping two pairs in a writer breaks its row.
TEST(NotifyAlarmStatus, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"new subscription", [] { return new CFLMessageSubscribeRequest; }, "type=0&port=0&ip=&useless="},
        {"subscription",
         [] {
             auto* m = new CFLMessageSubscribeRequest;
             // The fields carry other names on the wire: _salt goes out as "useless", and it is
             // the last pair even when it is empty, as the row above shows.
             m->_type = 7;
             m->_port = 65535;
             strcpy(m->_ip, "10.0.0.1");
             strcpy(m->_salt, "ab");
             return m;
         },
         "type=7&port=65535&ip=10.0.0.1&useless=ab"},
        {"alarm, signed numbers as unsigned",
         [] {
             // Negative values are written as their 32-bit unsigned pattern: -1 becomes 4294967295
             // and -2 becomes 4294967294. The reader has to turn the same text back into the
             // negative number.
             auto* m = new CFLAlarmRequest;
             m->_type = -1;
             m->_status = 255;
             m->_channel = -2;
             m->_alarmLevel = 3;
             m->_alarmTime = 4294967295u;
             // The smallest int is spelled as a subtraction because 2147483648 does not fit an int
             // literal. It goes out as 2147483648.
             m->_deviceType = -2147483647 - 1;
             strcpy(m->_deviceId, "D1");
             // The space is written as it is; these bodies are not percent-encoded.
             strcpy(m->_message, "door open");
             return m;
         },
         "type=4294967295&status=255&channelno=4294967294&alarmLevel=3&alarmTime=4294967295&devtype=2147483648"
         "&id=D1&message=door open"},
        {"device status",
         [] {
             auto* m = new CFLDeviceStatusRequest;
             m->_status = 1;
             m->_deviceType = 2;
             m->_devLogInErrorCode = 3;
             strcpy(m->_deviceId, "D");
             strcpy(m->_deviceSN, "SN1");
             return m;
         },
         "status=1&devtype=2&devLoginErrorCode=3&id=D&sn=SN1"},
        {"system alarm, 64-bit capacities",
         [] {
             auto* m = new CFLFUNSystemAlarmRequest;
             m->_serverID = 1;
             m->_serverType = 2;
             m->_status = 3;
             m->_alarmType = 4;
             m->_alarmLevel = 5;
             m->_alarmTime = 6;
             // This value lies above 2^32, so a path through 32 bits would show 705032704 instead.
             // The next one is 2^64 - 1, which a signed format would print as -1.
             m->_totalDiskCapacity = 5000000000ull;
             m->_usedDiskCapacity = 18446744073709551615ull;
             strcpy(m->_message, "disk full");
             return m;
         },
         "id=1&type=2&status=3&subType=4&alarmLevel=5&alarmTime=6&diskCapacity=5000000000"
         "&usedCapacity=18446744073709551615&message=disk full"},
        {"record status",
         [] {
             auto* m = new CFLDeviceRecordStatusRequest;
             strcpy(m->_deviceId, "D9");
             return m;
         },
         "devid=D9"},
        {"decoder print",
         [] {
             auto* m = new CFLDecoderPrintRequest;
             m->_time = 12;
             strcpy(m->_deviceId, "dec");
             return m;
         },
         "time=12&id=dec"},
        {"notice with text data",
         [] {
             auto* m = new CFLMessageNotifyRequest;
             m->_msgType = 3;
             m->_length = 2;
             // Two bytes are copied without a terminator, because _length alone says how much of
             // _data counts. It is also the number written as "size".
             memcpy(m->_data, "ab", 2);
             return m;
         },
         "msgtype=3&size=2&data=ab"},
    };
    expectBodiesBothWays(cases);
}

TEST(NotifyAlarmStatus, ReadersNarrowAndKeepWholeValues) {
    CFLMessageSubscribeRequest sub;
    // A positive result means that the frame was accepted. The check is an ASSERT since the field
    // values below mean nothing after a refused frame.
    ASSERT_GT(read_frame(sub, request("msgSubscribe", "type=4294967295&port=65537&ip=h&useless=abcdef")), 0);
    EXPECT_EQ(sub._type, 4294967295u);
    // The port keeps the low 16 bits: 65537 - 65536 = 1. The six-character salt is cut to three,
    // not refused.
    EXPECT_EQ(sub._port, 1);
    EXPECT_STREQ(sub._salt, "abc");

    CFLAlarmRequest alarm;
    ASSERT_GT(read_frame(alarm, request("internalAlarm", "type=4294967295&status=300&channelno=-1")), 0);
    // The unsigned text 4294967295 and the plain "-1" of channelno both end as -1 in a signed
    // field, while the status keeps its low 8 bits: 300 - 256 = 44.
    EXPECT_EQ(alarm._type, -1);
    EXPECT_EQ(alarm._status, 44);
    EXPECT_EQ(alarm._channel, -1);

    CFLDeviceStatusRequest status;
    ASSERT_GT(read_frame(status, request("internalDeviceStatus", "status=257&sn=" + std::string(60, 's'))), 0);
    // 257 - 256 leaves 1 here. The serial number of 60 characters is cut to 47, and the frame
    // still counts as read.
    EXPECT_EQ(status._status, 1);
    EXPECT_EQ(strlen(status._deviceSN), 47u);

    // The longest message travels whole through the 4224-byte lines.
    CFLFUNSystemAlarmRequest full;
    // The last byte is left as the constructor set it and must be zero, because the message needs
    // its terminator. That gives the 4095 characters expected below.
    memset(full._message, 'm', sizeof full._message - 1);
    CFLFUNSystemAlarmRequest back;
    ASSERT_GT(read_frame(back, serialized(full)), 0);
    EXPECT_EQ(strlen(back._message), 4095u);
}

// msgNotify: the data runs from behind "data=" to the end of the body and
// is taken by the smaller of "size", 1024 and the bytes that came.
TEST(MessageNotify, DataBothWays) {
    // The length is passed because the second byte is zero and would end a plain C string. The
    // third byte, 0x26, is "&", which would split the pairs if the data were parsed like the other
    // values.
    const std::string bin("\x01\x00\x26\x02", 4);
    CFLMessageNotifyRequest m;
    m._msgType = 3;
    m._length = 4;
    memcpy(m._data, bin.data(), 4);
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://:0/msgNotify", kOctet, asynch("msgNotify"), "msgtype=3&size=4&data=" + bin));
    // The length counts the raw bytes, the zero included: 10 for "msgtype=3&", 7 for "size=4&", 5
    // for "data=" and 4 of data make 26.
    EXPECT_NE(f.find("Content-Length: 26\r\n"), std::string::npos);

    CFLMessageNotifyRequest in;
    ASSERT_EQ(read_frame(in, f), (int)f.size());
    EXPECT_EQ(in._msgType, 3u);
    ASSERT_EQ(in._length, 4);
    EXPECT_EQ(std::string(in._data, 4), bin);

    // Every byte value, at the largest length.
    CFLMessageNotifyRequest all;
    all._length = 1024;
    // As 7 is odd, the low byte of i * 7 runs through all 256 values before it repeats, so 1024
    // steps give four full rounds, with zero, "&" and "=" among them.
    for (int i = 0; i < 1024; ++i) all._data[i] = (char)(i * 7);
    CFLMessageNotifyRequest allBack;
    ASSERT_GT(read_frame(allBack, serialized(all)), 0);
    ASSERT_EQ(allBack._length, 1024);
    EXPECT_EQ(memcmp(allBack._data, all._data, 1024), 0);

    CFLMessageNotifyRequest bad;
    // The two lengths just outside the accepted range of 0 to 1024 make serialize return -1.
    for (int32 len : {-1, 1025}) {
        bad._length = len;
        EXPECT_EQ(bad.serialize(), -1) << len;
    }
}

TEST(MessageNotify, ReceivedBodies) {
    // Rows with text data show the smallest limit winning: size 5000 with 2000 bytes gives 1024,
    // size 10 with three bytes gives 3. A "size" that follows "data=" is swallowed by the data, so
    // the size is still 0 and nothing is copied.
    struct Case {
        const char* name;
        std::string body;
        int result;  // 1: the whole frame
        uint32 msgType;
        int32 length;
        std::string data;  // the first bytes of _data afterwards
    } cases[] = {
        {"\"&\" inside the data", "msgtype=3&size=3&data=a&b", 1, 3, 3, "a&b"},
        {"size beyond the body", "msgtype=1&size=10&data=abc", 1, 1, 3, "abc"},
        {"size above 1024", "msgtype=1&size=5000&data=" + std::string(2000, 'd'), 1, 1, 1024, std::string(1024, 'd')},
        {"size after the data belongs to it", "msgtype=1&data=ab&size=2", 1, 1, 0, "old"},
        {"no data segment", "msgtype=3&size=2&datx=ab", 1, 3, 0, "old"},
        {"size as the last segment", "msgtype=4&size=2", 1, 4, 0, "old"},
        {"negative size", "msgtype=9&size=-1&data=ab", -1, 7, 5, "old"},
        {"size of 2^31", "msgtype=9&size=2147483648&data=ab", -1, 7, 5, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLMessageNotifyRequest m;
        // These old values tell a refused body from an accepted one. A bad size must leave all
        // three alone, even the msgtype of 9 that came before it, whereas an accepted body without
        // usable data sets the length to 0 and leaves the old bytes in place.
        m._msgType = 7;
        m._length = 5;
        memcpy(m._data, "old", 3);
        std::string f = request("msgNotify", c.body);
        int r = read_frame(m, f);
        // A result of 1 in the table stands for the frame's own length, which differs per row;
        // other results are compared as they are.
        EXPECT_EQ(r, c.result == 1 ? (int)f.size() : c.result);
        EXPECT_EQ(m._msgType, c.msgType);
        EXPECT_EQ(m._length, c.length);
        EXPECT_EQ(std::string(m._data, c.data.size()), c.data);
    }
}

// Every salt answer writes "useless"; two of them read without it.
TEST(NotifyAlarmStatus, SaltAnswers) {
    struct Case {
        const char* op;
        std::function<CFLMessage*()> make;
        // True where an answer without "useless" is still accepted.
        bool optional;
    } cases[] = {
        {"msgSubscribe", [] { return new CFLMessageSubscribeResponse; }, true},
        {"msgNotify", [] { return new CFLMessageNotifyResponse; }, true},
        {"internalAlarm", [] { return new CFLAlarmResponse; }, false},
        {"internalDeviceStatus", [] { return new CFLDeviceStatusResponse; }, false},
        {"funSystemAlarm", [] { return new CFLFUNSystemAlarmResponse; }, false},
        {"funNotifyDevFrameType", [] { return new CFLotifyDevFrameTypeResponse; }, false},
        {"funDecoderPrint", [] { return new CFLDecoderPrintResponse; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessage> m(c.make());
        strcpy(m->_salt, "ab");
        EXPECT_EQ(serialized(*m), answer(c.op, "  <useless>ab</useless>\n"));
        std::unique_ptr<CFLMessage> in(c.make());
        std::string f = answer(c.op, "  <useless>abcdef</useless>\n");
        EXPECT_EQ(read_frame(*in, f), (int)f.size());
        EXPECT_STREQ(in->_salt, "abc");
        // The same object is read again on purpose: it still holds "abc" from the frame before, so
        // the last check shows that a missing element leaves the salt alone, whether the answer is
        // accepted or refused.
        f = answer(c.op, "");
        EXPECT_EQ(read_frame(*in, f), c.optional ? (int)f.size() : -1);
        EXPECT_STREQ(in->_salt, "abc");
    }
}

TEST(NotifyAlarmStatus, HeadOnlyClasses) {
    // Builds a frame whose announced length need not match the bytes behind it. The head must
    // contain "Content-Length: 0", whose 17 characters are replaced; without it, replace would
    // throw.
    auto announcing = [](std::string head, int contentLength, const std::string& bytes) {
        head.replace(head.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(contentLength));
        return head + bytes;
    };

    CFLNotifyDevFrameTypeRequest notice;
    std::string head = request_frame("", "", asynch("funNotifyDevFrameType"), "");
    EXPECT_EQ(serialized(notice), head) << "an empty URL in a new request";
    // The URL set here appears in the request line, where the new object above had none.
    strcpy(notice.url, "http://x/frame");
    EXPECT_EQ(serialized(notice), request_frame("http://x/frame", "", asynch("funNotifyDevFrameType"), ""));

    CFLDeviceRecordStatusResponse answer;
    answer.setBody("on", 2);
    EXPECT_EQ(serialized(answer), response_frame("", asynch("funDevRecordStatus"), "on")) << "the caller's body";
    std::string answerHead = response_frame("", asynch("funDevRecordStatus"), "");

    // With 9000 bytes announced, the head alone is a complete message and its length is returned.
    // With 100 announced and 50 present the result is -2, which differs from the -1 for bytes that
    // hold no head.
    struct Case {
        const char* name;
        std::string frame;
        int result;  // 1: the whole frame
    } cases[] = {
        {"answer, large body announced", announcing(answerHead, 9000, ""), 1},
        {"answer, 50 of 100 bytes", announcing(answerHead, 100, std::string(50, 'x')), -2},
        {"answer, whole body", announcing(answerHead, 3, "abc"), 1},
        {"notice, large body announced", announcing(head, 9000, ""), 1},
        {"notice, 50 of 100 bytes", announcing(head, 100, std::string(50, 'x')), -2},
        {"no head", "garbage", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLDeviceRecordStatusResponse a;
        CFLNotifyDevFrameTypeRequest n;
        // The first letter of the row's name picks the class, so a renamed row may test another
        // one. "no head" also starts with "n" and goes to the notice.
        CFLMessage& m = c.name[0] == 'n' ? (CFLMessage&)n : (CFLMessage&)a;
        // deserialize gets a writable buffer, so the constant row is copied first.
        std::string f = c.frame;
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), c.result == 1 ? (int)f.size() : c.result);
    }
}

}  // namespace
