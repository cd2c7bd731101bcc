// PTZ control: the head moved, its control locked and unlocked, the lock
// notice.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_Ptz.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// Messages without a setter show the values a new object sends. The others use edge values, so
// that width and sign of each number show in the expected text.
TEST(Ptz, FramesBothWays) {
    const std::string id63(63, 'd');
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new move", req<CFLCUPtzRequest>(), kOctet,
         "direct=0&stepX=0&stepY=0&clientid=0&channelno=0&id=&extend=0&stop=0&sn="},
        {"move", req<CFLCUPtzRequest>([&id63](CFLCUPtzRequest& m) {
             strcpy(m._deviceId, id63.c_str());
             m._direct = 255;
             m._stepX = 3;
             m._stepY = 4;
             // The signed channel travels as its unsigned pattern, 4294967295 for -1; the extend
             // value -2 below becomes 4294967294 in the same way.
             m._channel = -1;
             m._clientId = 4294967295u;
             m._stop = 1;
             m._extend = -2;
             strcpy(m._sn, "sn1");
         }),
         kOctet,
         "direct=255&stepX=3&stepY=4&clientid=4294967295&channelno=4294967295&id=" + id63 +
             "&extend=4294967294&stop=1&sn=sn1"},
        {"new arrange", req<CFLCUPtzArrangeRequest>(), kOctet,
         "clientid=0&channelno=0&command=0&timelen=0&extend=0&level=0&id=&sn=&clientname="},
        {"arrange", req<CFLCUPtzArrangeRequest>([](CFLCUPtzArrangeRequest& m) {
             m._clientId = 5;
             m._channel = 2;
             // The enumerator goes out as its number, here command=5, so reordering the
             // enumeration would change what the other side receives.
             m._command = CFLCUPtzArrangeRequest::cmd_query_lock_status;
             m._lockTime = 60;
             m._extend = 1;
             // In this request a level of -1 is written with all 32 bits, 4294967295, whereas the
             // answers read below keep 8 bits of theirs.
             m._clientLevel = -1;
             strcpy(m._deviceId, "d1");
             strcpy(m._sn, "s1");
             strcpy(m._clientName, "op");
         }),
         kOctet, "clientid=5&channelno=2&command=5&timelen=60&extend=1&level=4294967295&id=d1&sn=s1&clientname=op"},
        {"new notice", req<CFLCUPtzNotifyRequest>(), kOctet, "msgtype=0&level=0&channelno=0&id=&clientname="},
        {"notice", req<CFLCUPtzNotifyRequest>([](CFLCUPtzNotifyRequest& m) {
             m._msgType = CFLCUPtzNotifyRequest::msg_lock_lost;
             m._clientLevel = 200;
             m._channel = 3;
             strcpy(m._deviceId, "d1");
             strcpy(m._clientName, "op");
         }),
         kOctet, "msgtype=1&level=200&channelno=3&id=d1&clientname=op"},
        {"new move answer", res<CFLCUPtzResponse>(), kXml,
         xml_body("  <clientname></clientname>\n  <level>0</level>\n  <useless></useless>\n")},
        {"move answer", res<CFLCUPtzResponse>([](CFLCUPtzResponse& m) {
             strcpy(m._clientName, "op");
             m._clientLevel = 255;
             strcpy(m._salt, "abc");
         }),
         kXml, xml_body("  <clientname>op</clientname>\n  <level>255</level>\n  <useless>abc</useless>\n")},
        {"new arrange answer", res<CFLCUPtzArrangeResponse>(), kXml,
         xml_body("  <level>0</level>\n  <clientname></clientname>\n  <isLocked>0</isLocked>\n")},
        {"arrange answer", res<CFLCUPtzArrangeResponse>([](CFLCUPtzArrangeResponse& m) {
             // The character < must leave as an entity. This answer also puts the level before the
             // name, the reverse of the move answer, and has a lock flag in place of the salt.
             strcpy(m._clientName, "a<b");
             m._clientLevel = 9;
             m.m_bIsLocked = true;
         }),
         kXml, xml_body("  <level>9</level>\n  <clientname>a&lt;b</clientname>\n  <isLocked>1</isLocked>\n")},
        {"notice answer", res<CFLCUPtzNotifyResponse>([](CFLCUPtzNotifyResponse& m) { strcpy(m._salt, "xy"); }), kXml,
         xml_body("  <useless>xy</useless>\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(Ptz, RequestReaders) {
    CFLCUPtzRequest move;
    move._stop = 7;
    // 300 - 256 = 44 for the direction, and 4294967295 wraps to -1 for the channel. The id of 70
    // characters is cut to the 63 that its field holds besides the terminator.
    ASSERT_GT(read_body(move, "direct=300&channelno=4294967295&id=" + std::string(70, 'd'), kOctet), 0);
    EXPECT_EQ(move._direct, 44) << "the low 8 bits";
    EXPECT_EQ(move._channel, -1);
    EXPECT_EQ(strlen(move._deviceId), 63u);
    EXPECT_EQ(move._stop, 7) << "an absent key leaves its field";

    // The command and the notice kind become 0 without their key, whatever
    // they held; the last of repeated keys wins.
    struct Case {
        // Written for the arrange request. The loop turns the same text into one for the notice,
        // so both readers are held to the same results.
        std::string body;
        int command;
    } cases[] = {{"clientid=1", 0}, {"command=1&command=3", 3}, {"command=4294967295", -1}, {"command=", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUPtzArrangeRequest a;
        a._command = CFLCUPtzArrangeRequest::cmd_lock;
        ASSERT_GT(read_body(a, c.body, kOctet), 0);
        // Compared as int because a received number is stored unchecked, and -1 need not be one of
        // the enumerators.
        EXPECT_EQ((int)a._command, c.command);

        CFLCUPtzNotifyRequest n;
        n._msgType = CFLCUPtzNotifyRequest::msg_lock_lost;
        std::string body = c.body;
        // Renames each key in place: "command=1&command=3" becomes "msgtype=1&msgtype=3". Both
        // words have 7 letters, and the loop ends because the replacement does not contain the
        // searched word.
        for (size_t at; (at = body.find("command")) != std::string::npos;) body.replace(at, 7, "msgtype");
        ASSERT_GT(read_body(n, body, kOctet), 0);
        EXPECT_EQ((int)n._msgType, c.command);
    }

    CFLCUPtzNotifyRequest n;
    // 257 is 256 + 1, so the 8-bit level becomes 1.
    ASSERT_GT(read_body(n, "level=257&clientname=" + std::string(70, 'n'), kOctet), 0);
    EXPECT_EQ(n._clientLevel, 1);
    EXPECT_EQ(strlen(n._clientName), 63u);
    // The body is 7 bytes long and 8 are announced.
    std::string f = frame_for(n, "level=1", kOctet, 8);
    EXPECT_EQ(n.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

TEST(Ptz, AnswerReaders) {
    // Has neither a salt nor a lock flag, so the same text fails for the move answer and succeeds
    // for the arrange answer.
    const std::string named = xml_body("  <clientname>op</clientname>\n  <level>300</level>\n");
    CFLCUPtzResponse move;
    EXPECT_EQ(read_body(move, named, kXml), -1) << "the move answer needs its salt";
    // The name and the level were stored before the missing salt was noticed; a caller that gets
    // -1 can find the message half updated.
    EXPECT_STREQ(move._clientName, "op");
    EXPECT_EQ(move._clientLevel, 44);

    CFLCUPtzArrangeResponse arrange;
    // Set to true first, because a new message holds false and an absent element could not be told
    // from one read as 0.
    arrange.m_bIsLocked = true;
    EXPECT_GT(read_body(arrange, named, kXml), 0) << "every element optional";
    EXPECT_STREQ(arrange._clientName, "op");
    EXPECT_EQ(arrange._clientLevel, 44);
    EXPECT_TRUE(arrange.m_bIsLocked);
    // The same object is read several times from here on, so each check also depends on what the
    // earlier bodies left in it.
    EXPECT_GT(read_body(arrange, xml_body("  <isLocked>0</isLocked>\n"), kXml), 0);
    EXPECT_FALSE(arrange.m_bIsLocked);
    // A flag of 2 counts as locked, as the value is tested for being nonzero. The empty name
    // element leaves the "op" of the first body.
    EXPECT_GT(read_body(arrange, xml_body("  <isLocked>2</isLocked>\n  <clientname />\n"), kXml), 0);
    EXPECT_TRUE(arrange.m_bIsLocked);
    EXPECT_STREQ(arrange._clientName, "op") << "an element without text leaves its field";
    // The root element is never closed, so the text does not parse.
    EXPECT_EQ(read_body(arrange, "<body>", kXml), -1);

    CFLCUPtzNotifyResponse notice;
    EXPECT_EQ(read_body(notice, xml_body(""), kXml), -1) << "the salt is required";
    EXPECT_GT(read_body(notice, xml_body("  <useless>abcdef</useless>\n"), kXml), 0);
    // Three characters remain of six; the salt field has room for these and a terminator.
    EXPECT_STREQ(notice._salt, "abc");
}

}  // namespace
