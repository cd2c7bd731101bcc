/*
 * Checks CTCXml mostly by round trips: a document is built with new_enter, setters and leave,
 * saved to text, loaded into a fresh object and read back with enter, getters and next. Writer and
 * reader both keep a current element, so a call works at the position the earlier calls left, and
 * enter and leave must be balanced as the document nests. A refused operation surfaces as a thrown
 * std::string, while attribute reads fall back to an empty string or 0. The last test leaves
 * CTCXml and uses the XML and JSON libraries through the qrn namespace.
 */
#include <gtest/gtest.h>

#include <string>

#include "zuvodirurad.h"

namespace {

// Builds the text that the first two tests read. The plain setters make child elements of the
// current element and the _attr setters make attributes on it, so the order of new_enter, setters
// and leave fixes the nesting: two item elements inside Params, then userId beside Params.
std::string build_sample() {
    CTCXml doc;
    doc.newFile("1.0", "UTF-8", "");
    doc.new_enter("Params");
    doc.set_string_attr("kind", "list");
    doc.set_uint32_attr("count", 2);
    doc.set_int32_attr("delta", -3);
    for (int i = 0; i < 2; ++i) {
        doc.new_enter("item");
        doc.set_int32_attr("Id", i + 1);
        // The first name holds <, & and quotes, which must be escaped on saving and restored on
        // loading, or the text would not parse back to the same value.
        doc.set_string("name", i == 0 ? "a<b & \"c\"" : "second");
        // The lowest int is written as a subtraction because 2147483648 does not fit a 32-bit int,
        // so its negation would have a wider type. The values here sit at or beyond the 32-bit
        // limits to catch a conversion through too narrow a type.
        doc.set_int32("i32", -2147483647 - 1);
        doc.set_uint32("u32", 4294967295u);
        doc.set_int64("i64", -9000000000LL);
        doc.set_uint64("u64", 18446744073709551615ull);
        doc.leave();
    }
    doc.leave();
    doc.new_enter("userId");  // a second top-level element
    doc.set_string("v", "u1");
    doc.leave();
    std::string text;
    doc.saveString(text, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
    return text;
}

TEST(CTCXml, RoundTripOfNestedDocument) {
    std::string text = build_sample();
    // rfind with position 0 can match at the start alone, so this tests that the text begins with
    // the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;

    CTCXml in;
    in.loadString(text);
    in.enter("Params");
    EXPECT_EQ(in.get_string_attr("kind"), "list");
    EXPECT_EQ(in.get_uint32_attr("count"), 2u);
    EXPECT_EQ(in.get_int32_attr("delta"), -3);
    EXPECT_TRUE(in.hasChild("item"));
    EXPECT_FALSE(in.hasChild("nothing"));
    in.enter("item");
    EXPECT_EQ(in.get_int32_attr("Id"), 1);
    EXPECT_EQ(in.get_string("name"), "a<b & \"c\"");
    EXPECT_EQ(in.get_int32("i32"), -2147483647 - 1);
    EXPECT_EQ(in.get_uint32("u32"), 4294967295u);
    EXPECT_EQ(in.get_int64("i64"), -9000000000LL);
    EXPECT_EQ(in.get_uint64("u64"), 18446744073709551615ull);
    // next moves from the current item to its following sibling of that name, so no leave is
    // needed between the two.
    ASSERT_TRUE(in.next("item"));
    EXPECT_EQ(in.get_int32_attr("Id"), 2);
    char small[4];
    in.get_string("name", small, sizeof small);
    // Four bytes hold three characters and the terminator, so "second" is cut to "sec" instead of
    // overrunning the buffer.
    EXPECT_STREQ(small, "sec");
    EXPECT_FALSE(in.next("item"));
    EXPECT_EQ(in.get_int32_attr("Id"), 2) << "a failed next stays";
    // One leave goes from item to Params and the next to the document level, where userId can be
    // entered.
    in.leave();
    in.leave();
    in.enter("userId");
    EXPECT_EQ(in.get_string("v"), "u1");
}

// Reads the saved text with pugixml itself, so a mistake that CTCXml makes alike in writing and
// reading cannot hide behind the round trip.
TEST(CTCXml, PugixmlReadsTheSameDocument) {
    std::string text = build_sample();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(text.c_str()));
    pugi::xml_node p = d.child("Params");
    EXPECT_STREQ(p.attribute("kind").value(), "list");
    EXPECT_STREQ(p.child("item").next_sibling("item").child("name").text().get(), "second");
}

TEST(CTCXml, FailuresThrowText) {
    CTCXml doc;
    EXPECT_THROW(doc.loadString("<a><b></a>"), std::string);
    EXPECT_THROW(doc.loadString(""), std::string);
    // Each child breaks a number in its own way: digits followed by a letter, no text, and a value
    // above the 32-bit range.
    doc.loadString("<a><n>12x</n><e></e><big>99999999999</big></a>");
    EXPECT_THROW(doc.enter("b"), std::string);
    EXPECT_THROW(doc.leave(), std::string) << "leave at the document level";
    doc.enter("a");
    EXPECT_THROW(doc.get_string("missing"), std::string);
    EXPECT_THROW(doc.get_int32("n"), std::string);
    EXPECT_THROW(doc.get_uint32("e"), std::string);
    EXPECT_THROW(doc.get_int32("big"), std::string);
    EXPECT_EQ(doc.get_string_attr("absent"), "");
    EXPECT_EQ(doc.get_uint32_attr("absent"), 0u);

    CTCXml out;
    out.newFile("1.0", "UTF-8", "");
    out.new_enter("x");
    out.set_string("v", std::string(100, 'a'));
    std::string text;
    // The value alone has 100 characters, more than the limit of 50 passed last, so saving must
    // throw.
    EXPECT_THROW(out.saveString(text, 16, 50), std::string);
}

// What a setter of one signedness writes reads back bit for bit through the
// getter of the other; values beyond the width are refused (named values
// throw, attributes read 0).
TEST(CTCXml, NumbersReadBackThroughEitherSignedness) {
    // bits32 and bits64 are the expected unsigned results; the signed getters are compared with
    // the same bits cast. For "-1" that gives 4294967295 and -1. "-2147483649" is one below the
    // 32-bit range, so ok32 is false while its 64-bit pattern is still expected.
    struct Case {
        const char* text;
        bool ok32, ok64;
        uint32_t bits32;
        uint64_t bits64;
    } cases[] = {
        {"-1", true, true, 4294967295u, 18446744073709551615ull},
        {"4294967295", true, true, 4294967295u, 4294967295ull},
        {"2147483648", true, true, 2147483648u, 2147483648ull},
        {"-2147483648", true, true, 2147483648u, 18446744073709551615ull - 2147483647ull},
        {"4294967296", false, true, 0, 4294967296ull},
        {"-2147483649", false, true, 0, 18446744073709551615ull - 2147483648ull},
        {"18446744073709551615", false, true, 0, 18446744073709551615ull},
        {"-9223372036854775808", false, true, 0, 9223372036854775808ull},
        {"18446744073709551616", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = std::string("<a v='") + c.text + "'><n>" + c.text + "</n></a>";
        CTCXml doc;
        doc.loadString(text);
        doc.enter("a");
        if (c.ok32) {
            EXPECT_EQ(doc.get_uint32("n"), c.bits32);
            EXPECT_EQ(doc.get_int32("n"), (int32_t)c.bits32);
        } else {
            EXPECT_THROW(doc.get_uint32("n"), std::string);
            EXPECT_THROW(doc.get_int32("n"), std::string);
        }
        // No branch on ok32 is needed here: the rows beyond 32 bits hold 0 in bits32, which is
        // what an attribute out of range must read as.
        EXPECT_EQ(doc.get_uint32_attr("v"), c.bits32);
        EXPECT_EQ(doc.get_int32_attr("v"), (int32_t)c.bits32);
        if (c.ok64) {
            EXPECT_EQ(doc.get_uint64("n"), c.bits64);
            EXPECT_EQ(doc.get_int64("n"), (int64_t)c.bits64);
        } else {
            EXPECT_THROW(doc.get_uint64("n"), std::string);
            EXPECT_THROW(doc.get_int64("n"), std::string);
        }
    }
    // Attributes take their leading number and never throw.
    CTCXml doc;
    doc.loadString("<a x='12x' y='' z=' 7'/>");
    doc.enter("a");
    EXPECT_EQ(doc.get_int32_attr("x"), 12);
    EXPECT_EQ(doc.get_uint32_attr("y"), 0u);
    EXPECT_EQ(doc.get_uint32_attr("z"), 7u);

    // The setters' texts, read the other way.
    CTCXml out;
    out.newFile("1.0", "UTF-8", "");
    out.new_enter("r");
    out.set_int32_attr("s", -1);
    out.set_uint32_attr("u", 4294967295u);
    out.set_int32("s", -2);
    out.set_uint32("u", 4294967294u);
    out.set_int64("s64", -1);
    out.leave();
    std::string saved;
    out.saveString(saved, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
    CTCXml in;
    in.loadString(saved);
    in.enter("r");
    // The writer stored -1 through the signed setter; the unsigned getter must return the same 32
    // bits, 4294967295. The lines below do the same for -2 and 4294967294.
    EXPECT_EQ(in.get_uint32_attr("s"), 4294967295u);
    EXPECT_EQ(in.get_int32_attr("u"), -1);
    EXPECT_EQ(in.get_uint32("s"), 4294967294u);
    EXPECT_EQ(in.get_int32("u"), -2);
    EXPECT_EQ(in.get_uint64("s64"), 18446744073709551615ull);
}

// A document without elements prints as its declaration alone and reads
// back; other texts without an element still fail.
TEST(CTCXml, DocumentWithoutElementsReadsBack) {
    CTCXml out;
    out.newFile("1.0", "UTF-8", "");
    std::string text;
    out.saveString(text, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
    CTCXml in;
    in.loadString(text);
    EXPECT_FALSE(in.hasChild("Task"));
    EXPECT_THROW(in.enter("Task"), std::string);
    EXPECT_THROW(in.loadString(""), std::string);
    EXPECT_THROW(in.loadString("just text"), std::string);
}

// The declaration is named "xml" as well; a root element of that name is
// still the one that enter() and hasChild() find.
TEST(CTCXml, RootElementNamedLikeTheDeclaration) {
    CTCXml out;
    out.newFile("1.0", "UTF-8", "");
    out.new_enter("xml");
    out.new_enter("other");
    out.set_uint32_attr("id", 7);
    out.leave();
    out.leave();
    std::string text;
    out.saveString(text, CTCXml::min_xml_buf_len, CTCXml::max_xml_len);
    CTCXml in;
    in.loadString(text);
    ASSERT_TRUE(in.hasChild("xml"));
    in.enter("xml");
    ASSERT_TRUE(in.hasChild("other"));
    in.enter("other");
    EXPECT_EQ(in.get_uint32_attr("id"), 7u);
    in.leave();
    in.leave();
    // With a declaration and no root element, a lookup by plain node name would find the
    // declaration, so both calls must pass over it.
    CTCXml declOnly;
    declOnly.loadString("<?xml version=\"1.0\"?>");
    EXPECT_FALSE(declOnly.hasChild("xml"));
    EXPECT_THROW(declOnly.enter("xml"), std::string);
}

// Loading may succeed or throw for these texts. A std::string is caught and accepted; an exception
// of another type would escape the handler and fail the test.
TEST(CTCXml, MalformedInputNeverCrashes) {
    const char* inputs[] = {"<", "<?xml", "<a b='>", "\x01\x02", "<a>&bogus;</a>", "<a></b>", "<<<<>>>>"};
    for (const char* t : inputs) {
        CTCXml doc;
        try {
            doc.loadString(t);
            doc.enter("a");
            doc.get_string("b");
        } catch (const std::string&) {
        }
    }
}

// Values made through the qrn names are used with the libraries' own operations, and the XML node
// is added through one name and read through its document.
TEST(QrnLibs, AliasesReachTheLibraries) {
    qrn::pugi::xml_document d;
    qrn::pugi::xml_node n = d.append_child("x");
    n.text().set(5);
    EXPECT_EQ(d.child("x").text().as_int(), 5);
    qrn::Json::Value v;
    v["a"] = 1;
    qrn::Json::Reader r;
    qrn::Json::Value back;
    ASSERT_TRUE(r.parse("{\"a\": 1}", back));
    EXPECT_EQ(back, v);
}

}  // namespace
