/*
 * Checks the transfer message, which wraps the alarm fields with a source, a destination and a
 * list of retransmission names. Most tests encode one message, decode the text into another and
 * compare both the text and the fields; decodeExact() feeds the decoder a buffer with no
 * terminator behind it. The remaining tests pin down what a refused call leaves untouched, how
 * long values are cut or kept whole, how a large body travels beside its head, and the XML answer
 * that returns the alarm id.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <vector>

#include "protocol/CFL_Alarm/CFL_Alarm_TransferAlarm.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

// The size test has to come first: with a tail longer than s, the unsigned subtraction would wrap
// to a huge offset.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Decodes text from a buffer of exactly its length.
int decodeExact(CFLTransferAlarmRequest& m, const std::string& text) {
    // The vector holds no terminating NUL, so the decoder has to rely on the length alone. An
    // empty text is passed as a null pointer with length 0.
    std::vector<char> buf(text.begin(), text.end());
    return m.decode(buf.empty() ? nullptr : buf.data(), (int)buf.size());
}

TEST(TransferAlarm, DefaultsEncodeEveryKeyInOrder) {
    // Unlike in the alarm report, the channel and unit numbers start at 0 here; picType again
    // starts at 1.
    CFLTransferAlarmRequest m;
    EXPECT_EQ(encoded(m),
              "srcId=0&username=&dstId=0&handle=0&alarmChkMessage=&AlarmID=&DeviceID=&DeviceName=&Channel=0&"
              "ChannelName=&Coding=&Type=0&channelAlarmType=0&Status=0&Time=0&DeviceType=0&AlarmLevel=0&count=0&"
              "data=&picDataLen=0&picData=&Message=&retransCount=0&AlarmSourceType=0&UnitType=0&UnitNo=0&"
              "UnitName=&UrgentGrade=0&LinkInfoId=0&FtpUrl=&pointName=&DevLocation=&DevLocpliceStation=&"
              "Maintainer=&MaintainerPh=&ContingencyPlan=&SrcUrgentGrade=0&picType=1&picGroupID=0&");
}

TEST(TransferAlarm, FieldsNamesAndAttachmentsRoundTrip) {
    CFLTransferAlarmRequest m;
    m.m_srcUserId = 4294967295u;
    strcpy(m.m_srcUserName, "alice");
    m.m_dstUserId = 9;
    m.m_handle = -7;
    // Byte 4095 is not written, so the test relies on the constructor having zeroed the array to
    // end the string.
    memset(m.m_alarmMessage, 'c', 4095);  // whole, beyond the 1024-byte line
    m.m_alarmID = "A-1";
    // Both numbers are -1 but are written differently: Channel signed as -1, UnitNo unsigned as
    // 4294967295. Both read back as -1.
    m.m_channel = -1;
    m.m_unitNo = -1;
    m.m_time = -1234567890123LL;
    m.m_message = std::string(3000, 'm');
    m.m_contingencyPlan = "plan = b";
    m.m_retransUserName = {"bob", "carol", "dave"};
    m.m_srcUrgentGrade = 3;
    m.m_picGroupID = 12;
    // Base64 turns these 5 bytes into the 8 characters "ACY9/3o=", and count announces that text
    // length, not the 5.
    const char ivs[] = {'\0', '&', '=', '\xff', 'z'};
    m.setIVSData(ivs, sizeof ivs);
    std::string pic(5000, '\0');
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = (char)(i * 13);
    m.setIVSPicData(pic.data(), (unsigned)pic.size());

    std::string text = encoded(m);
    // Position 0 ties the match to the start of the body, and the following AlarmID key shows that
    // the 4095 characters were closed properly.
    EXPECT_EQ(text.find("srcId=4294967295&username=alice&dstId=9&handle=-7&alarmChkMessage=" + std::string(4095, 'c') +
                        "&AlarmID=A-1&"),
              0u);
    EXPECT_NE(text.find("&Channel=-1&"), std::string::npos) << "written signed";
    EXPECT_NE(text.find("&UnitNo=4294967295&"), std::string::npos);
    EXPECT_NE(text.find("&count=8&data=ACY9/3o=&picDataLen="), std::string::npos);
    EXPECT_NE(text.find("&retransCount=3&retransName_0=bob&retransName_1=carol&retransName_2=dave&AlarmSourceType="),
              std::string::npos);
    EXPECT_TRUE(endsWith(text, "&SrcUrgentGrade=3&picType=1&picGroupID=12&"));

    CFLTransferAlarmRequest back;
    ASSERT_EQ(decodeExact(back, text), 0);
    // The largest 32-bit unsigned value would come back changed if it were read through a signed
    // conversion that saturates.
    EXPECT_EQ(back.m_srcUserId, 4294967295u);
    EXPECT_STREQ(back.m_srcUserName, "alice");
    EXPECT_EQ(back.m_handle, -7);
    EXPECT_EQ(strlen(back.m_alarmMessage), 4095u);
    EXPECT_EQ(back.m_channel, -1);
    EXPECT_EQ(back.m_unitNo, -1);
    EXPECT_EQ(back.m_time, -1234567890123LL);
    EXPECT_EQ(back.m_message, m.m_message);
    // The key ends at the first "=", so later ones stay in the value, along with the blanks around
    // them.
    EXPECT_EQ(back.m_contingencyPlan, "plan = b");
    EXPECT_EQ(back.m_retransUserName, m.m_retransUserName);
    EXPECT_EQ(back.m_srcUrgentGrade, 3u);
    EXPECT_EQ(back.m_picGroupID, 12);
    ASSERT_EQ(back.getIVSDataLen(), sizeof ivs);
    EXPECT_EQ(memcmp(back.getIVSData(), ivs, sizeof ivs), 0);
    ASSERT_EQ(back.getIVSPicDataLen(), pic.size());
    EXPECT_EQ(memcmp(back.getIVSPicData(), pic.data(), pic.size()), 0);
    // After decode() the encode buffer holds the received text plus a terminating NUL, which the
    // length counts.
    EXPECT_EQ(back.getEncodeLen(), text.size() + 1);
    EXPECT_EQ(back.getEncodeBuf()[text.size()], 0);
}

TEST(TransferAlarm, DecoderCases) {
    // In the first row retransName_0=x arrives while the count is still 0 and is dropped; after a
    // count of 2, indexes 1 and 0 are taken as they come and 2 is refused. In the second row "01",
    // "-1" and an empty index are refused, while "1 " passes because the blank belongs to the
    // trimmed key. The index decides whether a name is accepted, not where it lands in the list.
    struct {
        const char* body;
        std::vector<std::string> names;
        const char* user;
        int channel;
    } cases[] = {
        // names count only below the count received so far, in arrival order
        {"retransName_0=x&retransCount=2&retransName_1=b&retransName_0=a&retransName_2=c", {"b", "a"}, "", 0},
        // an index as "%d" writes it, nothing else
        {"retransCount=9&retransName_01=a&retransName_-1=b&retransName_=c&retransName_1 =d", {"d"}, "", 0},
        // the list is appended to by a second count
        {"retransCount=1&retransName_0=a&retransCount=1&retransName_0=b", {"a", "b"}, "", 0},
        {" username =0123456789012345678901234567890123456789012345678901234567890123456789",
         {},
         "012345678901234567890123456789012345678901234567890123456789012",
         0},
        {"Channel=4294967295", {}, "", -1},
        {"Channel= -2&x", {}, "", -2},
        // keys of the alarm report that the transfer does not carry
        {"linkVideoCount=1&cameraid_0=c&streamID_0=1&Intervention=5", {}, "", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        CFLTransferAlarmRequest m;
        ASSERT_EQ(decodeExact(m, c.body), 0);
        EXPECT_EQ(m.m_retransUserName, c.names);
        EXPECT_STREQ(m.m_srcUserName, c.user) << "at most 63 characters";
        EXPECT_EQ(m.m_channel, c.channel);
    }
    CFLTransferAlarmRequest a;
    // 5000 characters are cut to 4095, which leaves room for the terminator in the fixed array.
    std::string chk = "alarmChkMessage=" + std::string(5000, 'k');
    ASSERT_EQ(decodeExact(a, chk), 0);
    EXPECT_EQ(strlen(a.m_alarmMessage), 4095u);
}

TEST(TransferAlarm, RefusedCallsChangeNothingAndOwnBuffersComeBack) {
    CFLTransferAlarmRequest m;
    m.m_retransUserName = {"n"};
    m.setIVSData("abc", 3);
    std::string text = encoded(m);
    // Kept to show that the refused calls neither free nor replace the encode buffer.
    char* buf = m.getEncodeBuf();
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(buf, -1), -1);
    // One byte above the 64 MiB limit. The buffer is far smaller than that, so the length must be
    // refused before anything is read.
    EXPECT_EQ(m.decode(buf, 64 * 1024 * 1024 + 1), -1);
    EXPECT_EQ(m.getEncodeBuf(), buf);
    EXPECT_EQ(m.getIVSDataLen(), 4u);
    // The body held by the message itself decodes (the names are appended).
    ASSERT_EQ(m.decode(m.getEncodeBuf(), (int)m.getEncodeLen()), 0);
    EXPECT_EQ(std::string(m.getIVSData(), m.getIVSDataLen()), "abc");
    EXPECT_EQ(m.m_retransUserName.size(), 2u);
    // Length 0: an empty reading with both attachment buffers.
    ASSERT_EQ(m.decode(m.getIVSData(), 0), 0);
    EXPECT_EQ(m.getIVSDataLen(), 0u);
    EXPECT_NE(m.getIVSData(), nullptr);
    EXPECT_EQ(m.getEncodeLen(), 1u);

    CFLTransferAlarmRequest bad;
    bad.m_ivsPicDataLen = 3;  // a length without its text
    EXPECT_EQ(bad.encode(), -1);
    EXPECT_EQ(bad.getEncodeBuf(), nullptr);
    CFLTransferAlarmRequest huge;
    // The length claims 64 MiB while a single byte is allocated, so encode() has to refuse on the
    // computed size before it copies the text.
    huge.m_ivsDataLen = 64u * 1024 * 1024;
    huge.m_ivsData = new char[1]();
    EXPECT_EQ(huge.encode(), -1) << "the buffer's size passes the cap";
}

TEST(TransferAlarm, BodyLongerThanItsBufferIsEncodedWhole) {
    CFLTransferAlarmRequest m;
    // Two limits side by side: Message is appended whole at 20000 characters, while DeviceName
    // goes through the 1023-character line and keeps 1023 - 11 - 1 = 1011.
    m.m_message = std::string(20000, 'q');
    m.m_deviceName = std::string(2000, 'n');  // a formatted pair, cut inside its line
    std::string text = encoded(m);
    EXPECT_NE(text.find("&Message=" + m.m_message + "&retransCount=0&"), std::string::npos);
    EXPECT_NE(text.find("&DeviceName=" + std::string(1023 - 12, 'n') + "&Channel=0&"), std::string::npos)
        << "a cut pair keeps its \"&\"";
    EXPECT_TRUE(endsWith(text, "&picType=1&picGroupID=0&"));
}

TEST(TransferAlarm, HeadCarriesTheLargeBody) {
    CFLTransferAlarmRequest m;
    m.m_alarmID = "X";
    m.setIVSPicData(std::string(9000, 'p').data(), 9000);
    ASSERT_EQ(m.encode(), 0);
    // Attaching needs the finished encode buffer, so encode() comes first. The head then announces
    // that length without the test setting contentLength.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), (int)m.getEncodeLen()), 0);
    strcpy(m.url, "http://h:1/cuTransferAlarm");
    std::string head = serialized(m);
    ASSERT_FALSE(head.empty());
    EXPECT_NE(head.find("Content-Length: " + std::to_string(m.getEncodeLen()) + "\r\n"), std::string::npos);
    std::unique_ptr<CFLTransferAlarmRequest> r(read_back<CFLTransferAlarmRequest>(head));
    ASSERT_NE(r, nullptr);
    // The message read back from the head holds no fields of the body yet; they arrive with this
    // separate decode().
    ASSERT_EQ(r->decode(m.getLargeBody(), m.getLargeBodyLen()), 0);
    EXPECT_EQ(r->m_alarmID, "X");
    EXPECT_EQ(r->getIVSPicDataLen(), 9000u);
    // Announces 20 bytes but carries 2, which is reported as -2.
    std::string shortBody = "POST / HTTP/1.1\r\nContent-Length: 20\r\n" + asynch("cuTransferAlarm") + "\r\nab";
    EXPECT_EQ(r->deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

TEST(TransferAlarm, AnswerCarriesTheAlarmId) {
    CFLTransferAlarmResponse r;
    strcpy(r.m_alarmID, "alarm-7");
    std::string f = serialized(r);
    EXPECT_EQ(f, response_frame("text/xml", asynch("cuTransferAlarm"), xml_body("  <AlarmID>alarm-7</AlarmID>\n")));
    std::unique_ptr<CFLTransferAlarmResponse> back(read_back<CFLTransferAlarmResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->m_alarmID, "alarm-7");

    // 70 characters are cut to 63 on reading, yet the call still succeeds and consumes the whole
    // frame.
    std::string longId(70, 'i');
    std::string g =
        response_frame("text/xml", asynch("cuTransferAlarm"), xml_body("<AlarmID>" + longId + "</AlarmID>"));
    CFLTransferAlarmResponse l;
    EXPECT_EQ(l.deserialize(&g[0], (int)g.size()), (int)g.size());
    EXPECT_EQ(std::string(l.m_alarmID), longId.substr(0, 63));

    // An answer without the AlarmID element is an error (-1), distinct from a body that stops
    // short (-2).
    std::string none = response_frame("text/xml", asynch("cuTransferAlarm"), xml_body("  <useless>s</useless>\n"));
    EXPECT_EQ(l.deserialize(&none[0], (int)none.size()), -1);
    std::string shortBody = "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n" + asynch("cuTransferAlarm") + "\r\n<x/>";
    EXPECT_EQ(l.deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

}  // namespace
