// The toolkit's shared knobs: UrlHelper writers of every number kind and
// their answer form, growable texts, number conversions, absent-key
// defaults, the append mode, list values and the head-only Content-Length
// rule.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "DStr.h"
#include "support/frames.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
namespace {

// The writers reach this type through finish() by default or by passing 5, so request_to can
// expect it in each request frame. The answer test that passes kKeepContentType expects an empty
// type instead.
const char* kForm = "application/octet-stream";  // content type 5

struct Req : CFLMessageRequest {
    Req() {
        method = HTTP_METHOD_POST;
        strcpy(_destIp, "h");
        _destPort = 1;
    }
    // Must be assigned before serialize(), since calling an empty std::function throws
    // std::bad_function_call. Many of the lambdas capture locals by reference, so those locals
    // must still be alive when serialize() runs.
    std::function<int(Req&)> write;
    int serialize() override { return write(*this); }
    int deserialize(char*, int) override { return -1; }
};

// The answer counterpart of Req. It has no destination to fill in, because an answer's head
// carries no URL.
struct Res : CFLMessageResponse {
    std::function<int(Res&)> write;
    int serialize() override { return write(*this); }
    int deserialize(char*, int) override { return -1; }
};

// The string is built from pointer and length, so a body is compared at its reported size and not
// up to the first NUL.
std::string body_of(HTTPCommon& f) { return std::string(f.getBody(), (size_t)f.getBodyLen()); }
std::string frame_of(HTTPCommon& f) { return std::string(f.getString(), (size_t)f.getLength()); }
// Builds the expected frame apart from the writers under test. The same text also serves as input
// for the readers, so a change of head format has to be made in request_frame and in the codecs
// together.
std::string request_to(const std::string& body) {
    return request_frame("http://h:1/invalidOperation", kForm, asynch("invalidOperation"), body);
}

// ---- UrlHelper bodies -------------------------------------------------------------

TEST(UrlHelperWriter, NumberKindsTextsAndTheAnswerForm) {
    // Two char arrays lie side by side without padding, so "XYZ" follows "abcd" directly. A writer
    // that searched for a terminator instead of stopping at the array's width would send
    // w=abcdXYZ.
    struct {
        char field[4];
        char next[4];
    } rec;
    memcpy(rec.field, "abcd", 4);  // filled to its width, no terminator
    memcpy(rec.next, "XYZ", 4);
    qrn::DStr grown("grown");

    Req req;
    req.write = [&](Req& self) {
        // The numbers sit at the edges where a wrong format shows: 4294967295 printed as signed
        // would give -1, and -9000000000 does not fit 32 bits. f64 prints six decimals, and the
        // blank in "a b" goes out as it is, without escaping.
        return cfl::UrlHelperWriter(self)
            .u32("u", 4294967295u)
            .i32("i", -1)
            .u64("llu", 18446744073709551615ull)
            .i64("lld", -9000000000ll)
            .f64("f", 12.5)
            .text("s", std::string("a b"))
            .text("d", grown)
            .text("w", rec.field)
            .finish();
    };
    ASSERT_EQ(req.serialize(), 0);
    EXPECT_EQ(
        frame_of(req),
        request_to("u=4294967295&i=-1&llu=18446744073709551615&lld=-9000000000&f=12.500000&s=a b&d=grown&w=abcd"));

    // The answer form writes no URL and may leave the content type alone.
    Res res;
    res.write = [](Res& self) {
        return cfl::UrlHelperWriter(self).i32("code", -7).text("msg", std::string("x")).finish(cfl::kKeepContentType);
    };
    ASSERT_EQ(res.serialize(), 0);
    EXPECT_EQ(frame_of(res), response_frame("", asynch("invalidOperation"), "code=-7&msg=x"));

    Res big;
    // "t=" and 8190 characters make 8192, one more than the longest inline body of 8191 that the
    // append test below accepts.
    big.write = [](Res& self) { return cfl::UrlHelperWriter(self).text("t", std::string(8190, 'q')).finish(); };
    EXPECT_EQ(big.serialize(), -1) << "8192 characters do not fit the inline body";
}

TEST(UrlHelperWriter, LongBodyTravelsAsTheAttachedLargeBody) {
    // The text is "n=1&t=" and the value, 6 + 9000 = 9006 characters, so it cannot go inline and
    // each case has to take the overflow path.
    const std::string value(9000, 'v');
    const std::string text = "n=1&t=" + value;
    // Adds the same two pairs to whichever writer is passed, so print() and finish() are tested on
    // identical text. It returns a reference to that writer, which is why the callers keep the
    // writer in a named variable.
    auto pairs = [&value](cfl::UrlHelperWriter& w) -> cfl::UrlHelperWriter& {
        return w.u32("n", 1).text("t", value.c_str());
    };

    // print(): the whole text, the frame untouched.
    cfl::UrlHelperWriter alone;
    // The old content shows that print() replaces the string and does not append to it.
    std::string out = "old";
    ASSERT_EQ(pairs(alone).print(out), (int)text.size());
    EXPECT_TRUE(out == text);
    EXPECT_EQ(cfl::UrlHelperWriter().finish(), -1) << "no message to write into";

    struct Case {
        const char* what;
        cfl::BodyOverflow overflow;
        // The writer compares what is attached with the text it would send. For 5 bytes against
        // 9006 it must refuse, since the head would announce a length that does not match the
        // bytes that follow.
        int attach;  // bytes attached beforehand: 0 none, -1 the text
        int result;
    } cases[] = {
        {"refused without the knob", cfl::BodyOverflow::Refuse, -1, -1},
        {"nothing attached", cfl::BodyOverflow::Attached, 0, -1},
        {"another length attached", cfl::BodyOverflow::Attached, 5, -1},
        {"the text attached", cfl::BodyOverflow::Attached, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Req m;
        // A body already in place makes a refusal visible: after -1 it must still read "old", so
        // the writer has to decide before it touches the buffer.
        m.setBody("old", 3);
        if (c.attach != 0) {
            std::string att = c.attach < 0 ? text : std::string((size_t)c.attach, 'x');
            ASSERT_EQ(m.attachLargeBody(&att[0], (int)att.size()), 0);
        }
        cfl::BodyOverflow overflow = c.overflow;
        m.write = [&](Req& self) {
            cfl::UrlHelperWriter w(self);
            return pairs(w).finish(5, overflow);
        };
        ASSERT_EQ(m.serialize(), c.result);
        if (c.result < 0) {
            EXPECT_STREQ(m.getBody(), "old") << "nothing written";
            continue;
        }
        // The length announced is that of the large body, 9006, although nothing of it is in the
        // inline buffer. The next check shows that the earlier "old" is emptied as well, so it
        // cannot be sent as part of the body.
        EXPECT_EQ(m.contentLength, (int)text.size());
        EXPECT_EQ(m.getBody()[0], 0) << "no inline copy";
        std::string head(m.getString());
        EXPECT_EQ(head, request_to(text).substr(0, head.size()));
        // The comparison above is with a prefix only, and a head cut short would pass it too.
        // Ending in the blank line proves that the head is complete.
        EXPECT_EQ(head.substr(head.size() - 4), "\r\n\r\n");
        // getLength() counts the head and the large body together, although getString() holds just
        // the head. Code that copies getLength() bytes from getString() would therefore run past
        // the head in this state.
        EXPECT_EQ(m.getLength(), (int)head.size() + (int)text.size());
    }

    // A text that fits travels inline even with a large body attached; the
    // URL-form writer takes the knob the same way.
    Req small;
    // The attached bytes equal the text to be written, so the attached route would be possible
    // here. The whole frame standing in the buffer shows that the inline route is preferred.
    std::string att = "n=1";
    ASSERT_EQ(small.attachLargeBody(&att[0], 3), 0);
    small.write = [](Req& self) {
        return cfl::UrlHelperWriter(self).u32("n", 1).finish(5, cfl::BodyOverflow::Attached);
    };
    ASSERT_EQ(small.serialize(), 0);
    EXPECT_EQ(frame_of(small), request_to("n=1"));
    Req form;
    ASSERT_EQ(form.attachLargeBody(const_cast<char*>(text.data()), (int)text.size()), 0);
    form.write = [&value](Req& self) {
        // The line size must hold the longest pair, here "t=" and 9000 characters, because a pair
        // is cut to its line. last() stands before the final pair, not behind it, and makes that
        // pair go out without its "&".
        return cfl::UrlFormWriter(self, 16384)
            .u32("n", 1)
            .last()
            .text("t", value.c_str())
            .finish(5, cfl::BodyOverflow::Attached);
    };
    ASSERT_EQ(form.serialize(), 0);
    EXPECT_EQ(form.contentLength, (int)text.size());
}

TEST(Shapes, ReceivedMakesNoLengthTest) {
    struct Case {
        const char* what;
        int contentLength;  // announced for the 5 bytes "n=1&x"
    } cases[] = {{"as announced", 5}, {"announced longer", 9}, {"announced as a large body", 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string f = request_to("n=1&x");
        // 17 is the length of "Content-Length: 5", the header for the 5 bytes "n=1&x". Only the
        // announced number is changed and the body stays as it was, so the frame becomes
        // inconsistent on purpose.
        f.replace(f.find("Content-Length: 5"), 17, "Content-Length: " + std::to_string(c.contentLength));
        Req m;
        uint32_t n = 0;
        // The result is the number of bytes handed in, not a length derived from the header. The
        // trailing "x" has no "=" and does not disturb the pair before it.
        EXPECT_EQ(cfl::UrlFormReader(m, 64).val("n", n).read(&f[0], (int)f.size(), cfl::Shape::Received),
                  (int)f.size());
        EXPECT_EQ(n, 1u) << "the bytes that came are read";
    }
}

TEST(UrlHelperReader, GrowableTextsTakeTheWholeValue) {
    std::string frame = request_to("s= a&b=c &d=x y&n=-1");
    Req r;
    // The old contents show which targets are written. UrlHelperReader empties a text whose key is
    // absent and keeps leading blanks, while UrlFormReader, tested further down, trims values and
    // leaves an absent key's target alone.
    std::string s = "old", absent = "old";
    qrn::DStr d("old");
    uint32_t n = 0;
    ASSERT_EQ(cfl::UrlHelperReader(r)
                  .val("s", s)
                  .val("d", d)
                  .val("absent", absent)
                  .val("n", n)
                  .read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
              (int)frame.size());
    EXPECT_EQ(s, " a") << "untrimmed, ends at the next &";
    EXPECT_STREQ(d.c_str(), "x y");
    EXPECT_EQ(absent, "") << "an absent key empties";
    EXPECT_EQ(n, 4294967295u);
}

// ---- numbers: every reader keeps the bits a writer sent -----------------------------

enum class Mode : int { A = 1 };

// Conversions keep the bit pattern and do not clamp to the target's range. "4294967295" is
// 0xFFFFFFFF and so becomes -1 in an int32_t, and "65535" becomes -1 in an int16_t. This lets a
// value survive when one side prints it as signed and the other as unsigned.
TEST(Numbers, ReadBackBitForBit) {
    uint32_t u32 = 0;
    int32_t i32 = 0;
    int16_t i16 = 0;
    uint64_t u64 = 0;
    int64_t i64 = 0;
    Mode mode = Mode::A;
    bool flag = false;

    cfl::convertValue("-1", u32);
    EXPECT_EQ(u32, 0xFFFFFFFFu);
    cfl::convertValue("4294967295", i32);
    EXPECT_EQ(i32, -1);
    cfl::convertValue("-2147483648", i32);
    EXPECT_EQ(i32, INT32_MIN);
    cfl::convertValue("65535", i16);
    EXPECT_EQ(i16, -1);
    cfl::convertValue("18446744073709551615", u64);
    EXPECT_EQ(u64, UINT64_MAX);
    // 2^63 is the first value above the int64_t range, so a conversion that went through strtoll
    // would stop at 9223372036854775807.
    cfl::convertValue("9223372036854775808", u64);
    EXPECT_EQ(u64, 9223372036854775808ull) << "not saturated at 2^63 - 1";
    cfl::convertValue("-1", u64);
    EXPECT_EQ(u64, UINT64_MAX) << "a signed writer's -1";
    cfl::convertValue("-9223372036854775808", i64);
    EXPECT_EQ(i64, INT64_MIN);
    cfl::convertValue("18446744073709551615", i64);
    EXPECT_EQ(i64, -1) << "a \"%llu\" writer's -1";
    // The leading blank has to be skipped before the choice between signed and unsigned
    // conversion. 2^63 read as unsigned has just the top bit set, which is INT64_MIN.
    cfl::convertValue(" 9223372036854775808", i64);
    EXPECT_EQ(i64, INT64_MIN);
    cfl::convertValue("4294967295", mode);
    EXPECT_EQ((int)mode, -1);
    // Any nonzero number gives true. Taking just the lowest bit of 2 would give false.
    cfl::convertValue("2", flag);
    EXPECT_TRUE(flag);
    // u32 still holds 0xFFFFFFFF from the first conversion, so the 0 shows that a text without
    // digits is assigned as zero and not skipped.
    cfl::convertValue("no number", u32);
    EXPECT_EQ(u32, 0u);

    // The same through each reader.
    const char* big = "9223372036854775809";
    // The value 2^63 + 1 catches two faults at once: a signed conversion would saturate at 2^63 -
    // 1, and a detour through double would round it to 2^63.
    std::string form = request_to(std::string("a=") + big + "&b=4294967295");
    Req r;
    uint64_t a = 0;
    int32_t b = 0;
    ASSERT_GT(cfl::UrlFormReader(r, 128).val("a", a).val("b", b).read(&form[0], (int)form.size(), cfl::Shape::Plain),
              0);
    EXPECT_EQ(a, 9223372036854775809ull);
    EXPECT_EQ(b, -1);
    // Reset before each reader, or the values left by the one before would satisfy the checks. The
    // same frame buffer is used again, so the first read must leave it readable.
    a = 0, b = 0;
    ASSERT_GT(cfl::UrlHelperReader(r).val("a", a).val("b", b).read(&form[0], (int)form.size(), cfl::Shape::Plain), 0);
    EXPECT_EQ(a, 9223372036854775809ull);
    EXPECT_EQ(b, -1);
    a = 0, b = 0;
    // readDocument() takes the document without a head and reports success as 0, unlike read(),
    // which returns the number of bytes taken.
    std::string doc = xml_body(std::string("  <a>") + big + "</a>\n  <b>4294967295</b>\n");
    ASSERT_EQ(cfl::TinyXmlReader(r).val("a", a).val("b", b).readDocument(doc.data(), (int)doc.size()), 0);
    EXPECT_EQ(a, 9223372036854775809ull);
    EXPECT_EQ(b, -1);
}

// Plain digit texts are converted without the library calls: the same value
// for every type as the calls give, at every length around the 19 digits the
// short way takes, and for the texts it must leave to them.
TEST(Numbers, PlainDigitsAsTheLibraryReadsThem) {
    std::vector<std::string> texts = {"0",
                                      "7",
                                      "007",
                                      "65535",
                                      "65536",
                                      "2147483648",
                                      "4294967295",
                                      "4294967296",
                                      "9223372036854775807",
                                      "9223372036854775808",
                                      "9999999999999999999",
                                      "18446744073709551615",
                                      "18446744073709551616",
                                      "99999999999999999999",
                                      "",
                                      " 5",
                                      "5 ",
                                      "+5",
                                      "-5",
                                      "-0",
                                      "12a",
                                      "1.5",
                                      "0x10",
                                      "\t9"};
    // Lengths 1 to 21 cross the limit of the short way on both sides. Nineteen nines still fit 64
    // bits unsigned, while twenty nines exceed 2^64 - 1 and must saturate as strtoull does.
    for (int n = 1; n <= 21; ++n) texts.push_back(std::string((size_t)n, '9'));
    // 1 followed by 19 zeros has 20 digits and still fits a uint64_t, so length alone does not
    // mean overflow. With 20 zeros it no longer fits.
    for (int n = 1; n <= 21; ++n) texts.push_back("1" + std::string((size_t)n - 1, '0'));
    for (const std::string& t : texts) {
        const char* v = t.c_str();
        // Expected values are computed, not written out, because unsigned long differs between
        // platforms. With 64 bits "4294967296" gives 2^32, whose low 32 bits are 0; with 32 bits
        // it saturates to 4294967295.
        unsigned long ul = strtoul(v, nullptr, 10);
        // Skips the same white space the strto functions skip, so the first character left tells
        // whether the text has a minus sign. The int64_t expectation below depends on it.
        const char* p = v;
        while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
        // The numeric targets start at 1 so that texts which must give 0, such as "" or "-0",
        // prove that something was assigned.
        int16_t i16 = 1;
        uint32_t u32 = 1;
        int32_t i32 = 1;
        uint64_t u64 = 1;
        int64_t i64 = 1;
        bool flag = false;
        Mode mode = Mode::A;
        cfl::convertValue(v, i16);
        cfl::convertValue(v, u32);
        cfl::convertValue(v, i32);
        cfl::convertValue(v, u64);
        cfl::convertValue(v, i64);
        cfl::convertValue(v, flag);
        cfl::convertValue(v, mode);
        // The value is first reduced to 32 bits and then to 16, so "65536" gives 0 and "65535"
        // gives -1.
        EXPECT_EQ(i16, (int16_t)(uint32_t)ul) << t;
        EXPECT_EQ(u32, (uint32_t)ul) << t;
        EXPECT_EQ(i32, (int32_t)(uint32_t)ul) << t;
        EXPECT_EQ(u64, (uint64_t)strtoull(v, nullptr, 10)) << t;
        // A negative text goes by strtoll, which stops at INT64_MIN. All others go by strtoull and
        // keep their bits, so "18446744073709551615" gives -1 and not INT64_MAX.
        EXPECT_EQ(i64, *p == '-' ? (int64_t)strtoll(v, nullptr, 10) : (int64_t)strtoull(v, nullptr, 10)) << t;
        // The flag tests the whole unsigned long and not its low 32 bits. Where that type has 64
        // bits, "4294967296" is true although the uint32_t made from it is 0.
        EXPECT_EQ(flag, ul != 0) << t;
        EXPECT_EQ((int)mode, (int)(uint32_t)ul) << t;
    }
}

// ---- growable texts ---------------------------------------------------------------

TEST(GrowableTexts, WrittenAndReadWhole) {
    // 300 characters are well within the 512-byte line used for writing and the 1024-byte pair
    // buffer used for reading, so neither one cuts the value here.
    std::string long_text(300, 'v');
    Req w;
    w.write = [&](Req& self) {
        return cfl::UrlFormWriter(self, 512).text("s", long_text).last().text("d", qrn::DStr("x y")).finish();
    };
    ASSERT_EQ(w.serialize(), 0);
    EXPECT_EQ(body_of(w), "s=" + long_text + "&d=x y");

    std::string frame = request_to("s= " + long_text + " &d=x y");
    Req r;
    std::string s;
    qrn::DStr d;
    // UrlFormReader's val() leaves the target as it is when the key is absent. Callers must
    // initialise their targets, or use valOr() to get a default.
    std::string kept = "kept";
    ASSERT_GT(cfl::UrlFormReader(r, 1024)
                  .val("s", s)
                  .val("d", d)
                  .val("absent", kept)
                  .read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
              0);
    EXPECT_EQ(s, long_text) << "trimmed like any value";
    EXPECT_STREQ(d.c_str(), "x y");
    EXPECT_EQ(kept, "kept");
    // The pair buffer still bounds the value.
    ASSERT_GT(cfl::UrlFormReader(r, 8).val("s", s).read(&frame[0], (int)frame.size(), cfl::Shape::Plain), 0);
    // A pair buffer of 8 holds 7 characters and a terminator. The pair is cut to "s= vvvv", and
    // trimming the blank leaves four characters.
    EXPECT_EQ(s, "vvvv");

    Res x;
    x.write = [](Res& self) {
        // The writer escapes "<" as "&lt;", and an empty text still produces its element. The
        // readers below thus meet a key that is present but has no text, which is different from
        // an absent key.
        return cfl::TinyXmlWriter(self).text("t", std::string("a<b")).text("e", qrn::DStr()).finish();
    };
    ASSERT_EQ(x.serialize(), 0);
    const std::string doc = body_of(x);
    EXPECT_EQ(doc, xml_body("  <t>a&lt;b</t>\n  <e></e>\n"));
    std::string t, keep = "keep", clear = "clear";
    qrn::DStr grown;
    // "t" is bound twice and both targets receive its value. For "e", which has no text, the
    // default keeps what the target held, while EmptyText::Clear empties it.
    ASSERT_EQ(cfl::TinyXmlReader(x)
                  .val("t", t)
                  .val("t", grown)
                  .val("e", keep)
                  .val("e", clear, cfl::Presence::Required, cfl::EmptyText::Clear)
                  .readDocument(doc.data(), (int)doc.size()),
              0);
    EXPECT_EQ(t, "a<b");
    EXPECT_STREQ(grown.c_str(), "a<b");
    EXPECT_EQ(keep, "keep");
    EXPECT_EQ(clear, "");
    // A key bound with plain val() must be present in an XML document, otherwise the whole read
    // fails. Optional keys go through valOr().
    EXPECT_EQ(cfl::TinyXmlReader(x).val("missing", t).readDocument(doc.data(), (int)doc.size()), -1);

    // valOr: absent or without text gives the default, a text is bounded.
    std::string cut = "held", empty = "held", absent = "held", named = "held";
    // The bound of 2 counts characters after unescaping: the document has "a&lt;b", the value is
    // "a<b", and "a<" remains.
    ASSERT_EQ(cfl::TinyXmlReader(x)
                  .valOr("t", cut, "", 2)
                  .valOr("e", empty)
                  .valOr("missing", absent)
                  .valOr("missing", named, "none")
                  .readDocument(doc.data(), (int)doc.size()),
              0);
    EXPECT_EQ(cut, "a<");
    EXPECT_EQ(empty, "");
    EXPECT_EQ(absent, "");
    EXPECT_EQ(named, "none");
}

// An aggregate filled by position in the test, so reordering its members or adding a constructor
// breaks those initialisers.
struct Grown {
    uint32_t id;
    std::string name;
    qrn::DStr note;
    char code[4];
};
// One list of keys and member pointers drives clearing, writing and reading. fields() calls f once
// for each pair, and the order of the calls is the order of the pairs in the written body. M is
// left open, so the list fits any class that has members of these names.
struct GrownPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id), f("name", &M::name), f("note", &M::note), f("code", &M::code);
    }
};

TEST(GrowableTexts, InFieldLists) {
    // Each member starts with content, so clearFields has to bring every kind back to empty: 0 for
    // the number and an empty text for both growable types and the array.
    Grown g{7, "held", qrn::DStr("held"), "abc"};
    cfl::clearFields<GrownPairs>(g);
    EXPECT_EQ(g.id, 0u);
    EXPECT_EQ(g.name, "");
    EXPECT_EQ(g.note.length(), 0);
    EXPECT_STREQ(g.code, "");

    g = Grown{5, "a b", qrn::DStr("n"), "xyz"};
    Req w;
    w.write = [&g](Req& self) {
        cfl::UrlFormWriter fw(self, 128);
        // writeFields also ends the body and gives back its result, so no finish() follows. It
        // leaves out the "&" behind the last pair unless told otherwise.
        return cfl::writeFields<GrownPairs>(fw, g);
    };
    ASSERT_EQ(w.serialize(), 0);
    EXPECT_EQ(body_of(w), "id=5&name=a b&note=n&code=xyz");
    std::string frame = frame_of(w);
    Grown back{0, "", qrn::DStr(), ""};
    // readFields only binds the members to the reader. The parsing happens in the read() chained
    // behind it, so the reader and the target object must both live until then.
    cfl::UrlFormReader r(w, 128);
    ASSERT_GT(cfl::readFields<GrownPairs>(r, back).read(&frame[0], (int)frame.size(), cfl::Shape::Plain), 0);
    EXPECT_EQ(back.id, 5u);
    EXPECT_EQ(back.name, "a b");
    EXPECT_STREQ(back.note.c_str(), "n");
    EXPECT_STREQ(back.code, "xyz");
}

// A field list serves UrlHelper bodies too: numbers by their type, signed
// ones as signed text (not the "%u" of URL-form pairs), every member read
// back and assigned.
struct HelperFields {
    uint32_t id;
    int32_t role;
    int64_t big;
    qrn::DStr mac;
    // Room for three characters and the terminator; "abc" just fits.
    char name[4];
};
struct HelperPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
        f("role", &M::role);
        f("big", &M::big);
        f("mac", &M::mac);
        f("name", &M::name);
    }
};

TEST(UrlHelperFieldLists, WrittenByTypeAndReadWhole) {
    HelperFields f{4294967295u, -1, -5000000000LL, qrn::DStr("a=b"), "abc"};
    Req w;
    w.write = [&f](Req& self) {
        cfl::UrlHelperWriter uw(self);
        return cfl::writeFields<HelperPairs>(uw, f);
    };
    ASSERT_EQ(w.serialize(), 0);
    EXPECT_EQ(body_of(w), "id=4294967295&role=-1&big=-5000000000&mac=a=b&name=abc");
    EXPECT_EQ(w.contentType, 5);
    // Each member starts with a value other than the one sent. That also shows that "mac", whose
    // key is not found, is emptied and does not keep "old".
    HelperFields g{1, 2, 3, qrn::DStr("old"), "old"};
    std::string frame = frame_of(w);
    cfl::UrlHelperReader r(w);
    ASSERT_GT(cfl::readFields<HelperPairs>(r, g).read(&frame[0], (int)frame.size(), cfl::Shape::Plain), 0);
    EXPECT_EQ(g.id, 4294967295u);
    EXPECT_EQ(g.role, -1);
    EXPECT_EQ(g.big, -5000000000LL);
    EXPECT_EQ(g.mac.length(), 0) << "split at the last \"=\": the key is \"mac=a\", so \"mac\" is absent";
    EXPECT_STREQ(g.name, "abc");
}

// A form body whose last pair keeps its "&": the "&" is counted in
// Content-Length.
struct Pair {
    uint32_t a;
    char b[4];
};
// The smallest list with a number and a text, used to compare the two ways a body can end.
struct PairList {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("a", &M::a), f("b", &M::b);
    }
};

TEST(FieldLists, LastPairMayKeepItsAmp) {
    Pair p{7, "z"};
    for (cfl::LastPair end : {cfl::LastPair::NoAmp, cfl::LastPair::WithAmp}) {
        Req f;
        // The lambda takes end by value and p by reference; both are still alive when serialize()
        // runs within the same pass of the loop.
        f.write = [&p, end](Req& self) {
            cfl::UrlFormWriter fw(self, 128);
            return cfl::writeFields<PairList>(fw, p, end);
        };
        ASSERT_EQ(f.serialize(), 0);
        EXPECT_EQ(body_of(f), end == cfl::LastPair::WithAmp ? "a=7&b=z&" : "a=7&b=z");
        // The length is 7 for "a=7&b=z" and 8 with the closing "&". A length that left the "&" out
        // would make the receiver drop the last byte.
        EXPECT_EQ(f.contentLength, (int)body_of(f).size());
    }
}

// One field list for the leading pairs of a two-step body, both ways, and
// for a request that appends its pairs behind the host's text.
struct MixedReq : Req {
    // URL-form pairs write an int32_t as unsigned, so this -1 travels as 4294967295, and the
    // reader's 32-bit conversion turns it back into -1.
    int32_t n = -1;
    double r = 2.5;
    char t[8] = "a b";
};
struct MixedPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("n", &M::n), f("r", &M::r), f("t", &M::t);
    }
};
// The same pairs through an 8-byte line and a 6-byte pair buffer.
struct LinedMixedPairs : MixedPairs {
    // The line size works when writing and the pair buffer when reading, and each includes its
    // terminator. Eight bytes hold six characters of a pair plus "&", and six bytes hold five
    // characters: 4294967295 is sent as "n=4294" and would be read as "n=429". The pairs
    // themselves are inherited from MixedPairs.
    static constexpr auto kKnobs = cfl::urlForm().line(8).pairBuf(6);
};

TEST(FieldLists, TwoStepPairsAndAppendedPairs) {
    MixedReq m;
    cfl::PairFormatter p(1024);
    cfl::putLeadingPairs<MixedPairs>(p, m);
    EXPECT_EQ(p.str(), "n=4294967295&r=2.500000&t=a b&") << "every pair keeps its \"&\"";
    std::string text = p.str();
    MixedReq back;
    // MixedReq's default values are exactly the ones expected below. Without clearing them first,
    // a decoder that assigned nothing would pass.
    cfl::clearFields<MixedPairs>(back);
    cfl::TwoStepDecoder d(0);
    ASSERT_EQ(cfl::readFields<MixedPairs>(d, back).decodeCopy(text.data(), (int)text.size()), 0);
    EXPECT_EQ(back.n, -1);
    EXPECT_EQ(back.r, 2.5);
    EXPECT_STREQ(back.t, "a b");

    // appendFields: floating point as "%f", behind the host's text, the
    // same frame on a repeat.
    m.write = [](Req& self) { return cfl::appendFields<MixedPairs>(static_cast<MixedReq&>(self)); };
    // The body is still empty here, so the appended pairs stand alone. The next step repeats the
    // call behind a prefix.
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_of(m), "n=4294967295&r=2.500000&t=a b");
    // Puts new host text in place of the whole body, including the pairs appended by the call
    // before.
    ASSERT_EQ(cfl::setInlineBody(m, "pre=1&", 6), 0);
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_of(m), "pre=1&n=4294967295&r=2.500000&t=a b");
    std::string first = frame_of(m);
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(frame_of(m), first);

    // With a pair line: each pair cut within it, its "&" kept.
    m.write = [](Req& self) { return cfl::appendFields<LinedMixedPairs>(static_cast<MixedReq&>(self)); };
    // The pairs left by the MixedPairs call are replaced although the new ones are shorter, while
    // "pre=1&" stays. The writer must therefore know how much of the body it wrote itself last
    // time.
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_of(m), "pre=1&n=4294&r=2.50&t=a b");

    // The whole body from the list: the host's text replaced, and read back
    // through a pair buffer of its own size.
    m.write = [](Req& self) { return cfl::writeForm<LinedMixedPairs>(static_cast<MixedReq&>(self)); };
    ASSERT_EQ(m.serialize(), 0);
    // writeForm owns the whole body, so the host's "pre=1&" is gone, unlike with appendFields.
    EXPECT_EQ(body_of(m), "n=4294&r=2.50&t=a b");
    std::string f = frame_of(m);
    MixedReq read;
    EXPECT_EQ(cfl::readForm<LinedMixedPairs>(read, &f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(read.n, 429) << "each pair cut to 5 characters";
    EXPECT_EQ(read.r, 2.5);
    // One byte less than the head announces must be refused as a whole and not read as a shorter
    // last value.
    f.resize(f.size() - 1);
    EXPECT_EQ(cfl::readForm<LinedMixedPairs>(read, &f[0], (int)f.size()), -1) << "a short body";
}

// ---- absent-key defaults ------------------------------------------------------------

TEST(UrlFormReader, AbsentKeyDefault) {
    struct Case {
        const char* body;
        uint32_t type;     // from 9
        int32_t mode;      // from 9, default -1
        const char* name;  // from "held", default ""
    } cases[] = {
        {"x=1", 0, -1, ""},
        {"type=6&mode=2&name=n", 6, 2, "n"},
        {"type=1&type=2", 2, -1, ""},
        {"type=", 0, -1, ""},
    };
    for (const Case& c : cases) {
        std::string frame = request_to(c.body);
        Req r;
        // 9 is neither a default nor a value in the table, so a target the reader did not touch is
        // noticed. In "type=" the key is present and its empty text converts to 0, and with
        // "type=1&type=2" the later pair wins.
        uint32_t type = 9;
        int32_t mode = 9;
        char name[8] = "held";
        ASSERT_GT(cfl::UrlFormReader(r, 128)
                      .valOr("type", type)
                      .valOr("mode", mode, -1)
                      .valOr("name", name)
                      .read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
                  0);
        EXPECT_EQ(type, c.type) << c.body;
        EXPECT_EQ(mode, c.mode) << c.body;
        EXPECT_STREQ(name, c.name) << c.body;
    }
}

// ---- binary last values ------------------------------------------------------------

TEST(UrlFormReader, BinaryTailRunsToTheEndOfTheBody) {
    using std::string;
    // With a binary tail the pairs in front are read as text and the last one is reserved for the
    // tail, even if its key does not match. So "a=1&b=2" leaves b at "-", whereas
    // "a=1&b=2&datx=ab" reads both and gives up only "datx". Bodies with a NUL are built with an
    // explicit length, as the literal alone would end there.
    struct Case {
        const char* name;
        string body;
        const char* a;  // from "-"
        const char* b;  // from "-"
        bool tail;
        string bytes;
    } cases[] = {
        {"NUL and & inside", string("a=1&data=x\0y&b=2", 16), "1", "-", true, string("x\0y&b=2", 7)},
        {"empty data", "a=1&data=", "1", "-", true, ""},
        {"no data: the last pair is not read", "a=1&b=2", "1", "-", false, ""},
        {"another key in the data's place", "a=1&b=2&datx=ab", "1", "2", false, ""},
        {"a blank before the key", "a=1& data=x", "1", "-", false, ""},
        {"an & right before it makes one last pair", "a=1&&data=x", "1", "-", false, ""},
        {"a NUL ends the pairs before the data", string("a=1\0&data=x", 11), "-", "-", false, ""},
        {"the first data pair wins", "data=a&data=b", "-", "-", true, "a&data=b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Req r;
        char a[8] = "-", b[8] = "-";
        // The flag separates two cases that both leave bytes empty: "a=1&data=" calls the function
        // with length 0, and a body without the key does not call it.
        bool tail = false;
        string bytes;
        ASSERT_EQ(cfl::UrlFormReader(r, 1152)
                      .val("a", a)
                      .val("b", b)
                      .binaryTail("data",
                                  [&](const char* d, int n) {
                                      tail = true;
                                      // Copied by length, because the value may hold NULs and "&":
                                      // for "x\0y&b=2" all 7 bytes belong to it.
                                      bytes.assign(d, (size_t)n);
                                  })
                      .readBody(c.body.data(), (int)c.body.size()),
                  0);
        EXPECT_STREQ(a, c.a);
        EXPECT_STREQ(b, c.b);
        EXPECT_EQ(tail, c.tail);
        EXPECT_EQ(bytes, c.bytes);
    }
}

// ---- the append mode ----------------------------------------------------------------

TEST(UrlFormWriter, AppendsBehindTheHostsTextOnce) {
    // Captured by reference, so raising it later changes what the same lambda writes on the next
    // serialize().
    uint32_t type = 1;
    auto appending = [&type](Req& self) {
        return cfl::UrlFormWriter(self, 384).appendToBody().last().u32("Type", type).finish();
    };
    Req m;
    m.write = appending;
    const char* host = "pre=1&";
    m.setBody(host, (int)strlen(host));
    ASSERT_EQ(m.serialize(), 0);
    const std::string first = frame_of(m);
    EXPECT_EQ(first, request_to("pre=1&Type=1"));
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(frame_of(m), first) << "a repeat replaces its own pairs";

    type = 2;
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_of(m), "pre=1&Type=2");

    // Text the host changes or adds in between stays in front.
    strcat(m.getBody(), "&z=9");
    // The body is now "pre=1&Type=2&z=9" and no longer ends with the writer's own pair. All of it
    // counts as host text, so the earlier Type=2 stays and a second one is added behind it.
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_of(m), "pre=1&Type=2&z=9Type=2");
    m.setBody("new=3&", 6);
    // Clears what the longer old body left behind the six new bytes, so that the host's text ends
    // right after "new=3&".
    memset(m.getBody() + 6, 0, 64);
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(body_of(m), "new=3&Type=2");

    // The default replaces; an empty body gets the pairs alone.
    Req plain;
    plain.write = [](Req& self) { return cfl::UrlFormWriter(self, 384).last().u32("Type", 1).finish(); };
    plain.setBody(host, (int)strlen(host));
    ASSERT_EQ(plain.serialize(), 0);
    EXPECT_EQ(body_of(plain), "Type=1");
    Req fresh;
    // Two calls on a body that was empty at first still give one pair: the first call's own output
    // is not taken for host text.
    fresh.write = appending;
    ASSERT_EQ(fresh.serialize(), 0);
    ASSERT_EQ(fresh.serialize(), 0);
    EXPECT_EQ(body_of(fresh), "Type=2");

    // The answer form appends alike.
    Res res;
    // Without last(), the pair keeps its "&", and the second serialize() below has to replace it
    // together with the pair.
    res.write = [](Res& self) { return cfl::UrlFormWriter(self, 256).appendToBody().u32("a", 1).finish(); };
    res.setBody("h=0&", 4);
    ASSERT_EQ(res.serialize(), 0);
    ASSERT_EQ(res.serialize(), 0);
    EXPECT_EQ(frame_of(res), response_frame(kForm, asynch("invalidOperation"), "h=0&a=1&"));
}

TEST(UrlFormWriter, AppendKeepsTheInlineCap) {
    Req m;
    m.write = [](Req& self) { return cfl::UrlFormWriter(self, 384).appendToBody().last().u32("Type", 1).finish(); };
    // "Type=1" adds 6 characters, so 8186 + 6 = 8192 is one too many.
    std::string host(8186, 'h');
    m.setBody(host.data(), (int)host.size());
    EXPECT_EQ(m.serialize(), -1) << "8192 characters in all";
    EXPECT_EQ(std::string(m.getBody()), host) << "the host's text is left as it was";
    // A terminator one place earlier shortens the host's text to 8185 characters, and 8185 + 6 =
    // 8191 just fits. The append position follows the terminator in the buffer, not the length
    // once given to setBody.
    m.getBody()[8185] = 0;
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_EQ(strlen(m.getBody()), 8191u);
    EXPECT_EQ(m.contentLength, 8191);
}

// ---- list values ----------------------------------------------------------------------

const cfl::ListValue kTypes(',', cfl::ListEnd::Terminated, 1023, 31);
// Joined puts the separator between items only, as in "a$bb", while Terminated, used for kTypes,
// puts one behind each item, as in "1,2,". The third argument bounds the whole value in
// characters, and the optional fourth bounds a single item.
const cfl::ListValue kIds('$', cfl::ListEnd::Joined, 19199);

TEST(ListValue, WritersCutBetweenItems) {
    char ids[3][4] = {"a", "bb", "ccc"};
    // Covers an entry with no terminator beside one that is padded with NULs. The writer has to
    // stop at the entry's width of 4 for the first and at the NUL for the second.
    char full[2][4];
    memcpy(full[0], "abcd", 4);  // an id filling its width keeps its separator
    memcpy(full[1], "e\0\0", 4);
    struct Case {
        const char* name;
        std::function<void(cfl::PairFormatter&)> pairs;
        const char* text;
        int line = 64;
    } cases[] = {
        {"terminated",
         [](cfl::PairFormatter& p) {
             // List items are printed as signed text by their type, so -1 stays "-1". A single
             // int32_t pair in a form would go out as 4294967295.
             p.listValue("recordTypeList", std::vector<int32_t>{-1, 7}, kTypes);
         },
         "recordTypeList=-1,7,&"},
        {"empty", [](cfl::PairFormatter& p) { p.listValue("recordTypeList", std::vector<int32_t>{}, kTypes); },
         "recordTypeList=&"},
        {"unsigned, 64-bit and enumeration items",
         [](cfl::PairFormatter& p) {
             p.listValue("u", std::vector<uint32_t>{4294967295u}, kTypes)
                 .listValue("l", std::vector<int64_t>{-5000000000}, kTypes)
                 .listValue("e", std::vector<Mode>{Mode::A, (Mode)-1}, kTypes);
         },
         "u=4294967295,&l=-5000000000,&e=1,-1,&"},
        {"limit of the whole value",
         [](cfl::PairFormatter& p) {
             // "1," and "22," take 2 + 3 = 5 characters and fill the limit exactly. "333," does
             // not fit and is left out whole, so a reader never sees part of a number.
             p.listValue("l", std::vector<int32_t>{1, 22, 333}, cfl::ListValue(',', cfl::ListEnd::Terminated, 5));
         },
         "l=1,22,&"},
        {"limit of the pair's line",
         [](cfl::PairFormatter& p) {
             // "l=" with two items of 7 characters is 16, and 17 with the "&". A third item would
             // make 24, beyond the line of 20, so the list stops earlier and the pair still gets
             // its "&".
             p.listValue("l", std::vector<std::string>{"123456", "123456", "123456"}, kTypes).last().u32("n", 1);
         },
         "l=123456,123456,&n=1", 20},  // the line would cut "123456,123456,12"
        {"joined", [&](cfl::PairFormatter& p) { p.last().listValue("devid", ids, 3, kIds); }, "devid=a$bb$ccc"},
        {"joined, first entries", [&](cfl::PairFormatter& p) { p.last().listValue("devid", ids, 2, kIds); },
         "devid=a$bb"},
        {"joined, limit",
         [&](cfl::PairFormatter& p) {
             // "a$bb" takes 4 of the 5 characters. The next entry would need 4 more with its
             // separator, so neither a part of it nor a dangling "$" is written.
             p.last().listValue("devid", ids, 3, cfl::ListValue('$', cfl::ListEnd::Joined, 5));
         },
         "devid=a$bb"},
        {"full-width entry", [&](cfl::PairFormatter& p) { p.last().listValue("devid", full, 2, kIds); },
         "devid=abcd$e"},
    };
    for (const Case& c : cases) {
        cfl::PairFormatter p(c.line);
        c.pairs(p);
        EXPECT_EQ(p.str(), c.text) << c.name;
    }
    // A pair that PairCut::LastOnly writes whole is bounded by the list's own limit only.
    cfl::PairFormatter whole(8, cfl::PairCut::LastOnly);
    // The pair is 11 characters long with its "&" and the line is 8, yet it is not cut, because
    // LastOnly lets it through whole.
    whole.listValue("l", std::vector<int32_t>{100, 200}, kTypes);
    EXPECT_EQ(whole.str(), "l=100,200,&");

    std::string t;
    // The result counts the items that were taken, 85 of the 400 offered, so a caller can see that
    // the list was shortened. An 86th item would bring the text to 1032 characters.
    EXPECT_EQ(cfl::joinList(t, kTypes, std::vector<int32_t>(400, -1000000000)), 85u) << "85 items of 12 fit 1023";
    EXPECT_EQ(t.size(), 1020u);
}

TEST(ListValue, ReadersTakeWholeItems) {
    struct Case {
        const char* value;
        // The target already holds 5 and must keep it, as reading a list appends to the vector. In
        // ",x," both the empty item and "x" are terminated, so they count as two items and convert
        // to 0.
        std::vector<int32_t> want;  // appended behind {5}
    } terminated[] = {
        {"-1,7,", {5, -1, 7}}, {"1,2", {5, 1}},  // a last item without its separator is dropped
        {",x,", {5, 0, 0}},    {"", {5}},       {"4294967295,", {5, -1}},
    };
    for (const Case& c : terminated) {
        // The pair behind the list shows that a dropped or empty item does not upset the reading
        // of what follows.
        std::string frame = request_to(std::string("recordTypeList=") + c.value + "&after=1");
        Req r;
        std::vector<int32_t> got{5};
        uint32_t after = 0;
        ASSERT_GT(cfl::UrlFormReader(r, 1024)
                      .listValue("recordTypeList", got, kTypes)
                      .val("after", after)
                      .read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
                  0);
        EXPECT_EQ(got, c.want) << c.value;
        EXPECT_EQ(after, 1u) << c.value;
    }

    std::vector<std::string> cut;
    // The item limit of 3 shortens "abcdef" to "abc" but does not split it into two items. "ij"
    // has no closing separator and is dropped, so the count is 2.
    EXPECT_EQ(cfl::readList("abcdef,gh,ij", cfl::ListValue(',', cfl::ListEnd::Terminated, 0, 3), cut), 2u);
    EXPECT_EQ(cut, (std::vector<std::string>{"abc", "gh"}));

    struct Joined {
        const char* value;
        size_t cap;
        size_t filled;
        const char* entries[3];
    } joined[] = {
        {"a$bb$ccc", 3, 3, {"a", "bb", "ccc"}}, {"a$bbbbbb", 3, 2, {"a", "bbb", "zz"}},  // cut to the entry's width
        {"a$b$c", 2, 2, {"a", "b", "zz"}},  // at most cap entries, the rest kept
        {"a$", 3, 2, {"a", "", "zz"}},          {"", 3, 0, {"zz", "zz", "zz"}},
    };
    for (const Joined& c : joined) {
        // The "zz" marks show which entries were written. In a joined list the text behind the
        // last separator is an item too, so "a$" fills two entries, the second one empty, while an
        // empty value fills none.
        char ids[3][4] = {"zz", "zz", "zz"};
        EXPECT_EQ(cfl::readList(c.value, kIds, ids, c.cap), c.filled) << c.value;
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(ids[i], c.entries[i]) << c.value << " entry " << i;
    }

    // What the writers write reads back.
    char ids[3][4] = {"a", "bb", "ccc"};
    cfl::PairFormatter p(128);
    p.listValue("t", std::vector<int32_t>{-1, 0, 2147483647}, kTypes).last().listValue("d", ids, 3, kIds);
    std::string frame = request_to(p.str());
    Req r;
    std::vector<int32_t> types;
    char back[3][4] = {};
    // Reads the writer's own text back with both separators in one body. The array is passed
    // without a count here, and its third entry has to arrive as well.
    ASSERT_GT(cfl::UrlFormReader(r, 128)
                  .listValue("t", types, kTypes)
                  .listValue("d", back, kIds)
                  .read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
              0);
    EXPECT_EQ(types, (std::vector<int32_t>{-1, 0, 2147483647}));
    EXPECT_STREQ(back[2], "ccc");
}

// ---- head only: the Content-Length rule -----------------------------------------------

TEST(HeadOnly, ContentLengthRule) {
    std::string large(20000, 'L');
    struct Case {
        const char* name;
        // Prepares the message before the head is written. The setups that attach large capture it
        // by reference, so it is declared before the table and outlives the messages.
        std::function<void(Req&)> setup;
        // Keep corrects a length that disagrees with the inline text, 2 becoming 6 for "abcdef",
        // but lets 9000 stand when the body is empty. Clear drops the inline text, though an
        // attached large body is still announced. AsSet takes the caller's length as it is, so
        // "abcdefgh" with 5 is sent as "abcde".
        cfl::HeadBody mode;
        int result;
        int contentLength;
        // Null means that the body is not in the inline buffer, so only the head is compared. A
        // string, even an empty one, is compared as a whole frame.
        const char* inlineBody;
    } cases[] = {
        {"new message", [](Req&) {}, cfl::HeadBody::Keep, 0, 0, ""},
        {"the caller's body", [](Req& m) { m.setBody("abc", 3); }, cfl::HeadBody::Keep, 0, 3, "abc"},
        {"a stale length", [](Req& m) { m.setBody("abcdef", 6), m.contentLength = 2; }, cfl::HeadBody::Keep, 0, 6,
         "abcdef"},
        {"a large body attached",
         [&](Req& m) { m.setBody("junk", 4), m.attachLargeBody(&large[0], (int)large.size()); }, cfl::HeadBody::Keep, 0,
         20000, nullptr},
        {"a large body attached, body cleared",
         [&](Req& m) { m.setBody("junk", 4), m.attachLargeBody(&large[0], (int)large.size()); }, cfl::HeadBody::Clear,
         0, 20000, nullptr},
        {"cleared", [](Req& m) { m.setBody("junk", 4), m.contentLength = 4; }, cfl::HeadBody::Clear, 0, 0, ""},
        {"a large body announced by the caller", [](Req& m) { m.contentLength = 9000; }, cfl::HeadBody::Keep, 0, 9000,
         nullptr},
        {"as set", [](Req& m) { m.setBody("abcdefgh", 8), m.contentLength = 5; }, cfl::HeadBody::AsSet, 0, 5, "abcde"},
        {"a body of 8192 bytes cannot travel inline", [](Req& m) { m.setBody(std::string(8192, 'x').data(), 8192); },
         cfl::HeadBody::Keep, -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        Req m;
        c.setup(m);
        cfl::HeadBody mode = c.mode;
        m.write = [mode](Req& self) { return cfl::writeHead(self, cfl::UrlKind::Plain, 5, mode); };
        ASSERT_EQ(m.serialize(), c.result) << c.name;
        // A refused message has no frame to compare, and the remaining columns of its row are only
        // fillers.
        if (c.result < 0) continue;
        EXPECT_EQ(m.contentLength, c.contentLength) << c.name;
        if (c.inlineBody != nullptr) {
            EXPECT_EQ(frame_of(m), request_to(c.inlineBody)) << c.name;
            continue;
        }
        // The head alone is in the buffer; the large body follows it apart.
        std::string head(m.getString());
        // The expected head is cut from a frame whose body has the announced length. The bytes of
        // that body do not matter, so this also works for the row that announces 9000 bytes and
        // attaches none.
        EXPECT_EQ(head, request_to(std::string((size_t)c.contentLength, 'L')).substr(0, head.size())) << c.name;
        EXPECT_EQ(head.substr(head.size() - 4), "\r\n\r\n") << c.name;
        EXPECT_EQ(m.getLength(), (int)head.size() + c.contentLength) << c.name;
    }

    // Answers follow the same rule.
    Res r;
    r.setBody("x=1", 3);
    // A stale length for the three bytes of "x=1". The default mode must put 3 in its place, as
    // Keep does for requests.
    r.contentLength = 1;
    r.write = [](Res& self) { return cfl::writeHead(self); };
    ASSERT_EQ(r.serialize(), 0);
    EXPECT_EQ(frame_of(r), response_frame("", asynch("invalidOperation"), "x=1"));
}

}  // namespace

namespace {

// A field list read through its table reads what the same list bound for
// every frame reads: keys out of order, repeated (the last value wins),
// unknown, cut by the pair buffer, trimmed, texts cut to their fields.
struct TableReq : Req {
    // The values 9 and "keep" are start values that tell an absent key from a key with an empty or
    // zero value.
    uint32_t u = 9;
    uint32_t u2 = 9;  // a second binding of "u": never reached
    int16_t narrow = 9;
    uint64_t big = 9;
    double d = 9;
    // Holds five characters and the terminator, so "abcdefgh" arrives as "abcde".
    char t[6] = "keep";
    // Wider than the 24-byte pair buffer, so a long value is cut by the buffer and not by the
    // field: "w=" leaves room for 21 characters.
    char wide[40] = "keep";
};
// "u" is listed twice on purpose, to check that a repeated key goes to its first member in both
// ways of reading.
struct TablePairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(24);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("u", &M::u), f("n", &M::narrow), f("big", &M::big), f("d", &M::d), f("t", &M::t), f("w", &M::wide),
            f("u", &M::u2);
    }
};
struct OtherTablePairs {  // the same members, under other keys
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(64);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("x", &M::u), f("t", &M::narrow);
    }
};
// The modifier clears t when its key is absent. That is more than storing a value in a member, so
// this list cannot be read through the table.
struct ModifiedPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(64);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("u", &M::u), f("t", cfl::resetIfAbsent(&M::t));
    }
};
struct OddKeyPairs {  // keys no pair can have as they stand (an "=", blanks),
                      // and keys that just fit or just miss the pair buffer
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(24);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The 24-byte pair buffer holds 23 characters. The 23-letter key fills it and leaves no
        // room for "=", while the 22-letter key fits with its "=" but has no room for a value.
        f("abcdefghijklmnopqrstuvw", &M::big), f("abcdefghijklmnopqrstuv", &M::d), f("u=", &M::u), f(" n", &M::narrow),
            f("t", &M::t), f("w ", &M::wide);
    }
};
uint32_t g_outside = 5;
struct OutsidePairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(64);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // The second entry passes an object and not a member pointer. It has no place within the
        // message, which is why the list has to be bound for each read.
        f("u", &M::u), f("g", g_outside);
    }
};

// The reading through bindings, which the table reading must match.
template <class List>
int read_bound(TableReq& r, int pairBufSize, std::string& f) {
    // The size is passed by hand because this way does not go through readForm. It must equal the
    // list's own pairBuf, or the two readings would cut at different places and differ for that
    // reason alone.
    cfl::UrlFormReader reader(r, pairBufSize);
    return cfl::readFields<List>(reader, r).read(&f[0], (int)f.size(), cfl::Shape::Plain);
}

// Puts all members into one string, so a single comparison covers them and a failure prints both
// states. u2 is included to show any write to the second binding.
std::string table_fields(const TableReq& r) {
    return std::to_string(r.u) + "," + std::to_string(r.u2) + "," + std::to_string(r.narrow) + "," +
           std::to_string(r.big) + "," + std::to_string(r.d) + "," + r.t + "," + r.wide;
}

}  // namespace

TEST(FieldLists, TableReadsAsTheBoundList) {
    // Expected values are not written out; the bound reading supplies them. In the long "big"
    // value the pair buffer keeps "big=+" and 18 zeros, so the result is 0, and a table that
    // converted from the uncut text would give 17.
    const char* bodies[] = {
        "u=1&n=65535&big=18446744073709551615&d=2.5&t=abcdefgh&w=x",
        "w= spaced out &t=&d=1e3&big=7&n=-2&u=4294967297",
        "u=1&u=2&zz=3&t=a&t=b",
        "u=123456789012&w=a-rather-long-value-that-the-pair-buffer-cuts&n=3",
        "&&u=5",
        "uu=1&u =2&t =x&tt=y& t=z",  // near misses of the keys expected next
        // Numbers that are no plain digits, one cut by the pair buffer
        // inside its digits: converted from the cut value, not the text.
        "big=+00000000000000000000000000017&u=+7&n= -3",
        "",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        std::string f = request_to(body);
        TableReq bound, tabled;
        ASSERT_EQ(read_bound<TablePairs>(bound, 24, f), (int)f.size());
        ASSERT_EQ(cfl::readForm<TablePairs>(tabled, &f[0], (int)f.size()), (int)f.size());
        EXPECT_EQ(table_fields(tabled), table_fields(bound));
        // A second object of the class reads through the same table.
        TableReq again;
        // The table is shared by all objects of the class, so it must place members relative to
        // the object being read and not remember the first one's addresses.
        ASSERT_EQ(cfl::readForm<TablePairs>(again, &f[0], (int)f.size()), (int)f.size());
        EXPECT_EQ(table_fields(again), table_fields(bound));
    }
    for (const char* body :
         {"u==1& n=2&t=a&w =b", "n=3&u=4&w=c&t=d", "abcdefghijklmnopqrstuvw=5&abcdefghijklmnopqrstuv=6"}) {
        SCOPED_TRACE(body);
        std::string f = request_to(body);
        TableReq bound, tabled;
        ASSERT_GT(read_bound<OddKeyPairs>(bound, 24, f), 0);
        ASSERT_GT(cfl::readForm<OddKeyPairs>(tabled, &f[0], (int)f.size()), 0);
        EXPECT_EQ(table_fields(tabled), table_fields(bound));
    }
    TableReq r;
    static_assert(cfl::kTableTakes<TablePairs, TableReq>, "a list of plain texts and numbers reads by its table");
    // One row for each call of f in the list, the repeated "u" included. Row 6 is that repetition,
    // and its first names row 0, where the value is stored.
    EXPECT_EQ((cfl::formTable<TablePairs, TableReq>().rows.size()), 7u);
    EXPECT_EQ((cfl::formTable<TablePairs, TableReq>().rows[6].first), 0u) << "a repeated key goes to its first row";
    std::string f = request_to("x=3&t=4");
    ASSERT_GT(cfl::readForm<OtherTablePairs>(r, &f[0], (int)f.size()), 0);
    EXPECT_EQ(r.u, 3u);
    // In TablePairs "t" is a text, and here it is the int16_t member of the same class. A table
    // kept per class alone, without the list, would send this value to the wrong member.
    EXPECT_EQ(r.narrow, 4) << "each list has its own table";
    // Lists the table does not take are bound as usual.
    static_assert(!cfl::kTableTakes<ModifiedPairs, TableReq>, "a modifier is bound");
    static_assert(!cfl::kTableTakes<OutsidePairs, TableReq>, "an object outside the message is bound");
    f = request_to("u=8&g=6");
    ASSERT_GT(cfl::readForm<OutsidePairs>(r, &f[0], (int)f.size()), 0);
    EXPECT_EQ(r.u, 8u);
    EXPECT_EQ(g_outside, 6u);
    f = request_to("u=2");
    // "t" is not in the frame, so the text can only become empty through resetIfAbsent.
    strcpy(r.t, "gone");
    ASSERT_GT(cfl::readForm<ModifiedPairs>(r, &f[0], (int)f.size()), 0);
    EXPECT_STREQ(r.t, "") << "the modifier still applies";
}

namespace {

// A list whose last value, a path, its writer puts there raw: read by the
// table (plain members) and bound (a modifier in the list).
struct PathReq : Req {
    uint32_t type = 0;
    char name[8] = "";
    // Holds 23 characters, one more than the pair buffer of 28 lets through: 27 characters less
    // "path=" leave 22. The cut in the table below is therefore the buffer's and not the field's.
    char path[24] = "";
};
struct PathPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(64).pairBuf(28).last(cfl::LastPair::RawToEnd);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", &M::type), f("name", &M::name), f("path", &M::path);
    }
};
// Keeps the knobs and changes only how type is bound. The signedDecimal modifier is enough to keep
// the list out of the table, so both ways of reading can be run on the same bodies.
struct BoundPathPairs : PathPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("type", cfl::signedDecimal(&M::type)), f("name", &M::name), f("path", &M::path);
    }
};

}  // namespace

// last(RawToEnd): the last key's value is all the rest of the body, "&"
// and "=" included, wherever the key stands, the pair still cut to the pair
// buffer; the writer's bytes are those of NoAmp.
TEST(FieldLists, RawLastValueRunsToTheEnd) {
    static_assert(cfl::kTableTakes<PathPairs, PathReq>, "read by the table");
    static_assert(!cfl::kTableTakes<BoundPathPairs, PathReq>, "read through bindings");
    struct Case {
        const char* what;
        std::string body;
        uint32_t type;
        const char* name;
        const char* path;
    } cases[] = {
        {"keys of the list inside", "type=1&name=n&path=/p/x&type=9&y=z.jpg", 1, "n", "/p/x&type=9&y=z.jpg"},
        {"trimmed, \"=\" kept", "type=2&path= /a=b&c ", 2, "", "/a=b&c"},
        {"first: it takes the rest", "path=/q&type=3&name=m", 0, "", "/q&type=3&name=m"},
        {"the pair buffer still cuts it", "path=abcdefghijklmnopqrstuvwxyz&type=4", 0, "", "abcdefghijklmnopqrstuv"},
        {"absent", "type=5&name=a&b", 5, "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string f = request_to(c.body);
        PathReq tabled, bound;
        ASSERT_EQ(cfl::readForm<PathPairs>(tabled, &f[0], (int)f.size()), (int)f.size());
        ASSERT_EQ(cfl::readForm<BoundPathPairs>(bound, &f[0], (int)f.size()), (int)f.size());
        // The same literal expectations apply to both results, so the two readings cannot agree on
        // a wrong value unnoticed.
        for (const PathReq* r : {&tabled, &bound}) {
            EXPECT_EQ(r->type, c.type);
            EXPECT_STREQ(r->name, c.name);
            EXPECT_STREQ(r->path, c.path);
        }
    }

    PathReq sent;
    sent.type = 7;
    // The path contains what looks like another "type" pair. If it were split at "&", the later
    // type=9 would replace the 7 sent in front, which the check of back.type would show.
    strcpy(sent.path, "/p/x&type=9&y=z.jpg");
    sent.write = [](Req& self) { return cfl::writeForm<PathPairs>(static_cast<PathReq&>(self)); };
    ASSERT_EQ(sent.serialize(), 0);
    EXPECT_EQ(body_of(sent), "type=7&name=&path=/p/x&type=9&y=z.jpg");
    std::string f = frame_of(sent);
    PathReq back;
    ASSERT_GT(cfl::readForm<PathPairs>(back, &f[0], (int)f.size()), 0);
    EXPECT_EQ(back.type, 7u);
    EXPECT_STREQ(back.path, sent.path);
}

namespace {

// Members of a record held in the message, of a record it points to, of an
// array, and members declared in a base that does not lie at the start.
struct Place {
    uint32_t left;
    char name[8];
};
struct Owned {
    uint32_t id;
};
struct NestedReq : Req {
    Place place{};
    // NestedPairs reaches id through this pointer, so it has to point to an Owned before the list
    // is used for reading, visiting or clearing.
    Owned* owned = nullptr;
    int32_t levels[3]{};
};
// The keys lie in static storage, so the pointers handed to f stay valid after fields() returns.
const char* const kLevelKeys[3] = {"l0", "l1", "l2"};
struct NestedPairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(64);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("left", cfl::nested(&M::place, &Place::left));
        f("name", cfl::nested(&M::place, &Place::name));
        f("id", cfl::nested(&M::owned, &Owned::id));
        // Gives each array element its own key. The bound of 3 must match both levels and
        // kLevelKeys, since i indexes the two of them.
        for (size_t i = 0; i < 3; ++i) f(kLevelKeys[i], cfl::element(&M::levels, i));
    }
};
struct Lead {
    char pad[13];
};
struct BaseFields : Req {
    uint32_t u = 0;
    char t[6] = "";
};
// BaseFields comes second, so its members do not start at the beginning of the object. Lead's 13
// bytes put a gap in front that an uncorrected offset would hit.
struct LaterReq : Lead, BaseFields {
    uint64_t x = 0;
};
struct BasePairs {
    static constexpr auto kKnobs = cfl::urlForm().pairBuf(64);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // With M as LaterReq, &M::u still has the type of a pointer to a member of BaseFields. An
        // offset taken from it counts from that base, so the base's own position in LaterReq must
        // be added, or u and t would be stored too far forward.
        f("x", &M::x), f("u", &M::u), f("t", &M::t);
    }
};

}  // namespace

TEST(FieldLists, MemberPointersReachNestedEntriesAndBaseMembers) {
    static_assert(!cfl::kTableTakes<NestedPairs, NestedReq>, "nested entries are bound");
    NestedReq r;
    Owned owned{0};
    r.owned = &owned;
    // "l1" is missing and its element keeps 0, which shows that each element is found by its own
    // key and not by counting pairs.
    std::string f = request_to("left=7&name=abcdefghij&id=9&l0=1&l2=-3");
    ASSERT_GT(cfl::readForm<NestedPairs>(r, &f[0], (int)f.size()), 0);
    EXPECT_EQ(r.place.left, 7u);
    EXPECT_STREQ(r.place.name, "abcdefg") << "a nested text keeps its width";
    EXPECT_EQ(owned.id, 9u);
    EXPECT_EQ(r.levels[0], 1);
    EXPECT_EQ(r.levels[1], 0);
    EXPECT_EQ(r.levels[2], -3);
    // The writers see the same members through a const message.
    std::string seen;
    const NestedReq& c = r;
    cfl::eachField<NestedPairs>(c, [&seen](const char* key, const auto& v) {
        // The choice has to be made at compile time: the lambda is instantiated for each member
        // type, and std::to_string has no form for a char array.
        if constexpr (std::is_array<std::remove_reference_t<decltype(v)>>::value)
            seen += std::string(key) + "=" + cfl::fieldText(v) + ";";
        else
            seen += std::string(key) + "=" + std::to_string(v) + ";";
    });
    EXPECT_EQ(seen, "left=7;name=abcdefg;id=9;l0=1;l1=0;l2=-3;");
    // Clearing goes through the pointer and zeroes the record it points to; the pointer itself is
    // not one of the list's fields.
    cfl::clearFields<NestedPairs>(r);
    EXPECT_EQ(r.place.left, 0u);
    EXPECT_EQ(owned.id, 0u);

    // Members of a base that lies behind another: the table places them in
    // the whole object, as the bound list finds them.
    static_assert(cfl::kTableTakes<BasePairs, LaterReq>, "base members read by the table");
    for (const char* body : {"u=5&t=abcdefgh&x=18446744073709551615", "t=z&x=3"}) {
        SCOPED_TRACE(body);
        f = request_to(body);
        LaterReq tabled, bound;
        // Fills the leading base with a pattern that no value in the bodies would leave intact if
        // it were stored there. The check at the end of the loop compares all 13 bytes.
        memset(tabled.pad, 'p', sizeof tabled.pad);
        ASSERT_GT(cfl::readForm<BasePairs>(tabled, &f[0], (int)f.size()), 0);
        // 64 repeats the list's pairBuf, so that both readings work under the same limit.
        cfl::UrlFormReader reader(bound, 64);
        ASSERT_GT(cfl::readFields<BasePairs>(reader, bound).read(&f[0], (int)f.size(), cfl::Shape::Plain), 0);
        EXPECT_EQ(tabled.u, bound.u);
        EXPECT_STREQ(tabled.t, bound.t);
        EXPECT_EQ(tabled.x, bound.x);
        EXPECT_EQ(std::string(tabled.pad, sizeof tabled.pad), std::string(sizeof tabled.pad, 'p'));
    }
}
