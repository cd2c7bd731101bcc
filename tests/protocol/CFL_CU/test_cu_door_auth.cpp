// Door access rights and door programs: the rights requests, the rights
// list answer, the program request with its raw block and the salt answers.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>

#include "cu_large.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_DoorAuth.h"
#include "protocol/CFL_CU/CFL_CU_DoorProgram.h"

namespace {

using cu_large::decode_params;
using cu_large::encoded_params;
using cutest::read_request;
typedef CFLCUGetDoorAuthResponse::DoorAuthInfo Entry;

// Texts go in by plain strcpy, so the caller must keep them within the fields: the readings below
// show room for 127 characters in the name and 63 in the begin time.
Entry entry(int32 id, const char* name, const char* sub, int32 day, const char* bt, const char* et, int32 hs) {
    Entry e;
    e._tgId = id;
    strcpy(e._tgName, name);
    strcpy(e._subName, sub);
    e._weekDay = day;
    strcpy(e._beginTime, bt);
    strcpy(e._endTime, et);
    e._holidayStatus = hs;
    return e;
}

// Puts the values into the markup unescaped, so a text holding & or < would break the document.
// The other values are constants because the reading cases vary just the id, the name and the
// begin time.
std::string info(const std::string& id, const std::string& name, const std::string& bt = "08:00") {
    return "<DAInfo><tgId>" + id + "</tgId><tgName>" + name + "</tgName><subName>s</subName><weekDay>1</weekDay><BT>" +
           bt + "</BT><ET>18:00</ET><HS>0</HS></DAInfo>";
}

// The size of the request frame read_request() builds around body.
int frame_size(CFLMessage& m, const std::string& body) {
    // read_request() is expected to return this size, which proves that the whole frame counts as
    // used. The operation name has to come from the same message, because it is part of the
    // address and changes the length.
    std::string op = cutest::op_name(m);
    return (int)request_frame("http://h:1/" + op, cutest::kOctet, asynch(op), body).size();
}

}  // namespace

// The expected bodies fix the order and spelling of the keys as well as the values. A field left
// at its initial value still writes its key, with an empty text or 0.
TEST(DoorAuthRequests, BodiesBothWays) {
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"set", cutest::req<CFLCUSetDoorAuthRequest>([](CFLCUSetDoorAuthRequest& m) {
             strcpy(m._doorId, "12");
             strcpy(m._cardId, "34");
             // The body carries the 32 bits as an unsigned number: -1 goes out as 2^32 - 1 =
             // 4294967295.
             m._tgId = -1;
             m._holidayStatus = 1;
         }),
         "doorID=12&cardID=34&tgID=4294967295&status=1"},
        {"set, new", cutest::req<CFLCUSetDoorAuthRequest>(), "doorID=&cardID=&tgID=0&status=0"},
        {"get", cutest::req<CFLCUGetDoorAuthRequest>([](CFLCUGetDoorAuthRequest& m) {
             // 63 characters is the longest id the pair reader keeps, so it must survive the way
             // out and back. The blank in "c 1" is written as it is, without URL escaping.
             strcpy(m._doorId, std::string(63, 'd').c_str());
             strcpy(m._cardId, "c 1");
         }),
         "doorID=" + std::string(63, 'd') + "&cardID=c 1"},
        {"delete", cutest::req<CFLCUDelDoorAuthRequest>([](CFLCUDelDoorAuthRequest& m) {
             strcpy(m._doorId, "7");
             strcpy(m._cardId, "8");
         }),
         "doorID=7&cardID=8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        cutest::expect_request_both_ways(*m, c.body, true, cutest::CopyBody::Emptied);
    }

    // The pairs go behind the host's text; a repeat does not double them.
    CFLCUDelDoorAuthRequest host;
    strcpy(host._destIp, "h");
    host._destPort = 1;
    // The host's text has to end with its own &, because the pairs are appended directly: "x=1&"
    // and then "doorID=7&cardID=". The 4 is its length without the terminator.
    host.setBody("x=1&", 4);
    strcpy(host._doorId, "7");
    cutest::expect_request_both_ways(host, "x=1&doorID=7&cardID=", false);
}

TEST(DoorAuthRequests, PairReader) {
    // The table stores the c_str() of d63, so the string must be declared before it and outlive
    // the loop.
    const std::string d70(70, 'd'), d63(63, 'd');
    // 121 blanks and the 7 characters of "tgID=55" make 128. Cut to 127, the pair loses its last 5
    // and, once trimmed, reads as tgID=5.
    const std::string long128 = std::string(121, ' ') + "tgID=55";
    struct Case {
        const char* what;
        std::string body;
        const char *door, *card;
        // A 9 here, like "old" in the texts, is the value set before reading and means that the
        // reader left the field alone. With "doorID=1&&cardID=2&tgID=3" the door id becomes 1, but
        // the pairs behind the empty one are not reached.
        int32 tg, status;  // the set request's
    } cases[] = {
        {"four pairs", "doorID=12&cardID=34&tgID=5&status=1", "12", "34", 5, 1},
        {"blanks around keys and values", " doorID = 12 &\tcardID=34 ", "12", "34", 9, 9},
        {"a 70-character id cut to 63", "doorID=" + d70 + "&cardID=2", d63.c_str(), "2", 9, 9},
        {"a pair cut to 127 characters", long128 + "&cardID=2", "old", "2", 5, 9},
        {"&& ends the walk", "doorID=1&&cardID=2&tgID=3", "1", "old", 9, 9},
        {"-1 read back", "tgID=4294967295&status=4294967294", "old", "old", -1, -2},
        {"unknown keys, pairs without = and a repeated key", "x=1&doorID&doorID=a&doorID=b", "b", "old", 9, 9},
        {"keys compared exactly", "DoorID=1&cardid=2&tgid=3", "old", "old", 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSetDoorAuthRequest set;
        CFLCUGetDoorAuthRequest get;
        for (char* f : {set._doorId, set._cardId, get._doorId, get._cardId}) strcpy(f, "old");
        set._tgId = set._holidayStatus = 9;
        // The return value does not tell how far the walk came: after && the rest of the body goes
        // unread, yet the whole frame is reported as used.
        EXPECT_EQ(read_request(set, c.body), frame_size(set, c.body));
        EXPECT_EQ(read_request(get, c.body), frame_size(get, c.body));
        EXPECT_STREQ(set._doorId, c.door);
        EXPECT_STREQ(set._cardId, c.card);
        // Numbers above the int32 range wrap when stored, so 4294967294 comes back as -2 and the
        // reader undoes what the writer did.
        EXPECT_EQ(set._tgId, c.tg);
        EXPECT_EQ(set._holidayStatus, c.status);
        EXPECT_STREQ(get._doorId, c.door) << "the get request reads only the two texts";
        EXPECT_STREQ(get._cardId, c.card);
    }

    // A short body reads nothing.
    CFLCUDelDoorAuthRequest del;
    std::string f = request_frame("http://h:1/cuDelDoorAuth", cutest::kOctet, asynch("cuDelDoorAuth"), "doorID=1");
    // The replacement is again 17 characters, so the frame keeps its size but announces one byte
    // more than the 8 of "doorID=1".
    f.replace(f.find("Content-Length: 8"), 17, "Content-Length: 9");
    EXPECT_EQ(del.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_STREQ(del._doorId, "");
}

TEST(DoorAuthAnswers, SaltRequired) {
    CFLCUSetDoorAuthRequest req;
    std::unique_ptr<CFLMessageResponse> res(req.createResponse(200, "OK"));
    // The request must create its own kind of answer, and a new answer writes its empty salt as an
    // empty element instead of leaving it out.
    ASSERT_NE(dynamic_cast<CFLCUSetDoorAuthResponse*>(res.get()), nullptr);
    std::string f = serialized(*res);
    EXPECT_EQ(f, response_frame("text/xml", asynch("cuSetDoorAuth"), xml_body("  <useless></useless>\n")));

    struct Case {
        const char* what;
        std::string body;
        int result;  // 0: the bytes used
        const char* salt;
    } cases[] = {
        {"empty useless keeps the salt", xml_body("  <useless></useless>\n"), 0, "old"},
        {"five characters give three", xml_body("  <useless>abcde</useless>\n"), 0, "abc"},
        {"no useless", xml_body("  <x>1</x>\n"), -1, "old"},
        {"not XML", "junk", -1, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSetDoorAuthResponse set;
        CFLCUDelDoorAuthResponse del;
        CFLCUDoorProgramResponse program;
        // One table serves three answer types because they read the salt alike; a change to one of
        // the readers shows up here.
        for (CFLMessageResponse* m : std::initializer_list<CFLMessageResponse*>{&set, &del, &program}) {
            strcpy(m->_salt, "old");
            // Rebuilt for each message, since deserialize() gets a writable buffer and one reading
            // must not influence the next.
            std::string frame = response_frame("text/xml", asynch("x"), c.body);
            // The capture has to end before the expectations: gtest prints failures to stdout, and
            // they would be swallowed too.
            testing::internal::CaptureStdout();
            int used = m->deserialize(&frame[0], (int)frame.size());
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(used, c.result == 0 ? (int)frame.size() : c.result);
            // The salt keeps three characters, and cutting "abcde" to "abc" is not an error. A
            // refused document leaves the old salt in place.
            EXPECT_STREQ(m->_salt, c.salt);
        }
    }
}

TEST(DoorAuthList, RecordsBothWays) {
    CFLCUGetDoorAuthResponse m;
    // Unlike the URL-form requests, the XML writes signed numbers, so -1 stays "-1". The name and
    // sub name hold markup characters to prove that they are escaped on the way out and restored
    // by decode().
    m._daList.push_back(entry(-1, "a & b", "<sub>", 3, "08:00", "18:00", 1));
    m._daList.push_back(entry(2, "n2", "", 0, "", "x", -5));
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encoded_params(m),
              std::string(cu_large::kDecl) +
                  "<Params><DAList><DAInfo><tgId>-1</tgId><tgName>a &amp; b</tgName><subName>&lt;sub&gt;</subName>"
                  "<weekDay>3</weekDay><BT>08:00</BT><ET>18:00</ET><HS>1</HS></DAInfo><DAInfo><tgId>2</tgId>"
                  "<tgName>n2</tgName><subName></subName><weekDay>0</weekDay><BT></BT><ET>x</ET><HS>-5</HS></DAInfo>"
                  "</DAList></Params>");

    CFLCUGetDoorAuthResponse back;
    // One entry beforehand tells appending from replacing: 1 old and 2 read make 3. A caller who
    // wants just the new records has to clear the list first.
    back._daList.push_back(entry(9, "old", "", 0, "", "", 0));
    ASSERT_EQ(back.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back._daList.size(), 3u) << "records are appended";
    auto it = back._daList.begin();
    EXPECT_STREQ((it++)->_tgName, "old");
    EXPECT_EQ(it->_tgId, -1);
    EXPECT_STREQ(it->_tgName, "a & b");
    EXPECT_STREQ(it->_subName, "<sub>");
    EXPECT_EQ(it->_weekDay, 3);
    EXPECT_STREQ(it->_beginTime, "08:00");
    EXPECT_STREQ(it->_endTime, "18:00");
    EXPECT_EQ(it->_holidayStatus, 1);
    ++it;
    EXPECT_EQ(it->_tgId, 2);
    EXPECT_STREQ(it->_endTime, "x");
    EXPECT_EQ(it->_holidayStatus, -5);

    // No entries: an empty "DAList", read back as none.
    CFLCUGetDoorAuthResponse none;
    // An empty list is a valid answer: decode() gives 0 as long as "DAList" is there, in contrast
    // to the -2 for a document without it.
    ASSERT_EQ(none.encode(), 0);
    EXPECT_EQ(encoded_params(none), std::string(cu_large::kDecl) + "<Params><DAList/></Params>");
    CFLCUGetDoorAuthResponse empty;
    EXPECT_EQ(empty.decode(none.getEncodeBuf(), none.getEncodeLen()), 0);
    EXPECT_TRUE(empty._daList.empty());
}

// decode() stores entries as it goes and does not roll back. In the second case entry 1 is kept,
// entry 2 lacks its name and ends the reading with -2, and entry 3 is not reached, so a filled
// list is no proof of success.
TEST(DoorAuthList, Readings) {
    struct Case {
        const char* what;
        std::string inside;
        int result;
        size_t entries;
    } cases[] = {
        {"texts cut to their fields",
         "<DAList>" + info("4294967295", std::string(200, 'n'), std::string(100, 'b')) + "</DAList>", 0, 1},
        {"a value missing: the entries before stay",
         "<DAList>" + info("1", "a") + "<DAInfo><tgId>2</tgId></DAInfo>" + info("3", "c") + "</DAList>", -2, 1},
        {"no DAList", "<Other/>", -2, 0},
        {"other elements beside the entries", "<DAList><x/>" + info("1", "a") + "<y/>" + info("2", "b") + "</DAList>",
         0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetDoorAuthResponse m;
        EXPECT_EQ(decode_params(m, c.inside), c.result);
        EXPECT_EQ(m._daList.size(), c.entries);
    }
    CFLCUGetDoorAuthResponse m;
    // Reads the long-text case again by its index, so that case has to stay first in the table.
    ASSERT_EQ(decode_params(m, cases[0].inside), 0);
    EXPECT_EQ(m._daList.front()._tgId, -1);
    EXPECT_EQ(m._daList.front()._tgName, std::string(127, 'n'));
    EXPECT_EQ(m._daList.front()._beginTime, std::string(63, 'b'));
}

TEST(DoorProgram, ValuesAndRawBlock) {
    CFLCUDoorProgramRequest m;
    m._userId = 4294967295u;
    strcpy(m._deviceId, std::string(63, 'd').c_str());
    m._type = 2;
    m._startTime = 100;
    m._endTime = 200;
    // The length is given because the block holds zero bytes, at which a C string would end. The
    // &, < and = would upset a reader that treated the block as text.
    const std::string block("a\0&<b>=\0", 8);
    m.setParam(const_cast<char*>(block.data()), (int)block.size());
    ASSERT_EQ(m.getParamLen(), 8);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encoded_params(m), std::string(cu_large::kDecl) +
                                     "<Params><DoorProgram><UserId>4294967295</UserId><DeviceId>" +
                                     std::string(63, 'd') +
                                     "</DeviceId><Type>2</Type><StartTime>100</StartTime><EndTime>200</EndTime>"
                                     "</DoorProgram></Params>");
    std::string env(m.getEncodeBuf(), (size_t)m.getEncodeLen());
    // 21 is the 13 characters of "&size=8&data=" plus the 8 of the block. The block is neither
    // escaped nor closed by a mark, so the size is what tells the reader where it ends.
    EXPECT_EQ(env.substr(env.size() - 21), "&size=8&data=" + block) << "the block last, by its length";

    CFLCUDoorProgramRequest back;
    ASSERT_EQ(back.decode(&env[0], (int)env.size()), 0);
    EXPECT_EQ(back._userId, 4294967295u);
    EXPECT_EQ(back._deviceId, std::string(63, 'd'));
    EXPECT_EQ(back._type, 2u);
    EXPECT_EQ(back._startTime, 100u);
    EXPECT_EQ(back._endTime, 200u);
    // Must hold before the next line, which takes 8 bytes from the returned pointer.
    ASSERT_EQ(back.getParamLen(), 8);
    EXPECT_EQ(std::string(back.getParam(), 8), block);

    // Readings: a long id cut, a missing element or value refused.
    CFLCUDoorProgramRequest cut;
    EXPECT_EQ(
        decode_params(cut, "<DoorProgram><UserId>1</UserId><DeviceId>" + std::string(80, 'x') +
                               "</DeviceId><Type>1</Type><StartTime>1</StartTime><EndTime>1</EndTime></DoorProgram>"),
        0);
    EXPECT_EQ(cut._deviceId, std::string(63, 'x'));
    CFLCUDoorProgramRequest missing;
    EXPECT_EQ(decode_params(missing, "<DoorProgram><UserId>1</UserId></DoorProgram>"), -2);
    // Values are stored as they are read, so the user id stays 1 although decode() failed: a
    // refused message can be partly filled.
    EXPECT_EQ(missing._userId, 1u);
    EXPECT_EQ(decode_params(missing, "<Other/>"), -2);
}

TEST(DoorProgram, SetParam) {
    struct Case {
        const char* what;
        const char* data;
        int len;
    } refused[] = {{"null", nullptr, 4}, {"zero length", "abcd", 0}, {"negative length", "abcd", -1}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        CFLCUDoorProgramRequest m;
        // Gives the refused call an old block to release; on a new message the null pointer would
        // prove nothing.
        m.setParam(const_cast<char*>("old"), 3);
        m.setParam(const_cast<char*>(c.data), c.len);
        EXPECT_EQ(m.getParam(), nullptr) << "the old block is released, nothing stored";
        EXPECT_EQ(m.getParamLen(), 0);
        // A message without a block can still be encoded, and both keys stay in the envelope with
        // size 0 and no data behind them.
        ASSERT_EQ(m.encode(), 0);
        std::string env(m.getEncodeBuf(), (size_t)m.getEncodeLen());
        EXPECT_EQ(env.substr(env.size() - 13), "&size=0&data=");
    }

    // The block given back to its own message.
    CFLCUDoorProgramRequest m;
    m.setParam(const_cast<char*>("abcdef"), 6);
    // The source lies inside the block being replaced, so setParam() must copy the bytes before it
    // frees the old block. From "abcdef", offset 2 and length 3 give "cde".
    m.setParam(m.getParam() + 2, 3);
    ASSERT_EQ(m.getParamLen(), 3);
    // Compares one byte beyond the counted length: the source had f there, so the zero shows that
    // a terminator is stored behind the copy.
    EXPECT_EQ(std::string(m.getParam(), 4), std::string("cde\0", 4));
}
