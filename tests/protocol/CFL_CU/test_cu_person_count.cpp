// People-count queries: the start, fetch and stop requests both ways, the
// start and stop answers, and the people-count document of the fetch answer.
#include <gtest/gtest.h>
#include <string.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_QueryPersonCount.h"
#include "protocol/CFL_CU/cu_messages.h"

namespace {

using namespace cutest;

const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Each case pairs a builder with the body text its message must produce, so one table covers the
// field values, the key spelling and the order of the pairs.
TEST(PersonCountRequests, FramesBothWays) {
    const std::string id63(63, 'd');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new start", req<CFLCUStartQueryPersonCountRequest>(),
         "id=&channelno=0&startTime=0&endtime=0&granularity=0&planId=1"},
        {"start", req<CFLCUStartQueryPersonCountRequest>([&id63](CFLCUStartQueryPersonCountRequest& m) {
             // 63 characters plus the NUL: the reader test below shows that 63 is also the longest
             // id a field keeps.
             strcpy(m._devId, id63.c_str());
             // The body writes signed fields as unsigned 32-bit numbers: -1 becomes 4294967295,
             // and the granularity of -60 becomes 4294967296 - 60 = 4294967236.
             m._channel = -1;
             m._startTime = 4294967295u;
             m._endTime = 2;
             m._granularity = -60;
             m._planId = 0;
         }),
         "id=" + id63 + "&channelno=4294967295&startTime=4294967295&endtime=2&granularity=4294967236&planId=0"},
        {"new fetch", req<CFLCUQueryPersonCountRequest>(), "id=&querySession=0&beginNum=0&count=0"},
        {"fetch", req<CFLCUQueryPersonCountRequest>([](CFLCUQueryPersonCountRequest& m) {
             strcpy(m._devId, "d1");
             m._querySession = 7;
             // The field names differ from the keys on the wire: _fileIndex travels as "beginNum"
             // and _queryCount as "count".
             m._fileIndex = 20;
             m._queryCount = 10;
         }),
         "id=d1&querySession=7&beginNum=20&count=10"},
        {"stop", req<CFLCUStopQueryPersonCountRequest>([](CFLCUStopQueryPersonCountRequest& m) {
             strcpy(m._devId, "d1");
             // Above 2147483647, so a session printed as a signed int would come out negative and
             // fail the case.
             m._querySession = 3000000000u;
         }),
         "id=d1&querySession=3000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The builder returns a bare pointer that the caller owns; the unique_ptr frees the
        // message at the end of each round.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The copy keeps the body it received: the writers rebuild the body.
        expect_request_both_ways(*m, c.body);
    }
}

TEST(PersonCountRequests, Readers) {
    CFLCUStartQueryPersonCountRequest start;
    // A preset other than 0 tells a skipped key from one that was read or reset.
    start._endTime = 5;
    // The keys are case-sensitive, so "endTime=9" is passed over and the 5 stays. Blanks around a
    // key and its value are dropped, and 4294967295 wraps back to -1 in the signed channel.
    ASSERT_GT(read_request(start, "channelno=4294967295&endTime=9&planId = 8 "), 0);
    EXPECT_EQ(start._channel, -1);
    EXPECT_EQ(start._endTime, 5u) << "the key is \"endtime\"";
    EXPECT_EQ(start._planId, 8u);

    // An id of 200 characters: the pair is cut to 127, the field to 63.
    CFLCUQueryPersonCountRequest fetch;
    // The cut pair holds "id=" and 124 of the characters, of which the field takes 63. The count
    // after it must still be read, so the cut may not disturb the next pair.
    ASSERT_GT(read_request(fetch, "id=" + std::string(200, 'i') + "&count=4"), 0);
    EXPECT_EQ(strlen(fetch._devId), 63u);
    EXPECT_EQ(fetch._queryCount, 4u);
    // Two "&" in a row end the walk.
    ASSERT_GT(read_request(fetch, "querySession=1&&count=2&beginNum=3"), 0);
    // The message is reused, so the count of 4 comes from the read before. Had the walk gone on
    // past the empty pair, it would be 2 and _fileIndex would be 3.
    EXPECT_EQ(fetch._querySession, 1u);
    EXPECT_EQ(fetch._queryCount, 4u);
    EXPECT_EQ(fetch._fileIndex, 0u);

    CFLCUStopQueryPersonCountRequest stop;
    ASSERT_GT(read_request(stop, "querySession=x"), 0);
    EXPECT_EQ(stop._querySession, 0u) << "a value that is no number gives 0";
}

TEST(PersonCountAnswers, StartAndStop) {
    CFLCUStartQueryPersonCountResponse start;
    start._totalCount = 4294967295u;
    start._querySession = 12;
    EXPECT_EQ(serialized(start), response_frame(kXml, asynch("cuStartQPersonCount"),
                                                xml_body(el("count", "4294967295") + el("querySession", "12"))));

    CFLCUStartQueryPersonCountResponse in;
    in._querySession = 9;
    // The elements are read in order and stored at once, so a failed read can leave the message
    // partly filled.
    EXPECT_EQ(read_answer(in, xml_body(el("count", "5"))), -1) << "\"querySession\" is required";
    EXPECT_EQ(in._totalCount, 5u) << "read before the missing element";
    // The same message is read again: the 5 from the failed read is what the empty "count" element
    // must leave alone.
    EXPECT_GT(read_answer(in, xml_body("  <count />\n" + el("querySession", "4294967295"))), 0);
    EXPECT_EQ(in._totalCount, 5u) << "an element without text keeps its field";
    EXPECT_EQ(in._querySession, 4294967295u);
    // The XML error is printed to stdout, so the output is captured around the call. rfind with
    // position 0 looks at the start alone, and a result of 0 means the line begins with that text.
    testing::internal::CaptureStdout();
    EXPECT_EQ(read_answer(in, "<body><count>"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("Error in ", 0), 0u);

    CFLCUStopQueryPersonCountResponse stop;
    strcpy(stop._salt, "s");
    // The salt travels in an element named "useless", and reading it back keeps three characters
    // of the six sent.
    EXPECT_EQ(serialized(stop), response_frame(kXml, asynch("cuStopQPersonCount"), xml_body(el("useless", "s"))));
    EXPECT_GT(read_answer(stop, xml_body(el("useless", "abcdef"))), 0);
    EXPECT_STREQ(stop._salt, "abc");
    EXPECT_EQ(read_answer(stop, xml_body("")), -1);
}

// ---- the people-count document ----

_PersonInfo person(int channel, const char* rule) {
    // The braces zero the record before strcpy fills part of _ruleName. The bytes after the rule's
    // NUL are thus known, which the memcmp in the round trip depends on.
    _PersonInfo p{};
    p._channelID = channel;
    strcpy(p._ruleName, rule);
    p._startTime = 4294967295u;
    p._endTime = 2;
    p._enteredSubTotal = -3;
    p._exitedSubtotal = 4;
    p._avgInside = 5;
    p._maxInside = 6;
    return p;
}

int decode(CFLCUQueryPersonCountResponse& m, const std::string& text) {
    // The buffer is exactly as long as the text, with no NUL behind it, so decode() has to keep to
    // the length it is given. Empty text is passed as a null pointer with length 0.
    std::vector<char> buf(text.begin(), text.end());
    return m.decode(buf.empty() ? nullptr : buf.data(), (int)buf.size());
}

TEST(PersonCountDocument, RoundTrip) {
    CFLCUQueryPersonCountResponse out;
    ASSERT_EQ(out.encode(), 0);
    // Copied out before the next encode(), because this text is decoded again at the end.
    std::string empty = out.GetEncodeBuf();
    EXPECT_EQ(empty, std::string(kDecl) + "<PersonInfo count=\"0\"/>");
    // The reported length counts the closing NUL, hence one more than the text.
    EXPECT_EQ(out.GetEncodeBufLen(), empty.size() + 1);

    out._personInfos = {person(-1, "door & gate"), person(2, "")};
    ASSERT_EQ(out.encode(), 0);
    std::string doc = out.GetEncodeBuf();
    EXPECT_EQ(out.GetEncodeBufLen(), doc.size() + 1);
    EXPECT_EQ(out.GetEncodeBuf()[out.GetEncodeBufLen() - 1], '\0');
    EXPECT_EQ(doc, std::string(kDecl) +
                       "<PersonInfo count=\"2\"><Person channel=\"-1\" ruleName=\"door &amp; gate\" "
                       "startTime=\"4294967295\" endTime=\"2\" enteredSubTotal=\"-3\" exitedSubtotal=\"4\" "
                       "avgInside=\"5\" maxInside=\"6\"/><Person channel=\"2\" ruleName=\"\" startTime=\"4294967295\" "
                       "endTime=\"2\" enteredSubTotal=\"-3\" exitedSubtotal=\"4\" avgInside=\"5\" maxInside=\"6\"/>"
                       "</PersonInfo>");

    CFLCUQueryPersonCountResponse in;
    in._personInfos.push_back(person(9, "held"));
    ASSERT_EQ(decode(in, doc), 0);
    ASSERT_EQ(in._personInfos.size(), 2u) << "the held record is replaced";
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(memcmp(&in._personInfos[i], &out._personInfos[i], sizeof(_PersonInfo)), 0) << i;
    // A valid document without records still replaces the list, so the two records of the last
    // decode go away.
    ASSERT_EQ(decode(in, empty), 0);
    EXPECT_TRUE(in._personInfos.empty());
}

// The count attribute acts as a switch, not a limit: zero or less reads no records, while 1 takes
// all three that are there. A positive count with no record at all is an error.
TEST(PersonCountDocument, Decoding) {
    const std::string rule80(80, 'r');
    struct Case {
        const char* what;
        std::string doc;
        int result;
        size_t records;
    } cases[] = {
        {"count 0 with records", "<PersonInfo count='0'><Person/><Person/><Person/></PersonInfo>", 0, 0},
        {"negative count", "<PersonInfo count='-1'><Person/><Person/><Person/></PersonInfo>", 0, 0},
        {"count 1, three records", "<PersonInfo count='1'><Person/><Person/><Person/></PersonInfo>", 0, 3},
        {"an 80-character rule",
         "<PersonInfo count='1'><Person ruleName='" + rule80 + "' maxInside='-7'/></PersonInfo>", 0, 1},
        {"count 1, no record", "<PersonInfo count='1'/>", -2, 0},
        {"no root", "<Persons count='1'/>", -2, 0},
        {"not XML", "PersonInfo", -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryPersonCountResponse m;
        // The held record shows what each outcome does to the list: even a document that fails
        // with -2 has dropped it.
        m._personInfos.push_back(person(9, "held"));
        testing::internal::CaptureStdout();
        EXPECT_EQ(decode(m, c.doc), c.result);
        std::string line = testing::internal::GetCapturedStdout();
        // A failure must print its line and a success must not: rfind gives 0 when the output
        // starts with the text, and npos otherwise.
        EXPECT_EQ(line.rfind("decode failed, err=", 0), c.result == -2 ? 0u : std::string::npos) << line;
        ASSERT_EQ(m._personInfos.size(), c.records);
        // Just the long-rule case yields a single record, so its values can be checked here: 80
        // characters are cut to 63, and the absent channel reads 0.
        if (c.records == 1) {
            EXPECT_EQ(std::string(m._personInfos[0]._ruleName), rule80.substr(0, 63));
            EXPECT_EQ(m._personInfos[0]._maxInside, -7);
            EXPECT_EQ(m._personInfos[0]._channelID, 0) << "each record starts all zero";
        }
    }

    CFLCUQueryPersonCountResponse m;
    m._personInfos.assign(2, person(1, "kept"));
    char text[] = "<PersonInfo count='0'/>";
    // Bad arguments give -1 before the list is touched, unlike the -2 of a document that cannot be
    // used, which empties it.
    EXPECT_EQ(m.decode(text, 0), -1);
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m._personInfos.size(), 2u) << "a refused call keeps the records";
}

}  // namespace
