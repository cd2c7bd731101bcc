// Surveillance lists and single surveillance entries: the two-step text
// batch, the completion value, the add/modify twins and their salt answers;
// also the shared two-step splitter and decoder they are built on.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_BatchSurvey.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_SingleSurAdd.h"
#include "protocol/CFL_PCSPTS/detail/CFL_FUN_SingleSurFields.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_SingleSurMod.h"
#include "protocol/CFL_PCSPTS/CFL_FUN_SurveyComplete.h"
#include "support/frames.h"
#include "support/messages.h"
#include "support/encoded.h"

namespace {


// ---- the shared splitter -------------------------------------------------------

struct Pair {
    // The value is a std::string built from pointer and length, so it can hold the NUL bytes that
    // some cases expect.
    std::string key, value;
};

// Runs the splitter on a private, writable copy of the body and collects the pairs in the order
// they are reported. The added terminator lies outside the length passed on, so it is not part of
// the last value.
std::vector<Pair> split(std::string body, int maxPairs) {
    std::vector<char> buf(body.begin(), body.end());
    buf.push_back(0);
    std::vector<Pair> out;
    cfl::walkTwoStep(buf.data(), (int)body.size(), maxPairs, [&out](const char* k, const char* v, int n) {
        out.push_back(Pair{k, std::string(v, (size_t)n)});
    });
    return out;
}

// With a limit of 3, "a=1&b=2&data=x&y=z" is cut at "&" for the first two pairs, and the third
// takes all that remains, giving "x&y=z". This is what lets a raw payload stand at the end of a
// body.
TEST(TwoStepSplit, LeadingPairsThenTheRestWhole) {
    struct Case {
        const char* name;
        std::string body;
        // Number of pairs at which splitting stops, the last one taking the rest; 0 splits to the
        // end.
        int maxPairs;
        // Expected pairs in order. In "a=1&&b=2&c=3" the rest begins with "&" after the first
        // pair, so it is taken whole: its key is "&b" and its value runs on to "2&c=3", although
        // the limit of 5 is not reached.
        std::vector<std::pair<std::string, std::string>> want;
    } cases[] = {
        {"rest whole", "a=1&b=2&data=x&y=z", 3, {{"a", "1"}, {"b", "2"}, {"data", "x&y=z"}}},
        {"key trimmed, value not", " a = 1 &data= x ", 2, {{"a", " 1 "}, {"data", " x "}}},
        {"no limit", "a=1&b=2&c=3", 0, {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"pair without = skipped", "a=1&junk&c=3", 3, {{"a", "1"}, {"c", "3"}}},
        {"& at the start makes the rest last", "a=1&&b=2&c=3", 5, {{"a", "1"}, {"&b", "2&c=3"}}},
        {"NUL before the next & makes the rest last",
         std::string("a=1&b=2\0&c=3", 12),
         5,
         {{"a", "1"}, {"b", std::string("2\0&c=3", 6)}}},
        {"NUL bytes in the last value",
         std::string("n=3&data=\0&\0", 12),
         2,
         {{"n", "3"}, {"data", std::string("\0&\0", 3)}}},
        {"empty body", "", 5, {}},
        {"fewer pairs than the limit", "a=1", 5, {{"a", "1"}}},
    };
    for (const Case& c : cases) {
        std::vector<Pair> got = split(c.body, c.maxPairs);
        // This stops the test before the loop indexes the expected list beyond its end.
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].key, c.want[i].first) << c.name;
            EXPECT_EQ(got[i].value, c.want[i].second) << c.name;
        }
    }
}

TEST(TwoStepDecoder, PayloadLengthNeverExceedsTheBytesReceived) {
    struct Case {
        const char* name;
        std::string body;
        cfl::RawCopy copy;
        // The payload length expected after decoding, which can be smaller than the "count" in the
        // body: a count of 1000 with three bytes present gives 3.
        uint32_t len;
        std::string data;
    } cases[] = {
        {"bytes: count bytes", std::string("count=3&data=a\0b", 16), cfl::RawCopy::Bytes, 3, std::string("a\0b", 3)},
        {"bytes: count larger than the body", "count=1000&data=abc", cfl::RawCopy::Bytes, 3, "abc"},
        {"bytes: count smaller", "count=2&data=abcdef", cfl::RawCopy::Bytes, 2, "ab"},
        {"text: up to the first NUL", std::string("count=5&data=ab\0cd", 18), cfl::RawCopy::Text, 2, "ab"},
        {"no data key", "count=7", cfl::RawCopy::Bytes, 0, ""},
    };
    for (const Case& c : cases) {
        char* data = nullptr;
        uint32_t len = 0;
        char* buf = nullptr;
        int bufLen = 0;
        // Both "count" and the payload write to the same length variable. The announced count is
        // stored first, then the payload step lowers it to what was really copied. The limit of 2
        // pairs keeps "data" raw, so it may hold any bytes.
        EXPECT_EQ(cfl::TwoStepDecoder(2)
                      .val("count", len)
                      .payload("data", data, len, c.copy)
                      .decode(c.body.data(), (int)c.body.size(), buf, bufLen),
                  0)
            << c.name;
        EXPECT_EQ(len, c.len) << c.name;
        // Even without a "data" key the decoder leaves an allocated, empty payload, so a reader of
        // the result need not handle null after success.
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(std::string(data, len), c.data) << c.name;
        EXPECT_EQ(bufLen, (int)c.body.size() + 1) << c.name;
        // The decoder hands both arrays to its caller, who releases them with the array form of
        // delete.
        delete[] data;
        delete[] buf;
    }
}

TEST(TwoStepDecoder, RefusesBadInputAndReadsItsOwnBuffer) {
    char* data = nullptr;
    uint32_t len = 0;
    char* buf = nullptr;
    int bufLen = 0;
    // The calls share one payload pointer and one working buffer without freeing them in between,
    // so each decode starts from what the previous one left.
    auto dec = [&](const char* body, int n) {
        return cfl::TwoStepDecoder(2)
            .val("count", len)
            .payload("data", data, len, cfl::RawCopy::Bytes)
            .decode(body, n, buf, bufLen);
    };
    EXPECT_EQ(dec(nullptr, 3), -1);
    EXPECT_EQ(dec("count=1&data=x", -1), -1);
    // One byte above the allocation limit is enough to be refused. The checks that follow show
    // that none of the three refusals allocated a buffer.
    EXPECT_EQ(dec("count=1&data=x", cfl::kMaxPeerAllocation + 1), -1);
    EXPECT_EQ(buf, nullptr);
    EXPECT_EQ(data, nullptr);
    // An empty body is valid, unlike a null pointer or a negative length. Its working copy is the
    // terminator alone, hence the length of 1.
    EXPECT_EQ(dec("", 0), 0);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(bufLen, 1);

    // Decoding the working copy itself: the body is copied before the old
    // buffer goes.
    std::string body = "count=2&data=hi";
    ASSERT_EQ(cfl::keepCopy(body.data(), (int)body.size(), buf, bufLen), 0);
    // Source and destination are the same buffer here. Releasing it before copying would make the
    // decoder read freed memory.
    EXPECT_EQ(dec(buf, (int)body.size()), 0);
    EXPECT_EQ(std::string(data, len), "hi");
    delete[] data;
    delete[] buf;
}

// ---- funBatchSurvey ---------------------------------------------------------------

// A request as the sender fills it.
void fill(CFLFUNBatchSurveyRequest& m, const char* opt, const std::string& payload) {
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    strcpy(m._SurveyOpt, opt);
    m._nComplete = 1;
    m._nSurNum = 2;
    m.setData(payload.data(), (uint32)payload.size());
}

TEST(BatchSurvey, EncodesTextPayloadAndDecodesItBack) {
    CFLFUNBatchSurveyRequest m;
    fill(m, "A", "p&q");
    std::string body = encoded(m);
    EXPECT_EQ(body, "optSurvet=A&surComplete=1&surNum=2&count=3&data=p&q");
    // The pairs take 11, 13, 8, 7 and 8 characters, and four "&" between them bring the sum to 51.
    EXPECT_EQ(body.size(), 51u);

    CFLFUNBatchSurveyRequest in;
    ASSERT_EQ(in.decode(&body[0], (int)body.size()), 0);
    EXPECT_STREQ(in._SurveyOpt, "A");
    EXPECT_EQ(in._nComplete, 1);
    EXPECT_EQ(in._nSurNum, 2);
    ASSERT_EQ(in.getDataLen(), 3u);
    EXPECT_EQ(std::string(in.getData(), 3), "p&q");
    EXPECT_EQ(in.getEncodeLen(), 52) << "the working copy and its terminator";

    // Encoding again gives the same body.
    EXPECT_EQ(encoded(m), body);
}

TEST(BatchSurvey, PayloadEdges) {
    CFLFUNBatchSurveyRequest empty;
    EXPECT_EQ(encoded(empty), "optSurvet=&surComplete=0&surNum=0&count=0&data=");

    // A NUL byte cuts the text payload on the wire; "count" keeps the full
    // length, the receiver's length is what arrived.
    CFLFUNBatchSurveyRequest nul;
    // All five bytes are given, including the NUL in the middle, so the sender's count is 5 while
    // the text on the wire ends after "ab".
    fill(nul, "A", std::string("ab\0cd", 5));
    std::string body = encoded(nul);
    EXPECT_EQ(body, "optSurvet=A&surComplete=1&surNum=2&count=5&data=ab");
    CFLFUNBatchSurveyRequest in;
    ASSERT_EQ(in.decode(&body[0], (int)body.size()), 0);
    EXPECT_EQ(in.getDataLen(), 2u);
    EXPECT_STREQ(in.getData(), "ab");

    // An "&" in the operation text shifts the pairs: the fifth one read whole
    // starts with "count" and the payload key is never found.
    std::string shifted = "optSurvet=A&B&surComplete=1&surNum=2&count=3&data=xyz";
    CFLFUNBatchSurveyRequest sh;
    // The stray "B" uses up one of the five places. The fifth then starts at "count" and takes
    // "3&data=xyz" as its value, so the payload is empty although the decode succeeds.
    ASSERT_EQ(sh.decode(&shifted[0], (int)shifted.size()), 0);
    EXPECT_STREQ(sh._SurveyOpt, "A");
    EXPECT_EQ(sh._nSurNum, 2);
    EXPECT_EQ(sh.getDataLen(), 0u);
    ASSERT_NE(sh.getData(), nullptr);
    EXPECT_EQ(sh.getData()[0], 0);

    // An operation text longer than its field is cut to 29 characters.
    std::string longOpt = "optSurvet=" + std::string(40, 'o') + "&count=0&data=";
    CFLFUNBatchSurveyRequest lo;
    // Keys missing between the first and "count" do not make the decode fail.
    ASSERT_EQ(lo.decode(&longOpt[0], (int)longOpt.size()), 0);
    EXPECT_EQ(std::string(lo._SurveyOpt), std::string(29, 'o'));
}

// Reaches the protected payload, as a derived sender could.
struct BrokenPayload : CFLFUNBatchSurveyRequest {
    // Builds a state that setData alone does not produce: a length of 4 with no bytes behind it.
    // Encoding must refuse it, because copying four bytes from a null pointer would crash.
    void lengthWithoutData() {
        setData(nullptr, 0);
        _len = 4;
    }
};

TEST(BatchSurvey, RefusedCallsChangeNothing) {
    BrokenPayload b;
    b.lengthWithoutData();
    EXPECT_EQ(b.encode(), -1);
    // The refusal comes before any buffer is kept, so a sender cannot pick up a half-written body.
    EXPECT_EQ(b.getEncodeBuf(), nullptr);

    CFLFUNBatchSurveyRequest m;
    fill(m, "A", "xyz");
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    char body[] = "count=1&data=q";
    EXPECT_EQ(m.decode(body, -1), -1);
    // The payload set before the refused decodes is still whole, which means the arguments are
    // checked before old data is released.
    EXPECT_EQ(std::string(m.getData(), m.getDataLen()), "xyz");
    m.setData("", 0);
    // Setting an empty payload leaves a null pointer, in contrast to decoding an empty one, which
    // leaves an allocated empty text. Code that uses the data pointer has to cope with both.
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u);
}

TEST(BatchSurvey, HeadOnlyFrameAndShapes) {
    CFLFUNBatchSurveyRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    // Serializing does not encode the fields by itself: without an encode and an attached body the
    // frame has an empty body.
    EXPECT_EQ(serialized(m),
              request_frame("http://127.0.0.1:9000/funBatchSurvey", kOctet, asynch("funBatchSurvey"), ""));

    // Content-Length 20000 with a few inline bytes: accepted, the body follows
    // as the large body; Content-Length 100 with 40 bytes: not yet complete.
    std::string big = "POST http://127.0.0.1:9000/funBatchSurvey HTTP/1.1\r\nContent-Length: 20000\r\n" +
                      asynch("funBatchSurvey") + "\r\n";
    big += std::string(500, 'x');
    CFLFUNBatchSurveyRequest large;
    // The return value covers the 500 inline bytes as well as the head, so the caller can move
    // past everything it has passed in.
    EXPECT_EQ(large.deserialize(&big[0], (int)big.size()), (int)big.size()) << "the inline part is used";
    std::string part = "POST http://127.0.0.1:9000/funBatchSurvey HTTP/1.1\r\nContent-Length: 100\r\n" +
                       asynch("funBatchSurvey") + "\r\n" + std::string(40, 'x');
    CFLFUNBatchSurveyRequest shortBody;
    // An incomplete inline body gives -2 here, while the completion request below gives -1 for the
    // same situation. Callers that compare the exact code must know the message type.
    EXPECT_EQ(shortBody.deserialize(&part[0], (int)part.size()), -2);
}

// What the connection layer does around a two-step request: the encoded
// body becomes the large body and sets Content-Length; a body of 8192 bytes
// or more travels behind the head and reaches the receiver apart from the
// frame, a shorter one inline.
TEST(BatchSurvey, TravelsAsLargeBodyAndInline) {
    // The two sizes lie on either side of the 8192-byte limit, so the loop runs once with the body
    // apart from the frame and once with it inline.
    for (size_t size : {size_t(20000), size_t(300)}) {
        SCOPED_TRACE(size);
        std::string payload;
        for (size_t i = 0; i < size; ++i) payload += (char)('a' + i % 26);
        // The separators are planted inside the payload to show that the raw last pair survives
        // both routes.
        payload[5] = '&';
        payload[6] = '=';
        CFLFUNBatchSurveyRequest m;
        fill(m, "ADD", payload);
        // The order matters: encoding produces the body, attaching takes it from the encode
        // buffer, and the content length is read from the attached body before the head is
        // written.
        ASSERT_EQ(m.encode(), 0);
        ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
        m.contentLength = m.getLargeBodyLen();
        bool large = m.getLargeBodyLen() >= 8192;
        if (!large) {
            // A short body is also set as the inline body, which makes serializing write it behind
            // the head.
            ASSERT_EQ(m.setBody(m.getLargeBody(), m.getLargeBodyLen()), 0);
        }
        std::string wire = serialized(m);
        ASSERT_FALSE(wire.empty());

        CFLFUNBatchSurveyRequest* r = read_back<CFLFUNBatchSurveyRequest>(wire);
        ASSERT_NE(r, nullptr);
        if (large) {
            // The head carries no payload in this case, so the receiver is given the body
            // separately, as a connection would after collecting it.
            ASSERT_EQ(r->attachLargeBody(m.getLargeBody(), m.getLargeBodyLen()), 0);
            ASSERT_EQ(r->decode(r->getLargeBody(), r->getLargeBodyLen()), 0);
        } else {
            // Reading the frame stores the inline body but does not split it into fields; this
            // decode does that.
            ASSERT_EQ(r->decode(r->getBody(), r->getBodyLen()), 0);
        }
        EXPECT_STREQ(r->_SurveyOpt, "ADD");
        EXPECT_EQ(r->_nSurNum, 2);
        ASSERT_EQ(r->getDataLen(), (uint32)size);
        EXPECT_EQ(std::string(r->getData(), size), payload);
        delete r;
    }
}

// ---- funSurveyComplete ---------------------------------------------------------------

TEST(SurveyComplete, RequestBothWays) {
    CFLFUNSurveyCompleteRequest m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    m._nComplete = 1;
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.0.0.2:7100/funSurveyComplete", kOctet, asynch("funSurveyComplete"),
                               "surComplete=1&"));
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";

    // The unknown key "x" is skipped, the blanks around key and value are trimmed, and 4294967295
    // becomes -1 in the signed field.
    CFLFUNSurveyCompleteRequest* r = read_back<CFLFUNSurveyCompleteRequest>(
        request_frame("http://10.0.0.2:7100/funSurveyComplete", kOctet, asynch("funSurveyComplete"),
                      "x=1& surComplete = 4294967295 &"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_nComplete, -1);
    delete r;

    std::string part = "POST http://a:1/funSurveyComplete HTTP/1.1\r\nContent-Length: 100\r\n" +
                       asynch("funSurveyComplete") + "\r\nsurComplete=1";
    CFLFUNSurveyCompleteRequest shortBody;
    // Although the wanted pair is already present, the body is shorter than the 100 bytes
    // announced, so the frame is refused.
    EXPECT_EQ(shortBody.deserialize(&part[0], (int)part.size()), -1);
}

// ---- salt answers --------------------------------------------------------------------

template <class T>
void check_salt_answer(const char* op) {
    SCOPED_TRACE(op);
    T m;
    strcpy(m._salt, "ab");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch(op), xml_body("  <useless>ab</useless>\n")));
    T back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back._salt, "ab");

    std::string five = response_frame(kXml, asynch(op), xml_body("  <useless>abcde</useless>\n"));
    T cut;
    EXPECT_EQ(cut.deserialize(&five[0], (int)five.size()), (int)five.size());
    EXPECT_STREQ(cut._salt, "abc");

    std::string empty = response_frame(kXml, asynch(op), xml_body("  <useless></useless>\n"));
    T kept;
    // The preset salt tells "left alone" apart from "emptied", which a fresh object could not
    // show.
    strcpy(kept._salt, "xy");
    EXPECT_EQ(kept.deserialize(&empty[0], (int)empty.size()), (int)empty.size());
    EXPECT_STREQ(kept._salt, "xy");

    std::string none = response_frame(kXml, asynch(op), std::string(kXmlDecl()) + "<body />\n");
    T missing;
    EXPECT_EQ(missing.deserialize(&none[0], (int)none.size()), -1);
}

// Four different answers share one format, so the same check runs for each with its own operation
// name.
TEST(SurveillanceAnswers, SaltOnly) {
    check_salt_answer<CFLFUNBatchSurveyResponse>("funBatchSurvey");
    check_salt_answer<CFLFUNSurveyCompleteResponse>("funSurveyComplete");
    check_salt_answer<CFLFUNSingleSurAddResponse>("funSingleSurAdd");
    check_salt_answer<CFLFUNSingleSurModResponse>("funSingleSurMod");
}

// ---- funSingleSurAdd / funSingleSurMod ----------------------------------------------------

// The keys in wire order, and whether each is a text.
const struct {
    const char* key;
    // Decides the expected text of an unset field, "=" for a text and "=0" for a number, and the
    // kind of sample value used for it.
    bool text;
} kSurKeys[] = {
    {"optSurvet", true},    {"surveyId", false},   {"optOrg", true},        {"captureOrg", true},
    {"opteUser", true},     {"optAlart", false},   {"optLevel", false},     {"optState", false},
    {"carType", false},     {"carTypeName", true}, {"carNum", true},        {"carNumColor", false},
    {"carLicenName", true}, {"carNumType", false}, {"carnoTypeName", true}, {"carColor", false},
    {"carPower", true},     {"carLen", false},     {"frameNo", true},       {"bckColor", false},
    {"optType", false},     {"beginDate", false},  {"endDate", false},      {"identify", true},
    {"ownName", true},      {"ownAddr", true},     {"ownPhone", true},      {"optNote", true},
    {"orderlyPhone", true}, {"linkMan", true},     {"linkmanPhone", true},  {"oriUrl", true},
};

// A body with every key: texts "t<i>", numbers i (the dates beyond 32 bits).
std::string full_sur_body() {
    std::string b;
    int i = 0;
    for (const auto& k : kSurKeys) {
        if (!b.empty()) b += "&";
        // The position in the table becomes the value, so a field read from the wrong key shows a
        // wrong number: "captureOrg" at position 3 gets "t3" and "carNumColor" at 11 gets "11".
        std::string v = k.text ? "t" + std::to_string(i) : std::to_string(i);
        // 5000000000 is above 4294967295, so a date cut to 32 bits would not compare equal. The
        // counter still advances for the dates, which keeps later values equal to their positions.
        if (strcmp(k.key, "beginDate") == 0) v = "5000000000";
        if (strcmp(k.key, "endDate") == 0) v = "6000000000";
        b += std::string(k.key) + "=" + v;
        ++i;
    }
    return b;
}

// Runs the same checks for the add and the modify request: an unset entry writes all keys in table
// order, a full body reads and writes back unchanged, and a body in loose form is read by the
// tolerant rules.
template <class T>
void check_single_sur(const char* op) {
    SCOPED_TRACE(op);
    T m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    std::string empty;
    for (const auto& k : kSurKeys) empty += std::string(empty.empty() ? "" : "&") + k.key + (k.text ? "=" : "=0");
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.0.0.2:7100/" + std::string(op), kOctet, asynch(op), empty));
    // The fixed length guards the key table itself, because the expected body is built from that
    // table and would follow a mistake in it.
    EXPECT_EQ(empty.size(), 345u);
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";

    // Every key read and written back the same.
    std::string full = full_sur_body();
    T* r = read_back<T>(request_frame("http://a:1/x", kOctet, asynch(op), full));
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_SurveyOpt, "t0");
    EXPECT_EQ(r->_SurveyId, 1u);
    // Field names and keys differ, so the positions show the pairing: this field takes
    // "captureOrg", and the one checked next takes "carNumColor".
    EXPECT_STREQ(r->_arrestOrg, "t3");
    EXPECT_EQ(r->_nlicentype, 11);
    EXPECT_EQ(r->_begindate, 5000000000ull);
    EXPECT_STREQ(r->_descirbe, "t27");
    EXPECT_STREQ(r->_oriUrl, "t31");
    ASSERT_EQ(r->serialize(), 0);
    // The object filled by the reader is serialized again, so a field that was read but is not
    // written, or the reverse, shows up here.
    EXPECT_EQ(inline_body(*r), full);
    delete r;

    // Any order, blanks, repeated keys (the last wins), unknown keys; an
    // "oriUrl" of 1023 characters (a 1030-character pair) read whole (it
    // takes all the rest of the body, so it comes last).
    std::string url(1023, 'u');
    // The later "carLen" wins, giving 12 rather than 9. "optNote=a=b" splits at its first "=",
    // which leaves "a=b" as the value, and the 20 letters of "linkMan" are cut to 15.
    std::string mixed =
        "carLen=9&zzz=1&carLen= 12&linkMan=" + std::string(20, 'L') + "&optNote=a=b& oriUrl = " + url + " ";
    T* q = read_back<T>(request_frame("http://a:1/x", kOctet, asynch(op), mixed));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::string(q->_oriUrl), url);
    EXPECT_EQ(q->_carlen, 12);
    EXPECT_EQ(std::string(q->_linkman), std::string(15, 'L'));
    EXPECT_STREQ(q->_descirbe, "a=b");
    delete q;
}

TEST(SingleSur, TwinsWriteAndReadEveryKey) {
    check_single_sur<CFLFUNSingleSurAddRequest>("funSingleSurAdd");
    check_single_sur<CFLFUNSingleSurModRequest>("funSingleSurMod");
}

// Every member of an entry but "oriUrl", as one text.
template <class T>
std::string sur_fields(T& m) {
    std::string text;
    // The visitor passes each key with a reference to its field. Texts are appended as they are
    // and numbers are converted; the choice is made at compile time because std::to_string does
    // not accept an array.
    cfl::eachSingleSurField(m, [&text](const char* key, auto& field) {
        if constexpr (std::is_array<std::remove_reference_t<decltype(field)>>::value)
            text += std::string(key) + "=" + field + ",";
        else
            text += std::string(key) + "=" + std::to_string(field) + ",";
    });
    return text;
}

// "oriUrl" is written raw as the last pair: an "&" or "=" in it belongs to
// it.
TEST(SingleSur, RawLastUrl) {
    std::string lead = full_sur_body();
    // Cuts the body just before its last key, so the lead still ends with "&" and a case can
    // append its own "oriUrl" pair.
    lead.resize(lead.rfind("oriUrl="));
    const RawLastCase cases[] = {
        raw_last_case<CFLFUNSingleSurAddRequest>("funSingleSurAdd", &CFLFUNSingleSurAddRequest::_oriUrl, lead, "oriUrl",
                                                 "carLen", sur_fields<CFLFUNSingleSurAddRequest>),
        raw_last_case<CFLFUNSingleSurModRequest>("funSingleSurMod", &CFLFUNSingleSurModRequest::_oriUrl, lead, "oriUrl",
                                                 "carLen", sur_fields<CFLFUNSingleSurModRequest>),
    };
    // Each case brings its own request type, member and field dump, so the twins go through one
    // common check. The dump lets it notice when part of the URL spills into another field.
    for (const RawLastCase& c : cases) expect_raw_last_value(c);
}

TEST(SingleSur, TwinsDifferInTheOrganisationWidth) {
    std::string org(200, 'g');
    std::string f = request_frame("http://a:1/x", kOctet, asynch("funSingleSurAdd"), "optOrg=" + org);
    CFLFUNSingleSurAddRequest add;
    EXPECT_EQ(add.deserialize(&f[0], (int)f.size()), (int)f.size());
    // The same 200 characters are cut to 127 in the add request and kept whole in the modify
    // request, so the twins cannot share one field width.
    EXPECT_EQ(std::string(add._surveryOrg), std::string(127, 'g'));
    CFLFUNSingleSurModRequest mod;
    EXPECT_EQ(mod.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(std::string(mod._surveryOrg), org);

    // The widest body (every text full, numbers at their widest) fits.
    CFLFUNSingleSurModRequest wide;
    auto widest = [](const char*, auto& field) {
        // Texts are filled with "x" and numbers with 0xff bytes. An array then needs its last byte
        // set back to NUL, a step compiled for arrays alone, since a number cannot be indexed.
        memset(&field, std::is_array<std::remove_reference_t<decltype(field)>>::value ? 'x' : 0xff, sizeof field);
        if constexpr (std::is_array<std::remove_reference_t<decltype(field)>>::value) field[sizeof field - 1] = 0;
    };
    cfl::eachSingleSurField(wide, widest);
    // The field visitor leaves out the URL, so it has to be widened by a separate call or the body
    // would not be at its longest.
    widest("oriUrl", wide._oriUrl);
    ASSERT_EQ(wide.serialize(), 0);
    // The modify request is used because its organisation text is the wider of the two; a longer
    // field would change this total.
    EXPECT_EQ(wide.getBodyLen(), 3517);
}

}  // namespace
