// Alarm queries with text filters: the two UrlHelper requests (inline, and
// as the large body built by encode()), the head-only query answer and the
// count answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_QueryAllAlarm.h"
#include "protocol/CmdParser.h"

namespace {

// Unset numbers are written as 0 and unset texts as an empty value, so no key is left out. The
// comparison is exact: key order and spelling count, such as endtime beside startTime.
const char* const kNewQuery =
    "userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&type=0&channelAlarmType=0"
    "&planname=&firstNo=0&dealState=0&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n="
    "&level_n=&channelId_n=&orderType=0&structType=0&handleMode_n=&count=0";

// Sets all 24 fields the query writes, with negative numbers in signed fields and the largest
// value in two unsigned ones. The texts hold blanks, commas and semicolons but no & or =, which
// are written unescaped and would split the pair when read back.
void fill(CFLCUQueryAllAlarmRequest& m) {
    m._userId = 4294967295u;
    strcpy(m._devId, "d1");
    m._channelNo = -1;
    m._startTime = 1;
    m._endTime = 2;
    m._level = 3;
    m._source = -2;
    m._deviceType = 4;
    m._alarmType = -3;
    m._channelAlarmType = 5;
    strcpy(m._planName, "p q");
    m._firstNo = 6;
    m._dealState = -4;
    m._devId_n = "a,b";
    m._alarmType_n = "1;2";
    m._channelAlarmType_n = "c";
    m.handleUser_n = "u 1";
    m.dealState_n = "0,1";
    m.level_n = "l";
    m.channelId_n = "ch";
    m.orderType = -5;
    m.structType = 7;
    m.handleMode_n = "m";
    m._maxCount = 4294967295u;
}

// The whole request frame for a body (the body's length announced).
std::string query_frame(const std::string& body) {
    return request_frame("http://h:1/CU_QueryAllAlarm", cutest::kOctet, asynch("CU_QueryAllAlarm"), body);
}

// A query request whose text filters make the body longer than the inline
// body holds.
void fill_long(CFLCUQueryAllAlarmRequest& m) {
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m._userId = 7;
    // These two filters alone come to 9000 characters; different letters and lengths would reveal
    // a swap.
    m._devId_n = std::string(5000, 'd');
    m.channelId_n = std::string(4000, 'c');
    m._maxCount = 20;
}

// Keeps what the parser delivers for inspection after parse() has returned. A message delivered
// without a separate body is ignored, which leaves pdu null and fails the test's first check on
// it.
struct Catch : ICmdListener {
    std::unique_ptr<CFLMessage> pdu;
    std::string body;
    int onPDU(int, int, CFLMessage*) override { return 0; }
    int onPDUWithBody(int, int, CFLMessage* m, char* b) override {
        m->addRef();
        pdu.reset(m);
        // The body is copied by the announced length, not up to a terminator.
        body.assign(b, (size_t) dynamic_cast<HTTPCommon*>(m)->contentLength);
        return 0;
    }
};

}  // namespace

TEST(AllAlarmQuery, RequestBodiesBothWays) {
    // The count request leaves out devid, type, channelAlarmType, firstNo, structType and count,
    // which takes the query's 24 pairs down to 18.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new query: 24 pairs, the last without &", cutest::req<CFLCUQueryAllAlarmRequest>(), kNewQuery},
        {"query", cutest::req<CFLCUQueryAllAlarmRequest>(fill),
         "userId=4294967295&devid=d1&channelno=-1&startTime=1&endtime=2&alarmLevel=3&source=-2&devtype=4&type=-3"
         "&channelAlarmType=5&planname=p q&firstNo=6&dealState=-4&devId_n=a,b&alarmType_n=1;2&channelAlarmType_n=c"
         "&handleUser_n=u 1&dealState_n=0,1&level_n=l&channelId_n=ch&orderType=-5&structType=7&handleMode_n=m"
         "&count=4294967295"},
        {"new count request: 18 pairs, no devid", cutest::req<CFLCUQueryAllAlarmCountRequest>(),
         "userId=0&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&planname=&dealState=0"
         "&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&level_n=&channelId_n=&orderType=0"
         "&handleMode_n="},
        {"count request", cutest::req<CFLCUQueryAllAlarmCountRequest>([](CFLCUQueryAllAlarmCountRequest& m) {
             m._userId = 1;
             m._channelNo = -1;
             m._deviceType = -7;
             strcpy(m._planName, "plan");
             m._dealState = 2;
             m.level_n = "3,4";
             m.orderType = 1;
             m.handleMode_n = "x y";
         }),
         "userId=1&channelno=-1&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=-7&planname=plan&dealState=2"
         "&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&level_n=3,4&channelId_n="
         "&orderType=1&handleMode_n=x y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        cutest::expect_request_both_ways(*m, c.body);
    }

    // encode() builds the same text as the inline body.
    CFLCUQueryAllAlarmRequest q;
    // The filled query is short enough for the inline body, so one object can produce both forms.
    fill(q);
    ASSERT_EQ(q.encode(), 0);
    ASSERT_EQ(q.serialize(), 0);
    // One side is read by its length, the other up to its terminator, so equality also shows that
    // the encoded length counts no terminator.
    EXPECT_EQ(std::string(q.getEncodeBuf(), (size_t)q.getEncodeLen()), std::string(q.getBody()));
}

TEST(AllAlarmQuery, RequestReaders) {
    const std::string d70(70, 'd'), p600(600, 'p');
    // The body is split at & and each pair at its last =. "devId_n=x=y" thus has the key
    // "devId_n=x", which matches no field, and "a&b=c" leaves "a" for the user filter and an
    // unknown pair that is ignored.
    struct Case {
        const char* what;
        std::string body;
        std::string devId;
        uint32 firstNo, count;
        // Signed, so the digits 4294967295 come back as -1 here while the unsigned count keeps
        // them.
        int32 channel;
        const char* handleUser;
        const char* devIdN;
        size_t planLen;
    } cases[] = {
        {"every key absent: 0 and empty", "", "", 0, 0, 0, "", "", 0},
        {"unsigned and signed read back", "count=4294967295&channelno=4294967295&firstNo=3", "", 3, 4294967295u, -1, "",
         "", 0},
        {"devid cut to 63, planname to 511", "devid=" + d70 + "&planname=" + p600, d70.substr(0, 63), 0, 0, 0, "", "",
         511},
        {"& in a text splits it", "handleUser_n=a&b=c&devId_n=x", "", 0, 0, 0, "a", "x", 0},
        {"= splits at the last one", "devId_n=x=y", "", 0, 0, 0, "", "", 0},
        {"no trimming", "devid= a &handleUser_n= u ", " a ", 0, 0, 0, " u ", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inline and the large-body path must agree, so the same text goes through
        // deserialize() as a frame and through decode() as bare text.
        CFLCUQueryAllAlarmRequest viaFrame, viaDecode;
        for (CFLCUQueryAllAlarmRequest* m : {&viaFrame, &viaDecode}) {
            // Old values that the reading must replace: an absent key resets its field to 0 or
            // empty.
            strcpy(m->_devId, "old");
            m->_firstNo = m->_maxCount = 9;
            m->handleUser_n = "old";
        }
        std::string f = query_frame(c.body);
        EXPECT_EQ(viaFrame.deserialize(&f[0], (int)f.size()), (int)f.size());
        EXPECT_EQ(viaDecode.decode(c.body.data(), (int)c.body.size()), 0);
        for (CFLCUQueryAllAlarmRequest* m : {&viaFrame, &viaDecode}) {
            EXPECT_EQ(m->_devId, c.devId);
            EXPECT_EQ(m->_firstNo, c.firstNo);
            EXPECT_EQ(m->_maxCount, c.count);
            EXPECT_EQ(m->_channelNo, c.channel);
            EXPECT_EQ(m->handleUser_n, c.handleUser);
            EXPECT_EQ(m->_devId_n, c.devIdN);
            EXPECT_EQ(strlen(m->_planName), c.planLen);
        }
    }

    // decode() stays within its length; a null text changes nothing.
    CFLCUQueryAllAlarmCountRequest count;
    const char text[] = "userId=12345&orderType=-1";
    // Nine characters cover "userId=12" and stop inside the number, so 12 is read and the
    // orderType pair is out of reach.
    EXPECT_EQ(count.decode(text, 9), 0);
    EXPECT_EQ(count._userId, 12u);
    EXPECT_EQ(count.orderType, 0);
    EXPECT_EQ(count.decode(nullptr, 5), -1);
    EXPECT_EQ(count.decode(text, -1), -1);
    // Still the 12 of the first reading: refused calls leave the fields alone.
    EXPECT_EQ(count._userId, 12u);

    // An inline body shorter than its Content-Length reads nothing.
    CFLCUQueryAllAlarmRequest shortOne;
    std::string f = query_frame("userId=1");
    // Announces 9 bytes for the 8 of "userId=1"; both texts are 17 characters long, so the frame
    // keeps its size.
    f.replace(f.find("Content-Length: 8"), 17, "Content-Length: 9");
    EXPECT_EQ(shortOne.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_EQ(shortOne._userId, 0u);
}

TEST(AllAlarmQuery, LongFiltersTravelAsTheAttachedLargeBody) {
    CFLCUQueryAllAlarmRequest m;
    fill_long(m);
    // The order of calls matters for a long query: encode() builds the text, attachLargeBody()
    // makes it the message's body, and serialize() then writes the head. Without the first two,
    // serialize() has nowhere to put the text.
    EXPECT_EQ(m.serialize(), -1) << "no inline copy and no large body: refused";

    ASSERT_EQ(m.encode(), 0);
    const std::string want =
        "userId=7&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&type=0"
        "&channelAlarmType=0&planname=&firstNo=0&dealState=0&devId_n=" +
        std::string(5000, 'd') +
        "&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&level_n=&channelId_n=" + std::string(4000, 'c') +
        "&orderType=0&structType=0&handleMode_n=&count=20";
    ASSERT_EQ(m.getEncodeLen(), (int32)want.size());
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of over 9000
    // characters.
    EXPECT_TRUE(std::string(m.getEncodeBuf(), want.size()) == want);

    // A large body of another length would not be what the head announces.
    char other[] = "x";
    // attachLargeBody() accepts the single byte; the wrong length is caught when serialize() runs.
    ASSERT_EQ(m.attachLargeBody(other, 1), 0);
    EXPECT_EQ(m.serialize(), -1);

    // Attaching again replaces the wrong body. The request's own encoded text has exactly the
    // length that the head announces.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(m.contentLength, (int)want.size());
    std::string head = serialized(m);
    EXPECT_EQ(head, "POST http://h:1/CU_QueryAllAlarm HTTP/1.1\r\nContent-Length: " + std::to_string(want.size()) +
                        "\r\nContent-Type: application/octet-stream\r\n" + asynch("CU_QueryAllAlarm") + "\r\n");
    EXPECT_EQ(m.getBody()[0], 0) << "nothing copied inline";

    // The frame path: the head, then the large body, cut and delivered
    // apart; decode() reads the body.
    Catch got;
    CFLCmdParser cutter(0, 0, &got);
    // Head and body arrive in one piece, so the parser must find the border between them.
    std::string wire = head + want;
    cutter.parse(wire.data(), (int)wire.size());
    ASSERT_NE(got.pdu, nullptr);
    CFLCUQueryAllAlarmRequest* in = dynamic_cast<CFLCUQueryAllAlarmRequest*>(got.pdu.get());
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(got.body.size(), want.size());
    ASSERT_EQ(in->decode(got.body.data(), (int)got.body.size()), 0);
    EXPECT_EQ(in->_userId, 7u);
    EXPECT_TRUE(in->_devId_n == m._devId_n);
    EXPECT_TRUE(in->channelId_n == m.channelId_n);
    EXPECT_EQ(in->_maxCount, 20u);
}

TEST(AllAlarmQuery, Answers) {
    // The query answer is the head alone.
    CFLCUQueryAllAlarmResponse head;
    cutest::expect_head_only(head, response_frame("", asynch("CU_QueryAllAlarm"), ""));

    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    CFLCUQueryAllAlarmCountResponse five;
    five._count = 5;
    EXPECT_EQ(serialized(five), response_frame(cutest::kXml, asynch("CU_QueryAllAlarmCount"),
                                               decl + "<body>\n\t<count>5</count>\n</body>\n"));

    const std::string minusOne = decl + "<body>\n\t<count>-1</count>\n</body>\n";
    struct Case {
        const char* what;
        std::string body;
        // Lets a row announce more than it sends. One byte too many is a short inline body and
        // gives -2; 9000 counts as a large body, so the bytes present are read and the frame is
        // accepted.
        int contentLength;  // -1: the body's length
        int result;         // 0: the bytes used
        int32 count;
    } cases[] = {
        {"-1 read back", minusOne, -1, 0, -1},
        {"not XML: 0", "count=5", -1, 0, 0},
        {"no count element: 0", decl + "<body><x>1</x></body>", -1, 0, 0},
        {"short inline body", minusOne, (int)minusOne.size() + 1, -2, 9},
        {"announced large body: the inline part is read", minusOne, 9000, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryAllAlarmCountResponse m;
        // Tells a refused frame from an unreadable body: -2 leaves the 9, while text without a
        // count sets 0 and still returns the frame's length.
        m._count = 9;
        std::string f = response_frame(cutest::kXml, asynch("CU_QueryAllAlarmCount"), c.body);
        if (c.contentLength >= 0) {
            // The old header is rebuilt from the real body size, so it is replaced whole even when
            // the new number has more digits.
            std::string from = "Content-Length: " + std::to_string(c.body.size());
            f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(c.contentLength));
        }
        // The size is taken after the replacement, which may have lengthened the frame.
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), c.result == 0 ? (int)f.size() : c.result);
        EXPECT_EQ(m._count, c.count);
    }
}
