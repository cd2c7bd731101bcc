// News, phone subscriptions and SMS: the UrlHelper and URL-form requests
// both ways, their readers, the SMS query answer's large body and the
// head-only answers.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_News.h"
#include "protocol/CFL_CU/CFL_CU_SMS.h"
#include "protocol/CFL_CU/cu_frames.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cu_test;

// Each case pairs a factory with the exact body text it should produce. The message is made inside
// the loop, so a case cannot see values left by the one before it. Values travel raw: the space in
// "hello there" is not escaped.
TEST(NewsSmsRequests, FramesBothWays) {
    // 1023 and 63 are the lengths to which the reader tests below see "_newsId" and "deviceCode"
    // cut, so these cases fill both fields to the end.
    const std::string id1023(1023, 'i');
    const std::string code63(63, 'c');
    struct Case {
        const char* what;
        // A factory returning the common base pointer lets one table hold different request types;
        // the loop takes ownership of what it returns.
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new news fetch", cutest::req<CFLCU_GetNewsRequest>(), "_type=0&_new="},
        {"news fetch: a negative type, the id under \"_new\"",
         cutest::req<CFLCU_GetNewsRequest>([](CFLCU_GetNewsRequest& m) {
             m._type = -1;
             strcpy(m._newsId, "n7");
         }),
         "_type=-1&_new=n7"},
        {"news notice: the widest id under \"_newsId\"",
         cutest::req<CFLCU_NotifyNewsRequestRequest>([&](CFLCU_NotifyNewsRequestRequest& m) {
             // The smallest 32-bit value is written as a subtraction because 2147483648 does not
             // fit an int, so negating that literal would work in a wider type.
             m._flag = -2147483647 - 1;
             strcpy(m._newsId, id1023.c_str());
         }),
         "_flag=-2147483648&_newsId=" + id1023},
        {"new phone subscription", cutest::req<CFLCUPhoneSubscribeRequest>(),
         "userId=0&phoneId=&appId=0&push_type=&is_subscribe=0&language=&timefmt=&dbOper=0"},
        {"phone subscription: userId unsigned, the others signed",
         cutest::req<CFLCUPhoneSubscribeRequest>([](CFLCUPhoneSubscribeRequest& m) {
             // 4294967295 is 2^32 - 1. Written as signed it would come out as "-1", while _appId
             // below must keep its minus sign, so the two fields pin the two formats.
             m._userId = 4294967295u;
             strcpy(m._phoneId, "p1");
             m._appId = -2;
             strcpy(m._push_type, "apns");
             m._is_subscribe = 1;
             strcpy(m._language, "en");
             strcpy(m._timefmt, "24");
             m._dbOper = -1;
         }),
         "userId=4294967295&phoneId=p1&appId=-2&push_type=apns&is_subscribe=1&language=en&timefmt=24&dbOper=-1"},
        {"new SMS query: times as the digit 0", cutest::req<CFLCUQuerySMSRequest>(),
         "type=0&begintime=0&endtime=0&deviceCode="},
        {"SMS query: the widest values", cutest::req<CFLCUQuerySMSRequest>([&](CFLCUQuerySMSRequest& m) {
             // This signed member is written as unsigned: -1 becomes 4294967295. The SMS reader
             // turns it back into -1, so the value survives the trip although the text differs.
             m.type = -1;
             // 2^64 - 1, the widest begin time. The end time below lies above 2^32 as well; cut to
             // 32 bits, 5000000000 would show as 705032704.
             m.beginTime = 18446744073709551615ull;
             m.endTime = 5000000000ull;
             strcpy(m.deviceCode, code63.c_str());
         }),
         "type=4294967295&begintime=18446744073709551615&endtime=5000000000&deviceCode=" + code63},
        {"new SMS record", cutest::req<CFLCUSaveSMSRequest>(),
         "id=0&userId=0&msgtype=0&content=&deviceCode=&devName=&phone=&time=0&IsSucceed=0&IsDelivery=0"},
        {"SMS record: a time within 32 bits travels whole",
         cutest::req<CFLCUSaveSMSRequest>([](CFLCUSaveSMSRequest& m) {
             m.msgID = 4294967295u;
             m.userID = 2;
             m.msgType = -1;
             m.msgContent = "hello there";
             m.deviceCode = "d1";
             m.deviceName = "gate";
             m.phone = "555";
             // The largest time the record's writer can carry unchanged. One more would wrap to 0,
             // as only the low 32 bits are written (see SaveSmsCuts).
             m.time = 4294967295;
             m.isSucceed = 1;
             m.isDelivery = -1;
         }),
         "id=4294967295&userId=2&msgtype=4294967295&content=hello there&deviceCode=d1&devName=gate&phone=555&"
         "time=4294967295&IsSucceed=1&IsDelivery=4294967295"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The copy's received body is emptied: the SMS requests put their
        // pairs behind what the body holds.
        cutest::expect_request_both_ways(*m, c.body, true, cutest::CopyBody::Emptied);
    }
}

// The UrlHelper readers: no trimming, the key ending at a pair's last "="
// (so a value holding "=" hides its key), texts cut to their fields, and every key that does not come overwrites
// its field with 0 or "".
TEST(NewsSmsRequests, UrlHelperReaders) {
    // Three fields start with stale values, so a reader that merely skipped a key would be told
    // apart from one that resets the field.
    CFLCUPhoneSubscribeRequest p;
    strcpy(p._language, "old");
    p._appId = 9;
    strcpy(p._phoneId, "old");
    // In "phoneId=a=b" the key becomes "phoneId=a", so "phoneId" counts as missing and "old" gives
    // way to "". The 80 characters of push_type are cut to 63, and the blanks around 24 stay.
    EXPECT_GT(read_body(p, "userId=4294967295&phoneId=a=b&timefmt= 24 &push_type=" + std::string(80, 't'), kOctet), 0);
    EXPECT_EQ(p._userId, 4294967295u);
    EXPECT_STREQ(p._phoneId, "");
    EXPECT_STREQ(p._timefmt, " 24 ");
    EXPECT_EQ(std::string(p._push_type), std::string(63, 't'));
    EXPECT_STREQ(p._language, "");
    EXPECT_EQ(p._appId, 0);

    CFLCU_GetNewsRequest g;
    // The news id is looked up under "_new", the key its writer uses. The pair "_newsId=x" is
    // therefore ignored although the field bears that name, and 1500 characters are cut to 1023.
    EXPECT_GT(read_body(g, "_newsId=x&_new=" + std::string(1500, 'n') + "&_type=-7", kOctet), 0);
    EXPECT_EQ(std::string(g._newsId), std::string(1023, 'n'));
    EXPECT_EQ(g._type, -7);

    CFLCU_NotifyNewsRequestRequest n;
    // The last argument is the announced body length: 9 bytes are promised and the 7 of "_flag=1"
    // arrive, so the frame is refused with -1.
    std::string f = frame_for(n, "_flag=1", kOctet, 9);
    EXPECT_EQ(n.deserialize(&f[0], (int)f.size()), -1) << "a body that has not fully arrived";
}

// The SMS readers trim keys and values, keep the last of repeated keys,
// leave absent fields as they were and read the 64-bit values whole.
TEST(NewsSmsRequests, SmsReaders) {
    CFLCUQuerySMSRequest q;
    // No "deviceCode" comes in the first body, so this text must survive it. That is the opposite
    // of the UrlHelper readers, and code reusing a message has to know which kind it holds.
    strcpy(q.deviceCode, "keep");
    EXPECT_GT(read_body(q, " type = 4294967295 &begintime=18446744073709551615&endtime=1&endtime= 5000000000 ", kOctet),
              0);
    EXPECT_EQ(q.type, -1);
    EXPECT_EQ(q.beginTime, 18446744073709551615ull);
    EXPECT_EQ(q.endTime, 5000000000ull);
    EXPECT_STREQ(q.deviceCode, "keep");
    // The same object is read a second time; now the key comes and replaces "keep", with 100
    // characters cut to 63.
    EXPECT_GT(read_body(q, "deviceCode=" + std::string(100, 'd'), kOctet), 0);
    EXPECT_EQ(std::string(q.deviceCode), std::string(63, 'd'));

    CFLCUSaveSMSRequest s;
    s.phone = "keep";
    // The content keeps its inner "=": the key ends at the first one here, not at the last.
    // Blanks, tab and line end around the values go, and "Id" does not match "id".
    EXPECT_GT(read_body(s, "content= a=b &devName=\tn \r\n&time=5000000000&IsDelivery=4294967295&Id=7", kOctet), 0);
    EXPECT_EQ(s.msgContent, "a=b");
    EXPECT_EQ(s.deviceName, "n");
    EXPECT_EQ(s.time, (time_t)5000000000) << "the reader takes the whole 64-bit value";
    EXPECT_EQ(s.isDelivery, -1);
    EXPECT_EQ(s.msgID, 0u) << "keys are compared case-sensitively";
    EXPECT_EQ(s.phone, "keep");
}

// A time beyond 32 bits travels as its low 32 bits; a content longer than
// its 1024-byte line is cut inside its value and keeps its "&", so the
// next key still arrives; the reader's pair buffer keeps 1023 characters.
TEST(NewsSmsRequests, SaveSmsCuts) {
    CFLCUSaveSMSRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The writer's line holds 1023 characters and a NUL. Less the eight of "content=" and the
    // closing "&", 1014 remain for the value.
    m.msgContent = std::string(2000, 'c');
    m.deviceCode = "d1";
    // 2^32 + 5: dropping the upper half leaves 5, the value expected in the body and in the
    // message read back.
    m.time = 4294967296LL + 5;
    ASSERT_EQ(m.serialize(), 0);
    const std::string body = m.getBody();
    EXPECT_NE(body.find("&content=" + std::string(1014, 'c') + "&deviceCode=d1&"), std::string::npos);
    // A run of 1015 would mean that the cut came later than the 1014 found above, so the two
    // checks together fix the exact length.
    EXPECT_EQ(body.find(std::string(1015, 'c')), std::string::npos);
    EXPECT_NE(body.find("&time=5&"), std::string::npos);

    CFLCUSaveSMSRequest back;
    EXPECT_GT(read_body(back, body, kOctet), 0);
    EXPECT_EQ(back.msgContent, std::string(1014, 'c'));
    EXPECT_EQ(back.deviceCode, "d1");
    EXPECT_EQ(back.time, (time_t)5);

    CFLCUSaveSMSRequest wide;
    // The reader's limit counts key and value together: 1023 less the eight characters of
    // "content=" gives 1015, one more than the writer lets through. The next pair is still read.
    EXPECT_GT(read_body(wide, "content=" + std::string(2000, 'w') + "&phone=1", kOctet), 0);
    EXPECT_EQ(wide.msgContent, std::string(1015, 'w'));
    EXPECT_EQ(wide.phone, "1");
}

// Both SMS requests keep the host's text in front of their pairs, once
// however often they are serialized.
TEST(NewsSmsRequests, HostTextInFront) {
    CFLCUQuerySMSRequest q;
    CFLCUSaveSMSRequest s;
    // Both requests live on the stack and the loop only borrows pointers to them, which is why q
    // can still be inspected after it.
    for (CFLMessageRequest* m : {(CFLMessageRequest*)&q, (CFLMessageRequest*)&s}) {
        // The text goes straight into the message's body buffer. It brings its own "&", as the
        // pairs are appended without a separator.
        strcpy(m->getBody(), "host&");
        ASSERT_EQ(m->serialize(), 0);
        std::string first = m->getBody();
        // rfind() with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(first.rfind("host&", 0), 0u);
        ASSERT_EQ(m->serialize(), 0);
        // A second pass that took the finished body for host text would append the pairs again;
        // equal bodies rule that out.
        EXPECT_EQ(std::string(m->getBody()), first);
    }
    EXPECT_STREQ(q.getBody(), "host&type=0&begintime=0&endtime=0&deviceCode=");
}

// ---- the SMS query answer -------------------------------------------------------------

TEST(QuerySmsAnswer, EncodeAndDecode) {
    CFLCUQuerySMSResponse m;
    // The payload holds "&" and "=" on purpose. It is written unescaped, which works because
    // "data" comes last and the reader takes all that follows it.
    m.setData("a&b=c", 5);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.getEncodeBuf(), m.getEncodeLen()), "count=5&data=a&b=c");

    CFLCUQuerySMSResponse back;
    ASSERT_EQ(decode_exact(back, "count=5&data=a&b=c"), 0);
    EXPECT_EQ(back.getDataLen(), 5u);
    EXPECT_STREQ(back.getData(), "a&b=c") << "the payload runs to the end of the body";
    EXPECT_EQ(back.getEncodeBuf(), nullptr) << "decode() leaves the encoded body alone";

    // The length is the smaller of the count and the bytes received: 99 against "ab" gives 2, 1
    // against "abc" gives 1. A count inside the payload is not seen, so the length stays 0.
    struct Case {
        const char* what;
        std::string body;
        const char* data;
        uint32 len;
    } cases[] = {
        {"a count above the bytes received", "count=99&data=ab", "ab", 2},
        {"a count below them", "count=1&data=abc", "abc", 1},
        {"blanks around keys and values", " count = 3 &  data =  x y \r\n", "x y", 3},
        {"pairs behind the payload are payload", "data=q&count=1", "q&count=1", 0},
        {"no payload", "count=4", "", 0},
        {"the last count wins", "count=1&count=2&data=zz", "zz", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQuerySMSResponse d;
        ASSERT_EQ(decode_exact(d, c.body), 0);
        ASSERT_NE(d.getData(), nullptr);
        // Text and length are checked apart because they can differ: with "count=1&data=abc" the
        // text is still "abc" while the length is 1.
        EXPECT_STREQ(d.getData(), c.data);
        EXPECT_EQ(d.getDataLen(), c.len);
    }
}

// A null text or a negative length is refused with -1 and the earlier payload stays. A failed
// encode() likewise keeps the earlier encoded body.
TEST(QuerySmsAnswer, RefusedCallsChangeNothing) {
    CFLCUQuerySMSResponse m;
    ASSERT_EQ(decode_exact(m, "count=2&data=ok"), 0);
    char text[] = "count=1&data=x";
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_STREQ(m.getData(), "ok");
    EXPECT_EQ(m.getDataLen(), 2u);
    // Length 0 is not a refusal: it counts as an empty body and replaces "ok" by an empty,
    // non-null payload.
    EXPECT_EQ(m.decode(text, 0), 0);
    EXPECT_STREQ(m.getData(), "");
    EXPECT_EQ(m.getDataLen(), 0u);

    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.getEncodeBuf(), m.getEncodeLen()), "count=0&data=");
    // Kept to show that the failing encode() below neither replaces nor drops the buffer it built
    // before.
    char* held = m.getEncodeBuf();
    m._len = 5;
    // The message owns its payload as an array, hence delete[]. The pointer is cleared at once so
    // that the freed memory is not used again.
    delete[] m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1) << "a length without a payload";
    EXPECT_EQ(m.getEncodeBuf(), held);
    // Length and missing payload agree again before the message is destroyed.
    m._len = 0;
}

// ---- head-only answers ----------------------------------------------------------------

// The large-aware answers take a Content-Length above 8191 at once and give
// -2 for a short body; the plain ones give -1 for any short body.
TEST(NewsSmsAnswers, HeadsPerShape) {
    struct Case {
        std::function<CFLMessage*()> make;
        // What deserialize() returns when 9 body bytes are announced and the 3 of "abc" arrive.
        int shortBody;
        int large;  // 0: the bytes used
    } cases[] = {
        {res<CFLCU_GetNewsResponse>(), -2, 0}, {res<CFLCUPhoneSubscribeResponse>(), -2, 0},
        {res<CFLCUQuerySMSResponse>(), -2, 0}, {res<CFLCU_NotifyNewsRequestResponse>(), -1, -1},
        {res<CFLCUSaveSMSResponse>(), -1, -1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> m(c.make());
        SCOPED_TRACE(op_name(*m));
        std::string head = serialized(*m);
        EXPECT_EQ(head, response_frame("", asynch(op_name(*m)), ""));
        EXPECT_EQ(m->deserialize(&head[0], (int)head.size()), (int)head.size());
        std::string shortBody = frame_for(*m, "abc", "", 9);
        EXPECT_EQ(m->deserialize(&shortBody[0], (int)shortBody.size()), c.shortBody);
        // 20000 lies above the limit of 8191, so the large-aware answers report the whole frame as
        // used although only 3 body bytes are there.
        std::string large = frame_for(*m, "abc", "", 20000);
        EXPECT_EQ(m->deserialize(&large[0], (int)large.size()), c.large == 0 ? (int)large.size() : c.large);
    }
}

// The host's body and the attached large body travel as they stand.
TEST(NewsSmsAnswers, QueryAnswerCarriesItsLargeBody) {
    CFLCUQuerySMSResponse m;
    m.setData("r1", 2);
    // encode() has to come first, since it builds the buffer attached next. Its text
    // "count=2&data=r1" is 15 bytes long, the length the head must announce.
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), (int)m.getEncodeLen()), 0);
    std::string head = serialized(m);
    EXPECT_NE(head.find("Content-Length: 15\r\n"), std::string::npos);
}

}  // namespace
