// funNotifyPtsList: the two-step PTS-list notification, inline and as a
// large body, down to the records of the list.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "VoziParser/PraserPtsList.h"
#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsList.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

std::string data_of(CFLNotifyPtsListRequest& m) { return m.getData() ? std::string(m.getData()) : "<null>"; }

// Reads the list of a decoded notification as the PCS handler does.
int read_list(CFLNotifyPtsListRequest& m, PtsMap& map) {
    CPraserPtsList parser;
    testing::internal::CaptureStdout();
    int r = parser.fromStream(m.getData(), (int)m.getDataLen(), map);
    testing::internal::GetCapturedStdout();
    return r;
}

void free_list(PtsMap& map) {
    for (auto& e : map) delete e.second;
    map.clear();
}

TEST(NotifyPtsList, EncodeWritesSizeThenTheRawDocument) {
    CFLNotifyPtsListRequest m;
    EXPECT_EQ(m.encode(), 0);
    EXPECT_EQ(encode_buffer(m), "size=0&xml=");

    m.setData("<PTSLIST/>", 10);
    EXPECT_EQ(m.getDataLen(), 10u);
    EXPECT_EQ(m.encode(), 0);
    EXPECT_EQ(encode_buffer(m), "size=10&xml=<PTSLIST/>");
    EXPECT_EQ(m.getEncodeLen(), 22);

    m.setData(nullptr, 5);
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u);
    m._len = 5;  // a length without data
    EXPECT_EQ(m.encode(), -1);
}

TEST(NotifyPtsList, DecodeCases) {
    struct Case {
        std::string body;
        uint32 len;
        std::string data;
    } cases[] = {
        {"size=10&xml=<PTSLIST/>", 10, "<PTSLIST/>"},
        // The document is the raw rest of the body: "&" and "=" stay in it.
        {"size=5&xml=ab&cd", 5, "ab&cd"},
        {"size=9&xml=<a b=\"1\"/>", 9, "<a b=\"1\"/>"},
        {"xml=<PTSLIST/>", 0, "<PTSLIST/>"},  // no size: the length stays 0
        {"size=100&xml=abc", 3, "abc"},       // never longer than the data received
        {"size=6", 0, ""},                    // a one-pair body is read whole; no data
        {"size=4&xml=", 0, ""},
        {" size = 4 & xml = \n<x/>\r\n", 4, "<x/>"},  // blanks around keys and values
        {"junk&size=3&other=1&xml=abcdef", 3, "abcdef"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLNotifyPtsListRequest m;
        // The body's bytes only, without a terminator behind them.
        std::vector<char> body(c.body.begin(), c.body.end());
        char none = 'z';
        EXPECT_EQ(m.decode(body.empty() ? &none : body.data(), (int)body.size()), 0);
        EXPECT_EQ(m.getDataLen(), c.len);
        ASSERT_NE(m.getData(), nullptr) << "decode always leaves terminated data";
        EXPECT_EQ(data_of(m), c.data);
    }

    CFLNotifyPtsListRequest m;
    m.setData("keep", 4);
    char text[] = "size=1&xml=a";
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_EQ(data_of(m), "keep") << "a refused decode changes nothing";
    EXPECT_EQ(m.getDataLen(), 4u);
}

TEST(NotifyPtsList, WriterOutputDecodesToTheSameDocument) {
    // A name with "&" is escaped in the document, so the encoded body holds "&".
    PtsMap map;
    Pts_Info* p = new Pts_Info();
    p->_id = 4;
    strcpy(p->_name, "north & south");
    strcpy(p->_ip, "10.0.0.4");
    p->_port = 9000;
    map[4] = p;
    char doc[8192];
    int docLen = 0;
    ASSERT_EQ(CPraserPtsList().toStream(map, doc, docLen), 0);
    free_list(map);

    CFLNotifyPtsListRequest sender;
    sender.setData(doc, (uint32)docLen);
    ASSERT_EQ(sender.encode(), 0);
    ASSERT_NE(encode_buffer(sender).find("&amp;"), std::string::npos);

    // Inline: the encoded body is the frame's body.
    strcpy(sender._destIp, "10.0.0.1");
    sender._destPort = 7000;
    sender._sequence = 3;
    sender.setBody(sender.getEncodeBuf(), sender.getEncodeLen());
    std::string f = serialized(sender);
    EXPECT_EQ(f, request_frame("http://10.0.0.1:7000/funNotifyPtsList", "application/octet-stream",
                               asynch("funNotifyPtsList", 3), encode_buffer(sender)));
    int used = 0;
    CFLMessage* msg = CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used);
    CFLNotifyPtsListRequest* got = dynamic_cast<CFLNotifyPtsListRequest*>(msg);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(used, (int)f.size());
    EXPECT_EQ(got->decode(got->getBody(), got->getBodyLen()), 0);
    // The value is trimmed: the document without its final line feed.
    EXPECT_EQ(data_of(*got), std::string(doc, (size_t)docLen - 1));
    EXPECT_EQ(got->getDataLen(), (uint32)docLen - 1) << "the length follows the data";
    ASSERT_EQ(read_list(*got, map), 0);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_STREQ(map[4]->_name, "north & south");
    EXPECT_EQ(map[4]->_port, 9000);
    free_list(map);
    delete got;
}

TEST(NotifyPtsList, LargeListArrivesAsLargeBody) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PTSLIST>\n";
    for (int id = 300; id >= 1; --id)
        doc += "  <pts id=\"" + std::to_string(id) + "\" ip=\"10.0." + std::to_string(id / 250) + "." +
               std::to_string(id % 250) + "\" serverId=\"" + std::to_string(5000 + id) + "\" port=\"9000\" />\n";
    doc += "</PTSLIST>\n";
    CFLNotifyPtsListRequest sender;
    sender.setData(doc.data(), (uint32)doc.size());
    ASSERT_EQ(sender.encode(), 0);
    ASSERT_GE(sender.getEncodeLen(), 8192);

    // The head announces the large body, which follows it.
    sender.contentLength = sender.getEncodeLen();
    ASSERT_EQ(sender.serialize(), 0);
    std::string head(sender.getString());
    ASSERT_EQ(head.size() - head.find("\r\n\r\n"), 4u) << "the head only";
    std::string frame = head + encode_buffer(sender);
    int used = 0;
    CFLMessage* msg = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    CFLNotifyPtsListRequest* got = dynamic_cast<CFLNotifyPtsListRequest*>(msg);
    ASSERT_NE(got, nullptr) << "a large notification is accepted";
    EXPECT_GT(used, 0);
    EXPECT_EQ(got->contentLength, sender.getEncodeLen());

    // The receiver hands over the whole body, terminated, as the large body.
    ASSERT_EQ(got->attachLargeBody(sender.getEncodeBuf(), sender.getEncodeLen()), 0);
    EXPECT_EQ(got->decode(got->getLargeBody(), got->getLargeBodyLen()), 0);
    EXPECT_EQ(got->getDataLen(), (uint32)doc.size() - 1);
    PtsMap map;
    ASSERT_EQ(read_list(*got, map), 0);
    ASSERT_EQ(map.size(), 300u);
    EXPECT_EQ(map.begin()->first, 1u);
    EXPECT_EQ(map[300]->_serverId, 5300);
    free_list(map);
    delete got;

    // A short inline body below 8192 bytes is still refused.
    std::string shortFrame = request_frame("http://:0/funNotifyPtsList", "application/octet-stream",
                                           asynch("funNotifyPtsList"), "size=3&xml=abc");
    shortFrame.resize(shortFrame.size() - 2);
    CFLNotifyPtsListRequest r;
    EXPECT_EQ(r.deserialize(&shortFrame[0], (int)shortFrame.size()), -1);
}

TEST(NotifyPtsList, ResponseCarriesResult) {
    CFLNotifyPtsListRequest req;
    req._sequence = 9;
    CFLMessageResponse* res = req.createResponse(200, "OK");
    CFLNotifyPtsListResponse* r = dynamic_cast<CFLNotifyPtsListResponse*>(res);
    ASSERT_NE(r, nullptr);
    std::string f = serialized(*r);
    EXPECT_EQ(f, response_frame("text/xml", asynch("funNotifyPtsList", 9), xml_body("  <result>0</result>\n")));
    delete res;

    std::string other = response_frame("text/xml", asynch("funNotifyPtsList"), xml_body("  <result>7</result>\n"));
    CFLNotifyPtsListResponse back;
    EXPECT_EQ(back.deserialize(&other[0], (int)other.size()), (int)other.size());
    EXPECT_EQ(back._Result, 7);
    std::string none = response_frame("text/xml", asynch("funNotifyPtsList"), xml_body("  <x>7</x>\n"));
    EXPECT_EQ(back.deserialize(&none[0], (int)none.size()), -1);
}

}  // namespace
