// ESS, block and MDS information: the request bodies, the two list
// documents (encode/decode, carried as the large body) and the MDS answer.
// Passwords in these tests are never printed by an assertion.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_EssBlockMds.h"

namespace {

using namespace fun_cases;

typedef CFLGetEssInfoResponse::_EssInfo EssInfo;

EssInfo ess(uint32 no, const char* ip) {
    EssInfo e{};
    e.essno = no;
    strcpy(e.ip, ip);
    e.port = 4294967295u;
    strcpy(e.usename, "user");
    strcpy(e.password, "pw");
    return e;
}

TEST(EssBlockMds, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"block",
         [] {
             auto* m = new CFLGetBlockInfoRequest;
             m->_streamId = 3;
             m->_beginTime = 10;
             m->_endTime = 20;
             strcpy(m->_diskuuid, "d1");
             return m;
         },
         "streamid=3&begintime=10&endtime=20&diskid=d1"},
        {"ess notify, signed operation",
         [] {
             auto* m = new CFLEssInfoNotifyRequest;
             m->_operate = -1;
             m->_essno = 2;
             strcpy(m->_ip, "10.0.0.3");
             m->_port = 9000;
             return m;
         },
         "operation=4294967295&id=2&ip=10.0.0.3&port=9000&username=&password="},
        {"mds, signed id",
         [] {
             auto* m = new CFLGetMdsInfoRequest;
             m->_mdsServerId = -2;
             return m;
         },
         "id=4294967294"},
    };
    expectBodiesBothWays(cases);

    CFLEssInfoNotifyRequest n;
    ASSERT_GT(read_frame(n, request("essInfoNotify", "operation=4294967295&username=u&password=p@ss")), 0);
    EXPECT_EQ(n._operate, -1);
    EXPECT_TRUE(strcmp(n._usename, "u") == 0);
    EXPECT_TRUE(strcmp(n._password, "p@ss") == 0);
    CFLGetMdsInfoRequest mds;
    ASSERT_GT(read_frame(mds, request("getMdsInfo", "id=4294967295")), 0);
    EXPECT_EQ(mds._mdsServerId, -1);

    CFLGetBlockInfoRequest cut;
    memset(cut._diskuuid, 'd', 127);
    CFLGetBlockInfoRequest in;
    ASSERT_GT(read_frame(in, serialized(cut)), 0);
    EXPECT_EQ(strlen(in._diskuuid), 120u) << "the 128-byte pair line";
}

TEST(EssBlockMds, EssRequestIsTheSaltWithTheCallersUrl) {
    CFLGetEssInfoRequest m;
    strcpy(m._salt, "ab");
    std::string doc = xml_body("  <useless>ab</useless>\n");
    EXPECT_EQ(serialized(m), request_frame("", kXml, asynch("getEssInfo"), doc));
    strcpy(m.url, "http://x/getEssInfo");
    EXPECT_EQ(serialized(m), request_frame("http://x/getEssInfo", kXml, asynch("getEssInfo"), doc));

    CFLGetEssInfoRequest in;
    EXPECT_GT(read_frame(in, serialized(m)), 0);
    EXPECT_STREQ(in._salt, "ab");
    EXPECT_EQ(read_frame(in, request_frame("", kXml, asynch("getEssInfo"), xml_body(""))), -1);
}

TEST(EssInfo, DocumentRoundTrip) {
    CFLGetEssInfoResponse m;
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<ESS/>");
    CFLGetEssInfoResponse none;
    ASSERT_EQ(decode(none, encoded(m)), 0);
    EXPECT_TRUE(none._essInfoList.empty());

    m._essInfoList.push_back(ess(1, "10.0.0.1"));
    m._essInfoList.push_back(ess(2, "10.0.0.2"));
    m._essInfoList.push_back(ess(4294967295u, "h&<>"));
    std::string doc = encoded(m);
    EXPECT_EQ(doc.rfind(std::string(kDecl) + "<ESS><ESSList essno=\"1\" essip=\"10.0.0.1\" essport=\"4294967295\" "
                                             "username=\"user\" password=",
                        0),
              0u);
    EXPECT_EQ(m.contentType, -1) << "encode() leaves the content type";

    CFLGetEssInfoResponse in;
    ASSERT_EQ(decode(in, doc), 0);
    ASSERT_EQ(in._essInfoList.size(), 3u);
    auto it = in._essInfoList.begin();
    EXPECT_EQ(it->essno, 1u);
    EXPECT_EQ(it->port, 4294967295u);
    EXPECT_TRUE(strcmp(it->usename, "user") == 0);
    EXPECT_TRUE(strcmp(it->password, "pw") == 0);
    EXPECT_STREQ(in._essInfoList.back().ip, "h&<>");
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._essInfoList.size(), 6u) << "a decode appends";
}

TEST(EssInfo, DecodeEdges) {
    struct Case {
        const char* name;
        std::string doc;
        int result;
        size_t entries;
    } cases[] = {
        {"user name cut to 31", "<ESS><ESSList username='" + std::string(40, 'u') + "'/></ESS>", 0, 1},
        {"other children skipped", "<ESS><X/><ESSList/><X/><ESSList/></ESS>", 0, 2},
        {"no ESS root", "<BLOCK/>", -1, 0},
        {"no document", "ESS", -1, 0},
        {"empty body: no document", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGetEssInfoResponse m;
        EXPECT_EQ(decode(m, c.doc), c.result);
        EXPECT_EQ(m._essInfoList.size(), c.entries);
        if (c.entries == 1) {
            EXPECT_EQ(strlen(m._essInfoList.front().usename), 31u);
        }
    }
    CFLGetEssInfoResponse m;
    char doc[] = "<ESS/>";
    EXPECT_EQ(m.decode(doc, -1), -1);
    EXPECT_EQ(m.decode(nullptr, 6), -1);
}

TEST(BlockInfo, DocumentRoundTripAroundTwoToThe31) {
    CFLGetBlockInfoResponse m;
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<BLOCK/>");
    const uint32 values[] = {0, 2147483647u, 2147483648u, 4294967295u};
    for (uint32 v : values) m._blockInfoList.push_back(_BlockInfo{v, v, v, v, v, v});
    std::string doc = encoded(m);
    EXPECT_NE(doc.find("<List id=\"2147483648\" streamid=\"2147483648\" recycleTimestamp=\"2147483648\" "
                       "beginTimestamp=\"2147483648\" endTimestamp=\"2147483648\" isLocked=\"2147483648\"/>"),
              std::string::npos)
        << doc;

    CFLGetBlockInfoResponse in;
    ASSERT_EQ(decode(in, doc), 0);
    ASSERT_EQ(in._blockInfoList.size(), 4u);
    auto a = m._blockInfoList.begin();
    for (const _BlockInfo& b : in._blockInfoList) EXPECT_EQ(memcmp(&b, &*a++, sizeof b), 0);

    // Negative texts read signed keep their bits.
    CFLGetBlockInfoResponse neg;
    ASSERT_EQ(decode(neg, "<BLOCK><List beginTimestamp='-1' endTimestamp='-2147483648' isLocked='-2'/></BLOCK>"), 0);
    ASSERT_EQ(neg._blockInfoList.size(), 1u);
    EXPECT_EQ(neg._blockInfoList.front().beginTimestamp, 4294967295u);
    EXPECT_EQ(neg._blockInfoList.front().endTimestamp, 2147483648u);
    EXPECT_EQ(neg._blockInfoList.front().isLocked, 4294967294u);

    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._blockInfoList.size(), 8u) << "a decode appends";
    EXPECT_EQ(decode(in, "<xml><BLOCK/></xml>"), -1) << "BLOCK is the root";
    EXPECT_EQ(in._blockInfoList.size(), 8u);
}

TEST(EssBlockMds, ListAnswersTravelAsTheLargeBody) {
    CFLGetBlockInfoResponse m;
    for (uint32 i = 0; i < 150; ++i) m._blockInfoList.push_back(_BlockInfo{i, 1, 2, 3, 4, 5});
    std::string doc = encoded(m);
    ASSERT_GE(doc.size(), 8192u);
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    std::string head = serialized(m);
    std::string expected = response_frame(kXml, asynch("getBlockInfo"), "");
    expected.replace(expected.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(doc.size()));
    EXPECT_EQ(head, expected);
    CFLGetBlockInfoResponse in;
    EXPECT_EQ(read_frame(in, head), (int)head.size());
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._blockInfoList.size(), 150u);

    // A small document fits the frame; the head still reads alone.
    CFLGetEssInfoResponse e;
    e._essInfoList.push_back(ess(1, "h"));
    std::string small = encoded(e);
    ASSERT_EQ(e.attachLargeBody(e._encodebuf, e._encodelen), 0);
    std::string written = serialized(e);
    // The frame writer reserves the announced bytes behind the head; the
    // sender puts the large body there.
    std::string f = written.substr(0, written.size() - small.size()) + small;
    CFLGetEssInfoResponse ein;
    EXPECT_EQ(read_frame(ein, f), (int)f.size());
    EXPECT_TRUE(ein._essInfoList.empty());
    ASSERT_EQ(ein.decode(ein.getBody(), ein.getBodyLen()), 0);
    EXPECT_EQ(ein._essInfoList.size(), 1u);
    CFLGetEssInfoResponse shortBody;
    EXPECT_EQ(read_frame(shortBody, f.substr(0, f.size() - 1)), -2);
}

TEST(MdsInfo, AnswerElements) {
    CFLGetMdsInfoResponse m;
    strcpy(m._mdsUsername, "mds");
    strcpy(m._salt, "s");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("getMdsInfo"),
                                xml_body("  <clientname>mds</clientname>\n  <password></password>\n"
                                         "  <useless>s</useless>\n")));
    strcpy(m._mdsPassword, "secret");
    CFLGetMdsInfoResponse in;
    ASSERT_GT(read_frame(in, serialized(m)), 0);
    EXPECT_TRUE(strcmp(in._mdsUsername, "mds") == 0);
    EXPECT_TRUE(strcmp(in._mdsPassword, "secret") == 0);
    EXPECT_STREQ(in._salt, "s");

    CFLGetMdsInfoResponse kept;
    strcpy(kept._mdsUsername, "old");
    ASSERT_GT(read_frame(kept, response_frame(kXml, asynch("getMdsInfo"), xml_body("  <useless>abcdef</useless>\n"))),
              0);
    EXPECT_TRUE(strcmp(kept._mdsUsername, "old") == 0);
    EXPECT_STREQ(kept._salt, "abc");
    EXPECT_EQ(read_frame(kept, response_frame(kXml, asynch("getMdsInfo"), xml_body("  <clientname>n</clientname>\n"))),
              -1);

    CFLEssInfoNotifyResponse salt;
    EXPECT_EQ(read_frame(salt, response_frame(kXml, asynch("essInfoNotify"), xml_body(""))), -1);
}

}  // namespace
