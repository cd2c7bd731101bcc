// Traffic-flow counts and their subscription.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_TrafficFlow.h"
#include "support/frames.h"

namespace {

// Checks the wire format of the traffic-flow count message and its subscription in both
// directions. Requests are compared with a complete expected frame, then parsed into a new object
// whose fields must match. Hand-built frames then go straight to deserialize, which returns the
// number of bytes used or -1. The two requests read their form bodies by different rules: the
// count request trims keys and values, while the subscription does not trim keys. The answers are
// XML and fail when their required element is absent.
const char* kFlowUrl = "http://127.0.0.1:9000/DARUTrafficFlow";
const char* kSubUrl = "http://127.0.0.1:9000/DARUSubscribeTrafficFlow";

// Sets the destination the writer puts into the request URL, so it must run before serializing and
// must agree with the host and port in the URL constants above.
template <class T>
void to(T& m) {
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
}

TEST(TrafficFlow, RequestBothWays) {
    CFLTrafficFlowRequest m;
    to(m);
    strcpy(m._channelId, "ch1");
    strcpy(m._direct, "1");
    m._interval = 60;
    m._time = 1700000000;
    // The count travels under the key "type", not under a name resembling the field.
    m._trafficFlow = 42;
    std::string body = "channelid=ch1&direct=1&interval=60&time=1700000000&type=42";
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame(kFlowUrl, kOctet, asynch("DARUTrafficFlow"), body));
    EXPECT_EQ(serialized(m), f) << "a second serialize rebuilds the body";

    // read_back hands over a heap object, so the test deletes it; ASSERT_NE stops the test before
    // a null pointer is used.
    CFLTrafficFlowRequest* r = read_back<CFLTrafficFlowRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_channelId, "ch1");
    EXPECT_STREQ(r->_direct, "1");
    EXPECT_EQ(r->_interval, 60);
    EXPECT_EQ(r->_time, 1700000000);
    EXPECT_EQ(r->_trafficFlow, 42);
    delete r;

    // The time is written as a signed number, unlike the result of the subscription answer, where
    // -1 goes out as 4294967295.
    m._time = -5;
    EXPECT_NE(serialized(m).find("&time=-5&"), std::string::npos);
}

TEST(TrafficFlow, RequestReaderNarrowsAndCuts) {
    std::string longId(70, 'c');
    struct {
        std::string body;
        const char* channel;
        const char* direct;
        int interval;
        int flow;
        long long time;
    } cases[] = {
        {"type=70000&interval=70000", "", "", 4464, 4464, 0},
        {" direct = 12345 &time= -9 ", "", "123", 0, 0, -9},
        {"channelid=" + longId + "&unknown=1&junk", "ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
         "", 0, 0, 0},
        {"type=1&type=2&interval=abc", "", "", 0, 2, 0},
    };
    for (auto& c : cases) {
        CFLTrafficFlowRequest in;
        std::string fr = request_frame(kFlowUrl, kOctet, asynch("DARUTrafficFlow"), c.body);
        EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size()) << c.body;
        EXPECT_STREQ(in._channelId, c.channel) << c.body;
        EXPECT_STREQ(in._direct, c.direct) << c.body;
        EXPECT_EQ(in._interval, c.interval) << c.body;
        EXPECT_EQ(in._trafficFlow, c.flow) << c.body;
        EXPECT_EQ(in._time, c.time) << c.body;
    }

    // A body shorter than its Content-Length.
    CFLTrafficFlowRequest in;
    std::string cut = request_frame(kFlowUrl, kOctet, asynch("DARUTrafficFlow"), "type=42");
    // Five of the seven announced body bytes remain, so the reader refuses the frame instead of
    // parsing "type=".
    cut.resize(cut.size() - 2);
    EXPECT_EQ(in.deserialize(&cut[0], (int)cut.size()), -1);
}

TEST(TrafficFlow, ResponseCarriesTheSalt) {
    CFLTrafficFlowResponse m;
    strcpy(m._salt, "x1");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("DARUTrafficFlow"), xml_body("  <useless>x1</useless>\n")));
    CFLTrafficFlowResponse* r = read_back<CFLTrafficFlowResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_salt, "x1");
    delete r;

    CFLTrafficFlowResponse in;
    // The preset value shows whether the reader touches the field: an empty element counts as
    // present but writes nothing.
    strcpy(in._salt, "ab");
    std::string empty = response_frame(kXml, asynch("DARUTrafficFlow"), xml_body("  <useless></useless>\n"));
    EXPECT_EQ(in.deserialize(&empty[0], (int)empty.size()), (int)empty.size());
    EXPECT_STREQ(in._salt, "ab") << "an element without text keeps the salt";
    std::string none = response_frame(kXml, asynch("DARUTrafficFlow"), std::string(kXmlDecl()) + "<body />\n");
    EXPECT_EQ(in.deserialize(&none[0], (int)none.size()), -1) << "\"useless\" is required";
}

TEST(SubscribeTrafficFlow, RequestBothWays) {
    struct {
        int flag;
        int type;
        const char* body;
    } cases[] = {{1, 2, "flag1=1&type=2"}, {-1, 2, "flag1=-1&type=2"}, {0, -7, "flag1=0&type=-7"}};
    for (auto& c : cases) {
        CFLSubscribeTrafficFlowRequest m;
        to(m);
        m._subscribeFlag = c.flag;
        m._type = c.type;
        std::string f = serialized(m);
        EXPECT_EQ(f, request_frame(kSubUrl, kOctet, asynch("DARUSubscribeTrafficFlow"), c.body));
        CFLSubscribeTrafficFlowRequest* r = read_back<CFLSubscribeTrafficFlowRequest>(f);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->_subscribeFlag, c.flag) << c.body;
        EXPECT_EQ(r->_type, c.type) << c.body;
        delete r;
    }

    // Missing keys read as 0; keys are not trimmed; a pair splits at its last "=".
    struct {
        const char* body;
        int flag;
        int type;
    } reads[] = {{"flag1=3", 3, 0}, {" flag1=3&type=4", 0, 4}, {"flag1=x=5&type=1=2", 0, 0}, {"", 0, 0}};
    for (auto& c : reads) {
        CFLSubscribeTrafficFlowRequest in;
        // Starting from 9 proves that the reader overwrites both fields with 0 when their keys are
        // missing, even for an empty body.
        in._subscribeFlag = 9;
        in._type = 9;
        std::string fr = request_frame(kSubUrl, kOctet, asynch("DARUSubscribeTrafficFlow"), c.body);
        EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), (int)fr.size()) << c.body;
        EXPECT_EQ(in._subscribeFlag, c.flag) << c.body;
        EXPECT_EQ(in._type, c.type) << c.body;
    }
}

TEST(SubscribeTrafficFlow, ResponseResult) {
    CFLSubscribeTrafficFlowResponse m;
    // The result is written as unsigned 32-bit, so -1 becomes 4294967295 (2^32 - 1), and reading
    // that back must give -1 again.
    m._result = -1;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("DARUSubscribeTrafficFlow"), xml_body("  <result>4294967295</result>\n")));
    CFLSubscribeTrafficFlowResponse* r = read_back<CFLSubscribeTrafficFlowResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_result, -1);
    delete r;

    CFLSubscribeTrafficFlowResponse in;
    in._result = 7;
    std::string empty = response_frame(kXml, asynch("DARUSubscribeTrafficFlow"), xml_body("  <result></result>\n"));
    EXPECT_EQ(in.deserialize(&empty[0], (int)empty.size()), (int)empty.size());
    EXPECT_EQ(in._result, 7) << "an empty \"result\" leaves the field";
    // A well-formed answer with the wrong element still fails, and its "useless" text must not end
    // up in _salt.
    std::string salted =
        response_frame(kXml, asynch("DARUSubscribeTrafficFlow"), xml_body("  <useless>ab</useless>\n"));
    EXPECT_EQ(in.deserialize(&salted[0], (int)salted.size()), -1) << "\"result\" is required";
    EXPECT_STREQ(in._salt, "") << "the answer carries no salt";
}

}  // namespace
