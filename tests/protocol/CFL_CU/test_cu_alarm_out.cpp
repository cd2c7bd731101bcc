// Alarm outputs, application alarms and alarm-record extension: the control
// command and its client answer, the application alarm that carries the
// sender's body, and the record extension with its 64-bit values.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_AlarmRecordExtend.h"
#include "protocol/CFL_CU/CFL_CU_AppAlarm.h"
#include "protocol/CFL_CU/CFL_CU_ControlOut.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;

// Checks the exact body of a new and of a filled request, then reads a body that lacks some keys.
// The member m_type travels under the key "type", _channel under "channelno" and _cmd under
// "command".
TEST(ControlOut, RequestFramesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new request: id empty, every number 0", req<CFLCUControlOutRequest>(),
         "id=&channelno=0&clientid=0&command=0&type=0"},
        {"full device id, negative numbers as their unsigned 32 bits",
         req<CFLCUControlOutRequest>([](CFLCUControlOutRequest& m) {
             // No NUL is written behind the 63 characters. The expected text ends there because
             // the rest of the member is still zero in a new request.
             memset(m._deviceId, 'd', 63);
             m._channel = -1;
             m._clientId = 4294967295u;
             // Travels as 2^32 - 2 = 4294967294, and the reader turns that text back into -2.
             m._cmd = -2;
             m.m_type = 3;
         }),
         "id=" + std::string(63, 'd') + "&channelno=4294967295&clientid=4294967295&command=4294967294&type=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }

    CFLCUControlOutRequest back;
    // Values other than the defaults, so that a reader which reset absent fields would be noticed.
    back._clientId = 9;
    back.m_type = 3;
    ASSERT_GT(read_request(back, "id=x&channelno=4294967295&command=4294967294"), 0);
    EXPECT_EQ(back._channel, -1);
    EXPECT_EQ(back._cmd, -2);
    EXPECT_EQ(back._clientId, 9u) << "an absent key leaves its field";
    EXPECT_EQ(back.m_type, 3);
}

TEST(ControlOut, AnswerLevelAndItsOptionalElements) {
    CFLCUControlOutResponse r;
    strcpy(r._clientName, "op");
    // The level is signed in memory but written as its unsigned 32 bits; the read below must bring
    // back -1.
    r._clientLevel = -1;
    strcpy(r._salt, "ab");
    std::string f = serialized(r);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuControlOut"),
                                xml_body(el("clientname", "op") + el("level", "4294967295") + el("useless", "ab"))));
    CFLCUControlOutResponse back;
    ASSERT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(back._clientLevel, -1);
    EXPECT_STREQ(back._clientName, "op");
    EXPECT_STREQ(back._salt, "ab");

    struct Case {
        const char* what;
        std::string body;
        bool ok;
    } cases[] = {
        {"only the salt: both fields stay", xml_body(el("useless", "s")), true},
        {"no salt: refused", xml_body(el("clientname", "x") + el("level", "7")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUControlOutResponse m;
        // Both fields get values that the body does not contain. The name and the level may be
        // absent, in which case these values stay, while an answer without "useless" fails as a
        // whole.
        strcpy(m._clientName, "held");
        m._clientLevel = 5;
        int got = read_answer(m, c.body);
        if (c.ok) {
            EXPECT_GT(got, 0);
            EXPECT_STREQ(m._clientName, "held");
            EXPECT_EQ(m._clientLevel, 5);
        } else {
            EXPECT_EQ(got, -1);
        }
    }
}

// The sender's body travels as it stands, its length announced exactly.
TEST(AppAlarm, CarriesTheSendersBody) {
    CFLAppAlarmRequest empty;
    strcpy(empty._destIp, "h");
    empty._destPort = 1;
    EXPECT_EQ(serialized(empty), request_frame("http://h:1/AppAlarm", "", asynch("AppAlarm"), ""));

    CFLAppAlarmRequest inl;
    strcpy(inl._destIp, "h");
    inl._destPort = 1;
    // This number selects "application/json" in the frame; the request without it, above, has no
    // type.
    inl.contentType = 7;
    strcpy(inl.getBody(), "{\"alarm\":1}");
    std::string f = serialized(inl);
    EXPECT_EQ(f, request_frame("http://h:1/AppAlarm", "application/json", asynch("AppAlarm"), "{\"alarm\":1}"));
    std::unique_ptr<CFLAppAlarmRequest> back(read_back<CFLAppAlarmRequest>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getBody(), (size_t)back->getBodyLen()), "{\"alarm\":1}");

    CFLAppAlarmRequest large;
    strcpy(large._destIp, "h");
    large._destPort = 1;
    std::string big(9000, 'b');
    // The request is given a pointer into big, so the string has to stay alive and unchanged until
    // the frame has been made.
    ASSERT_EQ(large.attachLargeBody(&big[0], (int)big.size()), 0);
    f = serialized(large);
    EXPECT_NE(f.find("Content-Length: 9000\r\n"), std::string::npos);
    CFLAppAlarmRequest head;
    // The 9000 bytes need not be in the buffer for the read to succeed; the head's length is above
    // what an inline body can hold.
    EXPECT_EQ(head.deserialize(&f[0], (int)f.size()), (int)f.size()) << "the large body follows apart";

    std::string shortBody = request_frame("http://h:1/AppAlarm", "", asynch("AppAlarm"), "abcdef");
    // Two of the six announced bytes are missing. For this request that gives -2, while the answer
    // below gives -1 for the same fault, so callers cannot compare with one code.
    shortBody.resize(shortBody.size() - 2);
    EXPECT_EQ(head.deserialize(&shortBody[0], (int)shortBody.size()), -2);

    CFLAppAlarmResponse r;
    strcpy(r.getBody(), "ok");
    f = serialized(r);
    EXPECT_EQ(f, response_frame("", asynch("AppAlarm"), "ok"));
    f.resize(f.size() - 1);
    EXPECT_EQ(r.deserialize(&f[0], (int)f.size()), -1) << "a short answer body";
}

// The members are unsigned, but their text is that of a signed 64-bit number: 2^63 is written as
// -9223372036854775808 and 2^64 - 1 as -1. The reader has to restore the same bits from it.
TEST(AlarmRecordExtend, SixtyFourBitValuesBothWays) {
    struct Case {
        const char* what;
        uint64_t plan, extend;
        std::string planText, extendText;
    } cases[] = {
        {"2^40", 1ULL << 40, 1ULL << 40, "1099511627776", "1099511627776"},
        {"2^63 and 2^64 - 1 as signed text", 1ULL << 63, ~0ULL, "-9223372036854775808", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A generic lambda, because the request and the response are unrelated types here that
        // share these four member names.
        auto fill = [&c](auto& m) {
            m.planid = c.plan;
            m.extendtime = c.extend;
            strcpy(m.cameraId, "cam&1");
            strcpy(m.alarmCode, "A<1>");
        };
        std::unique_ptr<CFLMessageRequest> q(req<CFLAlarmRecordExtendRequest>([&fill](CFLAlarmRecordExtendRequest& m) {
            fill(m);
            // Replaces "cam&1" for the request: its pairs are written without escaping, and the
            // "&" would end the pair after "cam". The response keeps the "&", since its XML writer
            // escapes it.
            strcpy(m.cameraId, "cam 1");
        })());
        // The blank and the "<1>" stand in the body as they are, with no percent encoding.
        expect_request_both_ways(
            *q, "planid=" + c.planText + "&extendtime=" + c.extendText + "&cameraId=cam 1&alarmCode=A<1>");
        std::unique_ptr<CFLAlarmRecordExtendRequest> qb(read_back<CFLAlarmRecordExtendRequest>(serialized(*q)));
        ASSERT_NE(qb, nullptr);
        EXPECT_EQ(qb->planid, c.plan);
        EXPECT_EQ(qb->extendtime, c.extend);

        CFLAlarmRecordExtendResponse r;
        fill(r);
        std::string f = serialized(r);
        // Markup characters are escaped in the elements, ">" included, and the layout with its
        // line breaks and tabs is part of the comparison.
        EXPECT_EQ(f, response_frame(kXml, asynch("AlarmRecordExtend"),
                                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<planid>" + c.planText +
                                        "</planid>\n\t<extendtime>" + c.extendText +
                                        "</extendtime>\n\t<cameraId>cam&amp;1</cameraId>\n\t<alarmCode>A&lt;1&gt;"
                                        "</alarmCode>\n</body>\n"));
        std::unique_ptr<CFLAlarmRecordExtendResponse> rb(read_back<CFLAlarmRecordExtendResponse>(f));
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->planid, c.plan);
        EXPECT_EQ(rb->extendtime, c.extend);
        EXPECT_STREQ(rb->cameraId, "cam&1");
        EXPECT_STREQ(rb->alarmCode, "A<1>");
    }
}

// Every field is set from the body: what it lacks reads 0 or empty, and an
// answer that is not XML reads as an empty document.
TEST(AlarmRecordExtend, ReadersSetEveryField) {
    CFLAlarmRecordExtendRequest q;
    // The held values must be gone after the read. This is the opposite of the control command,
    // where an absent key leaves its field.
    q.planid = 9;
    strcpy(q.cameraId, "held");
    ASSERT_GT(read_request(q, "extendtime=5&alarmCode=" + std::string(70, 'a')), 0);
    EXPECT_EQ(q.planid, 0u);
    EXPECT_EQ(q.extendtime, 5u);
    EXPECT_STREQ(q.cameraId, "");
    EXPECT_EQ(strlen(q.alarmCode), 63u);

    // Neither body is a usable document, one having no markup and the other unclosed tags. The
    // read still succeeds, so a caller cannot tell such an answer from one full of zeros by the
    // result.
    for (const char* body : {"not xml at all", "<body><planid>"}) {
        SCOPED_TRACE(body);
        CFLAlarmRecordExtendResponse r;
        r.planid = r.extendtime = 7;
        strcpy(r.cameraId, "held");
        strcpy(r.alarmCode, "held");
        EXPECT_GT(read_answer(r, body), 0);
        EXPECT_EQ(r.planid, 0u);
        EXPECT_EQ(r.extendtime, 0u);
        EXPECT_STREQ(r.cameraId, "");
        EXPECT_STREQ(r.alarmCode, "");
    }
}

}  // namespace
