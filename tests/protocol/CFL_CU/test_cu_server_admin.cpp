// Server administration and the platform flow: UrlHelper bodies both ways,
// the head-only report and answers, the read-on shapes.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_PlatformFlow.h"
#include "protocol/CFL_CU/CFL_CU_ServerAdmin.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// Fills the three fields that the restart and description requests share. As a template it takes
// either type directly, so the two need no common base that declares these fields.
template <class T>
void server(T& m, int32 code, int32 type, const char* domain) {
    m.serverCode = code;
    m.serverType = type;
    m.domainID.assign(domain);
}

// Each row gives a message maker, the expected content type and the exact body, so key order
// counts as well as values. The rows for new objects show that unset fields are still sent, as 0
// or as an empty value after the equals sign. The answers with "" as content type carry either
// nothing or the host's own text.
TEST(ServerAdmin, FramesBothWays) {
    const FrameCase cases[] = {
        {"restart", req<CFLRestartServerRequest>([](CFLRestartServerRequest& m) { server(m, 3, 12, "D-1"); }), kOctet,
         "serverCode=3&serverType=12&domainID=D-1"},
        {"description, negative numbers",
         req<CFLGetServerDescRequest>([](CFLGetServerDescRequest& m) { server(m, -1, INT32_MIN, "dm1"); }), kOctet,
         "serverCode=-1&serverType=-2147483648&domainID=dm1"},
        {"new description", req<CFLGetServerDescRequest>(), kOctet, "serverCode=0&serverType=0&domainID="},
        {"status, level -1, no domain",
         req<CFLGetServersStatusRequest>([](CFLGetServersStatusRequest& m) { m.level = -1; }), kOctet,
         "level=-1&domainID="},
        {"report with the host's body",
         req<CFLReportServerStatusRequest>([](CFLReportServerStatusRequest& m) { strcpy(m.getBody(), "state=up"); }),
         kOctet, "state=up"},
        {"new report", req<CFLReportServerStatusRequest>(), kOctet, ""},
        {"flow query",
         req<CFLQueryPlatformFlowRequest>([](CFLQueryPlatformFlowRequest& m) { strcpy(m._orgcode, "org 1"); }), kOctet,
         "_orgCode=org 1"},
        {"flow, _totalWay before _usedWB", res<CFLQueryPlatformFlowResponse>([](CFLQueryPlatformFlowResponse& m) {
             // Values are set in a different order from the one they travel in: usedWB is filled
             // before totalWay, yet the body must carry _totalWay first.
             strcpy(m.platformName, "p");
             strcpy(m.totalWB, "100");
             strcpy(m.usedWB, "20");
             strcpy(m.totalWay, "8");
             strcpy(m.resultFlag, "0");
         }),
         kOctet, "_platformName=p&_totalWB=100&_totalWay=8&_usedWB=20&_resultFlag=0"},
        {"new flow", res<CFLQueryPlatformFlowResponse>(), kOctet,
         "_platformName=&_totalWB=&_totalWay=&_usedWB=&_resultFlag="},
        {"description answer",
         res<CFLGetServerDescResponse>([](CFLGetServerDescResponse& m) { strcpy(m.getBody(), "<desc/>"); }), "",
         "<desc/>"},
        {"status answer", res<CFLGetServersStatusResponse>(), "", ""},
        {"report answer", res<CFLReportServerStatusResponse>(), "", ""},
        {"restart answer", res<CFLRestartServerResponse>(), "", ""},
    };
    check_frames_both_ways(cases);
}

// The requests of one server or of a level are read in the large-2 shape and
// read on past an announced large body; every member is set, an absent key
// giving 0 or an empty domain.
TEST(ServerAdmin, RequestReaders) {
    CFLRestartServerRequest m;
    // Old values go in first, so that serverCode turning 0 shows the reader overwrote it and did
    // not merely leave it alone.
    server(m, 7, 7, "old");
    ASSERT_GT(read_body(m, "serverType=-5&domainID=a b&other=1", kOctet), 0);
    EXPECT_EQ(m.serverType, -5);
    EXPECT_EQ(m.serverCode, 0) << "an absent key gives 0";
    EXPECT_STREQ(m.domainID.c_str(), "a b");

    std::string big(9000, 'd');
    CFLGetServerDescRequest d;
    // The text before the domain is 22 bytes, so the body has 9022 bytes. Only 8192 of them are
    // taken inline, which leaves 8192 - 22 = 8170 for the domain.
    std::string body = "serverCode=4&domainID=" + big;
    std::string f = frame_for(d, body, kOctet);
    // What remains of the frame without its body is the head. The expected return is head + 8192,
    // so the last 830 bytes of the frame are not consumed.
    int head = (int)(f.size() - body.size());
    EXPECT_EQ(d.deserialize(&f[0], (int)f.size()), head + 8192) << "the inline part of a large body is read";
    EXPECT_EQ(d.serverCode, 4);
    EXPECT_EQ(d.domainID.length(), 8192 - 22) << "the domain is taken whole, as far as the inline body goes";

    CFLGetServersStatusRequest s;
    s.level = 9;
    // The last argument announces 100 bytes while only 7 are given.
    EXPECT_EQ(read_body(s, "level=1", kOctet, 100), -2);
    EXPECT_EQ(s.level, 9) << "a short body reads nothing";
    // 4294967295 is 2^32 - 1, which becomes -1 in the signed 32-bit level.
    ASSERT_GT(read_body(s, "level=4294967295&domainID=x", kOctet), 0);
    EXPECT_EQ(s.level, -1);
    EXPECT_STREQ(s.domainID.c_str(), "x");
}

// A domain the inline body cannot carry is refused, never cut.
TEST(ServerAdmin, LongDomainIsRefused) {
    CFLGetServersStatusRequest m;
    m.domainID.assign(std::string(8191 - 15, 'd').c_str());  // "level=0&domainID=" + domain: 8193 bytes
    EXPECT_EQ(m.serialize(), -1);
    // The keys and the 0 take 17 bytes, so this domain makes a body of exactly 8191 bytes, which
    // is accepted. The same object serializes after the refusal above, so a failed call does not
    // block a later one.
    m.domainID.assign(std::string(8191 - 17, 'd').c_str());
    EXPECT_EQ(m.serialize(), 0);
    EXPECT_EQ(m.contentLength, 8191);
}

TEST(ServerAdmin, HeadOnlyShapes) {
    CFLReportServerStatusRequest report;
    // The head announces 20000 bytes and none follow. The reader must still succeed and consume
    // just the head.
    std::string f = frame_for(report, "", kOctet, 20000);
    EXPECT_EQ(report.deserialize(&f[0], (int)f.size()), (int)f.size()) << "the report follows as the large body";
    // An announced length of 10 with 3 bytes present is not large, so here the missing bytes make
    // the read fail.
    EXPECT_EQ(read_body(report, "abc", kOctet, 10), -2);

    CFLRestartServerResponse answer;
    EXPECT_EQ(read_body(answer, "abc", kOctet, 10), -2);
    std::string g = frame_for(answer, "", kOctet, 9000);
    EXPECT_EQ(answer.deserialize(&g[0], (int)g.size()), (int)g.size());
}

TEST(PlatformFlow, Readers) {
    CFLQueryPlatformFlowResponse m;
    strcpy(m.usedWB, "old");
    // The name is longer than its field, so the reader keeps the first 255 characters. The later
    // platformName key lacks the underscore and must not overwrite it.
    std::string name(300, 'n');
    ASSERT_GT(read_body(m, "_platformName=" + name + "&_totalWB=1&platformName=x", kOctet), 0);
    EXPECT_EQ(std::string(m.platformName), name.substr(0, 255));
    EXPECT_STREQ(m.totalWB, "1");
    EXPECT_STREQ(m.usedWB, "") << "an absent key empties its field";
    EXPECT_EQ(read_body(m, "_totalWB=1", kOctet, 100), -1) << "plain shape";

    CFLQueryPlatformFlowRequest q;
    // An announced 9000 bytes is refused here, unlike in the server requests above, which read the
    // inline part of a large body and succeed.
    EXPECT_EQ(read_body(q, "_orgCode=1", kOctet, 9000), -1) << "plain shape";
    ASSERT_GT(read_body(q, "_orgCode=" + std::string(300, 'o'), kOctet), 0);
    EXPECT_EQ(strlen(q._orgcode), 255u);
}

}  // namespace
