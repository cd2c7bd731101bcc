// Power controllers and network power settings: the relation document and
// its "data=" body, and the electric and fibre settings as large messages.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_NetPowerSetting.h"
#include "protocol/CFL_CU/CFL_CU_PowerControlerInfo.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;
using Power = CFLGetPowerControlerInfoResponse;
using Relation = Power::PowerControlerRelation;

// Builds a list entry for the tests. Both texts are copied without a length check, so they must
// fit their fields; the longest id passed below has 255 characters.
Relation relation(int32 chn, int32 port, int32 no, const char* dev, const char* ip) {
    Relation r = Relation();
    r.nChnNo = chn;
    r.nElecPort = port;
    r.nElecNo = no;
    strcpy(r.pDevId, dev);
    strcpy(r.pElecIP, ip);
    return r;
}

// Compares the texts with strcmp rather than the whole structs as bytes, so whatever lies behind a
// terminator or between the fields does not count.
bool same(const Relation& a, const Relation& b) {
    return a.nChnNo == b.nChnNo && a.nElecPort == b.nElecPort && a.nElecNo == b.nElecNo &&
           strcmp(a.pDevId, b.pDevId) == 0 && strcmp(a.pElecIP, b.pElecIP) == 0;
}

// Ends in a line break because ToStream writes one line per element. The declaration of the
// settings documents below has none, so the two are not interchangeable.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(PowerControler, Frames) {
    const FrameCase cases[] = {
        {"request: the head alone", req<CFLGetPowerControlerInfoRequest>(), "", ""},
        {"answer with the host's body", res<Power>([](Power& m) { strcpy(m.getBody(), "data=<x/>"); }), "",
         "data=<x/>"},
        {"new electric answer", res<CFLCUSetElectricNetResponse>(), kXml, xml_body("  <useless></useless>\n")},
        {"fibre answer with a salt",
         res<CFLCUSetFiberNetResponse>([](CFLCUSetFiberNetResponse& m) { strcpy(m._salt, "abc"); }), kXml,
         xml_body("  <useless>abc</useless>\n")},
    };
    check_frames_both_ways(cases);

    Power answer;
    // The two messages report failure with different negative codes, -2 for the answer and -1 for
    // the request, so a caller should test for a negative result rather than for one value.
    EXPECT_EQ(read_body(answer, "data=", "", 100), -2);
    CFLGetPowerControlerInfoRequest ask;
    EXPECT_EQ(read_body(ask, "", "", 100), -1);
}

TEST(PowerControler, DocumentBothWays) {
    Power m;
    // The second entry covers the edges: a negative number, the largest 32-bit number, an id whose
    // "&" and "<" need escaping, and an empty address that is still written as an attribute.
    std::vector<Relation> list = {relation(1, 2, 3, "d1", "a1"), relation(-1, 0, 2147483647, "d&<2", "")};
    // Old content shows that ToStream replaces the string instead of appending to it.
    std::string xml = "stale";
    m.ToStream(list, xml);
    EXPECT_EQ(
        xml, std::string(kDecl) +
                 "<PowerControlerInfo>\n"
                 "\t<Unit pDevId=\"d1\" pElecIP=\"a1\" nChnNo=\"1\" nElecPort=\"2\" nElecNo=\"3\" />\n"
                 "\t<Unit pDevId=\"d&amp;&lt;2\" pElecIP=\"\" nChnNo=\"-1\" nElecPort=\"0\" nElecNo=\"2147483647\" />\n"
                 "</PowerControlerInfo>\n");
    std::vector<Relation> back = {relation(9, 9, 9, "old", "old")};
    m.FromStream(xml.c_str(), back);
    ASSERT_EQ(back.size(), 2u) << "the list is replaced";
    EXPECT_TRUE(same(back[0], list[0]));
    EXPECT_TRUE(same(back[1], list[1]));

    // An empty list still gives a complete document, whose root is then one self-closing tag.
    std::vector<Relation> none;
    m.ToStream(none, xml);
    EXPECT_EQ(xml, std::string(kDecl) + "<PowerControlerInfo />\n");
}

// Attributes that are absent or not numbers read as empty or 0 and do not fail. Elements other
// than Unit are not counted, so the second case gives two entries from three children.
TEST(PowerControler, FromStreamReadings) {
    Power m;
    // Longer than the id field, which keeps 255 characters and a terminator.
    const std::string dev300(300, 'v');
    struct Case {
        const char* what;
        std::string text;
        size_t count;
        // Compared only when count is above 0. In the second case 4294967295 wraps to -1 in the
        // signed nElecNo, and "x" gives 0.
        Relation first;
    } cases[] = {
        {"no attributes", "<PowerControlerInfo><Unit/></PowerControlerInfo>", 1, relation(0, 0, 0, "", "")},
        {"long id cut, no number",
         "<PowerControlerInfo><Unit pDevId=\"" + dev300 +
             "\" nChnNo=\"x\" nElecNo=\"4294967295\"/>"
             "<Other/><Unit nElecPort=\"5\"/></PowerControlerInfo>",
         2, relation(0, 0, -1, dev300.substr(0, 255).c_str(), "")},
        {"another root", "<Power><Unit nChnNo=\"1\"/></Power>", 0, Relation()},
        {"no XML", "<PowerControlerInfo><Unit", 0, Relation()},
        {"empty", "", 0, Relation()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list starts with one entry, so a count of 0 proves that a wrong root, broken XML and
        // an empty text all clear it.
        std::vector<Relation> list = {relation(9, 9, 9, "old", "old")};
        m.FromStream(c.text.c_str(), list);
        ASSERT_EQ(list.size(), c.count);
        if (c.count > 0) {
            EXPECT_TRUE(same(list[0], c.first));
        }
    }

    std::vector<Relation> kept = {relation(9, 9, 9, "old", "old")};
    // A null text and a negative length are refused before the list is touched. An empty text, by
    // contrast, clears it, as the table above shows.
    m.FromStream(nullptr, kept);
    m.FromStream("<PowerControlerInfo/>", -1, kept);
    EXPECT_EQ(kept.size(), 1u) << "a refused text leaves the list";
    // Bounded: the bytes past len are not read.
    std::string text = "<PowerControlerInfo><Unit nChnNo=\"7\"/></PowerControlerInfo><broken";
    // "<broken" has 7 characters, so the given length ends right behind the closing root tag. One
    // byte more would bring in the start of a broken element.
    m.FromStream(text.c_str(), (int)text.size() - 7, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].nChnNo, 7);
}

TEST(PowerControler, DataBody) {
    Power m;
    // A message without text encodes successfully as the bare key.
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), "data=") << "no text held";

    m.setXMLdata("x", 1);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), "data=x");
    // The length covers the five characters of "data=" and the one of the text.
    EXPECT_EQ(m.getEncodeLen(), 6);

    // The text given back is copied before the old one goes.
    m.setXMLdata(m.getXMLdata(), m.getXMLLen());
    EXPECT_STREQ(m.getXMLdata(), "x");
    // A null text clears the message whatever length comes with it: the length goes to 0 together
    // with the pointer, so the two keep agreeing.
    m.setXMLdata(nullptr, 5);
    EXPECT_EQ(m.getXMLdata(), nullptr);
    EXPECT_EQ(m.getXMLLen(), 0u);

    // A length without a text is refused and the encoded body stays.
    m._len = 4;
    EXPECT_EQ(m.encode(), -1);
    // The buffer still holds the result of the earlier successful call, so a caller must check
    // what encode() returned before sending it.
    EXPECT_EQ(std::string(m.getEncodeBuf()), "data=x");
}

// Decoding is lenient about content: a wrong key, a missing separator and an empty body all return
// 0 and leave an empty text. Only a null pointer or a negative length is refused.
TEST(PowerControler, Decode) {
    struct Case {
        const char* what;
        std::string body;
        int result;
        const char* text;
    } cases[] = {
        {"exactly its bytes", "data=x", 0, "x"},
        {"line end trimmed", "data=x\n", 0, "x"},
        {"blanks around key and value", " data = <a/> \r\n", 0, "<a/>"},
        {"split once", "data=a=b&c=d", 0, "a=b&c=d"},
        {"another key", "name=x", 0, ""},
        {"no separator", "data", 0, ""},
        {"empty", "", 0, ""},
        {"a NUL ends the text", std::string("data=ab\0cd", 10), 0, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Power m;
        // Gives the message an old text and an old encoded body, so the checks can tell a replaced
        // text from a kept one and show that decode() leaves the encode buffer alone.
        m.setXMLdata("old", 3);
        ASSERT_EQ(m.encode(), 0);
        // decode() gets a writable pointer, so it works on a copy that is compared with the
        // original afterwards.
        std::string body = c.body;
        EXPECT_EQ(m.decode(&body[0], (int)body.size()), c.result);
        ASSERT_NE(m.getXMLdata(), nullptr);
        EXPECT_STREQ(m.getXMLdata(), c.text);
        // The length is counted after trimming and stops at a NUL. The ten bytes "data=ab", NUL,
        // "cd" give 2.
        EXPECT_EQ(m.getXMLLen(), strlen(c.text)) << "the length of the text taken";
        EXPECT_EQ(body, c.body) << "the body given is not written";
        EXPECT_STREQ(m.getEncodeBuf(), "data=old") << "the encoded body is untouched";
    }

    Power m;
    m.setXMLdata("old", 3);
    char text[] = "data=xyz";
    EXPECT_EQ(m.decode(nullptr, 4), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_STREQ(m.getXMLdata(), "old") << "a refused call changes nothing";
    // The first 6 bytes of "data=xyz" are "data=x", so the text becomes "x" and the rest is
    // ignored.
    EXPECT_EQ(m.decode(text, 6), 0);
    EXPECT_STREQ(m.getXMLdata(), "x") << "nothing past len is read";

    // The sending road end to end: list, text, body, and back.
    Power out;
    std::string xml;
    std::vector<Relation> list = {relation(1, 2, 3, "d1", "10.0.0.9")};
    out.ToStream(list, xml);
    // setXMLdata() must come before encode(), which builds the body from the text held at that
    // moment. ToStream only fills the string it is given.
    out.setXMLdata(xml.c_str(), (unsigned)xml.size());
    ASSERT_EQ(out.encode(), 0);
    Power in;
    ASSERT_EQ(in.decode(out.getEncodeBuf(), out.getEncodeLen()), 0);
    std::vector<Relation> back;
    // decode() only stores the text; the list appears when that text is handed to FromStream as a
    // separate step.
    in.FromStream(in.getXMLdata(), back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(same(back[0], list[0]));
}

// ---- electric and fibre settings ----

const char kParamsDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Both parts are preceded by their length in bytes. A reader can therefore take them by count, and
// an "&" or a NUL inside them does not end them.
std::string envelope(const std::string& doc, const std::string& data) {
    return "paramsLen=" + std::to_string(doc.size()) + "&paramsData=" + doc + "&size=" + std::to_string(data.size()) +
           "&data=" + data;
}

// Builds the settings document on a single line. "values" is inserted as it is, so the caller must
// already have escaped it.
std::string settings(const char* element, const std::string& values) {
    return std::string(kParamsDecl) + "<Params><" + element + ">" + values + "</" + element + "></Params>";
}

// Takes the text by value because decode() wants a writable pointer, and the copy keeps the
// caller's string out of reach.
template <class M>
int decodeText(M& m, std::string text) {
    return m.decode(&text[0], (int)text.size());
}

TEST(NetPowerSetting, EnvelopesBothWays) {
    CFLCUSetElectricNetRequest e;
    e._userId = 4294967295u;
    strcpy(e._deviceId, "dev&1");
    e._chnlId = 7;
    e._type = 2;
    e._startTime = 100;
    e._endTime = 200;
    // Holds a NUL and an "&" on purpose. The part is announced as size=4, and all four bytes must
    // come back.
    char raw[] = {'a', 0, '&', 'b'};
    e.setParam(raw, 4);
    ASSERT_EQ(e.encode(), 0);
    // The string is built with an explicit length, since the NUL in the raw part would otherwise
    // cut the comparison short.
    EXPECT_EQ(std::string(e.getEncodeBuf(), (size_t)e.getEncodeLen()),
              envelope(settings("SetElectricNet",
                                "<UserId>4294967295</UserId><DeviceId>dev&amp;1</DeviceId><Type>2</Type>"
                                "<StartTime>100</StartTime><EndTime>200</EndTime><ChnlId>7</ChnlId>"),
                       std::string(raw, 4)));
    // Decoding into a new object shows that the values come from the envelope and not from what
    // was set above.
    CFLCUSetElectricNetRequest eb;
    ASSERT_EQ(eb.decode(e.getEncodeBuf(), e.getEncodeLen()), 0);
    EXPECT_EQ(eb._userId, 4294967295u);
    EXPECT_STREQ(eb._deviceId, "dev&1");
    EXPECT_EQ(eb._chnlId, 7u);
    EXPECT_EQ(eb._type, 2u);
    EXPECT_EQ(eb._startTime, 100u);
    EXPECT_EQ(eb._endTime, 200u);
    ASSERT_EQ(eb.getParamLen(), 4u);
    EXPECT_EQ(std::string(eb.getParam(), 4), std::string(raw, 4));

    CFLCUSetFiberNetRequest f;
    f._userId = 1;
    // 63 characters are the longest id the field keeps, so the full id must pass both ways uncut.
    strcpy(f._deviceId, std::string(63, 'd').c_str());
    f._endTime = 9;
    ASSERT_EQ(f.encode(), 0);
    const std::string fiber = settings("SetFiberNet", "<UserId>1</UserId><DeviceId>" + std::string(63, 'd') +
                                                          "</DeviceId><Type>0</Type><StartTime>0</StartTime>"
                                                          "<EndTime>9</EndTime>");
    EXPECT_EQ(std::string(f.getEncodeBuf(), (size_t)f.getEncodeLen()), envelope(fiber, ""));
    CFLCUSetFiberNetRequest fb;
    ASSERT_EQ(fb.decode(f.getEncodeBuf(), f.getEncodeLen()), 0);
    EXPECT_STREQ(fb._deviceId, f._deviceId);
    EXPECT_EQ(fb._endTime, 9u);

    // The head announces the envelope, which travels as the large body.
    strcpy(f._destIp, "h");
    f._destPort = 1;
    // The announced length is that of the encoded envelope, which the encode() call above has
    // already built.
    std::string head = serialized(f);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(f.getEncodeLen()) + "\r\n"), std::string::npos);
    // The address begins at position 5, directly behind the method and its blank, and is made from
    // the destination set above.
    EXPECT_EQ(head.find("http://h:1/cuSetFiberNet"), 5u);
}

TEST(NetPowerSetting, RequiredAndOptionalValues) {
    // Holds four of the five required values; the calls below add EndTime as the fifth or leave it
    // out to provoke the failure. The id is longer than its field on purpose.
    const std::string five =
        "<UserId>1</UserId><DeviceId>" + std::string(80, 'd') + "</DeviceId><Type>2</Type><StartTime>3</StartTime>";
    CFLCUSetElectricNetRequest e;
    // Set before decoding, so the check can tell an untouched channel from one reset to 0.
    e._chnlId = 42;
    ASSERT_EQ(decodeText(e, envelope(settings("SetElectricNet", five + "<EndTime>4</EndTime>"), "")), 0);
    EXPECT_EQ(e._chnlId, 42u) << "a document without ChnlId leaves the channel";
    EXPECT_EQ(e._endTime, 4u);
    EXPECT_EQ(strlen(e._deviceId), 63u) << "the id is cut to its field";

    // The envelope itself is well formed here, so the -2 comes from the settings document inside
    // it.
    EXPECT_EQ(decodeText(e, envelope(settings("SetElectricNet", five), "")), -2) << "EndTime missing";
    EXPECT_EQ(decodeText(e, envelope(settings("SetFiberNet", five + "<EndTime>4</EndTime>"), "")), -2)
        << "another element";

    // The fibre reader never looks for ChnlId; its own values are all needed.
    CFLCUSetFiberNetRequest f;
    // An extra ChnlId is ignored rather than refused, so a document with more values than the
    // fibre message knows still decodes.
    EXPECT_EQ(decodeText(f, envelope(settings("SetFiberNet", five + "<EndTime>5</EndTime><ChnlId>9</ChnlId>"), "")), 0);
    EXPECT_EQ(f._endTime, 5u);
    EXPECT_EQ(decodeText(f, envelope(settings("SetFiberNet", five), "")), -2);
}

TEST(NetPowerSetting, RawPart) {
    CFLCUSetElectricNetRequest m;
    char data[] = "abc";
    m.setParam(data, 3);
    // The result of this call is judged by the checks below: the three bytes set before it must
    // still be there.
    m.setParam(data, -1);
    ASSERT_EQ(m.getParamLen(), 3u) << "a negative length changes nothing";
    EXPECT_STREQ(m.getParam(), "abc");
    // A null pointer clears the part even with a length of 3, so the length never counts bytes
    // that are not there.
    m.setParam(nullptr, 3);
    EXPECT_EQ(m.getParamLen(), 0u);
    // Filled again so that the next call has something to clear. A length of 0 also drops the
    // pointer, unlike a negative length, which changes nothing.
    m.setParam(data, 3);
    m.setParam(data, 0);
    EXPECT_EQ(m.getParamLen(), 0u);
    EXPECT_EQ(m.getParam(), nullptr);
}

}  // namespace
