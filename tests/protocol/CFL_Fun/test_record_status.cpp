// Record status: the status request with its salt inside, the "day"
// answers, and the document of many cameras with its carriage as the large
// body.
#include <gtest/gtest.h>
#include <string.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_RecordStatus.h"

namespace {

using namespace fun_cases;

// The row leaves _salt empty because a reading cannot restore it; the salted message is tested
// apart from the table. A negative channel is written as its unsigned 32 bits, 4294967295.
TEST(RecordStatus, RequestCarriesTheSaltItDoesNotRead) {
    const BodyCase cases[] = {
        {"status",
         [] {
             auto* m = new CFLGetRecordStatusRequest;
             strcpy(m->_deviceId, "dev");
             m->_channel = -1;
             m->_type = 2;
             m->_beginTime = 10;
             m->_endTime = 20;
             strcpy(m->_devIp, "10.0.0.1");
             m->_devPort = 8000;
             m->_devType = 3;
             strcpy(m->_userName, "admin");
             m->_streamType = 1;
             m->_prot = 2;
             m->_forceKeyFrame = 1;
             // With "?" and "=" inside, the address shows that only "&" ends a value.
             strcpy(m->_rtspUrl, "rtsp://h/a?b=c");
             m->_token = 77;
             strcpy(m->_channelIp, "10.0.0.9");
             m->_channelPort = 554;
             m->_cvrType = 4;
             strcpy(m->_streamIds, "1,2");
             return m;
         },
         "id=dev&channelno=4294967295&type=2&begintime=10&endtime=20&devip=10.0.0.1&devport=8000&devtype=3&"
         "username=admin&userpsw=&streamtype=1&prot=2&keyframe=1&url=rtsp://h/a?b=c&token=77&useless=&"
         "nvrIp=10.0.0.9&channelPort=554&cvrType=4&_streamIds=1,2"},
    };
    expectBodiesBothWays(cases);

    CFLGetRecordStatusRequest salted;
    strcpy(salted._salt, "xyz");
    // The salt sits between "token" and "nvrIp", in the middle of the body, not at its end.
    EXPECT_NE(body_of(salted).find("&token=0&useless=xyz&nvrIp=&"), std::string::npos);
    CFLGetRecordStatusRequest in;
    ASSERT_GT(read_frame(in, serialized(salted)), 0);
    EXPECT_STREQ(in._salt, "") << "the salt is not read";
    ASSERT_GT(
        read_frame(in, request("getRecordStatus", "devport=65537&channelPort=65538&url=" + std::string(1500, 'u'))), 0);
    // Both ports keep 16 bits, so 65537 becomes 1 and 65538 becomes 2; the address is cut to 1023
    // characters.
    EXPECT_EQ(in._devPort, 1);
    EXPECT_EQ(in._channelPort, 2);
    EXPECT_EQ(strlen(in._rtspUrl), 1023u);

    CFLGetRecordStatusRequest pw;
    strcpy(pw._userPsw, "pw");
    CFLGetRecordStatusRequest back;
    ASSERT_GT(read_frame(back, serialized(pw)), 0);
    EXPECT_TRUE(strcmp(back._userPsw, "pw") == 0);
}

TEST(RecordStatus, DayAnswers) {
    CFLGetRecordStatusResponse m;
    strcpy(m._days, "1,0,1");
    EXPECT_EQ(body_of(m), xml_body("  <day>1,0,1</day>\n"));

    CFLFunGetRecordStatusPlusResponse plus;
    char name[32];
    plus.operationIntToStr(name, sizeof name);
    EXPECT_STREQ(name, "funGetRecordStatusPlus");
    // A marker text, so that an answer without "day" can be seen to leave the field as it was. The
    // frame is still accepted, so a caller reusing the object would find the old days.
    strcpy(plus._days, "held");
    ASSERT_GT(read_frame(plus, answer("funGetRecordStatusPlus", "  <other>1</other>\n")), 0);
    EXPECT_STREQ(plus._days, "held") << "no \"day\": accepted, unchanged";
    ASSERT_GT(read_frame(plus, answer("funGetRecordStatusPlus", "  <day>" + std::string(200, 'd') + "</day>\n")), 0);
    EXPECT_EQ(strlen(plus._days), 127u);
    // A missing element is tolerated, but a body that does not parse is refused with -1.
    EXPECT_EQ(read_frame(plus, answer("funGetRecordStatusPlus", "<notxml")), -1);
}

TEST(RecordStatusPlus, DocumentBothWays) {
    CFLFunGetRecordStatusPlusRequest m;
    m._type = 1;
    strcpy(m._date, "20240105");
    m._camaraIDList = {"C1", std::string(63, 'c')};
    // encode() leaves the document in _encodebuf and its size in _encodelen; the string is built
    // from both, so no terminator is relied on.
    ASSERT_EQ(m.encode(), 0);
    std::string doc(m._encodebuf, (size_t)m._encodelen);
    EXPECT_EQ(doc, std::string(kDecl) +
                       "<Record type=\"1\" day=\"20240105\" count=\"2\"><list camaraID=\"C1\"/>"
                       "<list camaraID=\"" +
                       std::string(63, 'c') + "\"/></Record>");

    CFLFunGetRecordStatusPlusRequest back;
    // An entry held before decoding shows that the list is not cleared. Two decodes of a
    // two-camera document then give 1 + 2 + 2 = 5 entries.
    back._camaraIDList = {"held"};
    ASSERT_EQ(decode(back, doc), 0);
    ASSERT_EQ(decode(back, doc), 0);
    EXPECT_EQ(back._type, 1);
    EXPECT_STREQ(back._date, "20240105");
    EXPECT_EQ(back._camaraIDList,
              (std::list<std::string>{"held", "C1", std::string(63, 'c'), "C1", std::string(63, 'c')}))
        << "appended at every decode; 63-character ids whole";

    CFLFunGetRecordStatusPlusRequest none;
    ASSERT_EQ(none.encode(), 0);
    std::string empty(none._encodebuf, (size_t)none._encodelen);
    EXPECT_NE(empty.find("count=\"0\""), std::string::npos);
    EXPECT_EQ(empty.find("<list"), std::string::npos);
    // A document without cameras is valid and adds nothing, so the five entries stay.
    ASSERT_EQ(decode(back, empty), 0);
    EXPECT_EQ(back._camaraIDList.size(), 5u);

    // A null buffer, a negative length, another root element and a document cut inside its closing
    // tag all give -1.
    EXPECT_EQ(back.decode(nullptr, 10), -1);
    EXPECT_EQ(back.decode(&doc[0], -1), -1);
    EXPECT_EQ(decode(back, "<Other/>"), -1);
    EXPECT_EQ(decode(back, doc.substr(0, doc.size() - 4)), -1) << "read within its length";
}

TEST(RecordStatusPlus, HeadAndLargeBody) {
    CFLFunGetRecordStatusPlusRequest m;
    m._camaraIDList.assign(300, std::string(40, 'i'));
    ASSERT_EQ(m.encode(), 0);
    // Each camera takes 59 characters here, 40 of them its id, so 300 cameras make over 17700. The
    // check guards the premise that the document is too big for an ordinary body.
    ASSERT_GT(m._encodelen, 8192);
    strcpy(m.url, "http://h:1/funGetRecordStatusPlus");
    // The order matters: encode() must have filled the buffer and its length before they are
    // attached, and serialize() then announces that length in the head.
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    std::string head = serialized(m);
    // rfind() with position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(head.rfind("POST http://h:1/funGetRecordStatusPlus HTTP/1.1\r\nContent-Length: " +
                             std::to_string(m._encodelen) + "\r\nContent-Type: text/xml\r\n",
                         0),
              0u)
        << head;

    // The receiver reads the head alone; the body arrives apart.
    std::unique_ptr<CFLFunGetRecordStatusPlusRequest> in(read_back<CFLFunGetRecordStatusPlusRequest>(head));
    ASSERT_NE(in, nullptr);
    // The document is decoded from the sender's own buffer, so m has to outlive this call.
    ASSERT_EQ(in->decode(m._encodebuf, m._encodelen), 0);
    EXPECT_EQ(in->_camaraIDList.size(), 300u);

    // The head announces the 9 bytes of "<Record/>" and 7 arrive. A small body belongs to the
    // frame, so the result is -2 and not success on the head alone.
    std::string shortFrame = request_frame("u", kXml, asynch("funGetRecordStatusPlus"), "<Record/>");
    shortFrame.resize(shortFrame.size() - 2);
    CFLFunGetRecordStatusPlusRequest r;
    EXPECT_EQ(r.deserialize(&shortFrame[0], (int)shortFrame.size()), -2);
}

}  // namespace
