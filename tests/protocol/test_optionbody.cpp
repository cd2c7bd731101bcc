/*
 * Exercises a message body whose option name becomes the XML root element and whose parameters
 * become its children. The option name has to be set before printing, because without it nothing
 * is written. Printing has two forms: one fills a caller's buffer and starts with an XML
 * declaration, the other allocates the text, leaves the declaration out and hands ownership to the
 * caller. fromStream accepts both and replaces the parameters, which are then read singly or
 * copied out as a whole.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "protocol/CFL_CU/MessageOptionBody.h"

namespace {

const char kGuard = '#';

// Sets "b" before "a", so the printed order cannot come from the order of the calls.
MessageOptionBody optAB() {
    MessageOptionBody b;
    b.SetOption("Opt");
    b.SetParam("b", "2");
    b.SetParam("a", "1");
    return b;
}

// The text of the allocating form. The buffer form puts kDecl in front of it.
const std::string kOptABLines = "<Opt>\n\t<a>1</a>\n\t<b>2</b>\n</Opt>\n";
const std::string kDecl = "<?xml version=\"1.0\"?>\n";

TEST(MessageOptionBody, PrintsParametersInNameOrder) {
    MessageOptionBody b = optAB();
    char buf[8192];
    // Starts at a value no print can return, so the check below proves that it was set.
    int retLen = -5;
    int n = b.toStream(buf, sizeof buf, retLen);
    EXPECT_EQ(std::string(buf), kDecl + kOptABLines);
    EXPECT_EQ(n, (int)(kDecl + kOptABLines).size());
    EXPECT_EQ(retLen, n);

    char* text = nullptr;
    // The text comes from new[], so each successful call here is paired with a delete[].
    n = b.toStream(&text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), kOptABLines);
    EXPECT_EQ(n, (int)kOptABLines.size());
    EXPECT_EQ(text[n], '\0');
    delete[] text;

    // With no place to store a pointer, the call still reports the length.
    EXPECT_EQ(b.toStream((char**)nullptr), (int)kOptABLines.size());

    // Byte-wise order: upper case before lower case, a prefix first, bytes
    // above 0x7f last.
    MessageOptionBody o;
    // Set in reverse of the expected order. By first byte, "B" is 0x42, "a" is 0x61 and the last
    // name starts with 0xc3.
    o.SetOption("O");
    o.SetParam("\xc3\xa9", "4");
    o.SetParam("ab", "3");
    o.SetParam("a", "2");
    o.SetParam("B", "1");
    o.toStream(&text);
    EXPECT_EQ(std::string(text), "<O>\n\t<B>1</B>\n\t<a>2</a>\n\t<ab>3</ab>\n\t<\xc3\xa9>4</\xc3\xa9>\n</O>\n");
    delete[] text;

    MessageOptionBody empty;
    empty.SetOption("Opt");
    // Without parameters the root prints as one self-closing element.
    EXPECT_GT(empty.toStream(&text), 0);
    EXPECT_EQ(std::string(text), "<Opt />\n");
    delete[] text;
}

TEST(MessageOptionBody, EmptyOptionNameWritesNothing) {
    MessageOptionBody b;
    b.SetParam("a", "1");
    char buf[32];
    memset(buf, kGuard, sizeof buf);
    // An arbitrary mark: a body without an option name returns 0 and must leave retLen and the
    // buffer as they were.
    int retLen = 77;
    EXPECT_EQ(b.toStream(buf, sizeof buf, retLen), 0);
    EXPECT_EQ(retLen, 77);
    for (char c : buf) EXPECT_EQ(c, kGuard);
    // Pointing at buf beforehand shows that the out pointer is left alone. Nothing was allocated,
    // so nothing is freed.
    char* text = buf;
    EXPECT_EQ(b.toStream(&text), 0);
    EXPECT_EQ(text, buf);
}

TEST(MessageOptionBody, RefusesADocumentThatDoesNotFit) {
    MessageOptionBody b = optAB();
    const int full = (int)(kDecl + kOptABLines).size();

    // 16 ends inside the 22-character declaration, and full lacks just the byte for the
    // terminator.
    for (int len : {0, 1, 16, full}) {
        std::vector<char> buf((size_t)len + 8, kGuard);
        int retLen = 77;
        EXPECT_EQ(b.toStream(buf.data(), len, retLen), -1) << len;
        // With a length of 0 there is no byte to hold even an empty text, so only the result and
        // the guard are checked.
        if (len > 0) {
            EXPECT_EQ(buf[0], '\0') << len;  // an empty text, not a cut document
            EXPECT_EQ(retLen, 0) << len;
            EXPECT_EQ(strnlen(buf.data(), (size_t)len), 0u) << len;
        }
        for (size_t i = (size_t)len; i < buf.size(); ++i) ASSERT_EQ(buf[i], kGuard) << len << " " << i;
    }
    int retLen = 77;
    EXPECT_EQ(b.toStream(nullptr, 100, retLen), -1);
    char small[4];
    EXPECT_EQ(b.toStream(small, -1, retLen), -1);
    // Null and negative arguments leave retLen alone, unlike a buffer that is merely too small,
    // which sets it to 0.
    EXPECT_EQ(retLen, 77);

    std::vector<char> exact((size_t)full + 1 + 8, kGuard);
    EXPECT_EQ(b.toStream(exact.data(), full + 1, retLen), full);
    EXPECT_EQ(retLen, full);
    EXPECT_EQ(std::string(exact.data()), kDecl + kOptABLines);
    for (size_t i = (size_t)full + 1; i < exact.size(); ++i) ASSERT_EQ(exact[i], kGuard) << i;
}

TEST(MessageOptionBody, RoundTripsThroughBothForms) {
    MessageOptionBody w;
    w.SetOption("Cfg");
    w.SetParam("amp", "a<b & \"c\"");
    w.SetParam("empty", "");
    // A null value is stored as an empty one, while a null name is refused below.
    w.SetParam("null", nullptr);
    w.SetParam("n", "42");
    w.SetParam("n", "43");  // replaces
    EXPECT_EQ(w.SetParam(nullptr, "x"), -1);

    std::map<std::string, std::string> want;
    w.GetAllParam(want);
    // The four are "amp", "empty", "null" and "n", which was set twice but counts once.
    EXPECT_EQ(want.size(), 4u);

    char buf[8192];
    int retLen = 0;
    ASSERT_GT(w.toStream(buf, sizeof buf, retLen), 0);
    char* text = nullptr;
    ASSERT_GT(w.toStream(&text), 0);
    // One input with the declaration and one without it must read back to the same map.
    const char* inputs[] = {buf, text};
    for (const char* in : inputs) {
        MessageOptionBody r;
        EXPECT_EQ(r.fromStream(in), 0);
        EXPECT_STREQ(r.GetOption(), "Cfg");
        std::map<std::string, std::string> got;
        r.GetAllParam(got);
        EXPECT_EQ(got, want) << in;
    }
    delete[] text;

    // A received body need not be terminated: only len bytes are read.
    std::vector<char> unterminated(buf, buf + retLen);
    MessageOptionBody r;
    EXPECT_EQ(r.fromStream(unterminated.data(), (int)unterminated.size()), 0);
    EXPECT_STREQ(r.GetParam("n"), "43");
    // Dropping 2 bytes removes the newline and the final ">". The call still returns 0, so the
    // emptied parameters are the sign of the failed parse.
    EXPECT_EQ(r.fromStream(unterminated.data(), (int)unterminated.size() - 2), 0);
    EXPECT_STREQ(r.GetParam("n"), "");  // the cut document does not parse
}

TEST(MessageOptionBody, ReadsChildElementsOfTheRoot) {
    MessageOptionBody b;
    EXPECT_EQ(b.fromStream("<Opt>loose text<x>1</x><y><z>9</z></y><x>2</x><c><![CDATA[<raw>]]></c><e/></Opt>"), 0);
    EXPECT_STREQ(b.GetOption(), "Opt");
    EXPECT_STREQ(b.GetParam("x"), "2");  // the later one wins
    EXPECT_STREQ(b.GetParam("y"), "");   // nested elements are not descended into
    EXPECT_STREQ(b.GetParam("z"), "");
    EXPECT_STREQ(b.GetParam("c"), "<raw>");
    EXPECT_STREQ(b.GetParam("e"), "");
    std::map<std::string, std::string> all;
    b.GetAllParam(all);
    EXPECT_EQ(all.size(), 4u);  // x, y, c, e: text under the root is no parameter

    // A parse error empties the map and keeps the option name.
    EXPECT_EQ(b.fromStream("<a><b></a>"), 0);
    EXPECT_STREQ(b.GetOption(), "Opt");
    // The map still holds four entries from the call above, so finding it empty shows that
    // GetAllParam replaces its contents.
    b.GetAllParam(all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(b.fromStream((const char*)nullptr), -1);
    EXPECT_EQ(b.fromStream("<a/>", -1), -1);
}

TEST(MessageOptionBody, LookupsAndCopies) {
    MessageOptionBody b = optAB();
    EXPECT_STREQ(b.GetParam("absent"), "");
    EXPECT_STREQ(b.GetParam(nullptr), "");
    // The stale entry must vanish, and the lookup of "absent" above must not have created one.
    std::map<std::string, std::string> all = {{"stale", "x"}};
    b.GetAllParam(all);
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));  // absent not added

    MessageOptionBody other;
    other.SetOption("Other");
    other.SetParam("old", "x");
    // Copying into another body replaces its parameters, so "old" is gone, but keeps its option
    // name. A null target is ignored.
    b.GetAllParam(&other);
    b.GetAllParam((MessageOptionBody*)nullptr);
    EXPECT_STREQ(other.GetOption(), "Other");
    EXPECT_STREQ(other.GetParam("a"), "1");
    EXPECT_STREQ(other.GetParam("old"), "");

    // Null clears the option name and counts as success, whereas SetParam refuses a null name.
    EXPECT_EQ(b.SetOption(nullptr), 0);
    EXPECT_STREQ(b.GetOption(), "");
}

}  // namespace
