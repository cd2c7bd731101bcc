// Device-management clients, channel grants, grant checks and tracker
// commands: the URL-form requests both ways, their readers, the flag texts
// and the TinyXML answers with their required elements. Tokens are never
// printed by an assertion.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "dms_cases.h"
#include "protocol/CFL_DMS/CFL_DMS_Client.h"
#include "protocol/CFL_DMS/CFL_DMS_Grant.h"

namespace {

using namespace dms_cases;

// Puts a grant body together in the writer's order. The config, alarm, status and video rights are
// fixed at 0, so it serves just those cases that leave them unset; the case that sets them spells
// out its whole body.
std::string grantBody(const std::string& id, const std::string& numbers, const std::string& ptz,
                      const std::string& config, const std::string& alarm, const std::string& video) {
    return "id=" + id + "&" + numbers + "&ptzChannel=" + ptz + "&configRight=0&configChannel=" + config +
           "&alarmRight=0&alarmChannel=" + alarm + "&statusRight=0&videoRight=0&videoChannel=" + video;
}

// The six pairs between the ID and ptzChannel. The text has no "&" at either end because grantBody
// puts one on both sides.
const char* const kZeroGrantNumbers = "reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0";

TEST(DmsRequests, BodiesBothWays) {
    const std::string name63(63, 'n');
    const std::string id63(63, 'd');
    const RequestCase cases[] = {
        {"new add", req<CFLAddDMSClientRequest>(), "token=0&clientid=0&clientname="},
        {"add", req<CFLAddDMSClientRequest>([](CFLAddDMSClientRequest& m) {
             m._clientId = 7;
             m._token = 9;
             strcpy(m._clientName, "cam");
         }),
         "token=9&clientid=7&clientname=cam"},
        {"add, a name of the whole width", req<CFLAddDMSClientRequest>([&name63](CFLAddDMSClientRequest& m) {
             // 4294967295 is the largest 32-bit value, and 63 characters fill the name up to its
             // terminator, so this row holds the longest body an add request writes without the
             // host's text in front.
             m._clientId = m._token = 4294967295u;
             strcpy(m._clientName, name63.c_str());
         }),
         "token=4294967295&clientid=4294967295&clientname=" + name63},
        {"new delete", req<CFLDeleteDMSClientRequest>(), "session=0&clientid=0"},
        {"delete", req<CFLDeleteDMSClientRequest>([](CFLDeleteDMSClientRequest& m) {
             m._clientId = 7;
             m._sessionId = 3;
         }),
         "session=3&clientid=7"},
        {"new grant", req<CFLGrantClientRequest>(), grantBody("", kZeroGrantNumbers, "0", "0", "0", "0")},
        {"grant", req<CFLGrantClientRequest>([](CFLGrantClientRequest& m) {
             strcpy(m._dvrId, "dvr1");
             m._reserved = 4294967295u;
             m._diskFull = 1;
             m._diskFailed = 255;
             m._clientId = 12;
             m._controlLevel = 3;
             m._ptzRight = 1;
             // The flag text ends at the last flag set: channels 0 and 3 give "1001", not 2048
             // digits. With no flag set, a single "0" is written, as the new grant shows.
             m._ptzChannel[0] = m._ptzChannel[3] = 1;
             m._configRight = 2;
             memset(m._configChannel, 7, sizeof m._configChannel);  // any value but 0 is set
             m._alarmRight = 4;
             // Index 255 is the last alarm channel, so its text is 255 zeros and a "1". Leading
             // zeros cannot be left out because a flag's place in the text is its channel number.
             m._alarmChannel[255] = 1;
             m._statusRight = 5;
             m._videoRight = 6;
             m._videoChannel[2047] = 1;
         }),
         "id=dvr1&reserved=4294967295&diskspace=1&diskfailed=255&clientid=12&level=3&ptzRight=1&ptzChannel=1001"
         "&configRight=2&configChannel=" +
             std::string(2048, '1') + "&alarmRight=4&alarmChannel=" + std::string(255, '0') +
             "1&statusRight=5&videoRight=6&videoChannel=" + std::string(2047, '0') + "1"},
        {"grant, every flag set and an id of the whole width",
         req<CFLGrantClientRequest>([&id63](CFLGrantClientRequest& m) {
             strcpy(m._dvrId, id63.c_str());
             // With every flag set the texts take 3 * 2048 + 256 = 6400 characters. Together with
             // the keys and the 63-character ID they still fit the 8192 bytes that
             // expectRequestsBothWays clears.
             memset(m._ptzChannel, 1, sizeof m._ptzChannel);
             memset(m._configChannel, 1, sizeof m._configChannel);
             memset(m._alarmChannel, 1, sizeof m._alarmChannel);
             memset(m._videoChannel, 1, sizeof m._videoChannel);
         }),
         grantBody(id63, kZeroGrantNumbers, std::string(2048, '1'), std::string(2048, '1'), std::string(256, '1'),
                   std::string(2048, '1'))},
        {"new cancel", req<CFLCancelGrantRequest>(), "session=0&clientid=0&cameraid="},
        {"cancel", req<CFLCancelGrantRequest>([](CFLCancelGrantRequest& m) {
             // The same member name goes out under "cameraid" here and under "id" in a grant, so
             // the key cannot be derived from the field.
             strcpy(m._dvrId, "cam01");
             m._clientId = 5;
             m._sessionId = 2;
         }),
         "session=2&clientid=5&cameraid=cam01"},
        {"new check", req<CFLCheckGrantRequest>(), "id=0&session=0"},
        {"check", req<CFLCheckGrantRequest>([](CFLCheckGrantRequest& m) {
             m._userId = 1;
             m._userSession = 4294967295u;
         }),
         "id=1&session=4294967295"},
        {"new tracker", req<CFLCUConIntelliTraclerRequest>(), "id=&channelno=0&object=0&left=0&top=0&right=0&bottom=0"},
        {"tracker, signed channel and object", req<CFLCUConIntelliTraclerRequest>([](CFLCUConIntelliTraclerRequest& m) {
             strcpy(m._deviceId, "dev");
             // Channel and object are signed but travel as unsigned decimal: -1 is 4294967295 and
             // -2 is 4294967294. The reader turns them back into negative numbers.
             m._channel = -1;
             m._objectId = -2;
             m._left = 1;
             m._top = 2;
             m._right = 3;
             m._bottom = 4294967295u;
         }),
         "id=dev&channelno=4294967295&object=4294967294&left=1&top=2&right=3&bottom=4294967295"},
    };
    expectRequestsBothWays(cases);
}

// The pairs go behind the host's text, once however often the request is
// written.
TEST(DmsRequests, AppendBehindTheHostsText) {
    const RequestCase cases[] = {
        {"add", req<CFLAddDMSClientRequest>(), "pre=1&token=0&clientid=0&clientname="},
        {"delete", req<CFLDeleteDMSClientRequest>(), "pre=1&session=0&clientid=0"},
        {"grant", req<CFLGrantClientRequest>(), "pre=1&" + grantBody("", kZeroGrantNumbers, "0", "0", "0", "0")},
        {"cancel", req<CFLCancelGrantRequest>(), "pre=1&session=0&clientid=0&cameraid="},
        {"check", req<CFLCheckGrantRequest>(), "pre=1&id=0&session=0"},
        {"tracker", req<CFLCUConIntelliTraclerRequest>(),
         "pre=1&id=&channelno=0&object=0&left=0&top=0&right=0&bottom=0"},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The 6 bytes include the trailing "&": the writer adds no separator of its own, so the
        // host's text has to end with one.
        m->setBody("pre=1&", 6);
        std::string first = serialized(*m);
        // The body is the last part of the frame, so comparing a tail of the expected length needs
        // no knowledge of the head.
        EXPECT_TRUE(sameText(first.substr(first.size() - c.body.size()), c.body));
        EXPECT_TRUE(sameText(serialized(*m), first));
    }
}

TEST(DmsRequests, ClientReadersCutAndStopAtAnEmptyPair) {
    CFLAddDMSClientRequest add;
    // Blanks around both the key and the value are dropped, so " token = 9 " is read as 9.
    ASSERT_GT(read_frame(add, request("dmsAddClient", " token = 9 &clientname=" + std::string(80, 'n'))), 0);
    // EXPECT_EQ would print both numbers on a failure. Comparing inside EXPECT_TRUE reports true
    // or false and keeps the token out of the log.
    EXPECT_TRUE(add._token == 9u);
    EXPECT_EQ(std::string(add._clientName), std::string(63, 'n'));

    CFLDeleteDMSClientRequest del;
    del._clientId = 99;
    // After "session=3" comes an empty pair. What follows is taken whole as "&clientid=7", whose
    // key is not "clientid", so the 99 set above stays.
    ASSERT_GT(read_frame(del, request("dmsDeleteClient", "session=3&&clientid=7")), 0);
    EXPECT_EQ(del._sessionId, 3u);
    EXPECT_EQ(del._clientId, 99u) << "the rest after an empty pair is one pair";
    // Two near misses for clientid precede a valid pair: one has no "=", the other a capital
    // letter. Neither stops the reading, since session is still found; 4294967296 is 2^32 and
    // leaves 0 in 32 bits.
    ASSERT_GT(read_frame(del, request("dmsDeleteClient", "clientid&Clientid=1&session=4294967296")), 0);
    EXPECT_EQ(del._clientId, 99u) << "no \"=\", another case";
    EXPECT_EQ(del._sessionId, 0u) << "the low 32 bits";

    CFLDeleteDMSClientRequest empty;
    empty._sessionId = 5;
    std::string f = request("dmsDeleteClient", "");
    EXPECT_EQ(read_frame(empty, f), (int)f.size());
    EXPECT_EQ(empty._sessionId, 5u);
    // f is the frame with no body, and the lengths 0 and 9 both take one digit, so the two heads
    // are equally long. Three more bytes therefore keep "ses" of the 9-byte body.
    EXPECT_EQ(read_frame(empty, request("dmsDeleteClient", "session=1").substr(0, f.size() + 3)), -1) << "a short body";
}

TEST(DmsRequests, GrantReaderTakesFlagTextsWithinTheArrays) {
    CFLGrantClientRequest m;
    // Nonzero flags are set beforehand to show which ones a read touches. The writer drops
    // trailing zeros, so a short text read into a used message cannot switch off later channels; a
    // full replacement needs cleared arrays first.
    memset(m._ptzChannel, 1, sizeof m._ptzChannel);
    memset(m._videoChannel, 9, sizeof m._videoChannel);
    // The config and alarm texts are longer than their arrays, 3000 against 2048 and 300 against
    // 256. The surplus must be ignored, or it would run into the fields that follow.
    std::string body = "ptzChannel=1x0&configChannel=" + std::string(3000, '1') +
                       "&alarmChannel=" + std::string(300, 'a') +
                       "&videoChannel=0&diskspace=300&level=257&id=" + std::string(70, 'd');
    ASSERT_GT(read_frame(m, request("dmsGrantClient", body)), 0);
    EXPECT_EQ(m._ptzChannel[0], 1);
    EXPECT_EQ(m._ptzChannel[1], 1) << "any character but \"0\" sets the flag";
    EXPECT_EQ(m._ptzChannel[2], 0);
    EXPECT_EQ(m._ptzChannel[3], 1) << "flags past the text keep their values";
    EXPECT_EQ(m._ptzChannel[2047], 1);
    for (int i = 0; i < 2048; ++i) ASSERT_EQ(m._configChannel[i], 1) << i;
    for (int i = 0; i < 256; ++i) ASSERT_EQ(m._alarmChannel[i], 1) << i;
    EXPECT_EQ(m._statusRight, 0) << "the 300-character alarm text stays inside its array";
    EXPECT_EQ(m._videoChannel[0], 0);
    EXPECT_EQ(m._videoChannel[1], 9);
    // 300 - 256 = 44, and 257 - 256 = 1 for the level: numbers too large for these fields are
    // reduced and not refused.
    EXPECT_EQ(m._diskFull, 44) << "low 8 bits";
    EXPECT_EQ(m._controlLevel, 1);
    EXPECT_EQ(std::string(m._dvrId), std::string(63, 'd'));

    // Only channel 2047 set travels as 2048 characters and reads back alone.
    CFLGrantClientRequest last;
    last._videoChannel[2047] = 1;
    CFLGrantClientRequest in;
    ASSERT_GT(read_frame(in, serialized(last)), 0);
    // Comparing the whole array also shows that the 2047 zeros in front switched nothing on.
    EXPECT_EQ(memcmp(in._videoChannel, last._videoChannel, sizeof in._videoChannel), 0);
}

TEST(DmsRequests, TrackerReadsSignedValuesBack) {
    CFLCUConIntelliTraclerRequest m;
    // 2147483648 is 2^31, the bit pattern of the lowest signed 32-bit number, and 4294967295 is
    // that of -1. Both must be read as unsigned before they are stored as signed.
    ASSERT_GT(read_frame(m, request("cuTracker", "channelno=4294967295&object=2147483648&id=" + std::string(100, 'x'))),
              0);
    EXPECT_EQ(m._channel, -1);
    EXPECT_EQ(m._objectId, INT32_MIN);
    EXPECT_EQ(strlen(m._deviceId), 63u);
}

TEST(DmsAnswers, AddAnswerBothWays) {
    CFLAddDMSClientResponse m;
    strcpy(m._ip, "10.0.0.1");
    // 65535 and the 255 given to _prot below are the largest values of their 16-bit and 8-bit
    // fields. Of the numbered addresses and ports, one of each is set, so that a value written
    // under a neighbour's element would show.
    m._port = 65535;
    strcpy(m._DmzIp, "dmz");
    m._DmzPort = 2;
    m._prot = 255;
    m._sessionId = 4294967295u;
    m._clientId = 7;
    m._token = 9;
    strcpy(m._DmzIp3, "ip3");
    m._DmzPort4 = 4;
    std::string f = serialized(m);
    const std::string want = answer("dmsAddClient",
                                    "  <ip>10.0.0.1</ip>\n  <port>65535</port>\n  <devip>dmz</devip>\n"
                                    "  <devport>2</devport>\n  <prot>255</prot>\n  <session>4294967295</session>\n"
                                    "  <clientid>7</clientid>\n  <token>9</token>\n  <ip2></ip2>\n  <port2>0</port2>\n"
                                    "  <ip3>ip3</ip3>\n  <port3>0</port3>\n  <ip4></ip4>\n  <port4>4</port4>\n");
    EXPECT_TRUE(sameText(f, want));
    std::unique_ptr<CFLAddDMSClientResponse> back(read_back<CFLAddDMSClientResponse>(f));
    ASSERT_NE(back, nullptr);
    // Writing the received message again compares all the fields at once, including those the test
    // left at their defaults.
    EXPECT_TRUE(sameText(serialized(*back), f));
}

TEST(DmsAnswers, AddAnswerReadsSessionFirstAndNeedsSixElements) {
    // Five of the six required elements; the rows add prot themselves. The port 70000 does not fit
    // 16 bits and is stored as 70000 - 65536 = 4464.
    const std::string required =
        "  <session>5</session>\n  <ip>a</ip>\n  <port>70000</port>\n  <devip>b</devip>\n"
        "  <devport>2</devport>\n";
    struct Case {
        const char* name;
        std::string children;
        int ok;  // 1: read, 0: -1
        uint32 session;
        // These columns hold the values expected after the read, whether it succeeds or not.
        // Without prot the result is -1 but session 5 and port 4464 are stored; without session
        // all the preset values remain, as it is looked up before the others.
        uint16 port;
        uint8 prot;
        uint32 token;
        const char* ip2;
    } cases[] = {
        {"no prot: -1, the earlier fields stored", required, 0, 5, 4464, 8, 6, "old"},
        {"no token: read, the token kept", required + "  <prot>300</prot>\n", 1, 5, 4464, 44, 6, "old"},
        {"an empty ip2 keeps its field", required + "  <prot>1</prot>\n  <token>10</token>\n  <ip2></ip2>\n", 1, 5,
         4464, 1, 10, "old"},
        {"optional elements in any order", "  <ip2>x</ip2>\n" + required + "  <prot>1</prot>\n", 1, 5, 4464, 1, 6, "x"},
        {"no session: -1 at once",
         "  <ip>a</ip>\n  <port>1</port>\n  <devip>b</devip>\n  <devport>2</devport>\n"
         "  <prot>1</prot>\n",
         0, 1, 3, 8, 6, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLAddDMSClientResponse m;
        // Each field gets a value that no row sends, so a kept field can be told from a stored
        // one.
        m._sessionId = 1;
        m._port = 3;
        m._prot = 8;
        m._token = 6;
        strcpy(m._DmzIp2, "old");
        int r = read_frame(m, answer("dmsAddClient", c.children));
        if (c.ok)
            EXPECT_GT(r, 0);
        else
            EXPECT_EQ(r, -1);
        EXPECT_EQ(m._sessionId, c.session);
        EXPECT_EQ(m._port, c.port);
        EXPECT_EQ(m._prot, c.prot);
        EXPECT_TRUE(m._token == c.token);
        EXPECT_STREQ(m._DmzIp2, c.ip2);
    }

    CFLAddDMSClientResponse longIp;
    ASSERT_GT(
        read_frame(longIp, answer("dmsAddClient", "  <session>5</session>\n  <ip>" + std::string(1100, 'i') +
                                                      "</ip>\n  <port>1</port>\n  <devip>" + std::string(70, 'd') +
                                                      "</devip>\n  <devport>2</devport>\n  <prot>1</prot>\n")),
        0);
    EXPECT_EQ(strlen(longIp._ip), 1023u);
    EXPECT_EQ(strlen(longIp._DmzIp), 63u);
    CFLAddDMSClientResponse empty;
    EXPECT_EQ(read_frame(empty, response_frame(kXml, asynch("dmsAddClient"), "")), -1) << "an empty body";
}

TEST(DmsAnswers, GrantCheckAndSaltAnswers) {
    CFLGrantClientResponse g;
    g._sessionId = 8;
    strcpy(g._salt, "ab");
    EXPECT_EQ(serialized(g), answer("dmsGrantClient", "  <session>8</session>\n  <useless>ab</useless>\n"));

    CFLGrantClientResponse in;
    strcpy(in._salt, "k");
    // The salt element must be there, but an empty one does not clear the field, so a message used
    // for several reads can still hold an earlier salt after success.
    ASSERT_GT(read_frame(in, answer("dmsGrantClient", "  <session>3</session>\n  <useless></useless>\n")), 0);
    EXPECT_EQ(in._sessionId, 3u);
    EXPECT_STREQ(in._salt, "k") << "an empty salt keeps the old one";
    EXPECT_EQ(read_frame(in, answer("dmsGrantClient", "  <session>4</session>\n")), -1);
    EXPECT_EQ(in._sessionId, 4u) << "stored before the missing salt";
    // The session is looked up first and is required too, so an answer with nothing but a salt
    // also fails.
    EXPECT_EQ(read_frame(in, answer("dmsGrantClient", "  <useless>abcdef</useless>\n")), -1);

    CFLCheckGrantResponse c;
    // The right is signed but written as unsigned decimal, so -1 travels as 4294967295 and has to
    // come back as -1.
    c._right = -1;
    std::string f = serialized(c);
    EXPECT_EQ(f, answer("checkGrant", "  <right>4294967295</right>\n"));
    CFLCheckGrantResponse cin;
    ASSERT_GT(read_frame(cin, f), 0);
    EXPECT_EQ(cin._right, -1);
    ASSERT_GT(read_frame(cin, answer("checkGrant", "  <right>7</right>\n")), 0);
    EXPECT_EQ(cin._right, 7);
    EXPECT_EQ(read_frame(cin, answer("checkGrant", "  <useless>a</useless>\n")), -1);

    struct Salt {
        // The lambdas return different classes through one base pointer, which is enough here
        // because the loop uses nothing but the inherited _salt.
        std::function<CFLMessageResponse*()> make;
        const char* op;
    } salts[] = {
        {[] { return new CFLDeleteDMSClientResponse; }, "dmsDeleteClient"},
        {[] { return new CFLCancelGrantResponse; }, "dmsCancelGrant"},
        {[] { return new CFLCUConIntelliTraclerResponse; }, "cuTracker"},
    };
    for (const Salt& s : salts) {
        SCOPED_TRACE(s.op);
        std::unique_ptr<CFLMessageResponse> m(s.make());
        EXPECT_EQ(serialized(*m), answer(s.op, "  <useless></useless>\n"));
        ASSERT_GT(read_frame(*m, answer(s.op, "  <useless>abcdef</useless>\n")), 0);
        // The field has room for three characters and the terminator, so "abcdef" is cut to "abc"
        // without an error. An answer without the element, read next, gives -1.
        EXPECT_STREQ(m->_salt, "abc");
        EXPECT_EQ(read_frame(*m, answer(s.op, "")), -1);
    }
}

}  // namespace
