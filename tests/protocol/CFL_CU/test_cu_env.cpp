// Environment reports and queries: the two URL-form requests, the item list
// answer and the report's salt answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_large.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_EnvQuery.h"
#include "protocol/CFL_CU/CFL_CU_EnvReport.h"

namespace {

using cu_large::decode_params;
using cu_large::encoded_params;
typedef CFLCUEnvQueryResponse::EnvInfo Item;

// The announced length is set apart from the text, so a test can make the two disagree, as the
// item with length -1 does. The copy is unbounded: data must fit _data together with its NUL.
Item item(int32 type, int32 len, const std::string& data) {
    Item i;
    i._dataType = type;
    i._dataLen = len;
    strcpy(i._data, data.c_str());
    return i;
}

}  // namespace

// The expected bodies pin the exact key spelling, which is uneven: "devtype" stands beside
// "subType", and "endtime" beside "startTime". A key respelled on one side only would no longer be
// read by the other.
TEST(EnvRequests, BodiesBothWays) {
    const std::string data1023(1023, 'm');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"report", cutest::req<CFLCUEnvReportRequest>([](CFLCUEnvReportRequest& m) {
             strcpy(m._envId, "env1");
             // A negative type travels as its unsigned 32-bit value, so -1 is written as
             // 4294967295.
             m._devType = -1;
             m._subType = 2;
             m._dataType = 3;
             m._dataLen = 4;
             // This is 2^33 + 5, so a time cut to 32 bits would come out as 5 instead of
             // 8589934597.
             m._time = 8589934592LL + 5;
             strcpy(m._data, "t=21.5");
         }),
         "id=env1&devtype=4294967295&subType=2&dataType=3&length=4&time=8589934597&message=t=21.5"},
        {"report, negative time and a whole 1023-character text",
         cutest::req<CFLCUEnvReportRequest>([&](CFLCUEnvReportRequest& m) {
             // Unlike the type fields, the time keeps its sign in the body: -7 is written as "-7".
             m._time = -7;
             strcpy(m._data, data1023.c_str());
         }),
         "id=&devtype=0&subType=0&dataType=0&length=0&time=-7&message=" + data1023},
        {"query", cutest::req<CFLCUEnvQueryRequest>([](CFLCUEnvQueryRequest& m) {
             m._userId = 4294967295u;
             strcpy(m._envId, "e");
             // -2 is written as 2^32 - 2, that is 4294967294.
             m._devType = -2;
             m._subType = 1;
             m._startTime = 10;
             m._endTime = 20;
         }),
         "userId=4294967295&id=e&devtype=4294967294&subType=1&startTime=10&endtime=20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        cutest::expect_request_both_ways(*m, c.body);
    }

    // The body is replaced on every call.
    CFLCUEnvQueryRequest q;
    strcpy(q._destIp, "h");
    q._destPort = 1;
    // The leftover ends in "&", so a writer that appended would still give a well-formed body,
    // "x=1&userId=0...". Only the exact comparison below tells replacing from appending.
    q.setBody("x=1&", 4);
    cutest::expect_request_both_ways(q, "userId=0&id=&devtype=0&subType=0&startTime=0&endtime=0", false);
}

// Keys and values are trimmed here, unknown keys such as "b" are skipped, and a field changes only
// when its key comes.
TEST(EnvRequests, PairReader) {
    CFLCUEnvReportRequest r;
    r._dataType = 9;
    // The text ends at the "&" after "abc", and "b=1" becomes an unknown pair. "length" still
    // counts, although it comes behind the text: 2 is below the 3 characters read, so it stays 2.
    EXPECT_GT(cutest::read_request(r, " id = e1 &devtype=4294967295&time=-8589934592&message= abc&b=1 &length=2"), 0);
    EXPECT_STREQ(r._envId, "e1");
    EXPECT_EQ(r._devType, -1);
    EXPECT_EQ(r._time, -8589934592LL);
    EXPECT_STREQ(r._data, "abc") << "an \"&\" in the text ends its pair, the value trimmed";
    EXPECT_EQ(r._dataLen, 2) << "the rest is read as further pairs";
    EXPECT_EQ(r._dataType, 9) << "an absent key keeps its field";

    CFLCUEnvReportRequest cut;
    // The overlong text comes first, so this also shows that cutting 2000 characters to 1023 does
    // not lose the pair behind it; the 70-character id is cut to 63.
    EXPECT_GT(cutest::read_request(cut, "message=" + std::string(2000, 'x') + "&id=" + std::string(70, 'i')), 0);
    EXPECT_EQ(cut._data, std::string(1023, 'x'));
    EXPECT_EQ(cut._envId, std::string(63, 'i'));

    CFLCUEnvQueryRequest q;
    // The start value 5 makes a skipped key visible. "endTime" with a capital T does not match,
    // and the reader goes on to "userId" behind it.
    q._endTime = 5;
    EXPECT_GT(cutest::read_request(q, "startTime=1&endTime=2&userId=3"), 0);
    EXPECT_EQ(q._startTime, 1u);
    EXPECT_EQ(q._endTime, 5u) << "the key is \"endtime\"";
    EXPECT_EQ(q._userId, 3u);
}

// The encoder writes type and length as signed decimals and escapes the text. The decoder undoes
// the escapes, corrects the length and adds to the list it finds.
TEST(EnvQueryList, ItemsBothWays) {
    CFLCUEnvQueryResponse m;
    // The encoder writes the -1 as it stands, without checking it against the 7 characters of
    // text. The correction to 7 happens in decode().
    m._envList.push_back(item(1, -1, "a & <b>"));
    m._envList.push_back(item(-2, 0, ""));
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encoded_params(m),
              std::string(cu_large::kDecl) +
                  "<Params><EnvList><EnvInfo><DataType>1</DataType><DataLen>-1</DataLen><Data>a &amp; "
                  "&lt;b&gt;</Data></EnvInfo><EnvInfo><DataType>-2</DataType><DataLen>0</DataLen>"
                  "<Data></Data></EnvInfo></EnvList></Params>");
    CFLCUEnvQueryResponse back;
    // An item already in the list shows whether decode() clears it. A caller that reuses a
    // response must empty _envList itself, or old items stay in front of the new ones.
    back._envList.push_back(item(7, 7, "old"));
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back._envList.size(), 3u) << "items are appended";
    auto it = back._envList.begin();
    EXPECT_STREQ((it++)->_data, "old");
    EXPECT_EQ(it->_dataType, 1);
    EXPECT_EQ(it->_dataLen, 7) << "a length past its text (here -1, all bits set) reads as the text's";
    EXPECT_STREQ(it->_data, "a & <b>");
    EXPECT_EQ((++it)->_dataType, -2);

    CFLCUEnvQueryResponse none;
    ASSERT_EQ(none.encode(), 0);
    // An empty list still writes its element, and the reader needs it: "<EnvList/>" decodes to 0,
    // while a body without EnvList gives -2.
    EXPECT_EQ(encoded_params(none), std::string(cu_large::kDecl) + "<Params><EnvList/></Params>");

    // A result of -2 does not mean an empty list. When the second item lacks its values, the first
    // has already been added and stays, so items is 1 beside the failure.
    struct Case {
        const char* what;
        std::string inside;
        int result;
        size_t items;
    } cases[] = {
        {"no items", "<EnvList/>", 0, 0},
        {"Data cut to 1023 characters",
         "<EnvList><EnvInfo><DataType>1</DataType><DataLen>2</DataLen><Data>" + std::string(2000, 'd') +
             "</Data></EnvInfo></EnvList>",
         0, 1},
        {"a value missing: the items before stay",
         "<EnvList><EnvInfo><DataType>1</DataType><DataLen>2</DataLen><Data>x</Data></EnvInfo><EnvInfo>"
         "<DataType>1</DataType></EnvInfo></EnvList>",
         -2, 1},
        {"no EnvList", "<Other/>", -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh response for each case keeps the count to what this one decode() added.
        CFLCUEnvQueryResponse r;
        EXPECT_EQ(decode_params(r, c.inside), c.result);
        EXPECT_EQ(r._envList.size(), c.items);
    }
    CFLCUEnvQueryResponse longData;
    // The case is picked by its position, so cases[1] must remain the one with the 2000-character
    // text.
    ASSERT_EQ(decode_params(longData, cases[1].inside), 0);
    EXPECT_EQ(longData._envList.front()._data, std::string(1023, 'd'));
}

// "length" and "DataLen" announce the data text: each reads as the smaller
// of what it says and the text read (all bits set: the text's length).
TEST(EnvRequests, AnnouncedLengthCutToTheText) {
    // Each row runs through both the URL pairs and the XML item, so the two readers must agree on
    // the same length rule.
    struct Case {
        const char* what;
        std::string length;
        std::string text;
        // The limit is the text after it was cut to its field: 5000 announced with 2000 characters
        // sent gives 1023, not 2000. With "99" and "abc" it is 3, and an empty text brings any
        // announced length down to 0.
        int32 read;
    } cases[] = {
        {"longer than the text", "99", "abc", 3},
        {"shorter: as sent", "2", "abc", 2},
        {"all bits set", "4294967295", "abc", 3},
        {"past the field", "5000", std::string(2000, 'd'), 1023},
        {"no text", "4", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUEnvReportRequest report;
        // The length comes before the text in this body, so its limit is known only once the later
        // pair has been read.
        ASSERT_GT(cutest::read_request(report, "length=" + c.length + "&message=" + c.text), 0);
        EXPECT_EQ(report._dataLen, c.read);
        CFLCUEnvQueryResponse query;
        ASSERT_EQ(decode_params(query, "<EnvList><EnvInfo><DataType>1</DataType><DataLen>" + c.length +
                                           "</DataLen><Data>" + c.text + "</Data></EnvInfo></EnvList>"),
                  0);
        ASSERT_EQ(query._envList.size(), 1u);
        EXPECT_EQ(query._envList.front()._dataLen, c.read);
    }
}

TEST(EnvReportAnswer, Salt) {
    CFLCUEnvReportResponse m;
    strcpy(m._salt, "old");
    // Of the six characters sent, the first three are kept.
    EXPECT_GT(cutest::read_answer(m, xml_body("  <useless>abcdef</useless>\n")), 0);
    EXPECT_STREQ(m._salt, "abc");
    // The same message is read again, so "abc" from the first answer shows whether an empty
    // element overwrites it. It does not, and the read still counts as a success.
    EXPECT_GT(cutest::read_answer(m, xml_body("  <useless></useless>\n")), 0);
    EXPECT_STREQ(m._salt, "abc") << "an empty salt keeps the old one";
    // A missing element is a failure, unlike an empty one.
    EXPECT_EQ(cutest::read_answer(m, xml_body("  <other>1</other>\n")), -1);
}
