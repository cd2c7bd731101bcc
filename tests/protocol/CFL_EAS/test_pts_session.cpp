// funLoginPts and easHeartbeat: the DAV unit's session with a PTS.
#include <gtest/gtest.h>
#include <string.h>

#include "protocol/CFL_EAS/CFL_EAS_HeartBeat.h"
#include "protocol/CFL_EAS/CFL_Fun_LoginPts.h"
#include "support/frames.h"

namespace {

// T is only the class expected: message creation chooses the class from the frame, and a mismatch
// is deleted and returned as null. The check on used makes sure that the whole frame was consumed.
// The caller owns the result.
template <class T>
T* read_back(std::string frame) {
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    T* t = dynamic_cast<T*>(m);
    if (t == nullptr) {
        delete m;
        return nullptr;
    }
    EXPECT_EQ(used, (int)frame.size());
    return t;
}

TEST(LoginPts, RequestBothWays) {
    CFLLoginPtsRequest m;
    strcpy(m._destIp, "10.0.0.5");
    m._destPort = 9000;
    // The unit and the sequence number travel in the header line built by asynch(), here as "DAV"
    // and 12, and not in the body.
    m._unit = UNIT_DAV;
    m._sequence = 12;
    strcpy(m._username, "operator");
    strcpy(m._password, "test-pass");
    std::string f = serialized(m);
    // Compared without printing: the frame holds a password.
    EXPECT_TRUE(f == request_frame("http://10.0.0.5:9000/funLoginPts", kOctet, asynch("funLoginPts", 12, "DAV"),
                                   "username=operator&password=test-pass"))
        << "login request frame differs";

    CFLLoginPtsRequest* r = read_back<CFLLoginPtsRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_username, "operator");
    // strcmp() inside EXPECT_TRUE keeps the password out of a failure message, where EXPECT_STREQ
    // would print it.
    EXPECT_TRUE(strcmp(r->_password, "test-pass") == 0);
    delete r;

    // Any order, blanks, and values longer than the fields.
    std::string longName(80, 'u');
    // The blanks around "password" and "pw" are trimmed, and the name of 80 characters is cut to
    // 63.
    r = read_back<CFLLoginPtsRequest>(request_frame("http://10.0.0.5:9000/funLoginPts", kOctet, asynch("funLoginPts"),
                                                    " password = pw &username=" + longName));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->_username), longName.substr(0, 63));
    EXPECT_TRUE(strcmp(r->_password, "pw") == 0);
    delete r;
}

TEST(LoginPts, ResponseNeedsAllThreeElements) {
    CFLLoginPtsResponse m;
    m._sessionkey = 77;
    m._heartbeat = 30;
    // The salt travels in the element named "useless", which must be present all the same.
    strcpy(m._salt, "ab");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("funLoginPts"),
                                xml_body("  <sessionkey>77</sessionkey>\n  <heartbeat>30</heartbeat>\n"
                                         "  <useless>ab</useless>\n")));
    CFLLoginPtsResponse* r = read_back<CFLLoginPtsResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_sessionkey, 77u);
    EXPECT_EQ(r->_heartbeat, 30u);
    EXPECT_STREQ(r->_salt, "ab");
    delete r;

    // An answer is good only if all three elements are present. They are taken in the order
    // sessionkey, heartbeat, useless, and reading stops at the first one missing: without
    // "useless" the heartbeat is already 30 when the answer is refused, while without "sessionkey"
    // it is still 7. So a refused answer may leave some fields changed. A heartbeat element that
    // is present but empty is accepted and leaves its field alone.
    struct Case {
        const char* children;
        int ok;
        uint32 heartbeat;
    } cases[] = {
        {"  <sessionkey>5</sessionkey>\n  <heartbeat>30</heartbeat>\n", 0, 30},              // no useless
        {"  <heartbeat>30</heartbeat>\n  <useless />\n", 0, 7},                              // no sessionkey
        {"  <sessionkey>5</sessionkey>\n  <useless />\n", 0, 7},                             // no heartbeat
        {"  <sessionkey>5</sessionkey>\n  <heartbeat></heartbeat>\n  <useless />\n", 1, 7},  // empty: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        std::string frame = response_frame(kXml, asynch("funLoginPts"), xml_body(c.children));
        CFLLoginPtsResponse res;
        res._heartbeat = 7;  // what a refused or empty element must leave
        int used = res.deserialize(&frame[0], (int)frame.size());
        EXPECT_EQ(used > 0, c.ok == 1);
        if (c.ok) {
            EXPECT_EQ(used, (int)frame.size());
        }
        EXPECT_EQ(res._heartbeat, c.heartbeat);
    }
}

// A response object that a host reads twice: the second frame is judged on
// its own bytes, as a new object would judge it. An empty body is refused
// (no element of the good frame before is taken again), and a header line
// without "distributedSession" means 0.
TEST(LoginPts, ReusedResponseReadsOnlyTheNewFrame) {
    CFLLoginPtsResponse good;
    good._sessionkey = 77;
    good._heartbeat = 30;
    good._distributedSession = 5;
    strcpy(good._salt, "ab");
    std::string first = serialized(good);
    std::string empty = response_frame(kXml, asynch("funLoginPts", 8), "");

    // A new object sets the standard: it refuses the empty body, so the reused one must as well.
    CFLLoginPtsResponse fresh;
    EXPECT_EQ(fresh.deserialize(&empty[0], (int)empty.size()), -1);

    CFLLoginPtsResponse reused;
    ASSERT_EQ(reused.deserialize(&first[0], (int)first.size()), (int)first.size());
    // The 5 has to be in place first; otherwise the 0 checked below would prove nothing.
    EXPECT_EQ(reused._distributedSession, 5u);
    EXPECT_EQ(reused.deserialize(&empty[0], (int)empty.size()), -1);
    EXPECT_EQ(reused.getBodyLen(), 0);
    EXPECT_STREQ(reused.getBody(), "");
    // The header is read before the body is judged, so the sequence number is the new frame's even
    // though the answer was refused.
    EXPECT_EQ(reused._sequence, 8u);
    EXPECT_EQ(reused._distributedSession, 0u);
}

TEST(EasHeartbeat, RequestBothWays) {
    CFLEASHeartBeatRequest m;
    m._sessionkey = 77;
    // The seconds travel under the key "expires"; easId is written even though it was left at 0.
    m._seconds = 95;
    std::string f = serialized(m);
    EXPECT_EQ(
        f, request_frame("http://:0/easHeartbeat", kOctet, asynch("easHeartbeat"), "easId=0&sessionkey=77&expires=95"));
    CFLEASHeartBeatRequest* r = read_back<CFLEASHeartBeatRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_easId, 0u);
    EXPECT_EQ(r->_sessionkey, 77u);
    EXPECT_EQ(r->_seconds, 95u);
    delete r;

    // 4294967295 is the largest 32-bit unsigned value and must arrive unclipped. The missing
    // sessionkey leaves 0, and the order of the pairs is free.
    r = read_back<CFLEASHeartBeatRequest>(
        request_frame("http://:0/easHeartbeat", kOctet, asynch("easHeartbeat"), "expires=4294967295&easId=3"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_seconds, 4294967295u);
    EXPECT_EQ(r->_easId, 3u);
    EXPECT_EQ(r->_sessionkey, 0u);
    delete r;
}

TEST(EasHeartbeat, ResponseNeedsAllFourElements) {
    CFLEASHeartBeatResponse m;
    m._easId = 1;
    m._sessionkey = 2;
    // The online time goes out as the element "time", between sessionkey and expires.
    m._onlinetime = 3;
    m._expires = 4;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("easHeartbeat"),
                                xml_body("  <easId>1</easId>\n  <sessionkey>2</sessionkey>\n  <time>3</time>\n"
                                         "  <expires>4</expires>\n")));
    CFLEASHeartBeatResponse* r = read_back<CFLEASHeartBeatResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_easId, 1u);
    EXPECT_EQ(r->_sessionkey, 2u);
    EXPECT_EQ(r->_onlinetime, 3u);
    EXPECT_EQ(r->_expires, 4u);
    delete r;

    // Three of the four elements are not enough: the lack of "time" alone gets the answer refused.
    std::string noTime =
        response_frame(kXml, asynch("easHeartbeat"),
                       xml_body("  <easId>1</easId>\n  <sessionkey>2</sessionkey>\n  <expires>4</expires>\n"));
    CFLEASHeartBeatResponse res;
    EXPECT_EQ(res.deserialize(&noTime[0], (int)noTime.size()), -1);
}

}  // namespace
