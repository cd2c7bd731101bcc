// TV wall configuration, list and recording: the configuration request's
// pairs and binary tail (a lying count, a text over its pair line), its
// TinyXML answer, the wall list written through the document class and read
// back with pugixml, and the UrlHelper record request.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "cu_messages.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/CFL_CU/CFL_CU_TVWallConfig.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

using cutest::el;
using cutest::expect_request_both_ways;
using cutest::kXml;
using cutest::read_answer;
using Wall = CFLCuGetTVWallListResponse::_TVWall;

// Builds the text by its length, so NUL bytes inside it count as content. A null pointer gives an
// empty string whatever n is.
std::string text_of(const char* p, size_t n) { return p ? std::string(p, n) : std::string(); }

// ---- the configuration request ----------------------------------------------------

TEST(TVWallConfig, EncodeBytes) {
    CFLCUGetTVWallConfigRequest m;
    // A new request still writes all its keys. data stands last, with nothing behind it, which
    // lets the tail hold any bytes.
    EXPECT_EQ(encoded(m, Encoded::Bytes), "parm1=0&strmsg1=&alarmLevel=0&screenOrgcode=&count=0&data=");

    m.parm1 = -1;
    strcpy(m.strmsg1, "s 1");
    m.alarmLevel = 3;
    strcpy(m.screenOrgcode, "org");
    // The length 8 is given because the literal has a NUL in its middle; without it the string
    // would end after a=1&b, at 5 characters. The ampersand and equals signs in the tail look like
    // pairs and must not be split as such.
    const std::string tail("a=1&b\0=2", 8);
    m.setData(tail.data(), (unsigned)tail.size());
    EXPECT_EQ(encoded(m, Encoded::Bytes),
              "parm1=4294967295&strmsg1=s 1&alarmLevel=3&screenOrgcode=org&count=8&data=" + tail)
        << "the tail goes out by its length, NUL included";

    // A text over its 1024-byte line is cut inside its value and keeps its
    // "&"; the pairs behind it survive, and a prefix longer than 1023
    // characters leaves the tail whole.
    memset(m.strmsg1, 'x', 2000);
    m.strmsg1[2000] = 0;
    memset(m.screenOrgcode, 'o', 63);
    m.screenOrgcode[63] = 0;
    std::string t = encoded(m, Encoded::Bytes);
    // The 1024-byte line holds 1023 characters and a terminator. The key strmsg1= takes 8 and the
    // closing ampersand 1, so 1023 - 8 - 1 = 1014 of the 2000 characters are left.
    const std::string prefix = "parm1=4294967295&strmsg1=" + std::string(1014, 'x') +
                               "&alarmLevel=3&screenOrgcode=" + std::string(63, 'o') + "&count=8&data=";
    // The prefix is 1144 characters long here, so the tail starts well beyond the size of a single
    // pair line and still has to follow it byte for byte.
    EXPECT_EQ(t, prefix + tail);
    for (int i = m.getEncodeLen(); i < (int)tail.size() + 1024; ++i) ASSERT_EQ(m.getEncodeBuf()[i], 0) << i;

    // decode takes a writable pointer and a length, so the text is copied into a buffer of exactly
    // its size, with no terminator behind it.
    std::vector<char> body(t.begin(), t.end());
    CFLCUGetTVWallConfigRequest back;
    ASSERT_EQ(back.decode(body.data(), (int)body.size()), 0);
    EXPECT_EQ(std::string(back.strmsg1), std::string(1014, 'x'));
    EXPECT_EQ(back.alarmLevel, 3);
    EXPECT_EQ(back.parm1, -1);
    EXPECT_EQ(std::string(back.screenOrgcode), std::string(63, 'o'));
    // The tail's own ampersand and NUL come back because data is the last pair and its count of 8
    // matches the bytes received.
    EXPECT_EQ(text_of(back.getData(), back.getDataLen()), tail);

    // A length without a tail is refused; the old buffer stays.
    char* held = m._data;
    // The length stays 8 while the pointer is gone, which is the state encode has to refuse. The
    // real pointer waits in held and is put back right after the call.
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1);
    m._data = held;
    EXPECT_EQ(text_of(m.getEncodeBuf(), (size_t)m.getEncodeLen()), t);
}

// Before each decode the message holds parm1 9, screenOrgcode "held" and the data "old" of length
// 3. Where a row expects one of these again, its body did not set that field. A refused decode
// keeps the old data, whereas a successful one without a data pair leaves an empty value of length
// 0.
TEST(TVWallConfig, DecodeEveryShape) {
    // Stands for the full length of the body. It cannot be -1, since a negative length is itself
    // one of the rows.
    const int kWhole = -1000;
    struct Case {
        const char* what;
        std::string body;
        int len;
        int rc;
        int32 parm1;
        std::string screenOrg;
        std::string data;
        // Kept apart from data because the two may differ: count=2 with abcd holds four bytes and
        // reports 2, while count=10 reports the 4 that came. Without a count the earlier length of
        // 3 is the bound, so abcdef also reports 3.
        uint32 dataLen;
    } cases[] = {
        {"all pairs", "parm1=7&strmsg1=s&alarmLevel=1&screenOrgcode=o&count=4&data=a&b=", kWhole, 0, 7, "o", "a&b=", 4},
        {"count above the bytes received", "count=10&data=abcd", kWhole, 0, 9, "held", "abcd", 4},
        {"count below: every byte kept, count reported", "count=2&data=abcd", kWhole, 0, 9, "held", "abcd", 2},
        {"no count: the old length bounds", "data=abcdef", kWhole, 0, 9, "held", "abcdef", 3},
        {"data early runs to the end", "data=x&parm1=1&count=9", kWhole, 0, 9, "held", "x&parm1=1&count=9", 3},
        {"sixth pair is the rest", "a=1&b=2&c=3&d=4&e=5&parm1=6&data=x", kWhole, 0, 6, "held", "", 0},
        {"NUL bytes in the tail", std::string("count=5&data=a\0&b\0", 18), kWhole, 0, 9, "held",
         std::string("a\0&b\0", 5), 5},
        {"key trimmed, value not", " screenOrgcode = o & count = 2 &data= a", kWhole, 0, 9, " o ", " a", 2},
        {"within len", "parm1=12&data=xyz", 7, 0, 1, "held", "", 0},
        {"len 0", "parm1=1", 0, 0, 9, "held", "", 0},
        {"negative len", "parm1=1", -1, -1, 9, "held", "old", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetTVWallConfigRequest m;
        m.parm1 = 9;
        strcpy(m.screenOrgcode, "held");
        m.setData("old", 3);
        std::vector<char> text(c.body.begin(), c.body.end());
        char none = 0;
        int len = c.len == kWhole ? (int)text.size() : c.len;
        EXPECT_EQ(m.decode(text.empty() ? &none : text.data(), len), c.rc);
        // decode splits a copy and not the buffer it was given, so a caller may go on using its
        // text.
        EXPECT_EQ(std::string(text.begin(), text.end()), c.body) << "the caller's text is left as it was";
        EXPECT_EQ(m.parm1, c.parm1);
        EXPECT_EQ(m.screenOrgcode, c.screenOrg);
        // Even a body without a data pair has to leave a pointer that can be read from, not null.
        ASSERT_NE(m.getData(), nullptr);
        // The whole value is held; the length reports what the count allows.
        EXPECT_EQ(std::string(m.getData(), c.data.size()), c.data);
        EXPECT_EQ(m.getDataLen(), c.dataLen);
        if (c.rc == 0) {
            // The extra byte is the terminator: for a len of 7 the buffer length is 8 and byte 7
            // is zero. A decode therefore replaces whatever an earlier encode left in that buffer.
            EXPECT_EQ(m.getEncodeLen(), len + 1) << "the split copy is the encode buffer";
            EXPECT_EQ(m.getEncodeBuf()[len], 0);
        }
    }
    CFLCUGetTVWallConfigRequest m;
    EXPECT_EQ(m.decode(nullptr, 3), -1);
}

TEST(TVWallConfig, AnswerBothWaysAndReader) {
    CFLCUGetTVWallConfigResponse m;
    m.parm1 = -2;
    // The request cuts a text of this length to 1014 characters; the answer has no such pair line
    // and must bring back all 2000.
    memset(m.strmsg1, 's', 2000);
    m.strmsg1[2000] = 0;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("getTVWallConfigInfo"),
                                xml_body(el("parm1", "4294967294") + el("strmsg1", std::string(2000, 's')))));
    std::unique_ptr<CFLCUGetTVWallConfigResponse> back(read_back<CFLCUGetTVWallConfigResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->parm1, -2);
    EXPECT_EQ(std::string(back->strmsg1), std::string(2000, 's')) << "the answer carries the text whole";

    // parm1 may be missing and then keeps its value. strmsg1 must be present but may be empty,
    // which leaves the old text. It is looked for after parm1, so the failing row has already
    // stored its 1.
    struct Case {
        const char* what;
        std::string body;
        int rc;  // 1: the bytes used
        int32 parm1;
        const char* strmsg1;
    } cases[] = {
        {"no parm1", el("strmsg1", "t"), 1, 5, "t"},
        {"empty strmsg1 keeps it", el("parm1", "1") + "  <strmsg1 />\n", 1, 1, "held"},
        {"no strmsg1", el("parm1", "1"), -1, 1, "held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetTVWallConfigResponse a;
        a.parm1 = 5;
        strcpy(a.strmsg1, "held");
        int rc = read_answer(a, xml_body(c.body));
        // A successful read returns the number of bytes used. Folding any positive result to 1
        // spares the table from counting frame lengths.
        EXPECT_EQ(rc > 0 ? 1 : rc, c.rc);
        EXPECT_EQ(a.parm1, c.parm1);
        EXPECT_STREQ(a.strmsg1, c.strmsg1);
    }
}

// ---- the wall list ------------------------------------------------------------------

Wall wall(uint32 dbid, const std::string& name, const char* org, int32 stat, int32 right, int32 version) {
    // The zeroed struct matters for the next copy: strncpy adds no terminator when it cuts a text,
    // and the last byte, left at zero here, ends it. org is copied without a limit and has to fit
    // its field.
    Wall w{};
    w.dbid = dbid;
    strncpy(w.name, name.c_str(), sizeof w.name - 1);
    strcpy(w.orgCode, org);
    w.stat = stat;
    w.right = right;
    w.version = version;
    return w;
}

void expect_walls(const CFLCuGetTVWallListResponse::TVWallList& got, const std::vector<Wall>& want) {
    // On a size mismatch this leaves the helper before want is indexed past its end. It returns to
    // the calling test, which runs on.
    ASSERT_EQ(got.size(), want.size());
    size_t i = 0;
    for (const Wall& g : got) {
        SCOPED_TRACE(i);
        const Wall& w = want[i++];
        EXPECT_EQ(g.dbid, w.dbid);
        EXPECT_STREQ(g.name, w.name);
        EXPECT_STREQ(g.orgCode, w.orgCode);
        EXPECT_EQ(g.stat, w.stat);
        EXPECT_EQ(g.right, w.right);
        EXPECT_EQ(g.version, w.version);
    }
}

// A negative len means the whole text here, so a refusal of negative lengths cannot be tested
// through this helper; DecoderTakesWhatItFinds calls decode itself.
int decode_text(CFLCuGetTVWallListResponse& m, const std::string& text, int len = -1) {
    std::vector<char> t(text.begin(), text.end());
    return m.decode(t.data(), len < 0 ? (int)t.size() : len);
}

TEST(TVWallList, EncodeThenDecode) {
    // The rows reach for the limits: the largest dbid, characters that XML reserves, empty texts,
    // a name of 255 characters and both ends of a signed 32-bit number. The lowest is written as a
    // subtraction because 2147483648 alone does not fit an int.
    const std::vector<Wall> walls = {wall(4294967295u, "a&<\"'>b", "o1", -1, 2, 3), wall(0, "", "", 0, 0, 0),
                                     wall(7, std::string(255, 'n'), "o", 2147483647, -2147483647 - 1, 1)};
    CFLCuGetTVWallListResponse m;
    m._tvwallList.assign(walls.begin(), walls.end());
    ASSERT_EQ(m.encode(), 0);
    std::string doc = text_of(m._encodebuf, (size_t)m._encodelen);
    EXPECT_EQ(m._encodebuf[m._encodelen], 0);
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The attributes escape the ampersand, the less-than sign and the double quote, but leave the
    // apostrophe and the greater-than sign. stat keeps its sign and goes out as -1, not as an
    // unsigned number.
    EXPECT_EQ(doc, decl +
                       "<TVWallList>"
                       "<TVWallInfo dbid=\"4294967295\" name=\"a&amp;&lt;&quot;'>b\" orgCode=\"o1\" stat=\"-1\" "
                       "right=\"2\" version=\"3\"/>"
                       "<TVWallInfo dbid=\"0\" name=\"\" orgCode=\"\" stat=\"0\" right=\"0\" version=\"0\"/>"
                       "<TVWallInfo dbid=\"7\" name=\"" +
                       std::string(255, 'n') +
                       "\" orgCode=\"o\" stat=\"2147483647\" right=\"-2147483648\" version=\"1\"/>"
                       "</TVWallList>");

    CFLCuGetTVWallListResponse back;
    ASSERT_EQ(decode_text(back, doc), 0);
    expect_walls(back._tvwallList, walls);
    ASSERT_EQ(decode_text(back, doc), 0);
    EXPECT_EQ(back._tvwallList.size(), 2 * walls.size()) << "a decode appends";

    CFLCuGetTVWallListResponse none;
    ASSERT_EQ(none.encode(), 0);
    std::string empty = text_of(none._encodebuf, (size_t)none._encodelen);
    EXPECT_EQ(empty, decl + "<TVWallList/>");
    // A decode adds to the list, so the walls from the two decodes above have to go first, or the
    // empty document could not show an empty list.
    back._tvwallList.clear();
    ASSERT_EQ(decode_text(back, empty), 0);
    EXPECT_TRUE(back._tvwallList.empty());

    // The head: content type 1, the attached document announced.
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    std::string f = serialized(m);
    // The attached document ends the frame, so taking off its length leaves exactly the head.
    std::string head = f.substr(0, f.size() - doc.size());
    EXPECT_EQ(head, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(doc.size()) +
                        "\r\nContent-Type: text/xml\r\n" + asynch("getTVWallConfigList") + "\r\n");
}

TEST(TVWallList, DecoderTakesWhatItFinds) {
    const std::string longName = std::string(300, 'n');
    // A document that is broken, has another root or is no XML at all still gives 0 with the walls
    // found so far. Numbers wrap both ways: dbid -1 becomes 4294967295, and stat 4294967295
    // becomes -1. In the row cut by its length, the root tag and the first wall take 12 + 22 = 34
    // characters, so 35 ends just inside the second wall.
    struct Case {
        const char* what;
        std::string text;
        int len;
        int rc;
        std::vector<Wall> walls;
    } cases[] = {
        {"texts cut, absent attributes zero",
         "<TVWallList><TVWallInfo name=\"" + longName + "\" orgCode=\"" + std::string(100, 'o') +
             "\" dbid=\"-1\"/><TVWallInfo stat=\"4294967295\" x=\"1\"/><Other dbid=\"5\"/></TVWallList>",
         -1,
         0,
         {wall(4294967295u, std::string(255, 'n'), std::string(63, 'o').c_str(), 0, 0, 0), wall(0, "", "", -1, 0, 0)}},
        {"no list", "<Walls><TVWallInfo dbid=\"1\"/></Walls>", -1, 0, {}},
        {"a broken document: what parsed",
         "<TVWallList><TVWallInfo dbid=\"1\"/><TVWallInfo dbid=\"2\"/></TVWa",
         -1,
         0,
         {wall(1, "", "", 0, 0, 0), wall(2, "", "", 0, 0, 0)}},
        {"within len",
         "<TVWallList><TVWallInfo dbid=\"1\"/><TVWallInfo dbid=\"2\"/></TVWallList>",
         35,
         0,
         {wall(1, "", "", 0, 0, 0)}},
        {"not a document", "garbage", -1, 0, {}},
        {"len 0", "<TVWallList><TVWallInfo/></TVWallList>", 0, -1, {}},
        {"negative len", "<TVWallList><TVWallInfo/></TVWallList>", -5, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCuGetTVWallListResponse m;
        std::vector<char> t(c.text.begin(), c.text.end());
        EXPECT_EQ(m.decode(t.data(), c.len == -1 ? (int)t.size() : c.len), c.rc);
        expect_walls(m._tvwallList, c.walls);
    }
    CFLCuGetTVWallListResponse m;
    EXPECT_EQ(m.decode(nullptr, 4), -1);
}

// The walls a peer's document makes us keep are capped: past the cap the
// decode stops with -1 and keeps what it read.
TEST(TVWallList, DecoderStopsAtTheCap) {
    const size_t cap = (size_t)cfl::kMaxPeerAllocation / sizeof(Wall);
    std::string doc = "<TVWallList>";
    // The loop runs to cap inclusive, which makes one wall too many. An empty element costs 13
    // characters of text but a whole Wall in memory, so the limit is set by the memory and not by
    // the length of the document.
    for (size_t i = 0; i <= cap; ++i) doc += "<TVWallInfo/>";
    doc += "</TVWallList>";
    CFLCuGetTVWallListResponse m;
    EXPECT_EQ(decode_text(m, doc), -1);
    EXPECT_EQ(m._tvwallList.size(), cap);
}

TEST(TVWallList, RequestIsTheSalt) {
    CFLCuGetTVWallListRequest m;
    strcpy(m._salt, "ab");
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("", kXml, asynch("getTVWallConfigList"), xml_body(el("useless", "ab"))));
    std::unique_ptr<CFLCuGetTVWallListRequest> back(read_back<CFLCuGetTVWallListRequest>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->_salt, "ab");
}

// ---- the video-wall recording ---------------------------------------------------------

TEST(VideoWallRecord, RequestBothWaysAndAbsentKeys) {
    CFLCUVideoWallRecordRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    expect_request_both_ways(m, "recordFlag=0&cameraId=&devId=&subStream=0&duration=0&type=0");
    // This request writes its signed fields with their sign, so -1 stays -1 in the body, unlike
    // the configuration request, which sends 4294967295 for it.
    m._recordFlag = -1;
    strcpy(m._cameraId, "c1");
    strcpy(m._devId, std::string(63, 'd').c_str());
    m._subStream = -2;
    m._duration = 4294967295u;
    m._type = 3;
    expect_request_both_ways(
        m, "recordFlag=-1&cameraId=c1&devId=" + std::string(63, 'd') + "&subStream=-2&duration=4294967295&type=3");

    // The same object is read into again on purpose: _duration and _devId still hold the values
    // set above, so finding 0 and an empty text proves that absent keys are reset. The
    // configuration request keeps its old values instead.
    ASSERT_GT(cutest::read_request(m, "recordFlag=-5&cameraId=" + std::string(70, 'c')), 0);
    EXPECT_EQ(m._recordFlag, -5);
    EXPECT_EQ(std::string(m._cameraId), std::string(63, 'c'));
    EXPECT_EQ(m._duration, 0u) << "an absent key reads as 0";
    EXPECT_STREQ(m._devId, "");

    // The answer is the head alone, read in the large-2 shape.
    CFLCUVideoWallRecordResponse r;
    std::string f = serialized(r);
    EXPECT_EQ(f, response_frame("", asynch("cuVideoWallRecord"), ""));
    std::string cut = response_frame("", asynch("cuVideoWallRecord"), "abcdef");
    cut.resize(cut.size() - 2);
    // Two of the six body bytes are missing, and this answer reports that as -2, where other
    // messages give -1.
    EXPECT_EQ(r.deserialize(&cut[0], (int)cut.size()), -2);
}

}  // namespace
