// Traffic-violation records: writing one and fetching it again.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_QueryTrafficViolation.h"
#include "protocol/CFL_PCSPTS/CFL_WriteTrafficViolation.h"
#include "support/frames.h"

namespace {

// Checks the messages that store a traffic-violation record and fetch it again. One shared fill
// gives the write request and the query answer the same values, and expect_filled compares them
// after a round trip through the writer and reader. The write request carries them as form pairs,
// the query answer as XML elements. Further tests feed altered bodies to the readers to fix where
// long values are cut, what a missing element returns and which fields are already set when a read
// fails.
const char* kWriteUrl = "http://127.0.0.1:9000/DARUWriteTrafficViolation";
const char* kQueryUrl = "http://127.0.0.1:9000/DARUQueryTrafficViolation";

// Supplies the host and port for the request URL; the answers are serialized without it because
// they have no URL.
template <class T>
void to(T& m) {
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
}

// A record with a distinct value in every field (the write request and the
// query answer hold the same members).
template <class M>
void fill(M& m) {
    // Different values make swapped fields visible after a round trip. A field added here needs
    // its counterpart in expect_filled, and the expected bodies below must change too. The query
    // answer also has a _recordId, which its tests set themselves.
    strcpy(m._deviceId, "dev9");
    m._channel = 3;
    strcpy(m._channelId, "ch3");
    m._type = 4;
    strcpy(m._deviceName, "gate");
    strcpy(m._deviceChnName, "lane A");
    strcpy(m._carNum, "AB123");
    m._carNumType = 5;
    m._carNumColor = 6;
    m._carColor = 7;
    m._carType = 8;
    m._nCarLogo = 9;
    m._nWay = 10;
    m._carSpeed = 11;
    m._carLen = 12;
    // A negative value tests the unsigned form on the wire: both bodies must carry 4294967295, and
    // the reader must turn it back into -1.
    m._cardirect = -1;
    m._maxSpeed = 14;
    m._minSpeed = 15;
    strcpy(m._capturedate, "2024-01-02 03:04:05");
    strcpy(m._optNote, "note");
    // The count is independent of the names: six names are filled while this stays 2, so a writer
    // that counted names would be noticed. It travels as "serianum" in the write request and the
    // query answer.
    m._picNum = 2;
    // Names are numbered from 1 as the keys are, so index 0 holds "p1.jpg" and goes out as
    // picName1.
    for (int i = 0; i < 6; ++i) snprintf(m._picName[i], sizeof m._picName[i], "p%d.jpg", i + 1);
    // The four plate values travel as "url", "url2", "url3" and "url4"; the first key has no
    // number.
    m._rtPlate[0] = 10;
    m._rtPlate[1] = 20;
    m._rtPlate[2] = 110;
    m._rtPlate[3] = 40;
    m._dataSource = 16;
}

// Counterpart of fill: it expects the exact values set there, so the two must be changed together.
template <class M>
void expect_filled(const M& m) {
    EXPECT_STREQ(m._deviceId, "dev9");
    EXPECT_EQ(m._channel, 3);
    EXPECT_STREQ(m._channelId, "ch3");
    EXPECT_EQ(m._type, 4);
    EXPECT_STREQ(m._deviceName, "gate");
    EXPECT_STREQ(m._deviceChnName, "lane A");
    EXPECT_STREQ(m._carNum, "AB123");
    EXPECT_EQ(m._carNumType, 5);
    EXPECT_EQ(m._carNumColor, 6);
    EXPECT_EQ(m._carColor, 7);
    EXPECT_EQ(m._carType, 8);
    EXPECT_EQ(m._nCarLogo, 9);
    EXPECT_EQ(m._nWay, 10);
    EXPECT_EQ(m._carSpeed, 11);
    EXPECT_EQ(m._carLen, 12);
    EXPECT_EQ(m._cardirect, -1);
    EXPECT_EQ(m._maxSpeed, 14);
    EXPECT_EQ(m._minSpeed, 15);
    EXPECT_STREQ(m._capturedate, "2024-01-02 03:04:05");
    EXPECT_STREQ(m._optNote, "note");
    EXPECT_EQ(m._picNum, 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(m._picName[i]), "p" + std::to_string(i + 1) + ".jpg");
    EXPECT_EQ(m._rtPlate[0], 10);
    EXPECT_EQ(m._rtPlate[1], 20);
    EXPECT_EQ(m._rtPlate[2], 110);
    EXPECT_EQ(m._rtPlate[3], 40);
    EXPECT_EQ(m._dataSource, 16);
}

TEST(WriteTrafficViolation, NewRequestBody) {
    CFLWriteTrafficViolationRequest m;
    to(m);
    // An unfilled request still sends its whole key list, with empty texts and zero numbers. The
    // text keys come first and the numeric ones after them, and the frame comparison makes that
    // order binding.
    std::string body =
        "id=&channelid=&devName=&chnlname=&carNum=&captureDate=&optNote=&picName1=&picName2=&picName3=&picName4=&"
        "picName5=&picName6=&channelno=0&type=0&carNumType=0&carNumColor=0&carColor=0&carType=0&logo=0&wayNo=0&"
        "carSpeed=0&carLen=0&carDirect=0&maxSpeed=0&minSpeed=0&serianum=0&url=0&url2=0&url3=0&url4=0&dataType=0";
    // Counts the literal on its own, so a slip in the expected text shows here and is not mistaken
    // for a writer error.
    EXPECT_EQ(body.size(), 308u);
    EXPECT_EQ(serialized(m), request_frame(kWriteUrl, kOctet, asynch("DARUWriteTrafficViolation"), body));
}

TEST(WriteTrafficViolation, FilledRequestBothWays) {
    CFLWriteTrafficViolationRequest m;
    to(m);
    fill(m);
    std::string body =
        "id=dev9&channelid=ch3&devName=gate&chnlname=lane A&carNum=AB123&captureDate=2024-01-02 03:04:05&"
        "optNote=note&picName1=p1.jpg&picName2=p2.jpg&picName3=p3.jpg&picName4=p4.jpg&picName5=p5.jpg&"
        "picName6=p6.jpg&channelno=3&type=4&carNumType=5&carNumColor=6&carColor=7&carType=8&logo=9&wayNo=10&"
        "carSpeed=11&carLen=12&carDirect=4294967295&maxSpeed=14&minSpeed=15&serianum=2&"
        "url=10&url2=20&url3=110&url4=40&dataType=16";
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame(kWriteUrl, kOctet, asynch("DARUWriteTrafficViolation"), body));
    CFLWriteTrafficViolationRequest* r = read_back<CFLWriteTrafficViolationRequest>(f);
    ASSERT_NE(r, nullptr);
    expect_filled(*r);
    delete r;
}

TEST(WriteTrafficViolation, RequestReaderCutsAtWidths) {
    std::string note(300, 'n');
    std::string name(600, 'd');
    CFLWriteTrafficViolationRequest in;
    // The over-long values come first, so the later keys also prove that cutting a value does not
    // disturb the pairs after it; "junk" has no "=" and is skipped.
    std::string body =
        "optNote=" + note + "&devName=" + name + "&carNum=" + std::string(40, 'k') + "&junk&type=1&type=2&dataType=3";
    std::string fr = request_frame(kWriteUrl, kOctet, asynch("DARUWriteTrafficViolation"), body);
    EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size());
    // The limits differ by field: 300 characters become 254 here, 600 become 255 for the device
    // name and 40 become 31 for the plate number.
    EXPECT_EQ(std::string(in._optNote), note.substr(0, 254));
    EXPECT_EQ(std::string(in._deviceName), name.substr(0, 255));
    EXPECT_EQ(std::string(in._carNum), std::string(31, 'k'));
    EXPECT_EQ(in._type, 2) << "a key that comes twice keeps its last value";
    EXPECT_EQ(in._dataSource, 3);
}

TEST(QueryTrafficViolation, RequestBothWaysAndPairCut) {
    CFLQueryTrafficViolationRequest m;
    to(m);
    strcpy(m._recordId, "R1");
    std::string f = serialized(m);
    // The trailing "&" belongs to this body even though only one pair is sent.
    EXPECT_EQ(f, request_frame(kQueryUrl, kOctet, asynch("DARUQueryTrafficViolation"), "id=R1&"));
    CFLQueryTrafficViolationRequest* r = read_back<CFLQueryTrafficViolationRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_recordId, "R1");
    delete r;

    // The 128-byte pair buffer keeps 127 characters of "id=...": 124 of the id.
    std::string id(127, 'r');
    strcpy(m._recordId, id.c_str());
    f = serialized(m);
    EXPECT_NE(f.find("id=" + id + "&"), std::string::npos) << "the writer sends the id whole";
    r = read_back<CFLQueryTrafficViolationRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->_recordId), id.substr(0, 124));
    delete r;
}

TEST(WriteTrafficViolation, ResponseBothWaysAndRequiredElements) {
    CFLWriteTrafficViolationResponse m;
    // The angle brackets must be escaped in the XML and restored by the reader, otherwise they
    // would be taken for markup.
    strcpy(m._recordId, "rec<1>");
    strcpy(m._picName[0], "a.jpg");
    strcpy(m._picName[5], "f.jpg");
    // Unlike in the request, the count has its own element "picNum" here; it matches the two names
    // set, at the first and last index.
    m._picNum = 2;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("DARUWriteTrafficViolation"),
                                xml_body("  <id>rec&lt;1&gt;</id>\n  <picName1>a.jpg</picName1>\n"
                                         "  <picName2></picName2>\n  <picName3></picName3>\n"
                                         "  <picName4></picName4>\n  <picName5></picName5>\n"
                                         "  <picName6>f.jpg</picName6>\n  <picNum>2</picNum>\n")));
    CFLWriteTrafficViolationResponse* r = read_back<CFLWriteTrafficViolationResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_recordId, "rec<1>");
    EXPECT_STREQ(r->_picName[0], "a.jpg");
    EXPECT_STREQ(r->_picName[1], "");
    EXPECT_STREQ(r->_picName[5], "f.jpg");
    EXPECT_EQ(r->_picNum, 2);
    delete r;

    // Without "picNum": -1, the elements before it are read.
    CFLWriteTrafficViolationResponse in;
    // Preset so that the self-closing picName3 can be seen to count as present while leaving its
    // field alone.
    strcpy(in._picName[2], "kept");
    std::string noNum = response_frame(kXml, asynch("DARUWriteTrafficViolation"),
                                       xml_body("  <id>R7</id>\n  <picName1>x</picName1>\n  <picName2>y</picName2>\n"
                                                "  <picName3 />\n  <picName4>z</picName4>\n  <picName5>v</picName5>\n"
                                                "  <picName6>w</picName6>\n"));
    EXPECT_EQ(in.deserialize(&noNum[0], (int)noNum.size()), -1);
    // A return of -1 does not mean an untouched object: elements found before the missing one have
    // already been stored.
    EXPECT_STREQ(in._recordId, "R7");
    EXPECT_STREQ(in._picName[2], "kept") << "an element without text leaves its field";
    EXPECT_STREQ(in._picName[5], "w");
}

TEST(QueryTrafficViolation, ResponseBothWays) {
    CFLQueryTrafficViolationResponse m;
    fill(m);
    // Needed because fill does not set the record id, which this answer sends as "id" beside the
    // device id in "DeviceID".
    strcpy(m._recordId, "R1");
    std::string f = serialized(m);
    std::string expected = xml_body(
        "  <id>R1</id>\n  <DeviceID>dev9</DeviceID>\n  <channelid>ch3</channelid>\n  <devName>gate</devName>\n"
        "  <chnlname>lane A</chnlname>\n  <carNum>AB123</carNum>\n  <captureDate>2024-01-02 03:04:05</captureDate>\n"
        "  <optNote>note</optNote>\n  <picName1>p1.jpg</picName1>\n  <picName2>p2.jpg</picName2>\n"
        "  <picName3>p3.jpg</picName3>\n  <picName4>p4.jpg</picName4>\n  <picName5>p5.jpg</picName5>\n"
        "  <picName6>p6.jpg</picName6>\n  <channelno>3</channelno>\n  <type>4</type>\n"
        "  <carNumType>5</carNumType>\n  <carNumColor>6</carNumColor>\n  <carColor>7</carColor>\n"
        "  <carType>8</carType>\n  <logo>9</logo>\n  <wayNo>10</wayNo>\n  <carSpeed>11</carSpeed>\n"
        "  <carLen>12</carLen>\n  <carDirect>4294967295</carDirect>\n  <maxSpeed>14</maxSpeed>\n"
        "  <minSpeed>15</minSpeed>\n  <serianum>2</serianum>\n  <url>10</url>\n  <url2>20</url2>\n"
        "  <url3>110</url3>\n  <url4>40</url4>\n  <dataType>16</dataType>\n");
    EXPECT_EQ(f, response_frame(kXml, asynch("DARUQueryTrafficViolation"), expected));
    CFLQueryTrafficViolationResponse* r = read_back<CFLQueryTrafficViolationResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_recordId, "R1");
    expect_filled(*r);
    delete r;
}

TEST(QueryTrafficViolation, ResponseReaderOrderAndMissingElement) {
    CFLQueryTrafficViolationResponse m;
    fill(m);
    strcpy(m._recordId, "R1");
    std::string f = serialized(m);
    // Keeps what follows the blank line ending the head; the 4 skips "\r\n\r\n" itself.
    std::string body = f.substr(f.find("\r\n\r\n") + 4);

    // Any order: move "id" to the end.
    std::string moved = body;
    // 14 is the length of the whole line, made of 2 spaces, 4 for the opening tag, 2 for the
    // value, 5 for the closing tag and the newline.
    moved.erase(moved.find("  <id>R1</id>\n"), 14);
    // The value changes to R2 as well, so the check below can only pass if the moved element was
    // the one read.
    moved.insert(moved.find("</body>"), "  <id>R2</id>\n");
    CFLQueryTrafficViolationResponse any;
    std::string fr = response_frame(kXml, asynch("DARUQueryTrafficViolation"), moved);
    EXPECT_EQ(any.deserialize(&fr[0], (int)fr.size()), (int)fr.size());
    EXPECT_STREQ(any._recordId, "R2");
    EXPECT_STREQ(any._deviceId, "dev9") << "the device id travels as DeviceID here";

    // Without "dataType": -1 although everything else was read.
    std::string cut = body;
    // 26 removes the whole line: 2 spaces, 10 for the opening tag, 2 for the value, 11 for the
    // closing tag and the newline.
    cut.erase(cut.find("  <dataType>16</dataType>\n"), 26);
    CFLQueryTrafficViolationResponse in;
    fr = response_frame(kXml, asynch("DARUQueryTrafficViolation"), cut);
    EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), -1);
    EXPECT_STREQ(in._recordId, "R1");
    // The last plate value comes just before the removed element, so reading got that far;
    // _dataSource keeps its initial 0.
    EXPECT_EQ(in._rtPlate[3], 40);
    EXPECT_EQ(in._dataSource, 0);
}

}  // namespace
