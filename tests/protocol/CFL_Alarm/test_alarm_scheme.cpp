// Alarm schemes: the query and the two notices (their answers are tested
// with the other alarm-service answers).
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_Alarm/CFL_Alarm_Scheme.h"
#include "protocol/CFL_CU/cu_frames.h"

namespace {

using cu_test::check_both_ways;
using cu_test::kOctet;
using cu_test::op_name;
using cu_test::read_body;
using cu_test::req;

// The factory lambdas set payload fields alone, while the expected frame names host h and port 1,
// so the target has to come from the req helper. The operation name is taken from the built
// message and used for both the URL and the asynch line.
TEST(AlarmSchemeRequests, BodiesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"new query", req<CFLGetAlarmSchemeRequest>(), "Time=0&SchemeID=0&Type=0"},
        {"query", req<CFLGetAlarmSchemeRequest>([](CFLGetAlarmSchemeRequest& m) {
             // The time is signed and keeps its minus sign, while 4294967295 is the top of an
             // unsigned 32-bit scheme id and must not come out as -1.
             m.m_time = -5;
             m.m_schemeID = 4294967295u;
             m.m_type = 3;
         }),
         "Time=-5&SchemeID=4294967295&Type=3"},
        {"query, 64-bit time",
         req<CFLGetAlarmSchemeRequest>([](CFLGetAlarmSchemeRequest& m) { m.m_time = -9223372036854775807LL - 1; }),
         "Time=-9223372036854775808&SchemeID=0&Type=0"},
        {"new information notice", req<CFLNotifyAlarmSchemeInfoRequest>(), "SchemeID=0&NotifyType=&State=0"},
        {"information notice", req<CFLNotifyAlarmSchemeInfoRequest>([](CFLNotifyAlarmSchemeInfoRequest& m) {
             // The notify type is free text in this notice, and its blank is sent as it is,
             // without escaping.
             m.m_schemeID = 17;
             m.m_notifyType = "add one";
             m.m_state = 2;
         }),
         "SchemeID=17&NotifyType=add one&State=2"},
        {"new change notice", req<CFLNotifyAlarmSchemeChangeRequest>(), "SchemeID=0&NotifyType=0&State=0"},
        {"change notice, scheme id above 32 bits",
         req<CFLNotifyAlarmSchemeChangeRequest>([](CFLNotifyAlarmSchemeChangeRequest& m) {
             // The value is 2 to the power 32, one past what 32 bits hold, so an id narrowed
             // anywhere on the way would come out as 0.
             m.m_schemeID = 4294967296LL;
             m.m_notifyType = 4294967295u;
             m.m_state = 1;
         }),
         "SchemeID=4294967296&NotifyType=4294967295&State=1"},
        {"change notice, 64-bit extremes",
         req<CFLNotifyAlarmSchemeChangeRequest>(
             [](CFLNotifyAlarmSchemeChangeRequest& m) { m.m_schemeID = 9223372036854775807LL; }),
         "SchemeID=9223372036854775807&NotifyType=0&State=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        std::string op = op_name(*m);
        check_both_ways(*m, request_frame("http://h:1/" + op, kOctet, asynch(op), c.body));
    }
}

TEST(AlarmSchemeRequests, ReadersByTheirOwnTypes) {
    // The same body read by both notices.
    std::string body = "SchemeID=4294967296&NotifyType=  word  &State= 4 ";
    // Both notices use the same three keys but store them differently. 4294967296 has 32 zero low
    // bits, so the 32-bit id here becomes 0, while the change notice keeps the whole number. The
    // trimmed "word" is kept as text here and converts to 0 in the change notice, whose type is
    // numeric.
    CFLNotifyAlarmSchemeInfoRequest info;
    ASSERT_GT(read_body(info, body, kOctet), 0);
    EXPECT_EQ(info.m_schemeID, 0u) << "the low 32 bits";
    EXPECT_EQ(info.m_notifyType, "word");
    EXPECT_EQ(info.m_state, 4u);
    CFLNotifyAlarmSchemeChangeRequest change;
    ASSERT_GT(read_body(change, body, kOctet), 0);
    EXPECT_EQ(change.m_schemeID, 4294967296LL);
    EXPECT_EQ(change.m_notifyType, 0u);
    EXPECT_EQ(change.m_state, 4u);

    // The uuid never travels: neither written nor read.
    CFLGetAlarmSchemeRequest q;
    strcpy(q._destIp, "h");
    q._destPort = 1;
    strcpy(q.m_uuid, "u-1");
    q.m_time = 1700000000123LL;
    std::string f = serialized(q);
    EXPECT_EQ(f.find("u-1"), std::string::npos);
    std::unique_ptr<CFLGetAlarmSchemeRequest> back(read_back<CFLGetAlarmSchemeRequest>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->m_uuid, "");
    EXPECT_EQ(back->m_time, 1700000000123LL);
    CFLGetAlarmSchemeRequest keeps;
    strcpy(keeps.m_uuid, "mine");
    // Neither "uuid" nor "type" is a key this reader knows, so the preset uuid and the default
    // type survive while Time is taken.
    ASSERT_GT(read_body(keeps, "uuid=x&Time=-5&type=9", kOctet), 0);
    EXPECT_STREQ(keeps.m_uuid, "mine");
    EXPECT_EQ(keeps.m_time, -5);
    EXPECT_EQ(keeps.m_type, 0u) << "keys are case-sensitive";

    // A body shorter than its Content-Length is not read.
    CFLNotifyAlarmSchemeChangeRequest s;
    // Seven bytes arrive where ten are announced. The reader refuses before it stores anything,
    // which is why m_state is still 0.
    EXPECT_EQ(read_body(s, "State=9", kOctet, 10), -1);
    EXPECT_EQ(s.m_state, 0u);
}

// A notify type longer than its pair line is cut inside its value; its "&"
// stays, so the state behind it still reads.
TEST(AlarmSchemeRequests, OverlongNotifyTypeKeepsTheNextPair) {
    CFLNotifyAlarmSchemeInfoRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m.m_notifyType = std::string(5000, 'n');
    m.m_state = 3;
    // The pair line has 4224 bytes. One goes to the terminating null and 12 to "NotifyType=&",
    // which leaves 4211 characters of the value.
    std::string kept(4224 - 1 - strlen("NotifyType=&"), 'n');
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://h:1/NotifyAlarmSchemeInfo", kOctet, asynch("NotifyAlarmSchemeInfo"),
                               "SchemeID=0&NotifyType=" + kept + "&State=3"));
    std::unique_ptr<CFLNotifyAlarmSchemeInfoRequest> back(read_back<CFLNotifyAlarmSchemeInfoRequest>(f));
    ASSERT_NE(back, nullptr);
    // The reader's own pair buffer takes the longest value the writer can send, so nothing more is
    // lost on the way back.
    EXPECT_EQ(back->m_notifyType, kept);
    EXPECT_EQ(back->m_state, 3u);
}

}  // namespace
