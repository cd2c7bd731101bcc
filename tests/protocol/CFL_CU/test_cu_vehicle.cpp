// Vehicle messages: the violation alarm, the traffic message with its 16-bit
// code and 64-bit parameters, and the ACC-state query with its raw answer.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_ControlOut.h"
#include "protocol/CFL_CU/CFL_CU_PeccancyAlarm.h"
#include "protocol/CFL_CU/CFL_CU_QueryACCState.h"
#include "protocol/CFL_CU/CFL_CU_TrafficMessage.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;

// A new message still writes every key, with 0 for numbers and nothing for texts, so the first
// case pins the key order and spelling that the second one fills.
TEST(PeccancyAlarm, FramesBothWays) {
    struct Case {
        const char* what;
        // Each call allocates a new message that the caller owns, so the loop puts it straight
        // into a unique_ptr.
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new alarm", req<CFLPeccancyAlarmRequest>(),
         "type=0&alarmTime=0&id=&areaId=0&areaType=0&driverId=&currentSpeed=0&message=&diffSpeed=0&"
         "diffAlarmTime=0&limitSpeed=0&code=&longitude=&latidude=&State=0&chnId=0&devName=&AlarmID=&DevCoding="},
        {"every field, a full message", req<CFLPeccancyAlarmRequest>([](CFLPeccancyAlarmRequest& m) {
             m._alarmType = 1;
             // The largest 32-bit value shows that the time is written unsigned; a signed writer
             // would give -1.
             m._alarmTime = 4294967295u;
             strcpy(m._deviceId, "dev");
             m._areaId = 2;
             m._areatype = 3;
             strcpy(m._driverId, "drv");
             m._currrentSpeed = 90;
             // memset writes no terminator: the text ends after 4095 characters because the byte
             // behind them is still zero from construction.
             memset(m._message, 'm', 4095);
             // Negative numbers go out as unsigned 32-bit text: 4294967296 - 10 = 4294967286. The
             // reader test below turns the same text back into -10.
             m._diffSpeed = -10;
             m._diffAlarmTime = 5;
             m._maxSpeed = 80;
             strcpy(m._areaCode, "A1");
             strcpy(m._dbLongitude, "116.3");
             strcpy(m._dbLatitude, "39.9");
             m._alarmStat = 1;
             m._channelSeq = 4;
             strcpy(m._deviceName, "cam");
             strcpy(m._alarmID, "id9");
             strcpy(m._coding, "C7");
         }),
         "type=1&alarmTime=4294967295&id=dev&areaId=2&areaType=3&driverId=drv&currentSpeed=90&message=" +
             std::string(4095, 'm') +
             "&diffSpeed=4294967286&diffAlarmTime=5&limitSpeed=80&code=A1&longitude=116.3&latidude=39.9&State=1&"
             "chnId=4&devName=cam&AlarmID=id9&DevCoding=C7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }
}

TEST(PeccancyAlarm, ReaderKeysAreExactAndTextsCut) {
    CFLPeccancyAlarmRequest m;
    // A value set beforehand tells an ignored key from one that was read: a matched "latitude"
    // would replace "held" with "9".
    strcpy(m._dbLatitude, "held");
    ASSERT_GT(read_request(m, "longitude=" + std::string(40, '1') +
                                  "&latitude=9&state=5&diffSpeed=4294967286&"
                                  "DevCoding=" +
                                  std::string(40, 'c')),
              0);
    // Forty characters arrive and 31 stay, which leaves the last byte of a 32-byte text for its
    // terminator.
    EXPECT_EQ(std::string(m._dbLongitude), std::string(31, '1'));
    EXPECT_STREQ(m._dbLatitude, "held") << "only \"latidude\" is the latitude";
    EXPECT_EQ(m._alarmStat, 0) << "only \"State\" is the state";
    EXPECT_EQ(m._diffSpeed, -10);
    EXPECT_EQ(std::string(m._coding), std::string(31, 'c'));

    CFLPeccancyAlarmResponse r;
    EXPECT_EQ(read_answer(r, xml_body("")), -1) << "the salt answer needs \"useless\"";
}

// The hand-built URL-form writers of the control command and the vehicle
// messages replace whatever the body held.
TEST(UrlFormWriters, ReplaceTheBody) {
    std::unique_ptr<CFLMessageRequest> msgs[] = {
        std::unique_ptr<CFLMessageRequest>(new CFLCUControlOutRequest),
        std::unique_ptr<CFLMessageRequest>(new CFLPeccancyAlarmRequest),
        std::unique_ptr<CFLMessageRequest>(new CFLCUTrafficMessageRequest),
    };
    for (auto& m : msgs) {
        SCOPED_TRACE(op_name(*m));
        // The clean frame is taken before the body is touched. Text planted through getBody() must
        // then leave no trace, unlike with the inline area requests, which keep the host's text in
        // front of their pairs.
        std::string clean = serialized(*m);
        strcpy(m->getBody(), "junk=1&");
        EXPECT_EQ(serialized(*m), clean);
    }
}

TEST(TrafficMessage, RequestFramesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new message", req<CFLCUTrafficMessageRequest>(),
         "code=0&fromtype=0&totype=0&param1=0&param2=0&param3=0&msg2=&msg1="},
        {"code -1 widened with its sign, full 64-bit parameters, full texts",
         req<CFLCUTrafficMessageRequest>([](CFLCUTrafficMessageRequest& m) {
             // The 16-bit -1 is sign-extended to 32 bits and then printed unsigned, giving
             // 4294967295; widening without the sign would give 65535.
             m._code = -1;
             m._fromType = 255;
             m._toType = 1;
             // The largest signed 64-bit value here and all 64 bits set in the next parameter show
             // that neither is narrowed to 32 bits or printed with a sign.
             m._param1 = (1ULL << 63) - 1;
             m._param2 = ~0ULL;
             m._param3 = 4294967295u;
             // The two texts get different fill characters because the body carries msg2 before
             // msg1; a swap of the two would show.
             memset(m._strMsg1, '1', 3071);
             memset(m._strMsg2, '2', 3071);
         }),
         "code=4294967295&fromtype=255&totype=1&param1=9223372036854775807&param2=18446744073709551615&"
         "param3=4294967295&msg2=" +
             std::string(3071, '2') + "&msg1=" + std::string(3071, '1')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }

    CFLCUTrafficMessageRequest in;
    // The numbers are wider than some of their fields: 300 is 256 + 44, so an 8-bit field keeps
    // 44, and the low 16 bits of 4294967295 are all ones, which is -1 as a signed code.
    ASSERT_GT(read_request(in, "code=4294967295&fromtype=300&param1=9223372036854775808&param2=18446744073709551615"),
              0);
    EXPECT_EQ(in._code, -1);
    EXPECT_EQ(in._fromType, 44) << "the low 8 bits";
    // 2^63 is one above the largest signed 64-bit value, so a signed parse could not return it.
    EXPECT_EQ(in._param1, 1ULL << 63) << "2^63 reads back whole";
    EXPECT_EQ(in._param2, ~0ULL);
}

TEST(TrafficMessage, AnswerCodeWithoutSalt) {
    CFLCUTrafficMessageResponse r;
    r._code = -1;
    // The salt is set so that its absence from the expected frame means something: this answer
    // writes its code alone.
    strcpy(r._salt, "ab");
    std::string f = serialized(r);
    EXPECT_EQ(f, response_frame(kXml, asynch("CFL_CU_TRAFFICMSG"), xml_body(el("code", "4294967295"))));
    std::unique_ptr<CFLCUTrafficMessageResponse> back(read_back<CFLCUTrafficMessageResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_code, -1);

    struct Case {
        const char* what;
        std::string body;
        // A flag, not the return value itself: 1 expects a positive result, 0 expects exactly -1.
        int ok;
        int16_t code;
    } cases[] = {
        {"no code: kept", xml_body(""), 1, 5},
        {"code 65537: the low 16 bits", xml_body(el("code", "65537")), 1, 1},
        {"no body element", std::string(kXmlDecl()) + "<other/>\n", 0, 5},
        {"not XML", "<body", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUTrafficMessageResponse m;
        // Starting from 5 separates a code that was left alone from one reset to 0. A failed read
        // must keep it too, while 65537 = 65536 + 1 leaves 1 in 16 bits.
        m._code = 5;
        int got = read_answer(m, c.body);
        if (c.ok)
            EXPECT_GT(got, 0);
        else
            EXPECT_EQ(got, -1);
        EXPECT_EQ(m._code, c.code);
    }
}

TEST(QueryACCState, SaltRequestAndRawAnswer) {
    // req() returns a factory, so the second pair of parentheses is what creates the message.
    std::unique_ptr<CFLMessageRequest> empty(req<CFLCUQueryACCStateRequest>()());
    expect_request_both_ways(*empty, "useless=");
    std::unique_ptr<CFLMessageRequest> salted(
        req<CFLCUQueryACCStateRequest>([](CFLCUQueryACCStateRequest& m) { strcpy(m._salt, "ab"); })());
    expect_request_both_ways(*salted, "useless=ab");

    CFLCUQueryACCStateRequest in;
    strcpy(in._salt, "old");
    ASSERT_GT(read_request(in, "useless="), 0);
    EXPECT_STREQ(in._salt, "old") << "an empty salt keeps the one held";
    // The leading blank is trimmed before the cut, so the three characters kept are "abc" and not
    // " ab".
    ASSERT_GT(read_request(in, "useless= abcdef"), 0);
    EXPECT_STREQ(in._salt, "abc");

    const char kDoc[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Params/>";
    struct Case {
        const char* what;
        // Built with an explicit length of 10, since a NUL inside the literal would otherwise end
        // the string after "on".
        std::string state;
    } cases[] = {
        {"no state data: size 0", ""},
        {"state bytes with NUL and separators", std::string("on\0&data=1", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryACCStateResponse r;
        r.setLargeData(c.state.data(), (uint32)c.state.size());
        ASSERT_EQ(r.encode(), 0);
        std::string env(r.getEncodeBuf(), (size_t)r.getEncodeLen());
        // Both parts carry their length in front, 47 for this document, so a state that itself
        // holds "&data=" cannot be mistaken for a separator.
        EXPECT_EQ(env, "paramsLen=" + std::to_string(strlen(kDoc)) + "&paramsData=" + kDoc +
                           "&size=" + std::to_string(c.state.size()) + "&data=" + c.state);
        CFLCUQueryACCStateResponse back;
        ASSERT_EQ(back.decode(&env[0], (int)env.size()), 0);
        ASSERT_EQ(back.getLargeDataLen(), (uint32)c.state.size());
        // With size 0 the test relies on the length alone and makes no demand on the pointer.
        if (!c.state.empty()) {
            EXPECT_EQ(std::string(back.getLargeData(), c.state.size()), c.state);
        }
    }
}

}  // namespace
