/*
 * Tests the message codecs by writing bodies and heads through the writers, reading hand-built
 * frames through the readers, and comparing exact text, bound values and return codes. Probe and
 * ProbeResponse hold the codec call as a std::function, so a test can run a writer inside
 * serialize() of a real message. Reader tests call the reader directly on such a message, with a
 * frame put together by helpers such as request_frame() and response_frame(). The pair walk is
 * checked a second way, against plain_walk(), a simple string-based walk run over thousands of
 * generated texts.
 */
#include <gtest/gtest.h>
#include <string.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/frames.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

// A message whose body is built and read by the test through the toolkit.
struct Probe : CFLMessageRequest {
    // The method is set here because WriteHeadKnobs compares whole frames, and those begin with
    // POST.
    Probe() { method = HTTP_METHOD_POST; }
    // Must be assigned before serialize() runs: calling an empty std::function throws
    // std::bad_function_call.
    std::function<int(Probe&)> write;
    std::function<int(Probe&, char*, int)> read;
    int serialize() override { return write(*this); }
    int deserialize(char* data, int len) override { return read(*this, data, len); }
};

// Response counterpart of Probe for the XML tests. Reading through deserialize() always fails with
// -1, so the tests run their reader on the object directly.
struct ProbeResponse : CFLMessageResponse {
    std::function<int(ProbeResponse&)> write;
    int serialize() override { return write(*this); }
    int deserialize(char*, int) override { return -1; }
};

// Takes the length from the message instead of looking for a terminator, so a body with a zero
// byte inside is copied whole.
std::string body_of(HTTPCommon& f) { return std::string(f.getBody(), (size_t)f.getBodyLen()); }

// Each case builds one body. last() goes in front of the final mandatory pair: that pair gets no
// "&" behind it, and pairs added later bring their own "&" in front. Without last() the body ends
// in "&".
TEST(UrlFormWriter, FormatsAndSeparators) {
    struct Case {
        const char* name;
        std::function<void(cfl::UrlFormWriter&)> pairs;
        const char* body;
        // Size of the pair buffer, terminator included. With 8, seven characters remain:
        // "key=0123456789&" becomes "key=01&", because the separator is kept and the value gives
        // way, while a last pair has no separator and becomes "key=012".
        int line = 128;
    } cases[] = {
        {"type and path", [](cfl::UrlFormWriter& w) { w.u32("type", 7).last().text("path", "abc"); },
         "type=7&path=abc"},
        {"formats",
         [](cfl::UrlFormWriter& w) {
             // (uint32_t)-1 is 4294967295, so a signed format would show up as "-1" here. The u64
             // value is likewise the largest of its type.
             w.u32("u", (uint32_t)-1)
                 .i32("d", -1)
                 .u64("llu", 18446744073709551615ull)
                 .i64("lld", -5)
                 .last()
                 .f64("f", 1.5);
         },
         "u=4294967295&d=-1&llu=18446744073709551615&lld=-5&f=1.500000"},
        {"no escaping", [](cfl::UrlFormWriter& w) { w.last().text("k", "a&b=c"); }, "k=a&b=c"},
        {"optional pairs after the last",
         [](cfl::UrlFormWriter& w) { w.u32("a", 1).last().u32("b", 2).u32("c", 3).text("d", "x"); }, "a=1&b=2&c=3&d=x"},
        {"trailing separator kept", [](cfl::UrlFormWriter& w) { w.u32("a", 1).u32("b", 2); }, "a=1&b=2&"},
        {"pair cut inside its value keeps its &",
         [](cfl::UrlFormWriter& w) { w.text("key", "0123456789").last().u32("n", 5); }, "key=01&n=5", 8},
        {"last pair cut inside its value", [](cfl::UrlFormWriter& w) { w.last().text("key", "0123456789"); }, "key=012",
         8},
        {"salt", [](cfl::UrlFormWriter& w) { w.u32("a", 1).last().salt(); }, "a=1&useless=ab"},
    };
    for (const Case& c : cases) {
        Probe p;
        // The salt must be in the message before the writer runs; the "salt" case expects it as
        // useless=ab.
        strcpy(p._salt, "ab");
        strcpy(p._destIp, "1.2.3.4");
        p._destPort = 5;
        // The lambda refers to c and p of this loop pass, which is fine because serialize() is
        // called before the pass ends.
        p.write = [&](Probe& self) {
            cfl::UrlFormWriter w(self, c.line);
            c.pairs(w);
            return w.finish();
        };
        ASSERT_EQ(p.serialize(), 0) << c.name;
        EXPECT_EQ(body_of(p), c.body) << c.name;
        EXPECT_EQ(p.contentType, 5) << c.name;
        EXPECT_EQ(p.contentLength, (int)strlen(c.body)) << c.name;
        // The probe is given no operation name, so its URL ends in invalidOperation.
        EXPECT_STREQ(p.url, "http://1.2.3.4:5/invalidOperation") << c.name;
    }
}

// With PairCut::LastOnly the size of 8 binds only the last pair: "key=0123456789&" stays whole,
// while "end=0123456789" is cut to its first seven characters.
TEST(UrlFormWriter, WholeLeadingPairsKnob) {
    cfl::PairFormatter p(8, cfl::PairCut::LastOnly);
    p.text("key", "0123456789").last().text("end", "0123456789");
    EXPECT_EQ(p.str(), "key=0123456789&end=012");
}

// writeHead() fills in the head around a body set earlier. By default it keeps that body;
// HeadBody::Clear drops it. The whole frame is compared, so the Content-Length has to follow the
// body that is really sent.
TEST(HeadOnly, WriteHeadKnobs) {
    Probe p;
    strcpy(p._destIp, "h");
    p._destPort = 1;
    p.setBody("kept", 4);
    // Content type 5 is expected to come out as the application/octet-stream header.
    p.write = [](Probe& self) { return cfl::writeHead(self, cfl::UrlKind::Plain, 5); };
    ASSERT_EQ(p.serialize(), 0);
    EXPECT_EQ(
        std::string(p.getString(), (size_t)p.getLength()),
        request_frame("http://h:1/invalidOperation", "application/octet-stream", asynch("invalidOperation"), "kept"));
    Probe c;
    c.setBody("dropped", 7);
    // UrlKind::None leaves the URL empty, hence the two spaces after POST in the expected frame.
    // kKeepContentType leaves the type unset, and then no Content-Type line is written.
    c.write = [](Probe& self) {
        return cfl::writeHead(self, cfl::UrlKind::None, cfl::kKeepContentType, cfl::HeadBody::Clear);
    };
    ASSERT_EQ(c.serialize(), 0);
    EXPECT_EQ(std::string(c.getString(), (size_t)c.getLength()),
              "POST  HTTP/1.1\r\nContent-Length: 0\r\n" + asynch("invalidOperation") + "\r\n");
}

// Fixed-width fields may be full to the last byte, with no terminator. The writers must stop at
// the array's width, which they can only know if the field is passed as an array and not as a
// pointer.
TEST(Writers, ReadUnterminatedFieldsWithinTheirWidth) {
    struct {
        char field[4];
        char next[4];
    } rec;
    // Fills field completely. next lies directly behind it and does end in a zero byte, so a
    // writer that ran on would produce "abcdXYZ" and fail the comparison instead of reading stray
    // memory.
    memcpy(rec.field, "abcd", 4);
    memcpy(rec.next, "XYZ", 4);
    cfl::PairFormatter p(64);
    p.last().text("k", rec.field);
    EXPECT_EQ(p.str(), "k=abcd");
    ProbeResponse r;
    r.write = [&](ProbeResponse& self) { return cfl::TinyXmlWriter(self).text("t", rec.field).finish(); };
    ASSERT_EQ(r.serialize(), 0);
    EXPECT_EQ(body_of(r), xml_body("  <t>abcd</t>\n"));
}

// UrlKind::Question appends "?" to the URL, and kKeepContentType makes finish() leave contentType
// at its initial -1.
TEST(UrlFormWriter, UrlKindsAndContentType) {
    Probe p;
    strcpy(p._destIp, "h");
    p._destPort = 1;
    p.write = [](Probe& self) {
        return cfl::UrlFormWriter(self, 64, cfl::UrlKind::Question).finish(cfl::UrlFormWriter::kKeepContentType);
    };
    ASSERT_EQ(p.serialize(), 0);
    EXPECT_STREQ(p.url, "http://h:1/invalidOperation?");
    EXPECT_EQ(p.contentType, -1);
}

// Each pair takes 1503 bytes ("k=", 1500 characters, "&"), so six need 9018, more than the 8192
// bytes a body can hold. finish() reports -1 instead of sending a shortened body.
TEST(UrlFormWriter, BodyThatDoesNotFitIsRefused) {
    Probe p;
    p.write = [](Probe& self) {
        // The pair buffer is larger than one pair on purpose: with 128 each pair would be cut to
        // 127 characters and the body would fit.
        cfl::UrlFormWriter w(self, 2048);
        std::string v(1500, 'v');
        for (int i = 0; i < 6; ++i) w.text("k", v.c_str());
        return w.finish();
    };
    EXPECT_EQ(p.serialize(), -1);
}

// The address becomes part of the request line. A line break in it would start a header of its own
// and a space would end the URL early, so finish() returns -1 for both.
TEST(UrlFormWriter, HeaderInjectionIsRefused) {
    Probe p;
    strcpy(p._destIp, "1.2.3.4\r\nX-Evil: 1");
    p.write = [](Probe& self) { return cfl::UrlFormWriter(self, 64).finish(); };
    EXPECT_EQ(p.serialize(), -1);
    strcpy(p._destIp, "1.2.3.4 x");
    EXPECT_EQ(p.serialize(), -1);
}

// Targets for read_fields(), one per conversion. They start at zero, so a test that wants to see
// an absent key keep its value sets another value first.
struct Fields {
    uint32_t u = 0;
    int32_t i = 0;
    int16_t narrow = 0;
    uint64_t big = 0;
    int64_t sbig = 0;
    double d = 0;
    char text[6] = {0};
    char salt[4] = {0};
};

// Binds the members of Fields to short keys and reads one framed body. Returns what read()
// returns: above zero on success. The frame is a local, writable copy because read() takes a
// non-const buffer. Pairs longer than pairBuf - 1 characters are cut.
int read_fields(HTTPCommon& f, Fields& x, const std::string& body, int pairBuf = 128) {
    std::string frame = request_frame("http://h:1/x", "application/octet-stream", asynch("x"), body);
    return cfl::UrlFormReader(f, pairBuf)
        .val("u", x.u)
        .val("i", x.i)
        .val("n", x.narrow)
        .val("big", x.big)
        .val("sbig", x.sbig)
        .val("d", x.d)
        .val("t", x.text)
        .salt(x.salt)
        .read(&frame[0], (int)frame.size(), cfl::Shape::Plain);
}

// The numbers are chosen at the edges of their types: 65535 stored in an int16_t gives -1, as
// 4294967295 does in an int32_t. Text keeps one byte for the terminator, so six bytes hold "abcde"
// and the four-byte salt holds "123".
TEST(UrlFormReader, ConvertsByMemberType) {
    Probe p;
    Fields x;
    ASSERT_GT(
        read_fields(
            p, x, "u=4294967295&i=4294967295&n=65535&big=18446744073709551615&sbig=-7&d=2.5&t=abcdefgh&useless=12345"),
        0);
    EXPECT_EQ(x.u, 4294967295u);
    EXPECT_EQ(x.i, -1) << "strtoul then narrowed";
    EXPECT_EQ(x.narrow, -1) << "narrowed to the member";
    EXPECT_EQ(x.sbig, -7);
    EXPECT_DOUBLE_EQ(x.d, 2.5);
    EXPECT_STREQ(x.text, "abcde") << "cut to the field";
    EXPECT_STREQ(x.salt, "123");
}

// Readers of one thread take over the bindings the previous one left when
// they bind the same keys in the same order. Every reader here, run after
// any other one on the same thread, reads what it reads on a thread of its
// own: keys shared up to a point, the same texts at other addresses, a
// repeated key, an absent value or a list start on one side only, a reader
// nested in another one's conversion, none at all.
TEST(UrlFormReader, ReadsTheSameAfterAnyOtherReaderOfItsThread) {
    // The starting values differ from what the bodies deliver, so a target that was wrongly
    // written or wrongly skipped changes text(), which joins the members into one string for
    // comparison.
    struct Out {
        int a = -1, b = -1, e = -1;
        char c[8] = "keep";
        int d[3] = {-1, -1, -1};
        std::vector<std::string> l = {"old"};
        std::string nested;
        std::string text() const {
            std::string t = std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(e) + "," + c;
            for (int v : d) t += "," + std::to_string(v);
            for (const std::string& v : l) t += ",l:" + v;
            return t + ",n:" + nested;
        }
    };
    // The same key texts as the literals in the other recipes, but stored at other addresses: keys
    // must match by content.
    static const std::string sameTexts[] = {"a", "b", "c"};
    // Static so that the addresses stay the same from one run to the next. The threads below are
    // joined one at a time, so two runs never write here at once.
    static char reusedKeys[2][4];
    using Recipe = std::function<void(cfl::UrlFormReader&, Out&)>;
    std::vector<Recipe> recipes = {
        [](cfl::UrlFormReader& r, Out& o) { r.val("a", o.a).val("b", o.b).valOr("c", o.c, "none").list("d", o.d); },
        [](cfl::UrlFormReader& r, Out& o) { r.val("a", o.a).val("b", o.b).val("c", o.c).val("e", o.e); },
        [](cfl::UrlFormReader& r, Out& o) {
            r.val(sameTexts[0].c_str(), o.a).val(sameTexts[1].c_str(), o.b).valOr(sameTexts[2].c_str(), o.c);
        },
        [](cfl::UrlFormReader& r, Out& o) { r.val("a", o.a).val("a", o.b).list("d", o.d, 2).val("e", o.e); },
        [](cfl::UrlFormReader& r, Out& o) {
            // The conversion for "n" runs a second reader while the outer one is still reading.
            // Its keys "a" and "b" are also the first keys of other recipes, and the body has them
            // in reverse: n=4 gives "b=4&a=7" and nested becomes "7/4".
            r.list("l", o.l, 3).val("a", o.a).on("n", [&o](const char* v) {
                Probe inner;
                int a = -1, b = -1;
                std::string f = request_frame("http://h:1/x", "application/octet-stream", asynch("x"),
                                              std::string("b=") + v + "&a=7");
                cfl::UrlFormReader(inner, 64).val("a", a).val("b", b).read(&f[0], (int)f.size(), cfl::Shape::Plain);
                o.nested = std::to_string(a) + "/" + std::to_string(b);
            });
        },
        [](cfl::UrlFormReader&, Out&) {},
        [](cfl::UrlFormReader& r, Out& o) { r.val("a", o.a); },
        // Keys in storage that the next reader rewrites: the same addresses
        // with other texts.
        [](cfl::UrlFormReader& r, Out& o) {
            strcpy(reusedKeys[0], "a");
            strcpy(reusedKeys[1], "b");
            r.val(reusedKeys[0], o.a).val(reusedKeys[1], o.b);
        },
        [](cfl::UrlFormReader& r, Out& o) {
            strcpy(reusedKeys[0], "e");
            strcpy(reusedKeys[1], "a");
            r.val(reusedKeys[0], o.e).val(reusedKeys[1], o.b);
        },
    };
    // The first body has more "d" values than there are slots and an empty "l"; the second lacks
    // c, d, l and n and has its keys in an order no recipe binds.
    const std::string bodies[] = {"a=1&b=2&d=10&d=11&d=12&d=13&e=5&l=x&l=&l=yy&n=4&c=cc", "b=3&e=6&a=8"};
    // Each run gets a new message, new targets and its own frame, so the only thing carried from
    // one run to the next is what the thread itself keeps. The result of read() is not compared,
    // only the targets.
    auto run = [&](size_t recipe, const std::string& body) {
        Probe p;
        Out o;
        std::string f = request_frame("http://h:1/x", "application/octet-stream", asynch("x"), body);
        cfl::UrlFormReader r(p, 128);
        recipes[recipe](r, o);
        r.read(&f[0], (int)f.size(), cfl::Shape::Plain);
        return o.text();
    };
    for (const std::string& body : bodies) {
        std::vector<std::string> alone(recipes.size());
        // The reference results: a new thread per recipe starts with no bindings from an earlier
        // reader. Joining at once also keeps the runs from overlapping.
        for (size_t i = 0; i < recipes.size(); ++i) std::thread([&] { alone[i] = run(i, body); }).join();
        // One thread goes through each ordered pair of the nine recipes, 81 per body. The second
        // recipe of a pair runs twice: first after a different reader, then after itself, where
        // its bindings can be taken over.
        std::thread([&] {
            for (size_t first = 0; first < recipes.size(); ++first)
                for (size_t then = 0; then < recipes.size(); ++then) {
                    run(first, body);
                    EXPECT_EQ(run(then, body), alone[then]) << "reader " << then << " after " << first << ": " << body;
                    EXPECT_EQ(run(then, body), alone[then]) << "reader " << then << " twice: " << body;
                }
        }).join();
    }
}

TEST(UrlFormReader, PairRules) {
    Probe p;
    Fields x;
    // An "&" inside a value splits it; "=" inside a value stays; absent keys keep values.
    x.u = 99;
    // Splits into "t=a", "b", "i= 5 " and "  t2 = z". "b" has no "=" and is skipped, and the
    // trimmed key t2 is bound to nothing.
    ASSERT_GT(read_fields(p, x, "t=a&b&i= 5 &  t2 = z"), 0);
    EXPECT_STREQ(x.text, "a");
    EXPECT_EQ(x.i, 5);
    EXPECT_EQ(x.u, 99u);
    Fields y;
    ASSERT_GT(read_fields(p, y, "t=a=b"), 0);
    EXPECT_STREQ(y.text, "a=b");
    // A pair longer than the pair buffer is cut.
    Fields z;
    // A buffer of 6 leaves five characters, "i=123". The cut digits are dropped, not read as a new
    // pair, so the walk goes on correctly at "u=1".
    ASSERT_GT(read_fields(p, z, "i=123456789&u=1", 6), 0);
    EXPECT_EQ(z.i, 123);
    EXPECT_EQ(z.u, 1u);
    // Later value of a key twice wins; "&&" makes the rest one pair.
    Fields w;
    // After "u=2&" the rest begins with "&" and is taken as the single pair "&i=3". Its key is
    // "&i", so i is not set.
    ASSERT_GT(read_fields(p, w, "u=1&u=2&&i=3"), 0);
    EXPECT_EQ(w.u, 2u);
    EXPECT_EQ(w.i, 0);
}

TEST(WalkPairs, PlacesOfPairsAndValues) {
    // Every pair seen: key, value, pair offset, value offset, last.
    struct Seen {
        std::string key, value;
        // Both offsets count from the start of the text. The value offset is the place right
        // behind "=", before trimming: in "a=1& b = 2 &c" the second pair starts at 4 and its
        // value at 8, although the "2" stands at 9.
        int pair, at;
        // Set only when the pair reaches the end of the text. In "k=v&" the separator follows, so
        // the pair is not last even though no other comes.
        bool last;
        bool operator==(const Seen& o) const {
            return key == o.key && value == o.value && pair == o.pair && at == o.at && last == o.last;
        }
    };
    struct {
        const char* text;
        const char* rawKey;
        std::vector<Seen> want;
    } cases[] = {
        {"a=1& b = 2 &c", nullptr, {{"a", "1", 0, 2, false}, {"b", "2", 4, 8, false}}},
        {"a=1&&x=y", nullptr, {{"a", "1", 0, 2, false}, {"&x", "y", 4, 7, true}}},  // "&" first: the rest is last
        {"k=v&", nullptr, {{"k", "v", 0, 2, false}}},
        {"n=1&xml= <a&b=c/>", "xml", {{"n", "1", 0, 2, false}, {"xml", "<a&b=c/>", 4, 8, true}}},
    };
    for (auto& c : cases) {
        std::vector<Seen> got;
        std::string t = c.text;
        cfl::walkPairs(
            t.data(), (int)t.size(), 64,
            [&](const char* k, const char* v, const cfl::PairPlace& at) {
                got.push_back(Seen{k, v, at.pairOffset, at.valueOffset, at.last});
                return true;
            },
            cfl::PairTrim::Both, c.rawKey);
        EXPECT_TRUE(got == c.want) << c.text;
    }
    // false ends the walk.
    int calls = 0;
    std::string t = "a=1&b=2&c=3";
    cfl::walkPairs(t.data(), (int)t.size(), 64, [&](const char* k, const char*, const cfl::PairPlace&) {
        ++calls;
        return strcmp(k, "b") != 0;
    });
    // The call that returns false is counted too: the callback sees a and b, but not c.
    EXPECT_EQ(calls, 2);
}

// The walk read as plainly as it is stated: each pair copied out, its "="
// searched in the copy, key and value trimmed as strings.
struct WalkSeen {
    std::string key, value;
    int pair, at;
    bool last;
    bool operator==(const WalkSeen& o) const {
        return key == o.key && value == o.value && pair == o.pair && at == o.at && last == o.last;
    }
};

// The early return for a text of blanks only is needed: substr() throws when its start is npos.
std::string trim_walk_blanks(const std::string& s) {
    const char* blanks = " \t\r\n\b\f";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// Reference for walkPairs(), written for clarity and not speed. A change to the rules of the walk
// has to be made here as well, or the comparison below fails.
std::vector<WalkSeen> plain_walk(const std::string& t, int pairBufSize, cfl::PairTrim trim, const char* rawKey) {
    std::vector<WalkSeen> out;
    // The text ends at its first zero byte, even if the length given reaches further.
    int len = (int)strnlen(t.data(), t.size());
    // A buffer of one byte has room for the terminator only, so nothing is reported; a negative
    // size gives nothing either. Zero, handled next, means that pairs are not cut.
    if (len <= 0 || pairBufSize == 1 || pairBufSize < 0) return out;
    if (pairBufSize == 0) pairBufSize = len + 1;
    int pos = 0;
    while (pos < len) {
        size_t amp = t.find('&', (size_t)pos);
        int end = len, next = len;
        // An "&" at pos itself does not count as a separator: end and next stay at len and the
        // rest becomes one pair. The test against len is needed because find() also looks behind a
        // zero byte.
        if (amp != std::string::npos && (int)amp < len && (int)amp > pos) end = (int)amp, next = end + 1;
        std::string pair = t.substr((size_t)pos, (size_t)std::min(end - pos, pairBufSize - 1));
        int start = pos;
        // Moves on before the check for "=", otherwise a pair without one would be visited
        // forever. next lies behind the whole pair, so a part cut off by the buffer is skipped.
        pos = next;
        size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim_walk_blanks(pair.substr(0, eq));
        int at = start + (int)eq + 1;
        // The raw key takes the rest of the text as its value, "&" included. The value comes from
        // t and not from the copied pair, so the pair buffer does not limit it, and the walk ends
        // here.
        if (rawKey != nullptr && key == rawKey) {
            std::string value = t.substr((size_t)at, (size_t)(len - at));
            out.push_back({key, trim == cfl::PairTrim::Both ? trim_walk_blanks(value) : value, start, at, true});
            return out;
        }
        std::string value = pair.substr(eq + 1);
        out.push_back({key, trim == cfl::PairTrim::Both ? trim_walk_blanks(value) : value, start, at, end == len});
    }
    return out;
}

// Every text of up to six characters over "a", "b", " ", "=" and "&" (empty
// pairs, "&&", "=" first, blanks around both sides, cuts by a small pair
// buffer) and random longer ones walk as the plain reading says.
TEST(WalkPairs, SameAsThePlainReadingForEveryShortText) {
    std::vector<std::string> texts = {"a=1&&x=y", "n=1&xml= <a&b=c/>", " k = v & j= w&", "a=1\0b=2", "&&&=&", "=&="};
    // As a plain literal the entry would end at its zero byte and be just "a=1"; the explicit
    // length of 7 keeps "b=2" behind it.
    texts[3] = std::string("a=1\0b=2", 7);
    const char alphabet[] = {'a', 'b', ' ', '=', '&'};
    for (int n = 1; n <= 6; ++n) {
        std::string t((size_t)n, 'a');
        // Counts through the texts of length n as numbers in base 5, one digit per character,
        // lowest digit first. For n = 3, code 7 has the digits 2, 1, 0 and gives " ba".
        for (long code = 0, all = (long)std::pow(5, n); code < all; ++code) {
            long c = code;
            for (int i = 0; i < n; ++i, c /= 5) t[(size_t)i] = alphabet[c % 5];
            texts.push_back(t);
        }
    }
    // Longer texts, with pairs across and beyond sixteen-character blocks.
    std::mt19937 rng(7);
    for (int k = 0; k < 3000; ++k) {
        std::string t((size_t)(16 + rng() % 90), 'a');
        // Three draws in seven give "a" outright and the others pick evenly from the alphabet. The
        // extra letters make the pairs longer than an even mix would.
        for (char& c : t) c = alphabet[rng() % 7 < 3 ? 0 : rng() % 5];
        texts.push_back(t);
    }
    for (const std::string& t : texts)
        for (int pairBuf : {0, 3, 20, 64})
            for (cfl::PairTrim trim : {cfl::PairTrim::Both, cfl::PairTrim::KeyOnly})
                for (const char* rawKey : {(const char*)nullptr, "a"}) {
                    std::vector<WalkSeen> got;
                    cfl::walkPairs(
                        t.data(), (int)t.size(), pairBuf,
                        [&](const char* k, const char* v, const cfl::PairPlace& at) {
                            got.push_back({k, v, at.pairOffset, at.valueOffset, at.last});
                            return true;
                        },
                        trim, rawKey);
                    ASSERT_TRUE(got == plain_walk(t, pairBuf, trim, rawKey))
                        << "\"" << t << "\" pair buffer " << pairBuf << (trim == cfl::PairTrim::Both ? " trimmed" : "")
                        << (rawKey ? " raw a" : "");
                }
}

// Content-Length is compared with the bytes present. A complete body returns the byte count. A
// short one is refused in the Plain shape, while the Large shapes accept 500 of 20000 bytes but
// not 40 of 100, where Large1 returns -1 and Large2 returns -2.
TEST(UrlFormReader, ShapesAndLengths) {
    struct Case {
        int contentLength;
        int present;
        cfl::Shape shape;
        int want;  // 0: the byte count
    } cases[] = {
        {100, 40, cfl::Shape::Plain, -1},    {100, 40, cfl::Shape::Large1, -1},   {100, 40, cfl::Shape::Large2, -2},
        {20000, 500, cfl::Shape::Plain, -1}, {20000, 500, cfl::Shape::Large1, 0}, {20000, 500, cfl::Shape::Large2, 0},
        {40, 40, cfl::Shape::Plain, 0},
    };
    for (const Case& c : cases) {
        // The head is written by hand because its Content-Length has to differ from the real body
        // size. The body of "a"s has no "=", so no pair plays a part in the result.
        std::string frame = "POST http://h:1/x HTTP/1.1\r\nContent-Length: " + std::to_string(c.contentLength) +
                            "\r\n" + asynch("x") + "\r\n" + std::string((size_t)c.present, 'a');
        Probe p;
        uint32_t u = 0;
        int r = cfl::UrlFormReader(p, 128).val("u", u).read(&frame[0], (int)frame.size(), c.shape);
        if (c.want == 0)
            EXPECT_EQ(r, (int)frame.size()) << c.contentLength << "/" << c.present;
        else
            EXPECT_EQ(r, c.want) << c.contentLength << "/" << c.present;
    }
    Probe p;
    char junk[] = "garbage without a head";
    // A frame without a head gives -1 even for Large2, which keeps -2 for the short body above.
    EXPECT_EQ(cfl::UrlFormReader(p, 128).read(junk, (int)strlen(junk), cfl::Shape::Large2), -1);
}

TEST(UrlFormReader, StaysWithinAnUnterminatedBody) {
    // A body of exactly 8192 bytes has no terminator in the record.
    std::string body = "u=7&t=" + std::string(8192 - 6, 'x');
    std::string frame = request_frame("http://h:1/x", "application/octet-stream", asynch("x"), body);
    Probe p;
    uint32_t u = 0;
    char t[16];
    // The pair buffer of 9000 is larger than the body, so the cut cannot end the last pair; the
    // body's length has to.
    EXPECT_EQ(
        cfl::UrlFormReader(p, 9000).val("u", u).val("t", t).read(&frame[0], (int)frame.size(), cfl::Shape::Large1),
        (int)frame.size());
}

TEST(TinyXmlWriter, LayoutNestingAndFit) {
    ProbeResponse r;
    strcpy(r._salt, "zz");
    // Elements between begin() and end() are nested and indented one step deeper. "<" and "&" in
    // text are escaped, and empty text still gives an opening and a closing tag.
    r.write = [](ProbeResponse& self) {
        return cfl::TinyXmlWriter(self)
            .u32("a", (uint32_t)-1)
            .i32("b", -1)
            .u64("c", 5)
            .text("t", "x<y&z")
            .text("empty", "")
            .begin("inner")
            .u32("d", 1)
            .end()
            .salt()
            .finish();
    };
    ASSERT_EQ(r.serialize(), 0);
    EXPECT_EQ(body_of(r),
              xml_body("  <a>4294967295</a>\n  <b>-1</b>\n  <c>5</c>\n  <t>x&lt;y&amp;z</t>\n"
                       "  <empty></empty>\n  <inner>\n    <d>1</d>\n  </inner>\n  <useless>zz</useless>\n"));
    EXPECT_EQ(r.contentType, 1);

    ProbeResponse big;
    big.write = [](ProbeResponse& self) {
        // 9000 characters exceed the 8192 bytes of a body, so finish() returns -1, as the form
        // writer does.
        return cfl::TinyXmlWriter(self).text("t", std::string(9000, 'q').c_str()).finish();
    };
    EXPECT_EQ(big.serialize(), -1);
}

TEST(TinyXmlReader, PresenceEmptyTextAndNesting) {
    std::string doc =
        xml_body("  <a>12</a>\n  <e></e>\n  <c></c>\n  <inner>\n    <d>4</d>\n  </inner>\n  <t>abcdefgh</t>\n");
    std::string frame = response_frame("text/xml", asynch("x"), doc);
    ProbeResponse r;
    // e, c and missing start at values other than zero, which tells a target that was kept from
    // one that was cleared.
    uint32_t a = 0, e = 9, c = 9, d = 0, missing = 3;
    char t[4];
    // Elements are required unless marked Optional. When the optional "absent" is not found, the
    // bindings up to its end() are skipped, so the required "never" inside it is no error.
    int res = cfl::TinyXmlReader(r)
                  .val("a", a)
                  .val("e", e)
                  .val("c", c, cfl::Presence::Required, cfl::EmptyText::Clear)
                  .begin("inner")
                  .val("d", d)
                  .end()
                  .begin("absent", cfl::Presence::Optional)
                  .val("never", missing)
                  .end()
                  .val("missing", missing, cfl::Presence::Optional)
                  .val("t", t)
                  .read(&frame[0], (int)frame.size());
    EXPECT_EQ(res, (int)frame.size());
    EXPECT_EQ(a, 12u);
    EXPECT_EQ(e, 9u) << "empty text keeps";
    EXPECT_EQ(c, 0u) << "empty text clears";
    EXPECT_EQ(d, 4u);
    EXPECT_EQ(missing, 3u);
    EXPECT_STREQ(t, "abc");

    uint32_t q = 0;
    // "q" is required and not in the document, so the whole read fails with -1.
    EXPECT_EQ(cfl::TinyXmlReader(r).val("a", a).val("q", q).read(&frame[0], (int)frame.size()), -1);
}

TEST(TinyXmlReader, EachElementInDocumentOrder) {
    std::string doc = xml_body(
        "  <i>1</i>\n  <x>7</x>\n  <i>2</i>\n  <in>\n    <i>5</i>\n  </in>\n  <i>3</i>\n  <i>stop</i>\n  <i>4</i>\n");
    std::string frame = response_frame("text/xml", asynch("x"), doc);
    ProbeResponse r;
    std::vector<std::string> seen;
    // Returning 0 asks for the next element.
    auto collect = [&seen](const TiXmlElement* e) {
        seen.push_back(e->GetText());
        return 0;
    };
    uint32_t x = 0;
    EXPECT_EQ(cfl::TinyXmlReader(r).eachElement("i", collect).val("x", x).read(&frame[0], (int)frame.size()),
              (int)frame.size());
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "stop", "4"})) << "direct children only, in order";
    EXPECT_EQ(x, 7u);

    // A negative result is read()'s result; the elements before it were
    // handled, the bindings behind it are not run.
    seen.clear();
    x = 0;
    // -202 is unlike the other results used here, which shows that read() passes on the callback's
    // own value.
    auto stop = [&seen](const TiXmlElement* e) {
        if (strcmp(e->GetText(), "stop") == 0) return -202;
        seen.push_back(e->GetText());
        return 0;
    };
    EXPECT_EQ(cfl::TinyXmlReader(r).eachElement("i", stop).val("x", x).read(&frame[0], (int)frame.size()), -202);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(x, 0u);

    // Inside begin()/end(), and none at all is no error.
    seen.clear();
    // readDocument() takes the bare XML without a message head and returns 0 on success, where
    // read() returns the byte count.
    EXPECT_EQ(cfl::TinyXmlReader(r)
                  .begin("in")
                  .eachElement("i", collect)
                  .end()
                  .eachElement("none", stop)
                  .readDocument(doc.data(), (int)doc.size()),
              0);
    EXPECT_EQ(seen, (std::vector<std::string>{"5"}));
}

TEST(TinyXmlReader, EntitiesAtTheEndOfTheTextStayInside) {
    // TinyXML's entity reader steps past the end of such texts; each is
    // given in a block of exactly its size, so an over-read would show.
    const char* texts[] = {"<body><a>&#x",  "<body><a>&#",   "<body><a>&", "<body><a x=\"&#x", "<body><a>&#x3",
                           "<body><a>&#x;", "<body><a>&amp", "<body>&#x",  "<boyy>&!\xd5",     "<body>&!\xd5"};
    for (const char* t : texts) {
        // Holds the characters without the literal's terminator, so the byte after the last one is
        // already outside the block.
        std::vector<char> exact(t, t + strlen(t));
        ProbeResponse r;
        uint32_t a = 0;
        // Keeps output printed while parsing out of the test log. Each capture has to be ended
        // before the next begins, as GoogleTest allows only one at a time. The read result is not
        // checked; only staying inside the block matters.
        testing::internal::CaptureStdout();
        cfl::TinyXmlReader(r).val("a", a).readDocument(exact.data(), (int)exact.size());
        testing::internal::GetCapturedStdout();
    }
}

TEST(TwoStep, PayloadCopiedFromItself) {
    char* data = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(cfl::setPayload(data, len, "abcdef", 6), 0);
    // The source lies inside the block that is being replaced, so the bytes must be copied before
    // the old block is released.
    ASSERT_EQ(cfl::setPayload(data, len, data + 2, 3), 0);
    EXPECT_EQ(std::string(data, len), "cde");
    EXPECT_EQ(data[len], 0);
    // A null source clears the payload whatever length is given, which also leaves nothing for the
    // test to free.
    ASSERT_EQ(cfl::setPayload(data, len, nullptr, 4), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 0u);
}

TEST(TwoStep, EncodeWithRawTail) {
    cfl::TwoStepEncoder enc(128);
    // last() is not called, so the pair keeps its "&" and raw() can add "data=" directly behind
    // it.
    enc.pairs().u32("count", 3);
    ASSERT_EQ(enc.raw("data", "a\0&", 3), 0);
    char* buf = nullptr;
    int len = 0;
    ASSERT_EQ(enc.finish(buf, len), 0);
    // The length of 16 covers the zero byte and the "&" in the raw value, which go through
    // unescaped. The terminator behind them is not counted in len.
    EXPECT_EQ(std::string(buf, (size_t)len), std::string("count=3&data=a\0&", 16));
    EXPECT_EQ(buf[len], 0);
    // A null source with a length above zero is refused, unlike in setPayload(), where it clears.
    EXPECT_EQ(enc.raw("x", nullptr, 4), -1);
    // finish() hands the buffer to the caller, who releases it with delete[].
    delete[] buf;
}

}  // namespace
