// Oil field, police survey, thresholds and person count: the inline bodies
// byte for byte and back, the police survey's encoded body and its decoder
// (lengths, refusals, its own buffers), its head, and the person-count
// answer that carries the first record only.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_SpecialServices.h"
#include "support/encoded.h"

namespace {

using namespace fun_cases;

// The average 77 and maximum 88 are fixed marks: the answer test expects neither them nor the rule
// name in the body, so a writer that began to emit them would break the byte comparison.
_PersonInfo record(int32 channel, uint32 start, uint32 end, int32 in, int32 out) {
    _PersonInfo p{};
    p._channelID = channel;
    strcpy(p._ruleName, "rule");
    p._startTime = start;
    p._endTime = end;
    p._enteredSubTotal = in;
    p._exitedSubtotal = out;
    p._avgInside = 77;
    p._maxInside = 88;
    return p;
}

// Each case pairs a filled request with its exact body text, which is then written and read back.
// Signed fields come in two forms: the threshold request writes -2 as "-2", while the person count
// request writes channel -1 as its unsigned bits, 4294967295.
TEST(SpecialServices, InlineRequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"oil field, empty", [] { return new CFLOilFieldInfoRequest; }, "_oilCode=&_ip="},
        {"oil field",
         [] {
             auto* m = new CFLOilFieldInfoRequest;
             strcpy(m->_oilCode, "OF-7");
             strcpy(m->_ip, "10.1.2.3");
             return m;
         },
         "_oilCode=OF-7&_ip=10.1.2.3"},
        {"threshold, empty", [] { return new CFLFunUpdateThresholdRequest; },
         "_channelSeq=0&_devCode=&_flowUpperLimit=0.000000&_gasUpperLimit=0.000000&_pressureLowerLimit=0.000000&"
         "_pressureUpperLimit=0.000000&_tempreatureLowerLimit=0.000000&_tempreatureUpperLimit=0.000000&_unitSeq=0"},
        {"threshold, gas 12.5, signed sequence numbers",
         [] {
             auto* m = new CFLFunUpdateThresholdRequest;
             strcpy(m->_devCode, "dev");
             m->_unitSeq = -2;
             m->_channelSeq = 3;
             // Every float here is a sum of few powers of two (12.5 = 8 + 4 + 0.5), so six
             // decimals state it exactly and the text converts back to the same float. A value
             // such as 0.1 would be rounded in the text.
             m->_gasUpperLimit = 12.5f;
             m->_flowUpperLimit = 1.25f;
             m->_tempreatureUpperLimit = 40.0f;
             m->_tempreatureLowerLimit = -10.5f;
             m->_pressureUpperLimit = 2.0f;
             m->_pressureLowerLimit = 0.75f;
             return m;
         },
         "_channelSeq=3&_devCode=dev&_flowUpperLimit=1.250000&_gasUpperLimit=12.500000&_pressureLowerLimit=0.750000&"
         "_pressureUpperLimit=2.000000&_tempreatureLowerLimit=-10.500000&_tempreatureUpperLimit=40.000000&"
         "_unitSeq=-2"},
        {"person count, empty", [] { return new CFLStartQueryPersonCountRequest; },
         "id=&channelno=0&startTime=0&endtime=0&granularity=0"},
        {"person count, channel -1",
         [] {
             auto* m = new CFLStartQueryPersonCountRequest;
             strcpy(m->_devId, "cam");
             m->_channel = -1;
             m->_startTime = 1700000000;
             // The largest uint32 shows that the time is written unsigned; a signed format would
             // give -1.
             m->_endTime = 4294967295u;
             m->_granularity = 60;
             return m;
         },
         "id=cam&channelno=4294967295&startTime=1700000000&endtime=4294967295&granularity=60"},
    };
    expectBodiesBothWays(cases);

    CFLFunUpdateThresholdRequest t;
    // The pairs stand in another order than the writer's and six of the nine are left out: the
    // reader goes by key and accepts a partial body.
    ASSERT_GT(read_frame(t, request("funUpdateThreshold", "_gasUpperLimit=12.500000&_unitSeq=-2&_devCode=d")), 0);
    EXPECT_EQ(t._gasUpperLimit, 12.5f);
    EXPECT_EQ(t._unitSeq, -2);
    EXPECT_STREQ(t._devCode, "d");

    CFLStartQueryPersonCountRequest p;
    // The unsigned text 4294967295 must wrap back to -1 in the signed channel. The id of 80
    // characters is cut to 63, which leaves the terminator its place, and the cut must not fail
    // the frame.
    ASSERT_GT(read_frame(p, request("cmsStartQPersonCount", "channelno=4294967295&id=" + std::string(80, 'i'))), 0);
    EXPECT_EQ(p._channel, -1);
    EXPECT_EQ(std::string(p._devId), std::string(63, 'i'));
}

TEST(SpecialServices, PersonCountAnswerCarriesTheFirstRecordOnly) {
    CFLStartQueryPersonCountResponse m;
    strcpy(m._devId, "cam-1");
    // The device id is set by now, yet it does not appear: without a record the writer leaves out
    // every element, DevID included.
    EXPECT_EQ(body_of(m), std::string(kXmlDecl()) + "<body />\n") << "no record: an empty body";

    // The three records differ in each number passed, so a value taken from the second or third
    // one would show up in the text. Channel -1 also covers the unsigned form, 4294967295.
    m._personInfos.push_back(record(-1, 10, 20, 5, 3));
    m._personInfos.push_back(record(2, 30, 40, 6, 4));
    m._personInfos.push_back(record(3, 50, 60, 7, 5));
    EXPECT_EQ(serialized(m), answer("cmsStartQPersonCount",
                                    "  <DevID>cam-1</DevID>\n"
                                    "  <ChannelNO>4294967295</ChannelNO>\n"
                                    "  <StartTime>10</StartTime>\n"
                                    "  <EndTime>20</EndTime>\n"
                                    "  <EnteredSubTotal>5</EnteredSubTotal>\n"
                                    "  <ExitedSubTotal>3</ExitedSubTotal>\n"));

    // Its reader reads the head alone.
    CFLStartQueryPersonCountResponse back;
    std::string f = serialized(m);
    // The return value is the whole frame length, so the body counts as consumed although none of
    // its elements reaches the fields checked below.
    EXPECT_EQ(read_frame(back, f), (int)f.size());
    EXPECT_STREQ(back._devId, "");
    EXPECT_TRUE(back._personInfos.empty());
}

// Builds the text from pointer and length instead of stopping at a NUL, so a wrong length is
// noticed. A null pointer gives "<null>", which keeps "no buffer" apart from "empty data".
std::string held(CFL_NotifyPoliceSurveryRequest& m) {
    return m.getData() ? std::string(m.getData(), m.getDataLen()) : "<null>";
}

// The data goes out unescaped as the last pair, so it may hold the separators itself. In the
// second case the decoder must take everything behind the first "data=" as one value,
// "a&b=c&data=d", and not split it at the next "&" or let the inner "data=" replace it.
TEST(SpecialServices, PoliceSurveyBodyBothWays) {
    struct Case {
        const char* name;
        int32 type;
        std::string data;
        std::string body;
    } cases[] = {
        {"no data", 0, "", "_opreateType=0&data="},
        {"& and = in the data", -1, "a&b=c&data=d", "_opreateType=4294967295&data=a&b=c&data=d"},
        {"a document", 7, "<x a=\"1\">y</x>", "_opreateType=7&data=<x a=\"1\">y</x>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFL_NotifyPoliceSurveryRequest m;
        m._opreateType = c.type;
        m.setData(c.data.data(), (unsigned)c.data.size());
        EXPECT_EQ(encoded(m), c.body);
        EXPECT_EQ(encoded(m), c.body) << "a second encode gives the same body";

        CFL_NotifyPoliceSurveryRequest back;
        ASSERT_EQ(decode(back, c.body), 0);
        EXPECT_EQ(back._opreateType, c.type);
        EXPECT_EQ(held(back), c.data) << "the data length is the decoded one";
        // One byte past the counted data is a NUL, so decoded data can also be used as a C string.
        // This holds for empty data too, where the pointer is non-null and the length is 0.
        EXPECT_EQ(back.getData()[back.getDataLen()], 0);
        EXPECT_EQ(encoded(back), c.body);
    }

    CFL_NotifyPoliceSurveryRequest m;
    m.setData("abc", 3);
    std::string before = encoded(m);
    // Frees the data behind the setter's back, which leaves the length at 3. The pointer is nulled
    // at once so that it does not dangle. encode() must notice the mismatch before it touches the
    // previous encoded body.
    delete[] m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1) << "a length without data";
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), before);
}

// Each case starts from type 9 and data "old", which shows what a missing pair does: without
// "_opreateType" the type stays 9, but without "data" the old data is replaced by an empty,
// non-null buffer. The NUL case passes its length of 10 because a plain literal would end at "ab".
TEST(SpecialServices, PoliceSurveyDecoder) {
    struct Case {
        const char* name;
        std::string body;
        int32 type;  // 9 before
        std::string data;
    } cases[] = {
        {"keys and values trimmed", " _opreateType = 12 & data = x y ", 12, "x y"},
        {"a lone pair is read whole", "_opreateType=12", 12, ""},
        {"the data ends at a NUL", std::string("data=ab\0cd", 10), 9, "ab"},
        {"other keys and pairs without = ignored", "foo=1&bar&_opreateType=3", 3, ""},
        {"empty", "", 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFL_NotifyPoliceSurveryRequest m;
        m._opreateType = 9;
        m.setData("old", 3);
        ASSERT_EQ(decode(m, c.body), 0);
        EXPECT_EQ(m._opreateType, c.type);
        EXPECT_EQ(held(m), c.data);
    }

    // Refused calls change nothing.
    CFL_NotifyPoliceSurveryRequest m;
    m._opreateType = 1;
    m.setData("old", 3);
    std::string enc = encoded(m);
    char text[] = "_opreateType=5&data=new";
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    // One byte above 64 MiB. The text is far shorter than the length claims, so the refusal has to
    // come before any byte is read.
    EXPECT_EQ(m.decode(text, 64 * 1024 * 1024 + 1), -1);
    EXPECT_EQ(m._opreateType, 1);
    EXPECT_EQ(held(m), "old");
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), enc);

    // Its own buffers given back: the body is only read.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(held(m), "old");
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), enc);
    // The 21 bytes are a complete body stored as data. Decoding it replaces the very buffer it is
    // read from, so the decoder must be done with the input, or hold a copy, before it lets the
    // old data go.
    m.setData("_opreateType=4&data=d", 21);
    ASSERT_EQ(m.decode(m.getData(), (int)m.getDataLen()), 0);
    EXPECT_EQ(m._opreateType, 4);
    EXPECT_EQ(held(m), "d");
}

TEST(SpecialServices, PoliceSurveyHeadAndAnswer) {
    CFL_NotifyPoliceSurveryRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m.setData("x", 1);
    // The data set above travels apart from the head, so text left in the inline body would be
    // sent as a false body. serialize() clears it, and the expected frame ends with an empty body.
    strcpy(m.getBody(), "left by the caller");
    EXPECT_EQ(serialized(m),
              request_frame("http://h:1/NotifyPoliceSurvery", kOctet, asynch("NotifyPoliceSurvery"), ""));
    EXPECT_EQ(m.getBody()[0], 0) << "the inline body is emptied";

    // Encoding comes first because it fills the buffer that is attached next; the head then
    // announces that buffer's length.
    encoded(m);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    std::string head = serialized(m);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(m.getEncodeLen()) + "\r\n"), std::string::npos);

    // Large-2 heads: a large body follows apart, a short inline one is -2.
    std::string large = request_frame("http://h:1/NotifyPoliceSurvery", kOctet, asynch("NotifyPoliceSurvery"), "");
    large.replace(large.find("Content-Length: 0"), 17, "Content-Length: 9000");
    CFL_NotifyPoliceSurveryRequest r;
    // The announced 9000 bytes are not in the buffer, yet the call succeeds and returns the size
    // of the head. The answer below announces 5 bytes and brings 2, and is reported as incomplete.
    EXPECT_EQ(read_frame(r, large), (int)large.size());
    std::string shortBody = response_frame("", asynch("NotifyPoliceSurvery"), "ab");
    shortBody.replace(shortBody.find("Content-Length: 2"), 17, "Content-Length: 5");
    CFL_NotifyPoliceSurveryResponse a;
    EXPECT_EQ(read_frame(a, shortBody), -2);
}

}  // namespace
