// The alarm service's login, server information and resources, and the
// answers of its scheme messages.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "protocol/CFL_Alarm/CFL_Alarm_Login.h"
#include "protocol/CFL_Alarm/CFL_Alarm_Resource.h"
#include "protocol/CFL_Alarm/CFL_Alarm_Scheme.h"
#include "protocol/CFL_Alarm/CFL_Alarm_ServerInfo.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CU/cu_frames.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using cu_test::frame_for;
using cu_test::kOctet;
using cu_test::kXml;
using cu_test::op_name;
using cu_test::read_body;
using cutest::req;
using cu_test::res;

// Unit id to host to port, the shape of m_mapAddress, so that an expected map can be compared with
// it in one step.
typedef std::map<int, std::map<std::string, int> > Units;

// Checks the request bodies as exact text in both directions. The notice's signed type of -1 is
// written as 4294967295, the same 32 bits taken as unsigned, and must come back as -1.
TEST(AlarmServiceRequests, BodiesBothWays) {
    std::string url400;
    // The running alphabet makes the expected prefix depend on position, so a cut at the wrong end
    // shows as well as one of the wrong length.
    for (int i = 0; i < 400; ++i) url400 += (char)('a' + i % 26);
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new login", req<CFLLoginRequest>(), "Expires=0&Param=0&userId=&mac="},
        {"login", req<CFLLoginRequest>([](CFLLoginRequest& m) {
             m.m_expires = 4294967295u;
             m.m_param = 7;
             strcpy(m.m_UserId, "op 1");
             strcpy(m.m_Mac, "00:11:22:33:44:55");
         }),
         "Expires=4294967295&Param=7&userId=op 1&mac=00:11:22:33:44:55"},
        {"login, texts of their whole width", req<CFLLoginRequest>([](CFLLoginRequest& m) {
             // The last byte of each array is not touched here, so it must already be zero for the
             // text to end. The expected 63 and 31 characters correspond to arrays of 64 and 32
             // bytes.
             memset(m.m_UserId, 'u', sizeof m.m_UserId - 1);
             memset(m.m_Mac, 'm', sizeof m.m_Mac - 1);
         }),
         "Expires=0&Param=0&userId=" + std::string(63, 'u') + "&mac=" + std::string(31, 'm')},
        {"notice", req<CFLNotifyServerInfoChangeRequest>([](CFLNotifyServerInfoChangeRequest& m) { m.m_type = -1; }),
         "Type=4294967295"},
        {"query", req<CFLGetServerInfoRequest>([](CFLGetServerInfoRequest& m) { m.m_type = 12; }), "Type=12"},
        {"new resource query", req<CFLGetResourceRequest>(), "ResURL="},
        {"resource query", req<CFLGetResourceRequest>([](CFLGetResourceRequest& m) { m.m_resURL = "http://r/p?a=1"; }),
         "ResURL=http://r/p?a=1"},
        {"a URL of 400 characters is sent as its first 376",
         req<CFLGetResourceRequest>([&url400](CFLGetResourceRequest& m) { m.m_resURL = url400; }),
         "ResURL=" + url400.substr(0, 376)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The appending writers would put their pairs behind the body read.
        cutest::expect_request_both_ways(*m, c.body, true, cutest::CopyBody::Emptied);
    }
}

// The notice replaces the body; the query and the resource query put their
// pair behind the host's text once, however often they are written.
TEST(AlarmServiceRequests, SerializingTwice) {
    struct Case {
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {req<CFLNotifyServerInfoChangeRequest>([](CFLNotifyServerInfoChangeRequest& m) { m.m_type = 1; }), "Type=1"},
        {req<CFLLoginRequest>(), "Expires=0&Param=0&userId=&mac="},
        {req<CFLGetServerInfoRequest>([](CFLGetServerInfoRequest& m) { m.m_type = 1; }), "pre=1&Type=1"},
        {req<CFLGetResourceRequest>([](CFLGetResourceRequest& m) { m.m_resURL = "u"; }), "pre=1&ResURL=u"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> m(c.make());
        SCOPED_TRACE(op_name(*m));
        // setBody is reached through HTTPCommon, hence the cross-cast; the reference form throws
        // if a message does not derive from it. The preset text ends in "&" so that an appended
        // pair stands apart from it, as in "pre=1&Type=1". The notice and the login drop this
        // text.
        dynamic_cast<HTTPCommon&>(*m).setBody("pre=1&", 6);
        std::string first = serialized(*m);
        EXPECT_EQ(first, request_frame("http://h:1/" + op_name(*m), kOctet, asynch(op_name(*m)), c.body));
        // A writer that appended to its own earlier output would repeat its pair here and lengthen
        // the body, so a message can be serialized again before a resend without changing.
        EXPECT_EQ(serialized(*m), first);
    }
}

TEST(AlarmServiceRequests, LoginReaderCutsTrimsAndMatchesWholeKeys) {
    // The rows fix the reader's rules. Texts are cut to 63 and 31 characters, and keys must match
    // in case. 4294967297 keeps its low 32 bits, which are 1, and "12abc" gives 12. An empty pair
    // or a "mac" without "=" is passed over. "userId=a=b" splits at its first "=", so the value is
    // "a=b". Of two Expires pairs the later one counts.
    struct Case {
        std::string body;
        uint32_t expires, param;
        std::string user, mac;
    } cases[] = {
        {"userId=" + std::string(70, 'u') + "&mac=" + std::string(40, 'm'), 0, 0, std::string(63, 'u'),
         std::string(31, 'm')},
        {"expires=5&EXPIRES=6&Userid=x&MAC=y", 0, 0, "", ""},
        {" Expires \t= 5 &Param= 4294967297 ", 5, 1, "", ""},
        {"Expires=7&&userId=a", 7, 0, "", ""},
        {"Param=12abc&mac&userId=a=b&Expires=1&Expires=2", 2, 12, "a=b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A new message for each row, so that 0 and empty text in the expected columns mean the
        // key was not taken, not that an earlier row left them.
        CFLLoginRequest m;
        ASSERT_GT(read_body(m, c.body, kOctet), 0);
        EXPECT_EQ(m.m_expires, c.expires);
        EXPECT_EQ(m.m_param, c.param);
        EXPECT_EQ(m.m_UserId, c.user);
        EXPECT_EQ(m.m_Mac, c.mac);
    }

    // Keys that do not come leave their fields.
    CFLLoginRequest m;
    strcpy(m.m_Mac, "keep");
    ASSERT_GT(read_body(m, "userId=a", kOctet), 0);
    EXPECT_STREQ(m.m_Mac, "keep");

    // A body shorter than its Content-Length, or one that would follow as a
    // large body, is not read.
    EXPECT_EQ(read_body(m, "Expires=9", kOctet, 20), -1);
    // 9000 is past the 8192 bytes from which a body is expected to come separately. This reader
    // needs its pairs inline, so it refuses instead of accepting the head alone.
    EXPECT_EQ(read_body(m, "Expires=9", kOctet, 9000), -1);
    // None of the bodies that were accepted into m carried Expires, so a value other than 0 could
    // only come from one of the two refused reads.
    EXPECT_EQ(m.m_expires, 0u);
}

TEST(AlarmServiceRequests, OtherReaders) {
    CFLGetServerInfoRequest q;
    // The reverse of the writer: the unsigned text 4294967295 turns back into -1 in the signed
    // field.
    ASSERT_GT(read_body(q, "Type=4294967295", kOctet), 0);
    EXPECT_EQ(q.m_type, -1);
    CFLNotifyServerInfoChangeRequest n;
    ASSERT_GT(read_body(n, "type=3&Type= 3 ", kOctet), 0);
    EXPECT_EQ(n.m_type, 3);

    // The resource URL takes the whole trimmed value, up to the reader's
    // 4224-byte pair buffer.
    CFLGetResourceRequest r;
    // The value starts after the first "=", so the one inside the URL stays, and the blanks at
    // both ends go.
    ASSERT_GT(read_body(r, "ResURL=  http://r/a=b  ", kOctet), 0);
    EXPECT_EQ(r.m_resURL, "http://r/a=b");
    ASSERT_GT(read_body(r, "ResURL=" + std::string(5000, 'x'), kOctet), 0);
    // Of the 4224 bytes one is the terminating null and seven are "ResURL=", leaving 4216
    // characters. The reader thus takes far longer URLs than the 376 characters the writer sends.
    EXPECT_EQ(r.m_resURL, std::string(4223 - 7, 'x'));
}

// The resource URL is written raw: an "&" or "=" in it belongs to it, also a
// second "ResURL=".
TEST(AlarmServiceRequests, RawLastValues) {
    // This depends on ResURL being the request's sole pair. A pair added behind it could not be
    // told apart from the URL's own text.
    expect_raw_last_value(raw_last_case<CFLGetResourceRequest>("GetResource", &CFLGetResourceRequest::m_resURL, "",
                                                               "ResURL", "ResURL",
                                                               [](CFLGetResourceRequest&) { return std::string(); }));
}

// ---- the server-information answer ------------------------------------------------

TEST(GetServerInfoResponse, WritesUnitsAndHostsInOrder) {
    // Units and hosts are inserted out of order on purpose. The document follows the order of the
    // maps: unit ids by number, hosts as text. ServerType is written as unsigned, so -1 becomes
    // 4294967295, but a unit id keeps its sign.
    CFLGetServerInfoResponse m;
    m.m_type = -1;
    m.m_mapAddress[2]["10.0.0.2"] = 80;
    m.m_mapAddress[2]["10.0.0.1"] = 90;
    m.m_mapAddress[1]["a"] = 1;
    // Indexing alone creates the entry with an empty host map, which is written as a self-closing
    // element.
    m.m_mapAddress[-3];  // no hosts
    std::string body =
        "  <ServerType>4294967295</ServerType>\n"
        "  <ServerInfo unitID=\"-3\" />\n"
        "  <ServerInfo unitID=\"1\">\n"
        "    <Address>a:1</Address>\n"
        "  </ServerInfo>\n"
        "  <ServerInfo unitID=\"2\">\n"
        "    <Address>10.0.0.1:90</Address>\n"
        "    <Address>10.0.0.2:80</Address>\n"
        "  </ServerInfo>\n";
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("GetServerInfo"), xml_body(body)));

    std::unique_ptr<CFLGetServerInfoResponse> back(read_back<CFLGetServerInfoResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_type, -1);
    m.m_mapAddress.erase(-3);  // a unit without hosts stores nothing
    // The original had to lose unit -3 first, because the reader makes no entry for a unit that
    // gives it no address.
    EXPECT_EQ(back->m_mapAddress, m.m_mapAddress);

    // An empty map, and an address text of exactly 63 characters.
    CFLGetServerInfoResponse empty;
    EXPECT_EQ(serialized(empty),
              response_frame(kXml, asynch("GetServerInfo"), xml_body("  <ServerType>0</ServerType>\n")));
    CFLGetServerInfoResponse wide;
    // 58 characters and ":8080" make 63, the longest address text that is still sent.
    wide.m_mapAddress[1][std::string(58, 'h')] = 8080;
    ASSERT_EQ(wide.serialize(), 0);
    EXPECT_NE(std::string(wide.getBody()).find(std::string(58, 'h') + ":8080<"), std::string::npos);
}

TEST(GetServerInfoResponse, RefusesWhatItCannotSendWhole) {
    // An address text of 64 characters would be cut: 8080 would read back
    // as 80.
    CFLGetServerInfoResponse wide;
    // One host character more than the accepted case: 59 and the five of ":8080" make 64.
    wide.m_mapAddress[1][std::string(59, 'h')] = 8080;
    EXPECT_EQ(wide.serialize(), -1);
    CFLGetServerInfoResponse negative;
    // The sign counts too: 52 host characters, the colon and the 11 of "-2147483648" make 64. The
    // lowest int is written as a difference because 2147483648 itself does not fit an int.
    negative.m_mapAddress[1][std::string(52, 'h')] = -2147483647 - 1;
    EXPECT_EQ(negative.serialize(), -1);

    // A document that does not fit the inline body.
    CFLGetServerInfoResponse many;
    // A unit with one host takes at least 76 characters of markup and text, so 400 of them pass
    // 30000, far above the 8192-byte limit. The writer reports -1 instead of sending a document
    // that is cut short.
    for (int i = 0; i < 400; ++i) many.m_mapAddress[i]["10.0.0.1"] = i;
    EXPECT_EQ(many.serialize(), -1);
}

TEST(GetServerInfoResponse, ReaderFillsTheMap) {
    // The message is filled beforehand so that the test can tell what a read replaces, what it
    // leaves and what it adds.
    CFLGetServerInfoResponse m;
    m.m_type = 5;
    m.m_mapAddress[9]["z"] = 1;
    m.m_mapAddress[1]["old"] = 5;
    // Unit 1 shows the address rules. Host "a" comes twice and the later port 2 wins. Texts
    // without a colon are skipped. "[::1]:80" splits at its first colon, giving host "[" and a
    // port text that converts to 0, and " 7x" converts to 7. Unit 2 has no usable address and gets
    // no entry. 4294967295 becomes -1 both as a unit id and as a port.
    std::string doc =
        "  <ServerInfo unitID=\"1\">\n"
        "    <Address>a:1</Address>\n"
        "    <Address>nocolon</Address>\n"
        "    <Address></Address>\n"
        "    <Address>a:2</Address>\n"
        "    <Address>[::1]:80</Address>\n"
        "    <Address>b: 7x</Address>\n"
        "  </ServerInfo>\n"
        "  <ServerInfo unitID=\" 2\">\n"
        "    <Address>x</Address>\n"
        "  </ServerInfo>\n"
        "  <ServerInfo unitID=\"9\" />\n"
        "  <ServerInfo unitID=\"4294967295\">\n"
        "    <Address>c:4294967295</Address>\n"
        "  </ServerInfo>\n";
    ASSERT_GT(read_body(m, xml_body(doc), kXml), 0);
    Units want;
    want[1] = {{"a", 2}, {"[", 0}, {"b", 7}};  // the fresh map replaces the old one
    want[9] = {{"z", 1}};                      // nothing usable: the old entry stays
    want[-1] = {{"c", -1}};
    // Comparing the whole map also proves that unit 2 was not added and that host "old" is gone
    // from unit 1.
    EXPECT_EQ(m.m_mapAddress, want);
    EXPECT_EQ(m.m_type, 5) << "no ServerType: kept";

    ASSERT_GT(read_body(m, xml_body("  <ServerType></ServerType>\n"), kXml), 0);
    EXPECT_EQ(m.m_type, 5) << "an empty ServerType: kept";
    // All three reads go into the same message, so this one also shows that a document without
    // units leaves the units of the first read in place.
    ASSERT_GT(read_body(m, xml_body("  <ServerType>-4</ServerType>\n"), kXml), 0);
    EXPECT_EQ(m.m_type, -4);
    EXPECT_EQ(m.m_mapAddress, want) << "the map is never cleared";
}

TEST(GetServerInfoResponse, ReaderErrors) {
    // A ServerInfo without unitID: -202 at once, the units before it stay,
    // ServerType is not read (wherever it stands).
    CFLGetServerInfoResponse m;
    std::string doc =
        "  <ServerType>7</ServerType>\n"
        "  <ServerInfo unitID=\"3\">\n"
        "    <Address>b:3</Address>\n"
        "  </ServerInfo>\n"
        "  <ServerInfo>\n"
        "    <Address>c:4</Address>\n"
        "  </ServerInfo>\n"
        "  <ServerInfo unitID=\"5\">\n"
        "    <Address>d:5</Address>\n"
        "  </ServerInfo>\n";
    // The reader stores units as it goes, so a failed read can leave the message partly filled:
    // unit 3 is in, unit 5 is never reached. A caller that gets -202 must not take the map for the
    // full answer.
    EXPECT_EQ(read_body(m, xml_body(doc), kXml), -202);
    EXPECT_EQ(m.m_mapAddress, (Units{{3, {{"b", 3}}}}));
    // ServerType stands first in the document and still was not taken, so the units are handled
    // before it.
    EXPECT_EQ(m.m_type, 0);

    struct Case {
        const char* what;
        std::string body;
        // 9000 - 1000 is 8000, which stays below 8192. The body therefore counts as an inline one
        // that is incomplete and gives -2; a length of 9000 would lead to the head-only path
        // tested below.
        int contentLength;
        int result;
    } cases[] = {
        {"no root body", std::string(kXmlDecl()) + "<other><ServerType>1</ServerType></other>\n", -1, -1},
        {"not a document", "<body><ServerType>1</body>", -1, -1},
        {"a short body", xml_body("  <ServerType>1</ServerType>\n"), 9000 - 1000, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLGetServerInfoResponse r;
        // Keeps what the reader prints out of the test log. googletest allows one stdout capture
        // at a time, so it must be ended in the same round; the check in between is an EXPECT
        // because an ASSERT would return with the capture still open.
        testing::internal::CaptureStdout();
        EXPECT_EQ(read_body(r, c.body, kXml, c.contentLength), c.result);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.m_type, 0);
    }

    // A Content-Length of 8192 or more: the head alone is taken.
    CFLGetServerInfoResponse large;
    std::string f = frame_for(large, xml_body("  <ServerType>1</ServerType>\n"), kXml, 9000);
    // The whole frame counts as used although its document was skipped, so success here does not
    // mean that ServerType was read.
    EXPECT_EQ(large.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(large.m_type, 0);
}

// ---- salt answers and the head-only classes ----------------------------------------------

TEST(AlarmServiceAnswers, SaltAnswersReadInTheirShapes) {
    std::string salted = xml_body("  <useless>abcdef</useless>\n");
    std::string bare = xml_body("  <other>1</other>\n");
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        std::string body;
        int contentLength;
        int result;  // 1: the bytes used
        const char* salt;
    } cases[] = {
        {"login", res<CFLLoginResponse>(), salted, -1, 1, "abc"},
        {"login, no useless", res<CFLLoginResponse>(), bare, -1, -1, ""},
        {"login, short body", res<CFLLoginResponse>(), salted, 200, -2, ""},
        {"login, large: the inline part read on", res<CFLLoginResponse>(), salted, 9000, 1, "abc"},
        {"notice", res<CFLNotifyServerInfoChangeResponse>(), salted, -1, 1, "abc"},
        {"notice, no useless", res<CFLNotifyServerInfoChangeResponse>(), bare, -1, -1, ""},
        {"notice, short body", res<CFLNotifyServerInfoChangeResponse>(), salted, 200, -1, ""},
        {"scheme information", res<CFLNotifyAlarmSchemeInfoResponse>(), salted, -1, 1, "abc"},
        {"scheme information, an empty body element", res<CFLNotifyAlarmSchemeInfoResponse>(), xml_body(""), -1, -1,
         ""},
        {"scheme change", res<CFLNotifyAlarmSchemeChangeResponse>(), salted, -1, 1, "abc"},
        {"scheme change, short body", res<CFLNotifyAlarmSchemeChangeResponse>(), salted, 200, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        std::string f = frame_for(*m, c.body, kXml, c.contentLength);
        int r = m->deserialize(&f[0], (int)f.size());
        EXPECT_EQ(r, c.result == 1 ? (int)f.size() : c.result);
        // Checked after refusals as well: a failed read leaves the salt of a new message empty.
        EXPECT_STREQ(m->_salt, c.salt);
    }

    CFLLoginResponse login;
    // The "&" has to be escaped or the document would not parse, so three salt characters take up
    // seven in the body.
    strcpy(login._salt, "x&y");
    EXPECT_EQ(serialized(login), response_frame(kXml, asynch("Login"), xml_body("  <useless>x&amp;y</useless>\n")));
    CFLNotifyAlarmSchemeChangeResponse change;
    strcpy(change._salt, "q");
    EXPECT_EQ(serialized(change),
              response_frame(kXml, asynch("NotifyAlarmSchemeChange"), xml_body("  <useless>q</useless>\n")));
}

TEST(AlarmServiceAnswers, HeadOnlyReaders) {
    // The result depends on lengths alone. 60 of 100 announced bytes give -2, but none of 9000 is
    // accepted, because from 8192 bytes on the body arrives separately.
    struct Case {
        const char* what;
        int contentLength;
        size_t bodyBytes;
        int result;  // 1: the bytes used
    } cases[] = {
        {"whole body", 100, 100, 1},
        {"a large body follows apart", 9000, 0, 1},
        {"a short body", 100, 60, -2},
        {"no body", 0, 0, 1},
    };
    std::function<CFLMessage*()> makers[] = {req<CFLSendResourceRequest>(), res<CFLGetResourceResponse>(),
                                             res<CFLSendResourceResponse>(), res<CFLGetAlarmSchemeResponse>()};
    for (auto& make : makers) {
        for (const Case& c : cases) {
            std::unique_ptr<CFLMessage> m(make());
            SCOPED_TRACE(std::string(op_name(*m)) + ", " + c.what);
            // The filler is neither pairs nor XML, so accepting it shows that these four classes
            // do not look into the body.
            std::string f = frame_for(*m, std::string(c.bodyBytes, 'b'), kOctet, c.contentLength);
            EXPECT_EQ(m->deserialize(&f[0], (int)f.size()), c.result == 1 ? (int)f.size() : c.result);
        }
    }
}

// The resource send: content type 5 and a Content-Length that announces the
// bytes that follow, from the large body SendMsg attached or the body text.
TEST(AlarmServiceAnswers, HeadOnlyWriters) {
    // Declared outside the loop so that the bytes outlive the message they are attached to.
    std::string large(9000, 'L');
    struct Case {
        const char* what;
        std::function<void(CFLSendResourceRequest&)> setup;
        int contentLength;
    } cases[] = {
        {"new", [](CFLSendResourceRequest&) {}, 0},
        {"a body text", [](CFLSendResourceRequest& m) { m.setBody("abc", 3); }, 3},
        {"a stale length", [](CFLSendResourceRequest& m) { m.setBody("abcdef", 6), m.contentLength = 2; }, 6},
        {"a large body, as SendMsg leaves it",
         [&large](CFLSendResourceRequest& m) {
             // Inline text that must lose against the attached body: the expected length is 9000,
             // not 4.
             m.setBody("junk", 4);
             m.attachLargeBody(&large[0], (int)large.size());
             m.contentType = 5;
             // The length is asked for after attaching, since it describes the attached body.
             m.contentLength = m.getLargeBodyLen();
         },
         9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLSendResourceRequest m;
        strcpy(m._destIp, "h");
        m._destPort = 1;
        c.setup(m);
        std::string f = serialized(m);
        // Serializing corrects the field itself, not just the header: the stale 2 becomes 6, the
        // length of "abcdef".
        EXPECT_EQ(m.contentLength, c.contentLength);
        // From 8192 bytes on, serialize gives the head alone, so no body text is expected behind
        // it.
        std::string body = c.contentLength >= 8192 ? std::string() : std::string(m.getBody(), (size_t)c.contentLength);
        std::string want = request_frame("http://h:1/SendResource", kOctet, asynch("SendResource"), body);
        // request_frame was given an empty body and so announces 0. The 17 characters of
        // "Content-Length: 0" are exchanged for the real length, while the rest of the head stays
        // as it was.
        if (c.contentLength >= 8192) want.replace(want.find("Content-Length: 0"), 17, "Content-Length: 9000");
        EXPECT_EQ(f, want);
    }

    // The head-only answers keep the content type the caller chose.
    CFLGetResourceResponse r;
    // No content type is set here, and the expected frame is built with an empty one. The second
    // answer sets 1 and is expected as XML.
    r.setBody("x=1", 3);
    EXPECT_EQ(serialized(r), response_frame("", asynch("GetResource"), "x=1"));
    CFLGetAlarmSchemeResponse scheme;
    scheme.contentType = 1;
    scheme.setBody("<x/>", 4);
    EXPECT_EQ(serialized(scheme), response_frame(kXml, asynch("GetAlarmScheme"), "<x/>"));
}

}  // namespace
