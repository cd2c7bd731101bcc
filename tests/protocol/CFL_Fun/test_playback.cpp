// Playback: the four request bodies byte for byte and back (signed fields as
// unsigned, 64-bit time stamps whole), narrowing and cuts on reading, and
// the answers' reading orders and required elements.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_Playback.h"

namespace {

using namespace fun_cases;

// Compares fresh and filled playback requests with their exact bodies, then reads negative numbers
// in both spellings. The fresh rows show that empty texts and zeros are still written as pairs, so
// a receiver sees every key. Each class has its own key order, which the expected texts fix.
TEST(Playback, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"start, empty", [] { return new CFLStartPlaybackRequest; },
         "token=0&id=0&ssId=0&handle=0&source=0&diskid=&cameraid=&filename=&remoteChnlIP=&playbackMode=0&"
         "remoteChnlPort=0&beginTimestamp=0&endTimestamp=0&cvrType=0"},
        {"start, filled, stamps above 2^63",
         [] {
             auto* m = new CFLStartPlaybackRequest;
             m->_token = 1;
             m->_userId = 2;
             m->_ssId = 3;
             m->_handle = 4294967295u;
             m->_source = 255;
             strcpy(m->_disk, "d0");
             strcpy(m->_cameraId, "C1");
             // The "=" inside the name is written raw and has to survive the way back.
             strcpy(m->_fileName, "/rec/a=b.mp4");
             strcpy(m->m_remoteChannelIp, "10.0.0.9");
             m->_playbackMode = 2;
             m->m_remoteChannelPort = 65535;
             // 2^63 is the first value that a signed 64-bit number cannot hold, and the end stamp
             // is 2^64 - 1. Signed handling in the writer would turn both into negative text.
             m->_beginTimestamp = 9223372036854775808ull;
             m->_endTimestamp = 18446744073709551615ull;
             m->_cvrType = 7;
             return m;
         },
         "token=1&id=2&ssId=3&handle=4294967295&source=255&diskid=d0&cameraid=C1&filename=/rec/a=b.mp4&"
         "remoteChnlIP=10.0.0.9&playbackMode=2&remoteChnlPort=65535&beginTimestamp=9223372036854775808&"
         "endTimestamp=18446744073709551615&cvrType=7"},
        {"stop",
         [] {
             auto* m = new CFLStopPlaybackRequest;
             m->_sessionId = 7;
             return m;
         },
         "session=7"},
        {"time, empty", [] { return new CFLTimePlayRequest; },
         "id=0&source=0&cameraid=&endtime=0&token=0&streamid=0&streamtype=0&begintime=0&port=0&channelno=0&"
         "remoteChnlIP="},
        {"time, signed as unsigned",
         [] {
             auto* m = new CFLTimePlayRequest;
             m->_userId = 5;
             m->_source = 1;
             strcpy(m->_cameraId, "C2");
             // The start time is sent as "begintime", four pairs behind "endtime", so the body's
             // order is not that of these lines.
             m->_startTime = 100;
             m->_endTime = 200;
             // Signed fields are written unsigned: -1 as 4294967295 and the smallest int as
             // 2147483648.
             m->_port = -1;
             m->_chnNO = -2147483647 - 1;
             strcpy(m->m_remoteChannelIp, "h");
             return m;
         },
         "id=5&source=1&cameraid=C2&endtime=200&token=0&streamid=0&streamtype=0&begintime=100&port=4294967295&"
         "channelno=2147483648&remoteChnlIP=h"},
        {"domain, empty", [] { return new CFLDomainPlayRequest; },
         "id=0&cameraid=&devtype=0&url=&beginTimestamp=0&endTimestamp=0&token=0"},
        {"domain, filled",
         [] {
             auto* m = new CFLDomainPlayRequest;
             m->_userId = 1;
             strcpy(m->_cameraId, "C3");
             m->_devType = 4;
             // "?" and "=" are harmless in this value, but an "&" would end it on reading, as the
             // next test shows.
             strcpy(m->_rtspUrl, "rtsp://h/a?x=1");
             m->_beginTimestamp = 1700000000000ull;
             m->_endTimestamp = 18446744073709551614ull;
             m->_token = 9;
             return m;
         },
         "id=1&cameraid=C3&devtype=4&url=rtsp://h/a?x=1&beginTimestamp=1700000000000&"
         "endTimestamp=18446744073709551614&token=9"},
    };
    expectBodiesBothWays(cases);

    CFLTimePlayRequest t;
    // 4294967295 and "-1" are two spellings of the same 32 bits, and the signed fields take both
    // as -1.
    ASSERT_GT(read_frame(t, request("startTimePlayback", "port=4294967295&channelno=-1")), 0);
    EXPECT_EQ(t._port, -1);
    EXPECT_EQ(t._chnNO, -1);
}

TEST(Playback, ReadersNarrowAndCut) {
    CFLStartPlaybackRequest s;
    ASSERT_GT(read_frame(s, request("startPlayback", "source=258&remoteChnlPort=70000&beginTimestamp=-1")), 0);
    // The source keeps 8 bits, 258 - 256 = 2, and the port 16 bits, 70000 - 65536 = 4464. A "-1"
    // in the unsigned 64-bit stamp wraps to its largest value.
    EXPECT_EQ(s._source, 2);
    EXPECT_EQ(s.m_remoteChannelPort, 4464);
    EXPECT_EQ(s._beginTimestamp, 18446744073709551615ull);

    // The 192-byte pair buffer keeps 182 characters of a file name; the
    // 256-byte writer line cuts a longer one inside its value, its "&" kept.
    for (size_t n : {182u, 183u, 300u}) {
        SCOPED_TRACE(n);
        CFLStartPlaybackRequest out;
        memset(out._fileName, 'f', n);
        out._fileName[n] = 0;
        out._playbackMode = 3;
        std::string body = body_of(out);
        // Measures the name as sent, from "filename=" to the next pair, less the 9 characters of
        // the key and its "=".
        size_t sent = body.find("&remoteChnlIP=") - body.find("filename=") - 9;
        // The 256-byte line has to hold the terminator, the 9 characters of "filename=" and the
        // closing "&", which leaves 245 for the name. Of the three lengths only 300 is cut here.
        EXPECT_EQ(sent, n < 245 ? n : 245u);
        CFLStartPlaybackRequest in;
        ASSERT_GT(read_frame(in, serialized(out)), 0);
        // The reader's limit is 192 less the terminator and "filename=", so 182. A name of 183 is
        // sent whole and loses one character here; one of 300 is cut twice, to 245 and then to
        // 182.
        EXPECT_EQ(strlen(in._fileName), n < 182 ? n : 182u);
        EXPECT_EQ(in._playbackMode, 3u) << "the next pair survives";
    }

    // Only the first "=" splits; an "&" ends the value.
    CFLDomainPlayRequest d;
    // The part "y=2" becomes a pair of its own with an unknown key and is skipped, so the token
    // behind it is still found.
    ASSERT_GT(read_frame(d, request("startDomainPlayback", "url=rtsp://h/a?x=1&y=2&token=5")), 0);
    EXPECT_STREQ(d._rtspUrl, "rtsp://h/a?x=1");
    EXPECT_EQ(d._token, 5u);

    CFLStopPlaybackRequest stop;
    stop._sessionId = 4;
    std::string shortBody = request("stopPlayback", "session=7");
    // "session=7" has nine bytes, and announcing 20 makes the body eleven short. That gives -1,
    // not a partial read.
    shortBody.replace(shortBody.find("Content-Length: 9"), 17, "Content-Length: 20");
    EXPECT_EQ(read_frame(stop, shortBody), -1);
}

TEST(Playback, AnswersBothWays) {
    CFLStartPlaybackResponse s;
    // Answers are XML, so the "&" is written as "&amp;" and must come back as "&". The request
    // bodies have no such escaping.
    strcpy(s._rtspUrl, "rtsp://h/p&q");
    s._prot = 255;
    s._sessionId = 4294967295u;
    EXPECT_EQ(serialized(s), answer("startPlayback",
                                    "  <url>rtsp://h/p&amp;q</url>\n  <prot>255</prot>\n"
                                    "  <session>4294967295</session>\n  <token>0</token>\n"));
    CFLTimePlayResponse t;
    strcpy(t._md5Token, "m5");
    EXPECT_EQ(serialized(t), answer("startTimePlayback",
                                    "  <session>0</session>\n  <prot>0</prot>\n  <url></url>\n  <token>0</token>\n"
                                    "  <registerAddr></registerAddr>\n  <md5Token>m5</md5Token>\n"));
    // The order of elements differs between the three classes: this one writes prot last, the
    // start answer writes it second. The whole text is compared, so a shared writer would have to
    // keep each order.
    CFLDomainPlayResponse d;
    d._token = 3;
    EXPECT_EQ(serialized(d), answer("startDomainPlayback",
                                    "  <session>0</session>\n  <url></url>\n"
                                    "  <token>3</token>\n  <prot>0</prot>\n"));
    CFLStartPlaybackResponse sBack;
    ASSERT_GT(read_frame(sBack, serialized(s)), 0);
    EXPECT_STREQ(sBack._rtspUrl, "rtsp://h/p&q");
    EXPECT_EQ(sBack._sessionId, 4294967295u);
}

// Each answer read from a document that lacks some elements, over fields
// that held 9 before: what it returns and what it set.
TEST(Playback, AnswerReadingOrdersAndRequiredElements) {
    auto start = [] {
        auto* m = new CFLStartPlaybackResponse;
        // The 9 marks fields that the reader never touched. None of the documents below contains a
        // 9, so a field that still holds it was not set.
        m->_token = m->_sessionId = 9;
        m->_prot = 9;
        return m;
    };
    auto time = [] {
        auto* m = new CFLTimePlayResponse;
        m->_token = m->_sessionId = 9;
        m->_prot = 9;
        // The two texts are marked as well, because their elements may be missing from an accepted
        // answer.
        strcpy(m->_registerAddr, "9");
        strcpy(m->_md5Token, "9");
        return m;
    };
    auto domain = [] {
        auto* m = new CFLDomainPlayResponse;
        m->_token = m->_sessionId = 9;
        m->_prot = 9;
        return m;
    };
    // The check for the long md5Token captures this string by reference, so it has to live until
    // the loop below is done.
    const std::string md5(200, 'm');
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        const char* op;
        std::string children;
        bool accepted;
        // Run after the read, also for refused answers, since fields stored before the failure
        // stay changed. It is null where there is nothing to look at.
        std::function<void(CFLMessage&)> check;
    } cases[] = {
        {"start without token", start, "startPlayback", "  <url>u</url>\n  <prot>258</prot>\n  <session>1</session>\n",
         true,
         [](CFLMessage& m) {
             // The cast to a reference throws if a row's factory and its check name different
             // classes, so a mix-up cannot pass unseen.
             auto& r = dynamic_cast<CFLStartPlaybackResponse&>(m);
             EXPECT_STREQ(r._rtspUrl, "u");
             EXPECT_EQ(r._prot, 2) << "low 8 bits";
             EXPECT_EQ(r._token, 9u);
         }},
        {"start without session: url and prot stored", start, "startPlayback",
         "  <url>u</url>\n  <prot>1</prot>\n  <token>5</token>\n", false,
         [](CFLMessage& m) {
             auto& r = dynamic_cast<CFLStartPlaybackResponse&>(m);
             EXPECT_STREQ(r._rtspUrl, "u");
             EXPECT_EQ(r._prot, 1);
             // The reader takes url and prot, then fails at the missing session. The token is in
             // the document, but it comes later in the reading order and keeps its mark.
             EXPECT_EQ(r._token, 9u) << "not reached";
         }},
        {"time with the three required only; an empty url keeps it", time, "startTimePlayback",
         "  <session>1</session>\n  <url></url>\n  <prot>2</prot>\n", true,
         [](CFLMessage& m) {
             auto& r = dynamic_cast<CFLTimePlayResponse&>(m);
             // Session, url and prot must be present, though the url may be empty. The missing
             // token, registerAddr and md5Token leave their old values.
             EXPECT_EQ(r._sessionId, 1u);
             EXPECT_EQ(r._prot, 2);
             EXPECT_EQ(r._token, 9u);
             EXPECT_STREQ(r._registerAddr, "9");
             EXPECT_STREQ(r._md5Token, "9");
         }},
        {"time without session: read after url and prot", time, "startTimePlayback",
         "  <prot>2</prot>\n  <url>u</url>\n  <token>5</token>\n", false,
         [](CFLMessage& m) {
             auto& r = dynamic_cast<CFLTimePlayResponse&>(m);
             // Here the reading order differs from the written one: session is written first but
             // read after url and prot, so both are already stored when the answer is refused.
             EXPECT_STREQ(r._url, "u");
             EXPECT_EQ(r._prot, 2);
             EXPECT_EQ(r._token, 9u);
         }},
        {"time, long md5Token", time, "startTimePlayback",
         "  <session>1</session>\n  <prot>2</prot>\n  <url>u</url>\n  <md5Token>" + md5 + "</md5Token>\n", true,
         [&md5](CFLMessage& m) {
             // Of the 200 characters 127 are kept, and the answer is still accepted.
             EXPECT_EQ(std::string(dynamic_cast<CFLTimePlayResponse&>(m)._md5Token), md5.substr(0, 127));
         }},
        {"domain without prot", domain, "startDomainPlayback",
         "  <session>1</session>\n  <url>u</url>\n  <token>2</token>\n", false,
         [](CFLMessage& m) {
             auto& r = dynamic_cast<CFLDomainPlayResponse&>(m);
             // The token is stored before the missing prot ends the read, so a refused answer can
             // leave this object half updated.
             EXPECT_EQ(r._token, 2u);
             EXPECT_EQ(r._prot, 9);
         }},
        {"stop without useless", [] { return new CFLStopPlaybackResponse; }, "stopPlayback", "", false, nullptr},
        {"stop, six characters of salt", [] { return new CFLStopPlaybackResponse; }, "stopPlayback",
         "  <useless>abcdef</useless>\n", true, [](CFLMessage& m) { EXPECT_STREQ(m._salt, "abc"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessage> m(c.make());
        std::string f = answer(c.op, c.children);
        int r = m->deserialize(&f[0], (int)f.size());
        // An accepted answer returns the length of the whole frame; a missing required element
        // gives -1.
        EXPECT_EQ(r, c.accepted ? (int)f.size() : -1);
        if (c.check) c.check(*m);
    }
}

}  // namespace
