/*
 * Each message is filled by hand, serialized and compared byte for byte with a frame from the
 * support helpers, then frames are read back and their fields checked. Reading goes two ways:
 * read_back yields a new heap object that the test deletes, while deserialize fills a local object
 * whose preset values show what a missing field does. A successful deserialize returns a positive
 * count, the frame's size where it is checked exactly, and the refused frames here return -1. The
 * last test joins both directions through createResponse.
 */
#include <gtest/gtest.h>
#include <string.h>

#include "support/frames.h"
#include "protocol/CFL_Fun/CFL_Fun_HeartBeat.h"
#include "protocol/CFL_Fun/CFL_Fun_LoginServer.h"
#include "protocol/CFL_Fun/CFL_Fun_LogoutServer.h"
#include "protocol/CFL_Fun/CFL_Fun_RegisterToBls.h"
#include "protocol/CFL_Fun/detail/CFL_Fun_HexKey.h"
#include "protocol/CFL_Fun/CFL_Fun_UnknownPacket.h"
#include "protocol/CFL_Fun/CFL_Fun_UnregisterFromBls.h"

namespace {

TEST(Heartbeat, RequestBothWays) {
    CFLHeartBeatRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    m._unit = UNIT_DAV;
    m._sequence = 7;
    m._id = 1000;
    m._expires = 60;
    m._currSession = 2;
    m._currVodSession = 1;
    std::string f = serialized(m);
    // The names on the wire differ from the fields: _currVodSession travels as "count" and
    // _currSession as "session". Sequence, unit and id go into the asynch head part instead of the
    // body, and the capability that was not set is still written as 0.
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/heartbeat", kOctet, asynch("heartbeat", 7, "DAV", 1000),
                               "expires=60&capability=0&session=2&count=1"));

    CFLHeartBeatRequest* r = read_back<CFLHeartBeatRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_expires, 60u);
    EXPECT_EQ(r->_currSession, 2u);
    EXPECT_EQ(r->_currVodSession, 1u);
    EXPECT_EQ(r->_id, 1000u);
    delete r;

    // Any order, blanks around keys and values, unknown keys, pairs without "=".
    std::string body = " count = 4 &session=3&junk&capability =2&other=1&expires= 90";
    // The body reverses the usual key order, so a reader that went by place would put 4 into
    // _expires. Matching by key and trimming " count = 4 " puts it into _currVodSession.
    r = read_back<CFLHeartBeatRequest>(
        request_frame("http://10.1.1.1:8000/heartbeat", kOctet, asynch("heartbeat"), body));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_expires, 90u);
    EXPECT_EQ(r->_capablity, 2u);
    EXPECT_EQ(r->_currSession, 3u);
    EXPECT_EQ(r->_currVodSession, 4u);
    delete r;
}

TEST(Heartbeat, ResponseBothWaysAndRequiredElements) {
    CFLHeartBeatResponse m;
    m._expires = 60;
    m._time = 5;
    strcpy(m._salt, "ab");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("heartbeat"),
                                xml_body("  <expires>60</expires>\n  <time>5</time>\n  <useless>ab</useless>\n")));
    CFLHeartBeatResponse* r = read_back<CFLHeartBeatResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_expires, 60u);
    EXPECT_EQ(r->_time, 5u);
    EXPECT_STREQ(r->_salt, "ab");
    delete r;

    CFLHeartBeatResponse noTime;
    // The time element is required. Since expires is stored before time is found missing, -1 does
    // not mean that the object is unchanged, and a caller must not use it as if it were.
    std::string bad = response_frame(kXml, asynch("heartbeat"), xml_body("  <expires>60</expires>\n"));
    EXPECT_EQ(noTime.deserialize(&bad[0], (int)bad.size()), -1);
    EXPECT_EQ(noTime._expires, 60u) << "fields read before the missing element keep their values";

    CFLHeartBeatResponse noSalt;
    // The useless element may be left out: the whole frame is still accepted and _salt stays an
    // empty string.
    std::string ok = response_frame(kXml, asynch("heartbeat"), xml_body("  <expires>1</expires>\n  <time>2</time>\n"));
    EXPECT_EQ(noSalt.deserialize(&ok[0], (int)ok.size()), (int)ok.size());
    EXPECT_STREQ(noSalt._salt, "");
}

TEST(LoginServer, RequestSaltBody) {
    CFLLoginFunServerRequest m;
    strcpy(m._destIp, "1.2.3.4");
    m._destPort = 9;
    std::string f = serialized(m);
    // An empty salt still writes its key, so the body is "useless=" and not empty.
    EXPECT_EQ(f, request_frame("http://1.2.3.4:9/loginSvr", kOctet, asynch("loginSvr"), "useless="));

    // A salt longer than three characters is cut to the first three, so "abcde" reads as "abc".
    // Blanks around the value are dropped, and a missing key gives the same empty salt as an empty
    // value.
    struct {
        const char* body;
        const char* salt;
    } cases[] = {
        {"useless=abcde", "abc"}, {"useless=xy", "xy"}, {"useless=", ""}, {"other=1", ""}, {"useless= q ", "q"}};
    for (auto& c : cases) {
        CFLLoginFunServerRequest in;
        std::string fr = request_frame("http://1.2.3.4:9/loginSvr", kOctet, asynch("loginSvr"), c.body);
        EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size());
        EXPECT_STREQ(in._salt, c.salt) << c.body;
    }
    CFLLoginFunServerRequest salted;
    strcpy(salted._salt, "ab");
    // The blank line that ends the head is part of the search text, so the match also proves that
    // the body starts with the salt.
    EXPECT_NE(serialized(salted).find("\r\n\r\nuseless=ab"), std::string::npos);
}

TEST(LoginServer, ResponseKeepsFieldsOnEmptyText) {
    CFLLoginFunServerResponse m;
    m._sessionkey = 11;
    m._heartbeat = 30;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("loginSvr"),
                                xml_body("  <sessionkey>11</sessionkey>\n  <heartbeat>30</heartbeat>\n"
                                         "  <useless></useless>\n")));
    CFLLoginFunServerResponse in;
    // The preset 5 makes a kept field distinguishable from one set to 0: the empty sessionkey
    // element leaves it alone, while heartbeat is read as 7.
    in._sessionkey = 5;
    std::string empty =
        response_frame(kXml, asynch("loginSvr"), xml_body("  <sessionkey></sessionkey>\n  <heartbeat>7</heartbeat>\n"));
    EXPECT_GT(in.deserialize(&empty[0], (int)empty.size()), 0);
    EXPECT_EQ(in._sessionkey, 5u);
    EXPECT_EQ(in._heartbeat, 7u);
}

TEST(LogoutServer, SaltOnlyResponse) {
    CFLLogoutFunServerResponse m;
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("logoutSvr"), xml_body("  <useless></useless>\n")));
    CFLLogoutFunServerResponse in;
    // An empty body element is enough for this response, but the root must be named body: the same
    // frame with another root returns -1.
    std::string bare = response_frame(kXml, asynch("logoutSvr"), std::string(kXmlDecl()) + "<body />\n");
    EXPECT_GT(in.deserialize(&bare[0], (int)bare.size()), 0);
    std::string noRoot = response_frame(kXml, asynch("logoutSvr"), std::string(kXmlDecl()) + "<other />\n");
    EXPECT_EQ(in.deserialize(&noRoot[0], (int)noRoot.size()), -1);
    // The parse error is printed to stdout, so the capture has to start before deserialize runs.
    // The checks below expect a single line that begins with "Error in : ".
    testing::internal::CaptureStdout();
    std::string broken = response_frame(kXml, asynch("logoutSvr"), "<body><x></body>");
    EXPECT_EQ(in.deserialize(&broken[0], (int)broken.size()), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Error in : ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
}

TEST(Register, RequestBothWays) {
    CFLRegisterToBlsRequest m;
    strcpy(m._destIp, "10.0.0.5");
    m._destPort = 7000;
    m._svrType = 14;
    m._svrId = 1000;
    std::string f = serialized(m);
    // Unset text fields such as path and sn are written with empty values, but proxyPort, marryip
    // and tcpAddr are left out altogether. The next request sets those three and finds them
    // between sn and manufacturer.
    EXPECT_EQ(f, request_frame("http://10.0.0.5:7000/register", kOctet, asynch("register"),
                               "type=14&id=1000&capability=0&session=0&path=&sn=&manufacturer=0&isCloud=0&mdsAddr=&"
                               "mdsUUID=&mdsUsrName=&isLocalDataCenter=0&mdsPwd=&publicKey="));

    CFLRegisterToBlsRequest o;
    o._devRegPort = 8000;
    strcpy(o._mtsId, "m1");
    strcpy(o._tcpAddr, "1.1.1.1:5");
    // The key is raw bytes with a separate length, not a C string. It is written as two uppercase
    // hex digits per byte, so 0a b1 ff becomes 0AB1FF, and reading it back restores the three
    // bytes.
    o._publicKeyLen = 3;
    memcpy(o._publicKey, "\x0a\xb1\xff", 3);
    std::string of = serialized(o);
    EXPECT_NE(of.find("path=&sn=&proxyPort=8000&marryip=m1&tcpAddr=1.1.1.1:5&manufacturer=0&"), std::string::npos);
    EXPECT_EQ(of.substr(of.size() - strlen("&publicKey=0AB1FF")), "&publicKey=0AB1FF");

    CFLRegisterToBlsRequest* r = read_back<CFLRegisterToBlsRequest>(of);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_devRegPort, 8000);
    EXPECT_STREQ(r->_mtsId, "m1");
    EXPECT_STREQ(r->_tcpAddr, "1.1.1.1:5");
    EXPECT_EQ(r->_publicKeyLen, 3);
    EXPECT_EQ(memcmp(r->_publicKey, "\x0a\xb1\xff", 3), 0);
    delete r;

    CFLRegisterToBlsRequest keep;
    // A request without publicKey leaves the old length of 9 in place, so an object that is reused
    // keeps its earlier key length. The register response behaves differently and sets its key
    // length to 0.
    keep._publicKeyLen = 9;
    std::string nokey = request_frame("http://x:1/register", kOctet, asynch("register"), "type=2");
    EXPECT_GT(keep.deserialize(&nokey[0], (int)nokey.size()), 0);
    EXPECT_EQ(keep._publicKeyLen, 9);
    EXPECT_EQ(keep._svrType, 2);
}

TEST(Register, LongValuesKeepTheirSeparators) {
    CFLRegisterToBlsRequest m;
    // If a long value pushed out the "&" behind it, the next key would be read as part of that
    // value. Getting back exactly 255 and 1023 characters, with mdsUUID still empty, shows that
    // both separators survived.
    std::string longPath(255, 'p');
    strcpy(m._svrPath, longPath.c_str());
    std::string longAddr(1023, 'a');
    strcpy(m._mdsAddr, longAddr.c_str());
    std::string f = serialized(m);
    ASSERT_FALSE(f.empty());
    CFLRegisterToBlsRequest* r = read_back<CFLRegisterToBlsRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->_svrPath), longPath);
    EXPECT_EQ(std::string(r->_mdsAddr), longAddr);
    EXPECT_STREQ(r->_mdsUUID, "");
    delete r;
}

TEST(Register, ResponseOptionalFields) {
    CFLRegisterToBlsResponse m;
    m._expires = 90;
    m._time = 1700000000;
    m._svrId = 3;
    m._cmsKeyLen = 2;
    memcpy(m._cmsKey, "\x01\xab", 2);
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("register"),
                                xml_body("  <expires>90</expires>\n  <time>1700000000</time>\n  <id>3</id>\n"
                                         "  <cmsKey>01AB</cmsKey>\n")));
    CFLRegisterToBlsResponse* r = read_back<CFLRegisterToBlsResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_expires, 90);
    EXPECT_EQ(r->_cmsKeyLen, 2);
    EXPECT_EQ(memcmp(r->_cmsKey, "\x01\xab", 2), 0);
    delete r;

    CFLRegisterToBlsResponse in;
    // Presets show how the optional elements differ when absent: id keeps its old 77, whereas
    // cmsKey sets the length from 5 to 0. The expires and time elements are enough for success,
    // and leaving out time returns -1.
    in._svrId = 77;
    in._cmsKeyLen = 5;
    std::string minimal =
        response_frame(kXml, asynch("register"), xml_body("  <expires>9</expires>\n  <time>1</time>\n"));
    EXPECT_GT(in.deserialize(&minimal[0], (int)minimal.size()), 0);
    EXPECT_EQ(in._svrId, 77);
    EXPECT_EQ(in._cmsKeyLen, 0);
    std::string noTime = response_frame(kXml, asynch("register"), xml_body("  <expires>9</expires>\n"));
    EXPECT_EQ(in.deserialize(&noTime[0], (int)noTime.size()), -1);
}

TEST(Register, HexConversions) {
    char hex[1024];
    EXPECT_STREQ(PacketDataToHexStr("\x01\xab\xff", 3, hex, sizeof hex), "01ABFF");
    // 600 bytes would need 1200 digits. In a buffer of 1024 one place goes to the NUL, and the
    // 1023 left hold 511 whole pairs, hence 1022 digits: the output is cut without splitting a
    // byte.
    std::string big(600, '\x11');
    PacketDataToHexStr(big.data(), 600, hex, sizeof hex);
    EXPECT_EQ(strlen(hex), 1022u);
    strcpy(hex, "untouched");
    // With null data or a zero length the output buffer is not written at all, not even with a
    // NUL, so a caller must set it up beforehand.
    PacketDataToHexStr(nullptr, 3, hex, sizeof hex);
    PacketDataToHexStr("a", 0, hex, sizeof hex);
    EXPECT_STREQ(hex, "untouched");

    char key[512];
    EXPECT_EQ(ParseHexStrToData("01abFF", 6, key, sizeof key), 3);
    EXPECT_EQ(memcmp(key, "\x01\xab\xff", 3), 0);
    // A last digit without a partner is dropped: "01a" gives the one byte 01.
    EXPECT_EQ(ParseHexStrToData("01a", 3, key, sizeof key), 1);
    std::string digits(1025, '0');
    // 1025 digits hold 512 pairs and key has room for 512 bytes, yet the result is 256. Callers
    // have to take the length from the return value and not work it out from the input.
    EXPECT_EQ(ParseHexStrToData(digits.c_str(), 1025, key, sizeof key), 256);
    EXPECT_EQ(ParseHexStrToData(nullptr, 4, key, sizeof key), 0);
}

TEST(Unregister, HeadOnlyRequestAndTimeResponse) {
    CFLUnregisterFromBlsRequest m;
    strcpy(m._destIp, "1.1.1.1");
    m._destPort = 2;
    // This request has no body, so the destination and the operation name in the head carry
    // everything.
    EXPECT_EQ(serialized(m), request_frame("http://1.1.1.1:2/unregister", kOctet, asynch("unregister"), ""));
    CFLUnregisterFromBlsResponse r;
    r._time = 8;
    std::string rf = serialized(r);
    EXPECT_EQ(rf, response_frame(kXml, asynch("unregister"), xml_body("  <time>8</time>\n")));
    CFLUnregisterFromBlsResponse* back = read_back<CFLUnregisterFromBlsResponse>(rf);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_time, 8u);
    delete back;
}

TEST(UnknownPacket, KeepsBodyUnread) {
    std::string body(100, 'b');
    std::string f = request_frame("http://1.1.1.1:2/zzz", kOctet, asynch("zzz"), body);
    CFLUnknownPacketRequest* r = read_back<CFLUnknownPacketRequest>(f);
    ASSERT_NE(r, nullptr);
    // An operation name that is not known reads as operation 0 instead of failing, and the body
    // stays reachable through its pointer and length.
    EXPECT_EQ(r->_operation, 0u);
    EXPECT_EQ(std::string(r->getBody(), (size_t)r->getBodyLen()), body);
    delete r;
    // The reader stays within the bytes it is given.
    std::vector<char> exact(f.begin(), f.end());
    // Unlike the string f, the vector has no NUL behind its last byte, so a reader that looked for
    // one would run past the buffer.
    CFLUnknownPacketRequest in;
    EXPECT_EQ(in.deserialize(exact.data(), (int)exact.size()), (int)exact.size());
}

// Register, heartbeat and loginSvr exchanges: request -> frame -> request,
// answered with createResponse, response -> frame -> response.
TEST(Exchanges, RoundTripThroughCreateResponse) {
    CFLRegisterToBlsRequest reg;
    reg._svrType = 14;
    reg._svrId = 1000;
    reg._sequence = 42;
    CFLRegisterToBlsRequest* got = read_back<CFLRegisterToBlsRequest>(serialized(reg));
    ASSERT_NE(got, nullptr);
    // createResponse returns a base class pointer, and the cast checks that it made the matching
    // response type. rr and resp are the same object, so it is deleted once, through resp.
    CFLMessageResponse* resp = got->createResponse(200, "OK");
    auto* rr = dynamic_cast<CFLRegisterToBlsResponse*>(resp);
    ASSERT_NE(rr, nullptr);
    rr->_expires = 30;
    rr->_time = 1;
    std::string rf = serialized(*rr);
    CFLRegisterToBlsResponse* back = read_back<CFLRegisterToBlsResponse>(rf);
    ASSERT_NE(back, nullptr);
    // The 42 was set on the request alone; it got here through createResponse and a second frame,
    // which is how an answer is matched to its request.
    EXPECT_EQ(back->_sequence, 42u);
    EXPECT_EQ(back->_expires, 30);
    EXPECT_EQ(back->_operation, (uint32)CFL_REGISTER_TO_BLS);
    EXPECT_EQ(serialized(*back), rf) << "re-serializing the read message gives the same bytes";
    delete back;
    delete resp;
    delete got;

    CFLLoginFunServerRequest login;
    login._sequence = 3;
    strcpy(login._salt, "s1");
    auto* lg = read_back<CFLLoginFunServerRequest>(serialized(login));
    ASSERT_NE(lg, nullptr);
    EXPECT_STREQ(lg->_salt, "s1");
    CFLMessageResponse* lr = lg->createResponse(200, "OK");
    auto* lresp = dynamic_cast<CFLLoginFunServerResponse*>(lr);
    ASSERT_NE(lresp, nullptr);
    // The salt "s1" is not copied into the response, although the sequence number is, as the check
    // for 3 below shows.
    EXPECT_STREQ(lresp->_salt, "");
    lresp->_sessionkey = 99;
    auto* lback = read_back<CFLLoginFunServerResponse>(serialized(*lresp));
    ASSERT_NE(lback, nullptr);
    EXPECT_EQ(lback->_sessionkey, 99u);
    EXPECT_EQ(lback->_sequence, 3u);
    delete lback;
    delete lr;
    delete lg;
}

}  // namespace
