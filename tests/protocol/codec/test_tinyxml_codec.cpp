// TinyXML attribute tables, and the cap on the nesting of a received
// TinyXML document.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "protocol/CFL_CU/CFL_CU_GetOrgByID.h"
#include "protocol/codec/CFL_PugiCodec.h"
#include "protocol/codec/CFL_TinyXmlAttributes.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "support/nesting.h"

namespace {

struct Rec {
    int8_t small;
    uint16_t port;
    int32_t code;
    uint32_t id;
    int64_t time;
    uint64_t size;
    char tag[4];
    std::string note;
};

const cfl::TinyAttr<Rec> kRows[] = {
    {"small", &Rec::small}, {"port", &Rec::port}, {"code", &Rec::code}, {"id", &Rec::id},
    {"time", &Rec::time},   {"size", &Rec::size}, {"tag", &Rec::tag},   {"note", &Rec::note},
};

std::string printed(const TiXmlNode& node) {
    std::string s;
    EXPECT_GE(cfl::printText(node, s), 0);
    return s;
}

TEST(TinyXmlCodec, AttributeTableBothWays) {
    Rec r = Rec();
    r.small = -2;
    r.port = 65535;
    r.code = -1;
    r.id = 4000000000u;
    r.time = INT64_MIN;
    r.size = UINT64_MAX;
    memcpy(r.tag, "abcd", 4);  // no terminator: read within the width
    r.note = "a<b &#x41;";
    TiXmlElement e("r");
    cfl::writeAttributes(e, r, kRows);
    EXPECT_EQ(printed(e),
              "<r small=\"-2\" port=\"65535\" code=\"-1\" id=\"4000000000\" time=\"-9223372036854775808\" "
              "size=\"18446744073709551615\" tag=\"abcd\" note=\"a&lt;b &amp;#x41;\" />\n");

    TiXmlDocument doc;
    std::string text = printed(e);
    ASSERT_TRUE(cfl::parseTinyXml(doc, text.c_str(), (int)text.size()));
    Rec back = Rec();
    cfl::readAttributes(*doc.FirstChildElement("r"), back, kRows);
    EXPECT_EQ(back.small, -2);
    EXPECT_EQ(back.port, 65535);
    EXPECT_EQ(back.code, -1);
    EXPECT_EQ(back.id, 4000000000u);
    EXPECT_EQ(back.time, INT64_MIN);
    EXPECT_EQ(back.size, UINT64_MAX);
    EXPECT_STREQ(back.tag, "abc");
    EXPECT_EQ(back.note, "a<b &#x41;");

    // Either form of a 32-bit number reads back as the same bits; absent
    // attributes keep their members.
    TiXmlElement other("r");
    other.SetAttribute("code", "4294967295");
    other.SetAttribute("id", "-1");
    Rec kept = Rec();
    kept.port = 7;
    kept.note = "kept";
    cfl::readAttributes(other, kept, kRows);
    EXPECT_EQ(kept.code, -1);
    EXPECT_EQ(kept.id, 4294967295u);
    EXPECT_EQ(kept.port, 7);
    EXPECT_EQ(kept.note, "kept");
}

// The organisation document "<orgxml>inner</orgxml><vrpi/>" behind prefix,
// read by the organisation answer (any length, a TinyXML document): its
// result, -1 when the text does not parse. "orgxml" is the first level.
int readOrganisation(const std::string& inner, const std::string& prefix = "<?xml version=\"1.0\"?>") {
    std::string text = prefix + "<orgxml>" + inner + "</orgxml><vrpi/>";
    CFLCUGetOrgByIDResponse m;
    return m.dencode(&text[0], (int)text.size());
}

TEST(TinyXmlCodec, DocumentNestedDeeperThan256LevelsIsRefusedUnparsed) {
    for (const DepthCase& c : kDepthCases) {
        SCOPED_TRACE(c.levels);
        EXPECT_EQ(readOrganisation(nested(c.levels - 1)), c.accepted ? 0 : -1);
    }
}

// What opens no level, and markup TinyXML reads as elements however it is
// surrounded: the levels counted are never fewer than TinyXML parses.
TEST(TinyXmlCodec, NestingIsCountedAsTinyXmlParses) {
    const std::string opens = repeated("<a>", 300);
    struct Case {
        const char* name;
        std::string inner;
        std::string prefix;
        int rc;
    } cases[] = {
        // 256 levels with 300 more of what does not nest.
        {"comment", nested(255, "<!--" + opens + "-->"), "", 0},
        {"CDATA", nested(255, "<![CDATA[" + opens + "]]>"), "", 0},
        {"processing instructions", nested(255, repeated("<?pi x?>", 300)), "", 0},
        {"DOCTYPE", nested(255), "<!DOCTYPE orgxml>", 0},
        {"empty elements quoting '>' and '/>'", nested(255, repeated("<e a=\">\" b='/>'/><e/>", 300)), "", 0},
        {"start tags quoting '/>'", nested(255, "", "<a x=\"/>\">"), "", 0},
        // 257 levels for TinyXML, some behind markup that could hide them.
        {"start tags quoting '/>', 257 levels", nested(256, "", "<a x=\"/>\">"), "", -1},
        {"end tags above the document level", nested(256), repeated("</x>", 300), -1},
        {"'<' and a quote that start no tag", "< \">" + nested(256), "", -1},
        {"a name led by ':' and a quote", "<: \">" + nested(256), "", -1},
        {"'<?' ends at its first '>'", "<?x >" + nested(256) + "?>", "", -1},
        {"'<!' ends at its first '>'", "<!x \">" + nested(256) + "\">", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readOrganisation(c.inner, c.prefix), c.rc);
    }
}

}  // namespace
