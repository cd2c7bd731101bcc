// PTS work notices and stream relay: "funPtsWorkNotify" and "funPtsRtpToPts".
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_FUN_PtsWorkNotify.h"
#include "protocol/CFL_PCSPTS/CFL_Pts_Rtp_To_Pts.h"
#include "support/frames.h"

namespace {

// Checks the work notice and the stream relay messages as exact frames, then reads those frames
// back into fresh objects. Both requests carry key and value pairs, and both answers carry XML
// elements. The reading checks fix what is cut, what is kept and what is refused: an absent
// required element fails the whole answer, while an empty one is accepted and leaves the field as
// it was.
TEST(PtsWorkNotify, RequestKeepsTheAmpersandOfItsOnePair) {
    CFLFUNPtsWorkNotifyRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    m._nWork = 3;
    std::string f = serialized(m);
    EXPECT_EQ(
        f, request_frame("http://10.1.1.1:8000/funPtsWorkNotify", kOctet, asynch("funPtsWorkNotify"), "workNotify=3&"));
    // The trailing "&" counts towards the length: ten letters of key, "=", "3" and "&" make 13.
    EXPECT_EQ(m.contentLength, 13);
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";

    CFLFUNPtsWorkNotifyRequest r;
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(r._nWork, 3);

    // A negative number goes out as its unsigned 32-bit value, so -1 becomes 4294967295, and the
    // reader turns it back into -1. The blank line in the searched text pins the pair to the start
    // of the body.
    m._nWork = -1;
    f = serialized(m);
    EXPECT_NE(f.find("\r\n\r\nworkNotify=4294967295&"), std::string::npos);
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(r._nWork, -1);
}

TEST(PtsWorkNotify, ResponseNeedsTheSalt) {
    CFLFUNPtsWorkNotifyRequest req;
    // The request creates the answer type that belongs to it. The caller owns the returned object
    // and deletes it through the base pointer.
    CFLMessageResponse* res = req.createResponse(200, "OK");
    ASSERT_NE(dynamic_cast<CFLFUNPtsWorkNotifyResponse*>(res), nullptr);
    strcpy(res->_salt, "q");
    std::string f = serialized(*res);
    EXPECT_EQ(f, response_frame(kXml, asynch("funPtsWorkNotify"), xml_body("  <useless>q</useless>\n")));
    delete res;

    struct Case {
        const char* children;
        int ok;
        // Expected salt after reading. Each object starts with "k", so "abcdef" shows the cut to
        // three characters, and the other two rows show that "k" survives an empty or absent
        // element.
        const char* salt;
    } cases[] = {
        {"  <useless>abcdef</useless>\n", 1, "abc"},
        {"  <useless></useless>\n", 1, "k"},
        {"", 0, "k"},
    };
    for (const Case& c : cases) {
        std::string g = response_frame(kXml, asynch("funPtsWorkNotify"), xml_body(c.children));
        CFLFUNPtsWorkNotifyResponse r;
        strcpy(r._salt, "k");
        EXPECT_EQ(r.deserialize(&g[0], (int)g.size()), c.ok ? (int)g.size() : -1) << c.children;
        EXPECT_STREQ(r._salt, c.salt) << c.children;
    }
}

TEST(PtsRtpToPts, RequestBodiesAndWidths) {
    CPtsRtpToPtsReq m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/funPtsRtpToPts", kOctet, asynch("funPtsRtpToPts"),
                               "cameraid=&ip=&port=0&alias="));
    // Empty texts still write their keys and the port writes "0", which gives 9 + 1 + 3 + 1 + 6 +
    // 1 + 6 = 27 bytes.
    EXPECT_EQ(m.contentLength, 27);

    strcpy(m._CaremaId, "cam");
    strcpy(m._RemoteIp, "10.2.2.2");
    m._RemotePort = 9000;
    strcpy(m._AdditionInfo, "relay a=b");
    f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/funPtsRtpToPts", kOctet, asynch("funPtsRtpToPts"),
                               "cameraid=cam&ip=10.2.2.2&port=9000&alias=relay a=b"));
    CPtsRtpToPtsReq r;
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(r._CaremaId, "cam");
    EXPECT_STREQ(r._RemoteIp, "10.2.2.2");
    EXPECT_EQ(r._RemotePort, 9000);
    // The value holds a blank and an "=", and both survive the reading.
    EXPECT_STREQ(r._AdditionInfo, "relay a=b");

    std::string id(100, 'c');
    std::string g = request_frame("http://h:1/funPtsRtpToPts", kOctet, asynch("funPtsRtpToPts"), "cameraid=" + id);
    CPtsRtpToPtsReq cut;
    // The frame has no "ip" pair, so this preset text must still be there afterwards. The
    // 100-character id is cut to 63.
    strcpy(cut._RemoteIp, "kept");
    ASSERT_EQ(cut.deserialize(&g[0], (int)g.size()), (int)g.size());
    EXPECT_EQ(std::string(cut._CaremaId), id.substr(0, 63));
    EXPECT_STREQ(cut._RemoteIp, "kept");
}

TEST(PtsRtpToPts, ResponseBothWaysAndRequiredElements) {
    CPtsRtpToPtsRes m;
    m._Result = -1;
    strcpy(m._CaremaId, "cam<1>");
    std::string f = serialized(m);
    // Markup characters in the id are escaped on the wire and restored on reading, and -1 travels
    // as 4294967295.
    EXPECT_EQ(f, response_frame(kXml, asynch("funPtsRtpToPts"),
                                xml_body("  <result>4294967295</result>\n  <cameraid>cam&lt;1&gt;</cameraid>\n")));
    CPtsRtpToPtsRes r;
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(r._Result, -1);
    EXPECT_STREQ(r._CaremaId, "cam<1>");

    std::string noId = response_frame(kXml, asynch("funPtsRtpToPts"), xml_body("  <result>7</result>\n"));
    CPtsRtpToPtsRes a;
    EXPECT_EQ(a.deserialize(&noId[0], (int)noId.size()), -1);
    // A refused answer can still have changed the object, so callers cannot take -1 to mean that
    // nothing was read.
    EXPECT_EQ(a._Result, 7) << "result is read before the missing cameraid";

    std::string noResult = response_frame(kXml, asynch("funPtsRtpToPts"), xml_body("  <cameraid>x</cameraid>\n"));
    CPtsRtpToPtsRes b;
    EXPECT_EQ(b.deserialize(&noResult[0], (int)noResult.size()), -1);
    // The result element is checked first, so its absence stops the reading before the id is
    // copied.
    EXPECT_STREQ(b._CaremaId, "");

    std::string emptyId =
        response_frame(kXml, asynch("funPtsRtpToPts"), xml_body("  <result>1</result>\n  <cameraid></cameraid>\n"));
    CPtsRtpToPtsRes c;
    strcpy(c._CaremaId, "kept");
    EXPECT_EQ(c.deserialize(&emptyId[0], (int)emptyId.size()), (int)emptyId.size());
    EXPECT_STREQ(c._CaremaId, "kept");
}

}  // namespace
