/*
 * Checks two small alarm messages and their answers. The tyre alarm is encoded and decoded as a
 * body of its own, and its attachment stays Base64 text on the receiving side, so a reader has to
 * decode it. The client alarm is checked as a whole frame, written and read back through the
 * shared helpers. Both answers carry no body, but they treat an announced body that is absent or
 * incomplete differently.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <vector>

#include "protocol/CFL_Alarm/CFL_Alarm_TyreAlarm.h"
#include "protocol/CFL_Fun/body_cases.h"
#include "support/encoded.h"

namespace {

using fun_cases::request;

// The fifth pair runs to the end of the text, so reading one byte too far would show up as a "!"
// in its value.
int decodeExact(CFLTyreAlarmRequest& m, const std::string& text) {
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('!');  // a byte the decoder must not read
    return m.decode(buf.data(), (int)text.size());
}

TEST(TyreAlarm, BodiesBothWays) {
    CFLTyreAlarmRequest d;
    EXPECT_EQ(encoded(d), "_deviceId=&_status=0&_alarmTime=0&count=0&data=");

    CFLTyreAlarmRequest m;
    strcpy(m._deviceId, "tyre-1");
    // Written unsigned as 4294967295 and read back as -1.
    m._status = -1;
    m._alarmTime = 4294967295u;
    // Six bytes are two full groups, so the 8 characters end without padding.
    m.setData("\x01\x02\x03\x04\x05\xff", 6);
    EXPECT_EQ(m.getDataLen(), 8u) << "the Base64 text's length";
    std::string text = encoded(m);
    EXPECT_EQ(text, "_deviceId=tyre-1&_status=4294967295&_alarmTime=4294967295&count=8&data=AQIDBAX/");

    CFLTyreAlarmRequest back;
    ASSERT_EQ(decodeExact(back, text), 0);
    EXPECT_STREQ(back._deviceId, "tyre-1");
    EXPECT_EQ(back._status, -1);
    EXPECT_EQ(back._alarmTime, 4294967295u);
    EXPECT_EQ(std::string(back.getData(), back.getDataLen()), "AQIDBAX/") << "the data stays Base64 text";
    EXPECT_EQ(back.getEncodeLen(), (int)text.size() + 1) << "the work copy";
}

TEST(TyreAlarm, DecoderCases) {
    // At most five pairs are split off. In the first row the fifth value therefore keeps its "&"
    // and "=" characters, and the announced 99 is cut to the 18 characters present. A smaller
    // count shortens the data instead: 2 of "abcd" gives "ab". The last row shows that the keys
    // may come in another order and that data may precede its count.
    struct {
        const char* body;
        const char* device;
        const char* data;
    } cases[] = {
        // the fifth pair runs to the end: keys after it are never seen
        {"_deviceId=a&_status=1&_alarmTime=2&count=99&data=ab&_deviceId=z&c=d", "a", "ab&_deviceId=z&c=d"},
        // a first pair with no "&" behind it is the only one
        {"_deviceId=only", "only", ""},
        // the announced count is cut to the characters received
        {"count=100&data=abc", "", "abc"},
        {"count=2&data=abcd", "", "ab"},
        {" _deviceId =0123456789012345678901234567890123456789012345678901234567890123456789",
         "012345678901234567890123456789012345678901234567890123456789012", ""},
        {"data=x&count=1&_status=3&_alarmTime=4&_deviceId=late&y", "late&y", "x"},  // the fifth pair whole
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        CFLTyreAlarmRequest m;
        ASSERT_EQ(decodeExact(m, c.body), 0);
        EXPECT_STREQ(m._deviceId, c.device);
        EXPECT_EQ(std::string(m.getData(), m.getDataLen()), c.data);
    }
}

TEST(TyreAlarm, RefusalsAndOwnBuffers) {
    CFLTyreAlarmRequest m;
    m.setData("abc", 3);
    std::string text = encoded(m);
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode(m.getEncodeBuf(), -1), -1);
    EXPECT_EQ(m.getDataLen(), 4u);
    // After encode() the length equals the text's size, whereas after decode() it is one more.
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), text) << "nothing changed";
    // The input is the buffer that decode() replaces with its work copy, so it has to be copied
    // before it is released.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0) << "the message's own body";
    EXPECT_EQ(std::string(m.getData(), m.getDataLen()), "YWJj");
    ASSERT_EQ(m.decode(m.getData(), 0), 0);
    EXPECT_EQ(m.getDataLen(), 0u);

    CFLTyreAlarmRequest huge;
    // Only one byte is allocated below, so the refusal has to come from the computed size, before
    // a buffer is made or data copied.
    huge._len = 64u * 1024 * 1024;  // the buffer would pass the cap
    huge._data = new char[1]();
    EXPECT_EQ(huge.encode(), -1);
    EXPECT_EQ(huge.getEncodeBuf(), nullptr);
    CFLTyreAlarmRequest lost;
    // This message tolerates the mismatch, where the report and transfer alarms refuse to encode:
    // count=5 is written with nothing behind data=.
    lost._len = 5;  // a length without data writes an empty value
    EXPECT_EQ(encoded(lost), "_deviceId=&_status=0&_alarmTime=0&count=5&data=");
}

TEST(TyreAlarm, AnswerIsAHeadWithAnEmptyEnvelope) {
    CFLTyreAlarmResponse r;
    EXPECT_EQ(serialized(r), response_frame("", asynch("TyreAlarm"), ""));
    // 9000 bytes are announced and none follow, yet the head is accepted and its own length
    // returned.
    std::string big = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch("TyreAlarm") + "\r\n";
    EXPECT_EQ(r.deserialize(&big[0], (int)big.size()), (int)big.size());
    ASSERT_EQ(r.encode(), 0);
    CFLTyreAlarmResponse back;
    EXPECT_EQ(back.decode(r.getEncodeBuf(), r.getEncodeLen()), 0);
}

TEST(ClientAlarm, BodiesBothWays) {
    CFLClientAlarmRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    strcpy(m._deviceId, "d1");
    // The "&" is written as it stands, without escaping.
    strcpy(m._messageData, "tyre & more");
    // Negative numbers are written signed in this body, unlike the tyre alarm's status.
    m._type = -1;
    m._status = 2;
    m._channel = -3;
    m._clientID = -4;
    std::string f = serialized(m);
    EXPECT_EQ(f, request("CU_ClientAlarm",
                         "deviceId=d1&messageData=tyre & more&type=-1&status=2&channelno=-3&alarmTime=0&clientID=-4"));
    CFLClientAlarmRequest d;
    strcpy(d._destIp, "h");
    d._destPort = 1;
    std::unique_ptr<CFLClientAlarmRequest> back(read_back<CFLClientAlarmRequest>(serialized(d)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_alarmTime, 0u);

    // Fills the array up to its last byte, which must still be zero to end the string. The keys
    // behind the message are checked to show that a full one does not push them out.
    memset(m._messageData, 'x', 4095);
    std::unique_ptr<CFLClientAlarmRequest> full(read_back<CFLClientAlarmRequest>(serialized(m)));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->_channel, -3);
    EXPECT_EQ(full->_type, -1);
    EXPECT_EQ(full->_clientID, -4);
    EXPECT_EQ(strlen(full->_messageData), 4095u);

    CFLClientAlarmRequest r;
    // Blanks around the keys and in front of the values are dropped: the id starts with "i" and is
    // cut from 100 characters to 63.
    std::string t = request("CU_ClientAlarm", " deviceId = " + std::string(100, 'i') + " & status = 7 &channelno=-2");
    EXPECT_EQ(fun_cases::read_frame(r, t), (int)t.size());
    EXPECT_EQ(std::string(r._deviceId), std::string(63, 'i'));
    EXPECT_EQ(r._status, 7);
    EXPECT_EQ(r._channel, -2);
}

TEST(ClientAlarm, AnswerIsTheHeadAlone) {
    CFLClientAlarmResponse r;
    EXPECT_EQ(serialized(r), response_frame("", asynch("CU_ClientAlarm"), ""));
    // Unlike the tyre alarm's answer, this one is refused when 9000 bytes are announced and 2
    // arrive.
    std::string shortBody = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch("CU_ClientAlarm") + "\r\nab";
    EXPECT_EQ(r.deserialize(&shortBody[0], (int)shortBody.size()), -1);
}

}  // namespace
