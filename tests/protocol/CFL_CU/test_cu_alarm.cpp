/*
 * Checks the client-unit alarm messages: the alarm itself, its on-screen variant, the update, the
 * update's confirmation and the system alarm. body_of() looks at what a message writes, and
 * read_body() wraps a hand-written body in a request frame so that a message can read it. Together
 * they pin down key order, how numbers change width on the way, where long texts are cut, and what
 * the answers need in order to be accepted.
 */
#include <gtest/gtest.h>
#include <string.h>

#include "protocol/CFL_CU/CFL_CU_Alarm.h"
#include "support/frames.h"

namespace {

// Serializes first, since that fills the body the cast then reaches. strnlen() stops at 8192 bytes
// in case the body has no terminator, and the marker text makes a refused write fail the caller's
// comparison.
std::string body_of(CFLMessage& m) {
    if (m.serialize() < 0) return "<refused>";
    HTTPCommon* f = dynamic_cast<HTTPCommon*>(&m);
    return std::string(f->getBody(), strnlen(f->getBody(), 8192));
}

// Returns what deserialize() returns, a positive count on success, so callers test for more than 0
// before they look at the fields.
template <class T>
int read_body(T& m, const std::string& op, const std::string& body) {
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), body);
    return m.deserialize(&f[0], (int)f.size());
}

TEST(CuAlarm, DefaultsAndWidening) {
    CFLCUAlarmRequest m;
    strcpy(m._deviceId, "dev");
    strcpy(m._message, "fire");
    EXPECT_EQ(body_of(m),
              "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=dev&gpsType=0&"
              "picPath=&lastTime=4294967295&message=fire");
    CFLCUAlarmRequest in;
    // Cleared so that the -1 below must come from the text, where it travels as 4294967295.
    in._lastTime = 0;
    std::string f = serialized(m);
    ASSERT_EQ(in.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(in._lastTime, -1);
    EXPECT_STREQ(in._message, "fire");

    CFLCUAlarmRequest narrow;
    // The status is kept in 8 bits: 300 - 256 = 44. The blanks on both sides of "y" are dropped.
    ASSERT_GT(read_body(narrow, "cuAlarm", "status=300& ID =x&id = y &message=a&b=c"), 0);
    EXPECT_EQ(narrow._status, 44);
    EXPECT_STREQ(narrow._deviceId, "y");
    EXPECT_STREQ(narrow._message, "a") << "an & inside a value splits it";
    CFLCUOSDAlarmRequest osd;
    ASSERT_GT(read_body(osd, "cuOsdAlarm", "channelno=300&message=m"), 0);
    EXPECT_EQ(osd._channel, 44);
}

TEST(CuAlarm, FullMessageTravelsWhole) {
    CFLCUAlarmRequest m;
    // 4095 characters and the terminator fill the array; this message carries them uncut, unlike
    // the confirmation below.
    memset(m._message, 'm', 4095);
    m._message[4095] = 0;
    std::string f = serialized(m);
    CFLCUAlarmRequest in;
    ASSERT_GT(in.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_EQ(strlen(in._message), 4095u);
}

TEST(AlarmUpdateConfirm, TrailingSeparatorAndCutPairBuffer) {
    CFLCUAlarmUpdateConfirmRequest m;
    m._handleMode = 2;
    std::string b = body_of(m);
    EXPECT_EQ(b,
              "channel=0&deviceId=&type=0&status=0&alarmLevel=0&alarmTime=0&userId=0&confirmTime=0&"
              "alarmNewLevel=0&message=&alarmId=&handleMode=2&");
    memset(m._message, 'q', 4095);
    m._message[4095] = 0;
    std::string f = serialized(m);
    CFLCUAlarmUpdateConfirmRequest in;
    ASSERT_GT(in.deserialize(&f[0], (int)f.size()), 0);
    // 4096 bytes hold 4095 characters and a NUL, and "message=" takes 8 of them, so 4087 remain.
    // The "&" is added outside that buffer, which is why handleMode still arrives.
    EXPECT_EQ(strlen(in._message), 4087u) << "the 4096-byte pair buffer cuts the pair";
    EXPECT_EQ(in._handleMode, 2);
}

TEST(AlarmUpdateConfirm, HeadOnlyAnswerShapes) {
    CFLCUAlarmUpdateConfirmResponse r;
    EXPECT_EQ(serialized(r), response_frame("", asynch("CU_AlarmUpdateConfirm"), ""));
    // A large announced body is accepted from the head alone, while a small one must be present in
    // full: 3 of 10 bytes give -2.
    std::string large = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch("CU_AlarmUpdateConfirm") + "\r\n";
    EXPECT_EQ(r.deserialize(&large[0], (int)large.size()), (int)large.size());
    std::string shortBody = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + asynch("CU_AlarmUpdateConfirm") + "\r\nabc";
    EXPECT_EQ(r.deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

TEST(AlarmUpdate, AndSystemAlarmBothWays) {
    CFLCUAlarmUpdateRequest u;
    u._alarmNewLevel = -1;
    strcpy(u._reserve, "r");
    strcpy(u._userName, "op");
    std::string f = serialized(u);
    // Starting the match at the blank line ties these pairs to the beginning of the body.
    EXPECT_NE(f.find("\r\n\r\nchannelno=0&devid=&type=0&status=0&alarmLevel=0&alarmTime=0&userId=0&username=op&"
                     "confirmTime=0&alarmNewLevel=4294967295&alarmId=&userType=0&reserve=r&message="),
              std::string::npos);
    CFLCUAlarmUpdateRequest in;
    ASSERT_GT(in.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_EQ(in._alarmNewLevel, -1);

    CFLCUSystemAlarmRequest s;
    s._serverID = 3;
    // Travels as subType; the key named type is a separate value and stays 0.
    s._alarmType = 4;
    EXPECT_EQ(body_of(s), "id=3&type=0&status=0&subType=4&alarmLevel=0&alarmTime=0&message=");
}

TEST(AlarmAnswers, NeedTheirSalt) {
    CFLCUAlarmResponse r;
    EXPECT_EQ(serialized(r), response_frame(kXml, asynch("cuAlarm"), xml_body("  <useless></useless>\n")));
    // The salt keeps 3 characters, so "abcdef" becomes "abc". An empty element is accepted but
    // leaves the old value in place, and a missing one fails without touching it.
    struct {
        std::string body;
        int ok;
        const char* salt;
    } cases[] = {
        {xml_body("  <useless>abcdef</useless>\n"), 1, "abc"},
        {xml_body("  <useless></useless>\n"), 1, "old"},
        {std::string(kXmlDecl()) + "<body />\n", 0, "old"},
    };
    for (auto& c : cases) {
        CFLCUSystemAlarmResponse in;
        // A known value beforehand tells a salt that was left alone from one that was cleared.
        strcpy(in._salt, "old");
        std::string f = response_frame(kXml, asynch("cuSystemAlarm"), c.body);
        int got = in.deserialize(&f[0], (int)f.size());
        if (c.ok)
            EXPECT_EQ(got, (int)f.size()) << c.body;
        else
            EXPECT_EQ(got, -1) << c.body;
        EXPECT_STREQ(in._salt, c.salt) << c.body;
    }
}

}  // namespace
