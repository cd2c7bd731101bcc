/*
 * Exercises two message helpers, one for name=value text joined by ampersands and one for an XML
 * document, both used through the MessageHelper interface. Values go in with AppendParam, come out
 * as text with ToStream, are parsed by FromStream and are then looked up by name with the typed
 * getters. Appending and looking up are separate stages for the UrlHelper: a pair is found only
 * once its text has been read back. The tests pin exact output, buffer limits, and what missing,
 * null or malformed input gives.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/MessageHelper.h"

namespace {

// ToStream into a fresh buffer of bodyLen bytes (plus guard bytes behind it
// that must stay untouched).
struct Printed {
    // What ToStream returned: the number of characters without the terminator, or -1 when it
    // refused.
    int result;
    std::string text;  // up to the first NUL within bodyLen
    // True while the 16 bytes behind bodyLen still hold kGuard.
    bool guardIntact;
};

// Differs from both fills the tests pass, 0 and 'x', so a stray write of either shows up.
const char kGuard = '#';

// Prints h into a buffer that is really 16 bytes longer than the length ToStream is told. The fill
// shows whether a refused call touched the buffer: with 'x' and bodyLen 4, an untouched buffer
// gives the text "xxxx".
Printed printInto(MessageHelper& h, int bodyLen, char fill) {
    std::vector<char> buf((size_t)bodyLen + 16, kGuard);
    memset(buf.data(), fill, (size_t)bodyLen);
    Printed p;
    p.result = h.ToStream(buf.data(), bodyLen);
    // strnlen stops at bodyLen, since a refused call may leave no NUL in the buffer.
    p.text = std::string(buf.data(), strnlen(buf.data(), (size_t)bodyLen));
    p.guardIntact = true;
    // The comparison binds tighter than &=, so one changed guard byte turns the flag false for
    // good.
    for (size_t i = (size_t)bodyLen; i < buf.size(); ++i) p.guardIntact &= buf[i] == kGuard;
    return p;
}

// ---- UrlHelper: writing ----------------------------------------------------

TEST(UrlHelper, WritesPairsInCallOrderWithoutTheLastAmpersand) {
    UrlHelper h;
    EXPECT_EQ(h.AppendParam("a", 1), 0);
    EXPECT_EQ(h.AppendParam("b", "x y"), 0);
    EXPECT_EQ(h.AppendParam("c", 7u), 0);
    // The stored text ends each pair with an ampersand. It has 14 characters here, and ToStream
    // leaves out the last one, hence 13.
    EXPECT_STREQ(h.GetURL().c_str(), "a=1&b=x y&c=7&");
    Printed p = printInto(h, 8192, 0);
    EXPECT_EQ(p.result, 13);
    EXPECT_EQ(p.text, "a=1&b=x y&c=7");
}

// Each call must reach the overload for its type, so the values are picked to print differently if
// they took the wrong one: 4294967295 would come out as -1 through a signed int.
TEST(UrlHelper, FormatsEveryValueType) {
    char text[] = "t";
    std::string s = "str";
    qrn::DStr d("dstr");
    UrlHelper h;
    // A value without a name is written without an equals sign, so the text starts with "t&".
    h.AppendParamNoName(text);
    h.AppendParam("i", -5);
    h.AppendParam("u", 4294967295u);
    h.AppendParam("i64", (int64)-9000000000LL);
    h.AppendParam("u64", (uint64)18446744073709551615ULL);
    h.AppendParam("ll", -9000000001LL);  // long long: the int64 form, not ambiguous
    // Floating point values print with six decimals, so 1.5 becomes "1.500000".
    h.AppendParam("f", 1.5f);
    h.AppendParam("d", 0.25);
    h.AppendParam("c", text);
    h.AppendParam("s", s);
    h.AppendParam("ds", d);
    // The cast selects the text overload. A null value is no error and is written as an empty one,
    // "null=", while a null name below is refused with -1 and adds nothing.
    h.AppendParam("null", (const char*)nullptr);
    // Since nothing is escaped, reading this text back would give two pairs, "amp" with "x" and
    // "y" with "z".
    h.AppendParam("amp", "x&y=z");  // written as it stands
    EXPECT_EQ(h.AppendParam(nullptr, 1), -1);
    EXPECT_EQ(h.AppendParam(nullptr, "v"), -1);
    EXPECT_EQ(h.AppendParamNoName(nullptr), -1);
    Printed p = printInto(h, 8192, 0);
    const std::string want =
        "t&i=-5&u=4294967295&i64=-9000000000&u64=18446744073709551615&ll=-9000000001&f=1.500000&d=0.250000"
        "&c=t&s=str&ds=dstr&null=&amp=x&y=z";
    EXPECT_EQ(p.text, want);
    EXPECT_EQ(p.result, (int)want.size());
}

TEST(UrlHelper, ToStreamRefusesATextThatDoesNotFit) {
    UrlHelper h;
    h.AppendParam("abc", "123");  // "abc=123", 7 characters

    // The text needs 8 bytes with its terminator, so 7 is the largest length that must still be
    // refused.
    for (int bodyLen : {0, 4, 7}) {
        Printed p = printInto(h, bodyLen, 'x');
        EXPECT_EQ(p.result, -1) << bodyLen;
        EXPECT_EQ(p.text, std::string((size_t)bodyLen, 'x')) << bodyLen;  // untouched
        EXPECT_TRUE(p.guardIntact) << bodyLen;
    }
    EXPECT_STREQ(h.GetURL().c_str(), "abc=123&");  // a refused call changes nothing

    // 7 characters plus the NUL fill the 8 bytes exactly.
    Printed p = printInto(h, 8, 'x');
    EXPECT_EQ(p.result, 7);
    EXPECT_EQ(p.text, "abc=123");
    EXPECT_TRUE(p.guardIntact);

    char buf[4];
    EXPECT_EQ(h.ToStream(nullptr, 100), -1);
    EXPECT_EQ(h.ToStream(buf, -1), -1);
}

// Empty text is the one case accepted with a length of 0, where there is no room even for a
// terminator. With 1 byte the NUL is written over the fill.
TEST(UrlHelper, EmptyTextPrintsEmpty) {
    UrlHelper h;
    EXPECT_EQ(printInto(h, 0, 'x').result, 0);
    Printed p = printInto(h, 1, 'x');
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.text, "");
}

// ---- UrlHelper: reading ----------------------------------------------------

TEST(UrlHelper, SplitsAtTheLastEqualsAndTrimsNothing) {
    typedef std::vector<std::pair<std::string, std::string>> Pairs;
    // One body with the lookups it must satisfy. The text is cut at each ampersand, then each
    // piece at its last equals sign: "path=/a?x=1" gives the key "path=/a?x" and the value "1". A
    // piece without an equals sign is dropped, and a repeated key keeps its last value.
    struct Case {
        const char* body;
        Pairs want;                      // key -> value read back
        // The getter returns "" for an absent key and for an empty value alike, so this list
        // covers both.
        std::vector<std::string> empty;  // keys that read as ""
    } cases[] = {
        {"a=1&b=2&a=3", {{"a", "3"}, {"b", "2"}}, {}},
        {"path=/a?x=1", {{"path=/a?x", "1"}}, {"path"}},
        {"k=abc=", {{"k=abc", ""}}, {"k"}},
        {" a = 1 ", {{" a ", " 1 "}}, {"a", " a", "a "}},
        {"a=1&&b=2", {{"a", "1"}, {"b", "2"}}, {""}},
        {"a=1&junk&b=2", {{"a", "1"}, {"b", "2"}}, {"junk"}},
        {"=5&a=", {{"", "5"}, {"a", ""}}, {}},
        {"x=1&", {{"x", "1"}}, {""}},
        {"", {}, {"", "a"}},
        {"a", {}, {"a", ""}},
        {"&", {}, {"", "&"}},
    };
    for (const Case& c : cases) {
        // The one-argument FromStream takes a non-const char*, so the literal is copied, with the
        // + 1 bringing its terminator along.
        std::vector<char> body(c.body, c.body + strlen(c.body) + 1);
        UrlHelper h;
        EXPECT_EQ(h.FromStream(body.data()), 0) << c.body;
        for (const auto& kv : c.want)
            EXPECT_EQ(h.GetParamAsString(kv.first.c_str()), kv.second) << c.body << " key " << kv.first;
        for (const std::string& k : c.empty) EXPECT_EQ(h.GetParamAsString(k.c_str()), "") << c.body << " key " << k;
    }
    UrlHelper h;
    char blanks[] = " a = 1 ";
    h.FromStream(blanks);
    // The key was stored with its blanks as " a ", so "a" is missing and reads as 0.
    EXPECT_EQ(h.GetParamAsInt("a"), 0);
    EXPECT_EQ(h.GetParamAsInt(" a "), 1);  // the value's own reading skips the blank
}

TEST(UrlHelper, TypedGetters) {
    char body[] =
        "i=-42&i64=-9000000000&u=4294967297&uneg=4294967295&u64=18446744073709551615"
        "&f=1.5&d=-0.125&s=abcdef&junk=12ab";
    UrlHelper h;
    h.FromStream(body);
    EXPECT_EQ(h.GetParamAsInt("i"), -42);
    EXPECT_EQ(h.GetParamAsInt64("i64"), -9000000000LL);
    // 4294967297 is 2^32 + 1, so 1 remains.
    EXPECT_EQ(h.GetParamAsUInt("u"), 1);  // low 32 bits
    // 4294967295 has all 32 bits set, which compares equal to -1.
    EXPECT_EQ(h.GetParamAsUInt("uneg"), -1);
    EXPECT_EQ(h.GetParamAsUInt64("u64"), 18446744073709551615ULL);
    EXPECT_EQ(h.GetParamAsUInt64("u"), 4294967297ULL);
    EXPECT_FLOAT_EQ(h.GetParamAsFloat("f"), 1.5f);
    EXPECT_DOUBLE_EQ(h.GetParamAsDouble("d"), -0.125);
    EXPECT_STREQ(h.GetParamAsDStr("s").c_str(), "abcdef");
    // Number reading stops at the first character that is no digit, so "12ab" gives 12.
    EXPECT_EQ(h.GetParamAsInt("junk"), 12);

    // Prefilled without a NUL, so the string check below holds only if the getter writes a
    // terminator. Four bytes take "abc" and the NUL, and cutting "abcdef" short still counts as
    // success.
    char buf[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(h.GetParamAsStr("s", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(h.GetParamAsStr("s", nullptr, 4), -1);
    EXPECT_EQ(h.GetParamAsStr(nullptr, buf, 4), -1);

    // Missing keys read as 0 or "".
    EXPECT_EQ(h.GetParamAsInt("missing"), 0);
    EXPECT_EQ(h.GetParamAsUInt64("missing"), 0u);
    EXPECT_DOUBLE_EQ(h.GetParamAsDouble("missing"), 0.0);
    EXPECT_EQ(h.GetParamAsString("missing"), "");
    EXPECT_EQ(h.GetParamAsInt(nullptr), 0);
    EXPECT_EQ(h.GetParamAsString(nullptr), "");
    // A missing key still writes the buffer: the "abc" left from above is replaced by an empty
    // string.
    EXPECT_EQ(h.GetParamAsStr("missing", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}

TEST(UrlHelper, ReadsAddToEarlierReadsAndStayWithinTheirBounds) {
    UrlHelper h;
    char first[] = "a=1&b=2";
    char second[] = "b=3&c=4";
    h.FromStream(first);
    // The second read merges into the first: "b" is replaced, "c" is added and "a" stays.
    h.FromStream(second);
    EXPECT_EQ(h.GetParamAsInt("a"), 1);
    EXPECT_EQ(h.GetParamAsInt("b"), 3);
    EXPECT_EQ(h.GetParamAsInt("c"), 4);

    // A body without a terminator is read only within its length.
    const char unterminated[] = {'x', '=', '1', '&', 'y', '=', '2'};
    UrlHelper r;
    // Length 3 covers just "x=1", so "y" must stay unknown until the full length is read below.
    EXPECT_EQ(r.FromStream(unterminated, 3), 0);
    EXPECT_EQ(r.GetParamAsInt("x"), 1);
    EXPECT_EQ(r.GetParamAsInt("y"), 0);
    EXPECT_EQ(r.FromStream(unterminated, (int)sizeof unterminated), 0);
    EXPECT_EQ(r.GetParamAsInt("y"), 2);
    EXPECT_EQ(r.FromStream(nullptr, 3), -1);
    EXPECT_EQ(r.FromStream(unterminated, -1), -1);
    // The cast picks the one-argument overload.
    EXPECT_EQ(r.FromStream((char*)nullptr), -1);

    // Appended pairs are not visible to the lookups until read back.
    UrlHelper w;
    w.AppendParam("k", 5);
    EXPECT_EQ(w.GetParamAsInt("k"), 0);
    char buf[64] = {0};
    // "k=5" without its trailing ampersand is 3 characters.
    ASSERT_EQ(w.ToStream(buf, sizeof buf), 3);
    w.FromStream(buf);
    EXPECT_EQ(w.GetParamAsInt("k"), 5);
}

// ---- XmlHelper ---------------------------------------------------------------

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The declaration comes first, and the appended elements sit under a root named "body". The
// returned length counts the escaped text, so "<" adds four characters as "&lt;".
TEST(XmlHelper, PrintsOneTabbedLinePerAppend) {
    XmlHelper h;
    EXPECT_EQ(h.AppendParam("a", 1), 0);
    EXPECT_EQ(h.AppendParam("b", "x<y"), 0);
    const std::string want = std::string(kDecl) + "<body>\n\t<a>1</a>\n\t<b>x&lt;y</b>\n</body>\n";
    Printed p = printInto(h, 8192, 0);
    EXPECT_EQ(p.result, (int)want.size());
    EXPECT_EQ(p.text, want);
}

// Writes one document holding the value types, then reads it into a second helper, so nothing can
// be answered from the writer's own state.
TEST(XmlHelper, RoundTripsEveryValueType) {
    char text[] = "chars";
    XmlHelper w;
    w.AppendParam("i", -7);
    w.AppendParam("u", 4294967295u);
    w.AppendParam("i64", (int64)-9000000000LL);
    w.AppendParam("ll", -9000000001LL);
    // Booleans are written as the words true and false, not as 1 and 0.
    w.AppendParam("flag", true);
    w.AppendParam("off", false);
    w.AppendParam("c", text);
    w.AppendParam("s", std::string("a & b"));
    w.AppendParam("null", (const char*)nullptr);
    EXPECT_EQ(w.AppendParam(nullptr, 1), -1);
    std::string str;
    int n = w.ToStream(str);
    EXPECT_NE(str.find("\t<flag>true</flag>\n"), std::string::npos);
    EXPECT_NE(str.find("\t<off>false</off>\n"), std::string::npos);
    EXPECT_NE(str.find("<s>a &amp; b</s>"), std::string::npos);
    EXPECT_EQ(n, (int)str.size());

    XmlHelper r;
    // &str[0] gives the writable, NUL-terminated characters that this overload asks for.
    ASSERT_EQ(r.FromStream(&str[0]), 0);
    EXPECT_EQ(r.GetParamAsInt("i"), -7);
    // 4294967295 is beyond the range of int, so the value is read through the 64-bit getter and
    // then narrowed.
    EXPECT_EQ((unsigned)r.GetParamAsInt64("u"), 4294967295u);
    EXPECT_EQ(r.GetParamAsInt64("i64"), -9000000000LL);
    EXPECT_EQ(r.GetParamAsInt64("ll"), -9000000001LL);
    EXPECT_TRUE(r.GetParamAsBool("flag"));
    EXPECT_FALSE(r.GetParamAsBool("off"));
    EXPECT_EQ(r.GetParamAsString("c"), "chars");
    EXPECT_EQ(r.GetParamAsString("s"), "a & b");
    EXPECT_EQ(r.GetParamAsString("null"), "");
    char buf[4];
    EXPECT_EQ(r.GetParamAsStr("c", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "cha");
    EXPECT_EQ(r.GetParamAsStr("c", nullptr, 4), -1);
    // Missing elements read as the defaults.
    EXPECT_EQ(r.GetParamAsInt("missing"), 0);
    EXPECT_FALSE(r.GetParamAsBool("missing"));
    EXPECT_EQ(r.GetParamAsString("missing"), "");
    EXPECT_EQ(r.GetParamAsInt(nullptr), 0);
}

TEST(XmlHelper, NestedAndRepeatedElements) {
    char body[] = "<root><n>1</n><dev><id>7</id></dev><n>2</n><n>x</n><amp>&amp;</amp><empty/></root>";
    XmlHelper h;
    ASSERT_EQ(h.FromStream(body), 0);     // the root need not be "body"
    EXPECT_EQ(h.GetParamAsInt("n"), 1);   // the first of several
    EXPECT_EQ(h.GetParamAsInt("id"), 0);  // lookups do not descend
    EXPECT_EQ(h.GetParamAsString("amp"), "&");
    EXPECT_EQ(h.GetParamAsString("empty"), "");

    std::vector<std::string> texts = {"before"};
    // The list getters append to the caller's vector and do not clear it, so "before" stays in
    // front.
    EXPECT_EQ(h.GetParamsVecAsString("n", texts), 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"before", "1", "2", "x"}));
    std::vector<int> ints;
    EXPECT_EQ(h.GetParamsAsInt("n", ints), 0);
    // "x" is no number and reads as 0 but keeps its place, so the list has one entry per element.
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 0}));

    qrn::pugi::xml_document doc;
    // The node getter looks below the node it is given, not below the helper's own root. The
    // document must outlive its nodes, which are only handles into it.
    ASSERT_TRUE(doc.load_string("<dev><id>7</id></dev>"));
    EXPECT_EQ(h.GetParamNodeAsString(doc.child("dev"), "id"), "7");
    EXPECT_EQ(h.GetParamNodeAsString(doc.child("dev"), "none"), "");
    EXPECT_EQ(h.GetParamNodeAsString(doc.child("dev"), nullptr), "");

    XmlHelper w;  // appending one name twice gives two elements
    w.AppendParam("k", 1);
    w.AppendParam("k", 2);
    std::string out;
    w.ToStream(out);
    XmlHelper r;
    r.FromStream(&out[0]);
    std::vector<std::string> both;
    r.GetParamsVecAsString("k", both);
    EXPECT_EQ(both, (std::vector<std::string>{"1", "2"}));
}

// A failed parse also discards what was appended before, so "x" is gone. With no root left to hang
// an element on, a later append returns -1.
TEST(XmlHelper, ParseErrorLeavesNoRoot) {
    char bad[] = "<a><b></a>";
    XmlHelper h;
    h.AppendParam("x", 1);
    EXPECT_EQ(h.FromStream(bad), -1);
    EXPECT_EQ(h.GetParamAsInt("x"), 0);
    EXPECT_EQ(h.AppendParam("y", 2), -1);
    EXPECT_EQ(h.FromStream((char*)nullptr), -1);

    // Bounded reading: only len bytes are read, so a cut document fails and
    // the whole one parses.
    const char doc[] = "<body><v>5</v></body>";
    std::vector<char> unterminated(doc, doc + strlen(doc));
    XmlHelper r;
    // One byte less cuts the final ">", which leaves the closing tag unfinished. The full read
    // after it shows that a helper recovers from a failed parse.
    EXPECT_EQ(r.FromStream(unterminated.data(), (int)unterminated.size() - 1), -1);
    EXPECT_EQ(r.FromStream(unterminated.data(), (int)unterminated.size()), 0);
    EXPECT_EQ(r.GetParamAsInt("v"), 5);
    EXPECT_EQ(r.FromStream(unterminated.data(), -1), -1);
}

TEST(XmlHelper, ToStreamRefusesADocumentThatDoesNotFit) {
    XmlHelper h;
    h.AppendParam("a", 1);
    const std::string want = std::string(kDecl) + "<body>\n\t<a>1</a>\n</body>\n";
    const int full = (int)want.size();

    // A length of full holds all the characters but not the terminator, so it is still refused.
    for (int bodyLen : {0, 1, 10, full - 1, full}) {
        Printed p = printInto(h, bodyLen, 0);
        EXPECT_EQ(p.result, -1) << bodyLen;
        EXPECT_EQ(p.text, "") << bodyLen;  // the cut text is wiped again
        EXPECT_TRUE(p.guardIntact) << bodyLen;
    }
    char buf[8];
    EXPECT_EQ(h.ToStream(nullptr, 100), -1);
    EXPECT_EQ(h.ToStream(buf, -1), -1);

    // The refused calls left no declaration behind: the first fit prints one.
    Printed p = printInto(h, full + 1, 0);
    // full + 1 is the smallest length that fits, and the result leaves the terminator out.
    EXPECT_EQ(p.result, full);
    EXPECT_EQ(p.text, want);
    EXPECT_TRUE(p.guardIntact);
}

TEST(MessageHelper, DispatchesThroughTheInterface) {
    UrlHelper url;
    XmlHelper xml;
    char value[] = "v";
    // The helpers are called through base pointers, so these calls check the virtual functions and
    // not the derived classes' own overloads.
    MessageHelper* helpers[] = {&url, &xml};
    for (MessageHelper* h : helpers) {
        h->AppendParam("n", 3);
        h->AppendParam("s", value);
    }
    // The url text becomes "n=3&s=v&v". Its last piece has no equals sign, so the reader below
    // drops it and the lookups are unaffected.
    EXPECT_EQ(helpers[0]->AppendParamNoName(value), 0);
    EXPECT_EQ(helpers[1]->AppendParamNoName(value), -1);  // the interface's form

    for (MessageHelper* h : helpers) {
        char body[512] = {0};
        ASSERT_GT(h->ToStream(body, sizeof body), 0);
        UrlHelper u;
        XmlHelper x;
        // The reader is a fresh helper of the writer's own format. The casts give both branches of
        // the conditional one common pointer type.
        MessageHelper* reader = h == &url ? (MessageHelper*)&u : (MessageHelper*)&x;
        ASSERT_EQ(reader->FromStream(body), 0) << body;
        EXPECT_EQ(reader->GetParamAsInt("n"), 3) << body;
        EXPECT_EQ(reader->GetParamAsString("s"), "v") << body;
    }
}

}  // namespace
