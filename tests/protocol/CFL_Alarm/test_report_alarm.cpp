/*
 * Checks the alarm report's key=value body by encoding a filled message, decoding the text into a
 * fresh one and comparing the fields. Attachments go in as raw bytes, are held as Base64 text on
 * the sending side and come out of decode() as raw bytes again, so the length getters mean
 * different things on the two sides. The later tests cover odd bodies, refused encodes, a large
 * body kept apart from its frame head, and the XML answer.
 */
#include <gtest/gtest.h>
#include <string.h>

#include "protocol/CFL_Alarm/CFL_Alarm_ReportAlarm.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

TEST(ReportAlarm, DefaultsEncodeEveryKey) {
    // The unit and channel numbers start at -1 but are written unsigned, which is why the text
    // shows 4294967295 for both.
    CFLReportAlarmRequest m;
    EXPECT_EQ(encoded(m),
              "AlarmID=&DeviceID=&DeviceName=&UnitType=0&UnitNo=4294967295&Channel=4294967295&ChannelName=&Coding=&"
              "Type=0&channelAlarmType=0&Status=0&Time=0&DeviceType=0&AlarmLevel=0&Message=&msgExtra=&pointName=&"
              "count=0&data=&picDataLen=0&Intervention=0&picData=&linkVideoCount=0&UrgentGrade=0&LinkInfoId=0&"
              "FtpUrl=&AlarmSourceType=0&DevLocation=&DevLocpliceStation=&Maintainer=&MaintainerPh=&"
              "ContingencyPlan=&UnitName=&AlarmName=&OverTime=0&picType=1&picGroupID=0&objectType=0&");
    CFLReportAlarmRequest back;
    // Moved off its default so that the -1 checked below has to come from the decoded text.
    back.m_unitNo = 0;
    std::string text = encoded(m);
    ASSERT_EQ(back.decode(&text[0], (int)text.size()), 0);
    EXPECT_EQ(back.m_unitNo, -1);
    EXPECT_EQ(back.m_channel, -1);
    EXPECT_EQ(back.m_picType, 1);
    EXPECT_EQ(back.getIVSDataLen(), 0u);
    // An empty attachment still leaves a buffer behind, so a length of 0 does not imply a null
    // pointer.
    EXPECT_NE(back.getIVSData(), nullptr);
}

TEST(ReportAlarm, BinaryAttachmentsAndLinkedVideos) {
    CFLReportAlarmRequest m;
    // A NUL, both separators of the body format and a byte above 127: Base64 keeps them from
    // splitting or ending the pair. Five bytes fill two groups of three, hence 8 characters.
    const char ivs[] = {'\0', 'a', '&', '=', '\xff'};
    m.setIVSData(ivs, sizeof ivs);
    EXPECT_EQ(m.getIVSDataLen(), 8u) << "the length of the Base64 text";
    std::string pic(3000, '\0');
    // 7 shares no factor with 256, so the pattern runs through all 256 byte values before it
    // repeats.
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = (char)(i * 7);
    m.setIVSPicData(pic.data(), (unsigned)pic.size());
    m.m_message = "text with = and\nline";
    m.m_time = -5;
    m.m_vecLinkVideo.push_back(linkVideo{"c0", 1700000000, 10, 2, 1});
    m.m_vecLinkVideo.push_back(linkVideo{"c1", 1700000001, 20, 3, 2});
    std::string text = encoded(m);
    EXPECT_NE(text.find("count=8&data=AGEmPf8=&picDataLen="), std::string::npos);
    EXPECT_NE(text.find("linkVideoCount=2&cameraid_0=c0&alarmTime_0=1700000000&lastTime_0=10&preTime_0=2&"
                        "streamID_0=1&cameraid_1=c1&"),
              std::string::npos);

    CFLReportAlarmRequest back;
    ASSERT_EQ(back.decode(&text[0], (int)text.size()), 0);
    // The getter now gives 5, the raw byte count, where the sender's gave 8 for the same
    // attachment.
    ASSERT_EQ(back.getIVSDataLen(), sizeof ivs);
    EXPECT_EQ(memcmp(back.getIVSData(), ivs, sizeof ivs), 0);
    ASSERT_EQ(back.getIVSPicDataLen(), pic.size());
    EXPECT_EQ(memcmp(back.getIVSPicData(), pic.data(), pic.size()), 0);
    EXPECT_EQ(back.m_message, "text with = and\nline");
    EXPECT_EQ(back.m_time, -5);
    ASSERT_EQ(back.m_vecLinkVideo.size(), 2u);
    EXPECT_EQ(back.m_vecLinkVideo[1].cameraID, "c1");
    EXPECT_EQ(back.m_vecLinkVideo[1].alarmTime, 1700000001);
    EXPECT_EQ(back.m_vecLinkVideo[1].streamID, 2);
    EXPECT_EQ(back.getEncodeLen(), text.size() + 1);
}

TEST(ReportAlarm, AttachmentsGivenBackFromTheirOwnBuffers) {
    // After decode() the buffers hold the bytes; the sender gives them back
    // through the setters before encoding again.
    CFLReportAlarmRequest m;
    m.setIVSData("\x01\x02\x03", 3);
    std::string text = encoded(m);
    CFLReportAlarmRequest back;
    ASSERT_EQ(back.decode(&text[0], (int)text.size()), 0);
    // The source is the very buffer the setter replaces, so the new text has to be made before the
    // old bytes are released. The bytes 1, 2, 3 become "AQID".
    back.setIVSData(back.getIVSData(), back.getIVSDataLen());
    EXPECT_EQ(std::string(back.getIVSData(), back.getIVSDataLen()), "AQID");
}

TEST(ReportAlarm, DecoderEdgeCases) {
    // A nonzero count only switches the attachment on; its size comes from the data, so "AGE="
    // gives 2 bytes even under count=9. A linked video's index must lie below the linkVideoCount
    // read so far: with a count of 2, streamID_2 is dropped and streamID_1 adds a single record,
    // leaving a size of 1 rather than 2.
    struct {
        const char* body;
        unsigned dataLen;
        size_t videos;
    } cases[] = {
        {"data=AGE=&count=0", 0, 0},                           // data without the flag
        {"count=4&data=", 0, 0},                               // the flag without data
        {"count=4&data=!!!!", 0, 0},                           // undecodable data
        {"count=9&data=AGE=", 2, 0},                           // a lying count only flags
        {"cameraid_0=x&streamID_0=1&linkVideoCount=1", 0, 0},  // record keys before the count
        {"linkVideoCount=2&streamID_2=1&streamID_1=5", 0, 1},  // index out of range ignored
        {" Status =7&x", 0, 0},
    };
    for (auto& c : cases) {
        CFLReportAlarmRequest m;
        std::string t = c.body;
        ASSERT_EQ(m.decode(&t[0], (int)t.size()), 0) << c.body;
        EXPECT_EQ(m.getIVSDataLen(), c.dataLen) << c.body;
        EXPECT_EQ(m.m_vecLinkVideo.size(), c.videos) << c.body;
    }
    CFLReportAlarmRequest s;
    // Blanks around a key are dropped and the number is read past its leading blank, but a text
    // value keeps that blank.
    std::string t = " Status = 7&DeviceName= lead";
    ASSERT_EQ(s.decode(&t[0], (int)t.size()), 0);
    EXPECT_EQ(s.m_status, 7u);
    EXPECT_EQ(s.m_deviceName, " lead") << "values are not trimmed";
    EXPECT_EQ(s.decode(nullptr, 3), -1);
}

TEST(ReportAlarm, EncodeRefusals) {
    CFLReportAlarmRequest m;
    // Set directly, because the setter would keep the length and the text in step.
    m.m_ivsDataLen = 10;  // length without data
    EXPECT_EQ(m.encode(), -1);
    CFLReportAlarmRequest big;
    big.m_message = std::string(9000, 'x');
    std::string whole = encoded(big);
    EXPECT_NE(whole.find("Message=" + big.m_message + "&msgExtra="), std::string::npos)
        << "a body longer than the format's buffer is encoded whole";
    EXPECT_EQ(whole.substr(whole.size() - 13), "objectType=0&");
    CFLReportAlarmRequest cut;
    cut.m_deviceName = std::string(2000, 'n');
    std::string text = encoded(cut);
    CFLReportAlarmRequest back;
    ASSERT_EQ(back.decode(&text[0], (int)text.size()), 0);
    // A formatted pair gets at most 1023 characters. "DeviceName=" takes 11 and the closing "&"
    // takes 1, so 1011 of the 2000 remain.
    EXPECT_EQ(back.m_deviceName.size(), 1023u - strlen("DeviceName=") - 1);
    EXPECT_EQ(back.m_unitType, 0) << "the next key survives the cut";
    EXPECT_EQ(back.m_unitNo, -1);
}

TEST(ReportAlarm, LargeBodyThroughMessageCreation) {
    CFLReportAlarmRequest m;
    m.m_alarmID = "A1";
    // The temporary string is gone after this statement, so the setter must have made its own text
    // by then. 9000 bytes become 12000 Base64 characters.
    m.setIVSPicData(std::string(9000, 'p').data(), 9000);
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), (int)m.getEncodeLen()), 0);
    m.contentType = 5;
    m.contentLength = m.getLargeBodyLen();
    strcpy(m.url, "http://1.1.1.1:2/ReportAlarm");
    std::string head = serialized(m);
    ASSERT_FALSE(head.empty());
    EXPECT_EQ(head.size(), head.find("\r\n\r\n") + 4) << "head only";
    int used = 0;
    std::string frame = head;
    // Creation is given the head alone and returns a heap object that the caller deletes. The body
    // is decoded in a separate call below.
    CFLMessage* got = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    auto* r = dynamic_cast<CFLReportAlarmRequest*>(got);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->decode(m.getLargeBody(), m.getLargeBodyLen()), 0);
    EXPECT_EQ(r->m_alarmID, "A1");
    EXPECT_EQ(r->getIVSPicDataLen(), 9000u);
    delete got;
}

TEST(ReportAlarm, AnswerReadsItsSaltAlsoBeyondTheInlineBody) {
    CFLReportAlarmResponse r;
    std::string f = response_frame("text/xml", asynch("ReportAlarm"), xml_body("  <useless>q</useless>\n"));
    EXPECT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(r._salt, "q");
    // A complete body without the salt element gives -1, while a body shorter than announced (4 of
    // 50 bytes) gives -2.
    std::string noSalt = response_frame("text/xml", asynch("ReportAlarm"), std::string(kXmlDecl()) + "<body />\n");
    EXPECT_EQ(r.deserialize(&noSalt[0], (int)noSalt.size()), -1);
    std::string shortBody = "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n" + asynch("ReportAlarm") + "\r\n<x/>";
    EXPECT_EQ(r.deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

}  // namespace
