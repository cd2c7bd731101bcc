/*
 * Checks the XML helpers by writing small documents, reading them back and comparing values, then
 * feeding them texts a peer might send. A table of rows ties attribute names to struct members and
 * drives both directions, for single elements and for lists. Printing, text ownership and loading
 * are tested mainly for what they leave behind on failure: outputs stay as they were and a
 * negative code or false comes back. The last test checks the nesting limit through the decode()
 * of a whole message.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_DomainInfo.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "support/nesting.h"

namespace xml = qrn::pugi;

namespace {

enum class ItemType : int { Blur = 1, Dark = 2 };

// One member for each type whose conversion is tested: signed and unsigned integers of several
// widths, an enumeration, a string and a fixed character array.
struct Tag {
    int32_t id;
    uint32_t size;
    int16_t level;
    uint8_t flag;
    int64_t when;
    uint64_t plan;
    ItemType type;
    std::string url;
    // Room for five characters and the terminator.
    char name[6];
};

// Attributes are written in row order, which the round trip test relies on. The rows "when" and
// "low" share one member, so they agree only for times that fit in 32 bits.
const cfl::PugiAttr<Tag> kTagRows[] = {
    {"id", &Tag::id},
    {"size", &Tag::size},
    {"level", &Tag::level},
    {"flag", &Tag::flag},
    {"when", &Tag::when},
    {"plan", &Tag::plan},
    {"type", &Tag::type},
    {"url", &Tag::url},
    {"name", &Tag::name},
    // A row with a conversion of its own: the low 32 bits of a 64-bit time.
    {"low", [](xml::xml_attribute a, const Tag& t) { return a.set_value((int)(int32_t)t.when); },
     [](const xml::xml_attribute& a, Tag& t) { t.when = (int32_t)cfl::integerBits(a.value()); }},
};

}  // namespace

TEST(PugiCodec, IntegerBitsNeverClamp) {
    // Any value that fits in 64 bits, signed or unsigned, keeps its bit pattern, so "-1" gives all
    // ones. Only texts beyond that range stop at the largest unsigned or the smallest signed
    // value. Leading blanks and a plus sign are skipped, and reading ends at the first character
    // that is no digit.
    struct Case {
        const char* text;
        uint64_t bits;
    } cases[] = {
        {"4294967295", 4294967295ull},
        {"-1", 18446744073709551615ull},
        {"18446744073709551615", 18446744073709551615ull},
        {"-9223372036854775808", 9223372036854775808ull},
        {"  +12xyz", 12},
        {"0x1F", 31},
        {"", 0},
        {"abc", 0},
        {"99999999999999999999999", 18446744073709551615ull},
        {"-99999999999999999999999", 9223372036854775808ull},
    };
    for (const Case& c : cases) EXPECT_EQ(cfl::integerBits(c.text), c.bits) << c.text;
    EXPECT_EQ(cfl::integerBits(nullptr), 0u);
}

TEST(PugiCodec, AttributesRoundTripByMemberType) {
    Tag out{};
    out.id = -5;
    out.size = 4294967295u;
    out.level = -2;
    out.flag = 200;
    // The smallest 32-bit value, so both "when" and "low" can carry it without loss.
    out.when = -2147483648LL;
    out.plan = 18446744073709551615ull;
    out.type = ItemType::Dark;
    // Holds an ampersand and angle brackets, which must be escaped on writing and restored on
    // reading.
    out.url = "http://x/?a=1&b=<2>";
    strcpy(out.name, "abcde");
    xml::xml_document doc;
    xml::xml_node e = doc.append_child("RecordTag");
    ASSERT_TRUE(cfl::writeAttributes(e, out, kTagRows));
    std::string text;
    ASSERT_GT(cfl::printText(doc, text), 0);
    EXPECT_NE(text.find("id=\"-5\" size=\"4294967295\" level=\"-2\" flag=\"200\""), std::string::npos) << text;

    xml::xml_document back;
    ASSERT_TRUE(cfl::loadDocument(back, text.data(), (int)text.size()));
    Tag in{};
    cfl::readAttributes(back.child("RecordTag"), in, kTagRows);
    EXPECT_EQ(in.id, -5);
    EXPECT_EQ(in.size, 4294967295u);
    EXPECT_EQ(in.level, -2);
    EXPECT_EQ(in.flag, 200);
    EXPECT_EQ(in.when, -2147483648LL);
    EXPECT_EQ(in.plan, 18446744073709551615ull);
    EXPECT_EQ(in.type, ItemType::Dark);
    EXPECT_EQ(in.url, out.url);
    EXPECT_STREQ(in.name, "abcde");

    // Texts of the other signedness keep their bits; any enumeration value
    // a peer sends is defined.
    xml::xml_document peer;
    // Each number is out of range for its member but has the right low bits: 4294967295 becomes -1
    // in 32 signed bits, 65535 becomes -1 in 16. The name is cut to five characters so that the
    // terminator fits.
    ASSERT_TRUE(peer.load_string("<t id='4294967295' size='-1' level='65535' type='99' name='toolongname'/>"));
    Tag p{};
    cfl::readAttributes(peer.child("t"), p, kTagRows);
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.size, 4294967295u);
    EXPECT_EQ(p.level, -1);
    // The enumeration has int as its fixed underlying type, so 99 is a valid value although no
    // enumerator has it.
    EXPECT_EQ((int)p.type, 99);
    EXPECT_STREQ(p.name, "toolo");
}

TEST(PugiCodec, ListsAppendClearAndStopAtTheBudget) {
    const cfl::PugiList<Tag> named("Tag", kTagRows);
    std::vector<Tag> out(3, Tag{});
    // Just the middle record is marked, which shows that the order is kept.
    out[1].id = 7;
    xml::xml_document doc;
    xml::xml_node root = doc.append_child("Tags");
    ASSERT_TRUE(named.write(root, out));
    // This element carries a known attribute under another name. The list reads by name by default
    // and must skip it.
    root.append_child("Other").append_attribute("id").set_value(9);

    std::vector<Tag> in;
    ASSERT_EQ(named.read(root, in), 0);
    ASSERT_EQ(in.size(), 3u);
    EXPECT_EQ(in[1].id, 7);
    ASSERT_EQ(named.read(root, in), 0);
    EXPECT_EQ(in.size(), 6u) << "appended";

    Tag start{};
    start.id = -1;
    // Same rows, but each child element counts whatever its name, and the vector is emptied before
    // reading. Each record begins as a copy of start, and its attributes are then read over it.
    const cfl::PugiList<Tag> any =
        cfl::PugiList<Tag>("Tag", kTagRows).siblings(cfl::Siblings::Any).fill(cfl::ListFill::Clear).start(start);
    ASSERT_EQ(any.read(root, in), 0);
    ASSERT_EQ(in.size(), 4u) << "replaced; the foreign sibling counts";
    EXPECT_EQ(in[3].id, 9);

    xml::xml_document none;
    none.append_child("Tags");
    // Clearing happens even when there is nothing to read, so the four old records must not
    // survive.
    ASSERT_EQ(any.read(none.child("Tags"), in), 0);
    EXPECT_TRUE(in.empty());

    xml::xml_document many;
    xml::xml_node r = many.append_child("Tags");
    for (int i = 0; i < 40; ++i) r.append_child("Tag");
    // Pays for five records out of 40. The sixth is refused with -1, and the five already read
    // stay in the vector, so a caller must check the result and not just the size.
    cfl::RecordBudget budget(5 * sizeof(Tag));
    EXPECT_EQ(named.read(r, in, budget), -1);
    EXPECT_EQ(in.size(), 5u);
}

TEST(PugiCodec, PrintTextRefusesWhatDoesNotFit) {
    xml::xml_document doc;
    ASSERT_TRUE(cfl::addDeclaration(doc, "utf-8"));
    xml::xml_node root = doc.append_child("TalkRecords");
    root.append_child("talkRecordInfo").append_attribute("a").set_value("x&y");
    std::string text = "before";
    const std::string want =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TalkRecords>\n\t<talkRecordInfo a=\"x&amp;y\" "
        "/>\n</TalkRecords>\n";
    EXPECT_EQ(cfl::printText(doc, text), (int)want.size());
    EXPECT_EQ(text, want);
    std::string node;
    // Printing a node leaves out the declaration, whose line is 39 characters long with its
    // newline.
    EXPECT_EQ(cfl::printText(root, node), (int)want.size() - 39);
    EXPECT_EQ(node, want.substr(39));

    std::string kept = "kept";
    // The limit is one character less than the text needs, and the target must keep its old
    // content.
    EXPECT_EQ(cfl::printText(doc, kept, want.size() - 1), -1);
    EXPECT_EQ(kept, "kept");

    TiXmlDocument tdoc;
    TiXmlElement* body = new TiXmlElement("body");
    // LinkEndChild hands ownership to the parent, so tdoc frees both elements and they must not be
    // deleted here.
    tdoc.LinkEndChild(body);
    TiXmlElement* child = new TiXmlElement("device");
    child->SetAttribute("op", "1");
    body->LinkEndChild(child);
    std::string t;
    const std::string tinyWant = "<body>\n  <device op=\"1\" />\n</body>\n";
    EXPECT_EQ(cfl::printText(tdoc, t), (int)tinyWant.size());
    EXPECT_EQ(t, tinyWant);
    EXPECT_EQ(cfl::printText(tdoc, kept, 5), -1);
    EXPECT_EQ(kept, "kept");
}

TEST(PugiCodec, OwnTextSizesAndReplacesOnlyOnSuccess) {
    char* buf = nullptr;
    int len = -1;
    // By default the length counts the characters without the terminator.
    ASSERT_EQ(cfl::ownText("abc", buf, len), 0);
    EXPECT_EQ(len, 3);
    EXPECT_STREQ(buf, "abc");

    uint32_t ulen = 0;
    // WithNul counts the terminator, so 4 characters give 5. The capacity of 8 is more than that,
    // and the rest of the buffer must be zero.
    ASSERT_EQ(cfl::ownText("abcd", buf, ulen, cfl::TextLen::WithNul, 4 + 4), 0);
    EXPECT_EQ(ulen, 5u);
    EXPECT_EQ(memcmp(buf, "abcd\0\0\0\0", 8), 0) << "the capacity is a lower bound, zero-filled";

    char* kept = buf;
    // One byte above the allowed capacity: the call must fail before it replaces the buffer or the
    // length.
    EXPECT_EQ(cfl::ownText("x", buf, ulen, cfl::TextLen::Text, (size_t)cfl::kMaxPeerAllocation + 1), -1);
    EXPECT_EQ(buf, kept);
    EXPECT_EQ(ulen, 5u);
    // The buffer belongs to the caller and was allocated as an array.
    delete[] buf;
}

namespace {

TEST(PugiCodec, ElementTextsAndOwnDocuments) {
    int32_t i = -5;
    uint32_t u = 4294967295u;
    // This is -2^40, which would be lost if the value passed through 32 bits.
    int64_t big = -1099511627776LL;
    double d = 2.5;
    char name[4] = {'a', 'b', 'c', 'd'};  // filled to its width, no terminator
    std::string s = "x&y";
    std::string out = "old";
    const std::string want =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n\t<i>-5</i>\n\t<u>4294967295</u>\n"
        "\t<big>-1099511627776</big>\n\t<d>2.5</d>\n\t<name>abcd</name>\n\t<s>x&amp;y</s>\n</r>\n";
    // The callback fills the root element and returns false as soon as one append fails, which
    // makes the whole call fail.
    ASSERT_EQ(cfl::printDocument(out, "r",
                                 [&](xml::xml_node root) {
                                     return cfl::appendElementText(root, "i", i) &&
                                            cfl::appendElementText(root, "u", u) &&
                                            cfl::appendElementText(root, "big", big) &&
                                            cfl::appendElementText(root, "d", d) &&
                                            cfl::appendElementText(root, "name", name) &&
                                            cfl::appendElementText(root, "s", s);
                                 }),
              0);
    EXPECT_EQ(out, want);

    xml::xml_document doc;
    ASSERT_TRUE(cfl::loadDocument(doc, out.data(), (int)out.size()));
    xml::xml_node r = doc.child("r");
    // fromU and fromI read each element into the opposite signedness: -5 becomes 4294967296 - 5 =
    // 4294967291, and 4294967295 becomes -1.
    int32_t i2 = 0, fromU = 0;
    uint32_t fromI = 0;
    int64_t big2 = 0;
    double d2 = 0;
    char name2[3];
    // The old values here and in missing show that an absent element resets its target to empty or
    // 0 instead of leaving it alone.
    std::string s2, absent = "stale";
    int missing = 7;
    cfl::readElementText(r, "i", i2);
    cfl::readElementText(r, "i", fromI);
    cfl::readElementText(r, "u", fromU);
    cfl::readElementText(r, "big", big2);
    cfl::readElementText(r, "d", d2);
    cfl::readElementText(r, "name", name2);
    cfl::readElementText(r, "s", s2);
    cfl::readElementText(r, "none", absent);
    cfl::readElementText(r, "none", missing);
    EXPECT_EQ(i2, -5);
    EXPECT_EQ(fromI, 4294967291u) << "bit for bit in the other signedness";
    EXPECT_EQ(fromU, -1);
    EXPECT_EQ(big2, big);
    EXPECT_EQ(d2, 2.5);
    EXPECT_STREQ(name2, "ab") << "cut to the width";
    EXPECT_EQ(s2, "x&y");
    EXPECT_EQ(absent, "");
    EXPECT_EQ(missing, 0);

    // A failed build or a text over the limit leaves out as it was.
    EXPECT_EQ(cfl::printDocument(out, "r", [](xml::xml_node) { return false; }), -1);
    // The build succeeds here, but the declaration alone is longer than 10 characters.
    EXPECT_EQ(cfl::printDocument(
                  out, "r", [](xml::xml_node) { return true; }, "UTF-8", 10),
              -1);
    EXPECT_EQ(out, want);
}

}  // namespace

TEST(PugiCodec, BlankTextsLoadAsEmptyDocumentsOnRequest) {
    // Both flags hold the value that loadDocument should return, so true means the text was
    // loaded, also for the one called refused. Blank texts fail by default and load with
    // EmptyDocument; broken ones fail either way.
    struct Case {
        const char* text;
        bool refused;  // the default
        bool empty;    // BlankText::EmptyDocument
    } cases[] = {
        {"", false, true},    {" \r\n\t", false, true}, {"no xml", false, false},
        {"<a", false, false}, {"<a/>", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string exact(c.text);
        xml::xml_document doc;
        // Gives the document old content, so that loading a blank text has to remove it and not
        // just report success.
        doc.append_child("old");
        EXPECT_EQ(cfl::loadDocument(doc, exact.data(), (int)exact.size()), c.refused);
        EXPECT_EQ(cfl::loadDocument(doc, exact.data(), (int)exact.size(), cfl::BlankText::EmptyDocument), c.empty);
        if (c.empty && !c.refused) {
            EXPECT_FALSE(doc.first_child()) << "the document holds nothing";
        }
    }
    xml::xml_document doc;
    // A null pointer or a negative length is an error even when blank texts are allowed.
    EXPECT_FALSE(cfl::loadDocument(doc, nullptr, 0, cfl::BlankText::EmptyDocument));
    EXPECT_FALSE(cfl::loadDocument(doc, "", -1, cfl::BlankText::EmptyDocument));
    EXPECT_TRUE(cfl::loadDocument(doc, "  <a/>", 2, cfl::BlankText::EmptyDocument)) << "blank within its length";
}

// A server list read through pugixml (the domain answer's "CMS" list) whose
// one server holds levels - 2 more levels. pugixml does not recurse, but the
// cap holds in every body style.
TEST(PugiCodec, DocumentNestedDeeperThan256LevelsIsRefusedUnparsed) {
    for (const DepthCase& c : kDepthCases) {
        SCOPED_TRACE(c.levels);
        // CMSList and CMS are two levels themselves, so the nested part adds levels - 2 to reach
        // the wanted depth.
        std::string text = "<CMSList><CMS Id=\"7\">" + nested(c.levels - 2) + "</CMS></CMSList>";
        CFLCUGetDomainInfoResponse m;
        EXPECT_EQ(m.decode(text.data(), (int)text.size()), c.accepted ? 0 : -2);
        // A refused text must leave the server list empty, although the server's own Id stands
        // before the nested part.
        EXPECT_EQ(m._serverList, c.accepted ? listDomainCMSInfo{7} : listDomainCMSInfo());
    }
}
