/*
 * Exercises the alarm query, its answer, the alarm switch and the close notice. The query is a
 * plain list of pairs, while the answer and the switch have two parts: a short text head ending in
 * "xml=" and a document behind it. Encode writes the head into the message and keeps a pointer to
 * the caller's document; the sender joins the two, and Decode points into the joined text.
 * Document and text buffers must therefore outlive the message that refers to them.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <vector>

#include "protocol/CFL_Alarm/CFL_Alarm_QueryAlarm.h"
#include "protocol/CFL_Fun/body_cases.h"

namespace {

using fun_cases::body_of;
using fun_cases::request;

TEST(QueryAlarm, RequestBodiesBothWays) {
    // A new query asks for up to 100 alarms; the other fields start at zero or empty.
    CFLQueryAlarmRequest d;
    strcpy(d._destIp, "h");
    d._destPort = 1;
    EXPECT_EQ(serialized(d),
              request("QueryAlarm", "Action=0&DeviceID=&Channel=0&Type=0&StartTime=0&EndTime=0&MaxCount=100"));

    CFLQueryAlarmRequest m;
    // Action is unsigned and Channel signed, so equal bits are written as 4294967295 and -1. Both
    // times lie beyond 32 bits.
    m.m_action = 4294967295u;
    m.m_deviceID = "dev 1";
    m.m_channel = -1;
    m.m_type = 3;
    m.m_startTime = 5000000000LL;
    m.m_endTime = -5000000000LL;
    m.m_maxCount = 0;
    const char* body =
        "Action=4294967295&DeviceID=dev 1&Channel=-1&Type=3&StartTime=5000000000&EndTime=-5000000000&MaxCount=0";
    EXPECT_EQ(body_of(m), body);
    std::unique_ptr<CFLQueryAlarmRequest> back(read_back<CFLQueryAlarmRequest>(serialized(m)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_action, 4294967295u);
    EXPECT_EQ(back->m_deviceID, "dev 1");
    EXPECT_EQ(back->m_channel, -1);
    EXPECT_EQ(back->m_startTime, 5000000000LL);
    EXPECT_EQ(back->m_endTime, -5000000000LL);
    EXPECT_EQ(back->m_maxCount, 0u);

    // A device id longer than the line is cut inside its value, keeping its "&".
    m.m_deviceID = std::string(5000, 'd');
    // "DeviceID=" takes 9 of the 4222 characters before the "&", which leaves 4213 of the id. The
    // expected text runs on through Channel to show that the next pair is intact.
    std::string cut = "Action=4294967295&DeviceID=" + std::string(4222 - 9, 'd') + "&Channel=-1&";
    EXPECT_TRUE(body_of(m).compare(0, cut.size(), cut) == 0);

    // Keys and values trimmed; other keys ignored; absent ones keep their field.
    CFLQueryAlarmRequest r;
    // Differs from the default of 100, so a reader that reset the field would be noticed.
    // "MaxCount" without "=" is no pair and leaves it alone.
    r.m_maxCount = 7;
    std::string f = request("QueryAlarm", " Type = 9 &x=1& DeviceID = a b &MaxCount");
    EXPECT_EQ(fun_cases::read_frame(r, f), (int)f.size());
    EXPECT_EQ(r.m_type, 9u);
    EXPECT_EQ(r.m_deviceID, "a b");
    EXPECT_EQ(r.m_maxCount, 7u);
    // The head announces 20 bytes but two follow, so the read is refused.
    std::string shortBody = "POST / HTTP/1.1\r\nContent-Length: 20\r\n" + asynch("QueryAlarm") + "\r\nab";
    EXPECT_EQ(fun_cases::read_frame(r, shortBody), -1);
}

// A two-part text in a buffer of exactly its length.
struct Text {
    // The vector holds no terminating null, so a reader that runs past the given length leaves the
    // buffer, where a memory checker can see it. The length is kept apart because an empty text
    // still stores one byte.
    explicit Text(const std::string& s) : bytes(s.begin(), s.end()), n((int)s.size()) {
        if (bytes.empty()) bytes.push_back('!');  // a pointer for length 0
    }
    char* data() { return bytes.data(); }
    int len() const { return n; }
    std::vector<char> bytes;
    int n;
};

TEST(QueryAlarm, AnswerHeadAndDocument) {
    // The pieces make 303 characters, so the resize shortens the text to 300 and the closing tag
    // is cut. That does not matter, as the document is handled as bytes.
    std::string doc = "<list a=\"1&b=2\">" + std::string(280, 'x') + "</list>";
    doc.resize(300, 'y');
    CFLQueryAlarmResponse m;
    m.m_count = 5;
    ASSERT_EQ(m.Encode(&doc[0], (unsigned)doc.size()), 0);
    EXPECT_EQ(std::string(m.m_pMsg, m.m_msgLen), "Count=5&size=300&xml=");
    EXPECT_EQ(m.m_pData, &doc[0]) << "the document is not copied";
    EXPECT_EQ(m.m_dataLen, 300u);

    Text t(std::string(m.m_pMsg, m.m_msgLen) + doc);
    CFLQueryAlarmResponse back;
    ASSERT_EQ(back.Decode(t.data(), t.len()), 0);
    EXPECT_EQ(back.m_count, 5u);
    // The head "Count=5&size=300&xml=" is 21 characters long, so the document starts at offset 21
    // of the joined text.
    EXPECT_EQ(back.m_pData, t.data() + m.m_msgLen);
    EXPECT_EQ(back.m_dataLen, 300u) << "an \"&\" inside the document does not cut it";

    // Refusals change nothing.
    EXPECT_EQ(m.Encode(nullptr, 3), -1);
    EXPECT_EQ(m.m_pData, &doc[0]);
    EXPECT_EQ(std::string(m.m_pMsg, m.m_msgLen), "Count=5&size=300&xml=");
    EXPECT_EQ(back.Decode(nullptr, 3), -1);
    EXPECT_EQ(back.Decode(t.data(), -1), -1);
    EXPECT_EQ(back.m_dataLen, 300u);
    // A null document is refused with a length of 3 but accepted with length 0, which gives a head
    // without a document.
    ASSERT_EQ(m.Encode(nullptr, 0), 0);
    EXPECT_EQ(std::string(m.m_pMsg, m.m_msgLen), "Count=5&size=0&xml=");
}

TEST(QueryAlarm, AnswerReaderCases) {
    char old[] = "old";
    struct {
        const char* text;
        uint32 count;
        // In the first row "size" says 9 but nothing follows the 19 characters of head, so the
        // length is 0: it is counted from the text, not taken from "size".
        int docAt;  // -1: no document (pointer as it was, length 0)
    } cases[] = {
        {"Count=2&size=9&xml=", 2, 19},
        {" Count = 3 &xml = <a/>", 3, 17},  // the pointer is just after "=", before any blank
        {"Count=4&size=300", 4, -1},        // "size" alone spans nothing
        {"Count=6", 0, -1},                 // the last pair is only looked at for "xml"
        {"xml=a=b&c", 0, 4},
        {"", 0, -1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text t(c.text);
        CFLQueryAlarmResponse m;
        m.m_pData = old;
        ASSERT_EQ(m.Decode(t.data(), t.len()), 0);
        EXPECT_EQ(m.m_count, c.count);
        if (c.docAt < 0) {
            EXPECT_EQ(m.m_pData, old);
            EXPECT_EQ(m.m_dataLen, 0u);
        } else {
            EXPECT_EQ(m.m_pData, t.data() + c.docAt);
            EXPECT_EQ(m.m_dataLen, (uint32)(t.len() - c.docAt));
        }
    }
}

TEST(QueryAlarm, SwitchHeadAndReaderCases) {
    CFLSetAlarmEnableRequest m;
    char doc[] = "<on/>";
    ASSERT_EQ(m.Encode(doc, 5), 0);
    EXPECT_EQ(std::string(m.m_pMsg, m.m_msgLen), "size=5&xml=");
    EXPECT_EQ(m.m_pData, doc);

    // Six characters and 1020 blanks make 1026, above the limit of 1023. The last row has a head
    // of exactly 1023, and the five characters of "&xml=" put its document at 1028.
    std::string longHead = "size=1" + std::string(1020, ' ');  // the pattern at position 1026
    char old[] = "old";
    struct {
        std::string text;
        int docAt;
    } cases[] = {
        {"size=5&xml=<on/>", 11},
        {"size=9&xml=<a&xml=b>", 11},  // a further pattern stays in the document
        {"a=1&size=2&xml=d", 15},      // the head is what stands before the pattern
        {"xml=<a&b/>", 4},             // no head: the text begins with the document's pair
        {" xml =<a/>", 6},
        {"&xml=<a/>", -1},  // the pattern at position 0
        {"size=5", -1},
        {"ab&xml <a/>", -1},
        {longHead + "&xml=<a/>", -1},  // a head of more than 1023 characters
        {std::string(1023, 's') + "&xml=d", 1028},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Text t(c.text);
        CFLSetAlarmEnableRequest r;
        // A marker pointer: when no document is found, Decode leaves the pointer and sets the
        // length to 0, so callers have to go by the length.
        r.m_pData = old;
        ASSERT_EQ(r.Decode(t.data(), t.len()), 0);
        if (c.docAt < 0) {
            EXPECT_EQ(r.m_pData, old);
            EXPECT_EQ(r.m_dataLen, 0u);
        } else {
            EXPECT_EQ(r.m_pData, t.data() + c.docAt);
            EXPECT_EQ(r.m_dataLen, (uint32)(t.len() - c.docAt));
        }
    }
    EXPECT_EQ(m.Decode(nullptr, 1), -1);
    EXPECT_EQ(m.m_pData, doc);
}

TEST(QueryAlarm, SwitchHeadCarriesTheTwoPartText) {
    // Large enough to go as a separate body. The head "size=9000&xml=" adds 14 characters, hence
    // the announced 9014.
    std::string doc(9000, 'd');
    CFLSetAlarmEnableRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    ASSERT_EQ(m.Encode(&doc[0], (unsigned)doc.size()), 0);
    std::string body = std::string(m.m_pMsg, m.m_msgLen) + doc;
    ASSERT_EQ(m.attachLargeBody(&body[0], (int)body.size()), 0);
    std::string head = serialized(m);
    EXPECT_EQ(head.find("POST http://h:1/SetAlarmEnable HTTP/1.1\r\nContent-Length: 9014\r\n"
                        "Content-Type: application/octet-stream\r\n"),
              0u);
    std::unique_ptr<CFLSetAlarmEnableRequest> back(read_back<CFLSetAlarmEnableRequest>(head));
    ASSERT_NE(back, nullptr);
    // The receiver's head carries no document, so the two-part text is handed over directly from
    // the sender's attached body. The decoded pointer refers to those bytes.
    ASSERT_EQ(back->Decode(m.getLargeBody(), m.getLargeBodyLen()), 0);
    EXPECT_EQ(back->m_dataLen, 9000u);
}

TEST(QueryAlarm, CloseNoticeHasNoBody) {
    CFLNotifyReportAlarmCloseRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    std::string f = serialized(m);
    EXPECT_EQ(f, request("NotifyReportAlarmClose", ""));
    std::string withBody = request("NotifyReportAlarmClose", "a=1&b");
    // The writer sends no body, but the reader accepts one and counts its bytes as used.
    EXPECT_EQ(fun_cases::read_frame(m, withBody), (int)withBody.size());
}

}  // namespace
