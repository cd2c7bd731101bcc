// Cruises: the load and save requests and the load answer both ways, their
// readers (trimming, cuts, the definition inside a body or last in it), and
// the salt answer of the save.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_Cruise.h"

namespace {

using cu_test::FrameCase;
using cu_test::kOctet;
using cu_test::kXml;
using cu_test::read_body;
using cu_test::req;
using cu_test::res;

TEST(Cruises, FramesBothWays) {
    const std::string id63(63, 'd');
    const std::string xml7167 = "<c>" + std::string(7160, 'p') + "</c>";
    const FrameCase cases[] = {
        {"new load", req<CFLCULoadCruiseRequest>(), kOctet, "clientid=0&channelno=0&devid=&cameraid=&CruiseId=0"},
        {"load", req<CFLCULoadCruiseRequest>([&](CFLCULoadCruiseRequest& m) {
             m._clientId = 4294967295u;
             m._channelId = -1;
             strcpy(m._deviceId, id63.c_str());
             strcpy(m._cameraId, id63.c_str());
             m.m_cruiseId = 7;
         }),
         kOctet, "clientid=4294967295&channelno=4294967295&devid=" + id63 + "&cameraid=" + id63 + "&CruiseId=7"},
        {"new save", req<CFLCUSaveCruiseRequest>(), kOctet,
         "clientid=0&channelno=0&devid=&xml=&cameraid=&CruiseId=0&isCruiseEmpty=0"},
        // The longest body: every pair whole, the definition at full width.
        {"save", req<CFLCUSaveCruiseRequest>([&](CFLCUSaveCruiseRequest& m) {
             m._clientId = 3;
             m._channelId = 2;
             strcpy(m._deviceId, id63.c_str());
             strcpy(m._cameraId, id63.c_str());
             strcpy(m._xml, xml7167.c_str());
             m.m_cruiseId = -2;
             m.m_isCruiseEmpty = true;
         }),
         kOctet,
         "clientid=3&channelno=2&devid=" + id63 + "&xml=" + xml7167 + "&cameraid=" + id63 +
             "&CruiseId=4294967294&isCruiseEmpty=1"},
        // No content type of its own; "&" and "=" inside the definition
        // travel raw and read back whole.
        {"new load answer", res<CFLCULoadCruiseResponse>(), "", "xml="},
        {"load answer",
         res<CFLCULoadCruiseResponse>([](CFLCULoadCruiseResponse& m) { strcpy(m._xml, "<c n=\"a=b\">x&amp;y&z</c>"); }),
         "", "xml=<c n=\"a=b\">x&amp;y&z</c>"},
        {"save answer", res<CFLCUSaveCruiseResponse>([](CFLCUSaveCruiseResponse& m) { strcpy(m._salt, "s"); }), kXml,
         xml_body("  <useless>s</useless>\n")},
    };
    cu_test::check_frames_both_ways(cases);
}

TEST(Cruises, Readers) {
    // The definition inside the save body ends at an "&"; the rest reads as
    // pairs ("y" has no "=" and is skipped).
    CFLCUSaveCruiseRequest save;
    ASSERT_GT(read_body(save, "xml=x&y&cameraid= c1 \t&isCruiseEmpty=5&channelno=-1", kOctet), 0);
    EXPECT_STREQ(save._xml, "x");
    EXPECT_STREQ(save._cameraId, "c1") << "both sides trimmed";
    EXPECT_TRUE(save.m_isCruiseEmpty) << "any non-zero number";
    EXPECT_EQ(save._channelId, -1);
    ASSERT_GT(read_body(save, "isCruiseEmpty=0&devid=" + std::string(100, 'd'), kOctet), 0);
    EXPECT_FALSE(save.m_isCruiseEmpty);
    EXPECT_EQ(std::string(save._deviceId), std::string(63, 'd'));
    EXPECT_STREQ(save._xml, "x") << "an absent key leaves its field";

    // The answer's definition is its last value: it runs to the end of the
    // body, is trimmed, and is cut to 7167 characters.
    struct Case {
        std::string body;
        std::string xml;
    } answers[] = {
        {"xml=a=b", "a=b"},
        {"xml=x&y", "x&y"},
        {"xml= \r\n\t<c>x&amp;y</c>\n\f\b", "<c>x&amp;y</c>"},
        {"xml=" + std::string(8000, 'q'), std::string(7167, 'q')},
    };
    for (const Case& c : answers) {
        CFLCULoadCruiseResponse m;
        ASSERT_GT(read_body(m, c.body, ""), 0) << c.body.substr(0, 40);
        EXPECT_EQ(std::string(m._xml), c.xml) << c.body.substr(0, 40);
    }

    // A pair longer than the load request's 512-byte buffer is cut at 511
    // characters, so the id keeps its first 63 and a number its first digits.
    CFLCULoadCruiseRequest load;
    ASSERT_GT(read_body(load, "CruiseId=" + std::string(501, '0') + "12&devid=" + std::string(600, 'e'), kOctet), 0);
    EXPECT_EQ(load.m_cruiseId, 1u);
    EXPECT_EQ(std::string(load._deviceId), std::string(63, 'e'));
    std::string cut = cu_test::frame_for(load, "clientid=1", kOctet, 20);
    EXPECT_EQ(load.deserialize(&cut[0], (int)cut.size()), -1) << "a short body";

    CFLCUSaveCruiseResponse answer;
    EXPECT_EQ(read_body(answer, xml_body(""), kXml), -1) << "\"useless\" is required";
}

}  // namespace
