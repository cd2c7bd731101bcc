// The text helpers of the frame codec: a table of documented results.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "HTTP/ZQString.h"

namespace {

// Trimming works in place on both ends: inner blanks stay, and \v is not among the characters
// removed, so " \v x" loses just its first blank.
TEST(String, Trim) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  a b  ", "a b"}, {"\t\r\n\b\fx\f\b\n\r\t", "x"},
        {"     ", ""},      {"", ""},
        {"x", "x"},         {" \v x", "\v x"},
        {"a  ", "a"},       {"  a", "a"},
    };
    for (const Case& c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        // The pointer returned is the buffer itself even when leading blanks go, so the text must
        // be moved to the front; a caller may keep using its own pointer.
        EXPECT_EQ(String::trim(buf), buf);
        EXPECT_STREQ(buf, c.out) << "[" << c.in << "]";
    }
    EXPECT_EQ(String::trim(nullptr), nullptr);
}

// Each character adds its distance from '0' after the sum so far is multiplied by ten. "-5"
// therefore gives -3 * 10 + 5 = -25, and " 7" gives -16 * 10 + 7 = -153. Callers that need a sign
// or a check for digits must do it themselves.
TEST(String, Str2IntIsPositional) {
    struct Case {
        const char* in;
        int out;
    };
    const Case cases[] = {
        {"0", 0},
        {"", 0},
        {"123", 123},
        {"1a", 59},                    // 10 + ('a' - '0')
        {"-5", ('-' - '0') * 10 + 5},  // no sign
        {" 7", (' ' - '0') * 10 + 7},  // no check of the characters
        {"2147483647", 2147483647},
        {"4294967296", 0},  // wraps at 32 bits
        {"4294967295", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(String::str2int(c.in), c.out) << c.in;
}

// Digits and the hyphen pass through both conversions unchanged.
TEST(String, CaseConversion) {
    char a[] = "AbC-12z";
    EXPECT_STREQ(String::toLowerCase(a), "abc-12z");
    EXPECT_STREQ(String::toUpperCase(a), "ABC-12Z");
}

TEST(String, IndexOf) {
    EXPECT_EQ(String::indexOf("a:b:c", ':'), 1);
    EXPECT_EQ(String::indexOf("abc", ':'), -1);
    EXPECT_EQ(String::indexOf("a\r\nb\r\n", "\r\n"), 1);
    EXPECT_EQ(String::indexOf("abc", "Bc"), -1);  // case-sensitive
    EXPECT_EQ(String::indexOf("abc", "bc"), 1);

    // The leading number picks the occurrence and counts from 1, while the result is an offset
    // from 0. Occurrence 0 is answered with -1, like one that is missing.
    EXPECT_EQ(String::indexOf(1, "a b c", ' '), 1);
    EXPECT_EQ(String::indexOf(2, "a b c", ' '), 3);
    EXPECT_EQ(String::indexOf(3, "a b c", ' '), -1);
    EXPECT_EQ(String::indexOf(0, "a b c", ' '), -1);
    EXPECT_EQ(String::indexOf(1, "", ' '), -1);

    EXPECT_EQ(String::indexOf(1, "xaxa", "xa"), 0);
    EXPECT_EQ(String::indexOf(2, "xaxa", "xa"), 2);
    EXPECT_EQ(String::indexOf(3, "xaxa", "xa"), -1);
    // After the match at 0 the search goes on at 2, where a single "a" is left.
    EXPECT_EQ(String::indexOf(2, "aaa", "aa"), -1);  // occurrences do not overlap
    // The pattern is longer than the text here and the result is -3, so a caller should test for a
    // negative value, not for -1.
    EXPECT_EQ(String::indexOf(1, "ab", "abc"), -3);
}

TEST(String, SubString) {
    char buf[8];
    // The end index is exclusive: 6 to 11 takes five characters.
    EXPECT_STREQ(String::subString("hello world", 6, 11, buf, sizeof(buf)), "world");
    // Eight bytes hold seven characters and the NUL, so the copy stops inside "world".
    EXPECT_STREQ(String::subString("hello world", 0, 11, buf, sizeof(buf)), "hello w");  // bufLen - 1
    EXPECT_STREQ(String::subString("abc", 1, 99, buf, sizeof(buf)), "bc");               // clamped
    // A start behind the end gives an empty text, not an error.
    EXPECT_STREQ(String::subString("abc", 2, 1, buf, sizeof(buf)), "");
}

TEST(String, GetHttpHead) {
    char buf[16];
    // The blank line belongs to the head that is copied; the body does not.
    EXPECT_EQ(String::getHttpHead("A: 1\r\n\r\nbody", buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "A: 1\r\n\r\n");
    // This head has 20 characters and the buffer room for 15, yet the result is still 0: the cut
    // is not reported.
    EXPECT_EQ(String::getHttpHead("A: 1234567890123\r\n\r\n", buf, sizeof(buf)), 0);
    EXPECT_EQ(strlen(buf), 15u);  // cut to bufLen - 1
    strcpy(buf, "kept");
    EXPECT_EQ(String::getHttpHead("A: 1\r\n", buf, sizeof(buf)), -1);
    // A blank line at the very start counts as no head. As with a missing blank line, the buffer
    // keeps its old content.
    EXPECT_EQ(String::getHttpHead("\r\n\r\nA", buf, sizeof(buf)), -1);
    EXPECT_STREQ(buf, "kept");
}

TEST(String, ReadNameValueWord) {
    struct Case {
        const char* what;
        // The pointer type also selects the overload: readValue and readWord have others with
        // different parameters.
        int (*read)(const char*, const char*, char*, int);
        const char* src;
        const char* sep;
        const char* out;
    };
    const Case cases[] = {
        {"name", String::readName, "Host: h:1", ":", "Host"},
        {"name without separator leaves des", String::readName, "Host h", ":", "untouched"},
        {"value", String::readValue, "Host: h:1", ":", " h:1"},
        {"value without separator leaves des", String::readValue, "Host h", ":", "untouched"},
        {"word before blank", String::readWord, "POST /a HTTP/1.1\r\nX", " ", "POST"},
        {"word before CRLF", String::readWord, "OK\r\nA b", " ", "OK"},
        {"no CRLF: whole text even with a separator", String::readWord, "a b c", " ", "a b c"},
        {"no separator: up to CRLF", String::readWord, "abc\r\nd", " ", "abc"},
        {"CRLF first", String::readWord, "\r\nabc", " ", "\r\nabc"},
    };
    for (const Case& c : cases) {
        char des[32];
        // The preset text shows whether des was written. The result is 0 either way, so a caller
        // that must know if the separator was there has to preset des too.
        strcpy(des, "untouched");
        EXPECT_EQ(c.read(c.src, c.sep, des, sizeof(des)), 0) << c.what;
        EXPECT_STREQ(des, c.out) << c.what;
    }
    char small[4];
    String::readValue("k=abcdef", "=", small, sizeof(small));
    EXPECT_STREQ(small, "abc");
}

TEST(String, ReadValueAfterOneCharacter) {
    struct Case {
        const char* what;
        const char* src;
        char sep;
        size_t size;  // of des, at most 16
        int result;
        const char* out;
    };
    // The last row passes the largest size_t, which would be -1 if narrowed to an int; the call
    // must still succeed and copy the one character.
    const Case cases[] = {
        {"after the first separator", "Host: h:1", ':', 16, 0, " h:1"},
        {"separator last: empty value", "key=", '=', 16, 0, ""},
        {"cut to the capacity", "k=abcdef", '=', 4, 0, "abc"},
        {"no separator leaves des", "Host h", ':', 16, 0, "untouched"},
        {"NUL is never a separator", "abc", '\0', 16, 0, "untouched"},
        {"capacity 0 is refused", "k=v", '=', 0, -1, "untouched"},
        {"a capacity past INT_MAX is the buffer's", "k=v", '=', (size_t)-1, 0, "v"},
    };
    for (const Case& c : cases) {
        char des[16];
        strcpy(des, "untouched");
        EXPECT_EQ(String::readValue(c.src, c.sep, des, c.size), c.result) << c.what;
        EXPECT_STREQ(des, c.out) << c.what;
    }
    char des[4] = "x";
    EXPECT_EQ(String::readValue(nullptr, '=', des, sizeof des), -1);
    EXPECT_EQ(String::readValue("k=v", '=', nullptr, 4), -1);
    EXPECT_STREQ(des, "x");
}

// Words count from 1, and the last word of the first line ends at its CRLF. When the text has too
// few separators the result is that of a plain readWord(), which for "a b" without CRLF is the
// whole text.
TEST(String, ReadNthWord) {
    struct Case {
        const char* src;
        int num;
        const char* out;
    };
    const Case cases[] = {
        {"POST /url HTTP/1.1\r\nA: b", 1, "POST"},
        {"POST /url HTTP/1.1\r\nA: b", 2, "/url"},
        {"POST /url HTTP/1.1\r\nA: b", 3, "HTTP/1.1"},
        {"HTTP/1.1 404 Not Found\r\n", 2, "404"},
        {"single", 2, "single"},  // fewer separators: the first word
        {"a b", 5, "a b"},
    };
    for (const Case& c : cases) {
        // Starts empty for each case, so a result left by the previous one cannot pass.
        char des[32] = "";
        String::readWord(c.src, " ", c.num, des, sizeof(des));
        EXPECT_STREQ(des, c.out) << c.src << " #" << c.num;
    }
}

// All calls that take a buffer share this one, and the last check shows that none of them wrote to
// it.
TEST(String, NullArgumentsChangeNothing) {
    char buf[8] = "x";
    EXPECT_EQ(String::readWord(nullptr, " ", buf, sizeof(buf)), -1);
    EXPECT_EQ(String::readName("a:b", ":", buf, 0), -1);
    EXPECT_EQ(String::getHttpHead(nullptr, buf, sizeof(buf)), -1);
    EXPECT_EQ(String::indexOf(nullptr, 'a'), -1);
    // Null gives 0, the same as "0" and the empty text, so the result does not tell them apart.
    EXPECT_EQ(String::str2int(nullptr), 0);
    EXPECT_STREQ(buf, "x");
}

}  // namespace
