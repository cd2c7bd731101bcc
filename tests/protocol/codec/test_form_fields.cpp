// Field lists over the UrlHelper and TinyXML bodies: each member written by
// the number rule of its body style and read back bit for bit, and a
// URL-form list followed by an optional pair or with a member written
// signed.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "support/frames.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_UrlHelperCodec.h"
namespace {

using Req = BareRequest;
using Res = BareResponse;


// One member of every kind.
struct Kinds {
    int8_t s8;
    uint8_t u8;
    int16_t s16;
    int32_t s32;
    uint32_t u32;
    int64_t s64;
    uint64_t u64;
    bool flag;
    double real;
    char text[8];
    std::string grown;
};

struct KindList {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("s8", &M::s8);
        f("u8", &M::u8);
        f("s16", &M::s16);
        f("s32", &M::s32);
        f("u32", &M::u32);
        f("s64", &M::s64);
        f("u64", &M::u64);
        f("flag", &M::flag);
        f("real", &M::real);
        f("text", &M::text);
        f("grown", &M::grown);
    }
};

Kinds filled() { return Kinds{-1, 255, -2, -3, 4294967295u, -5, UINT64_MAX, true, 1.5, "a b", "x=y"}; }

void expect_same(const Kinds& a, const Kinds& b) {
    EXPECT_EQ(a.s8, b.s8);
    EXPECT_EQ(a.u8, b.u8);
    EXPECT_EQ(a.s16, b.s16);
    EXPECT_EQ(a.s32, b.s32);
    EXPECT_EQ(a.u32, b.u32);
    EXPECT_EQ(a.s64, b.s64);
    EXPECT_EQ(a.u64, b.u64);
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.real, b.real);
    EXPECT_STREQ(a.text, b.text);
    EXPECT_EQ(a.grown, b.grown);
}

TEST(FieldLists, UrlHelperSignedAsSignedAndAbsentKeysCleared) {
    Kinds k = filled();
    Req w;
    cfl::UrlHelperWriter hw(w);
    ASSERT_EQ(cfl::writeFields<KindList>(hw, k), 0);
    EXPECT_EQ(inline_body(w),
              "s8=-1&u8=255&s16=-2&s32=-3&u32=4294967295&s64=-5&u64=18446744073709551615&flag=1&real=1.500000&"
              "text=a b&grown=x=y");
    EXPECT_EQ(w.contentType, 5);

    Kinds back{};
    cfl::UrlHelperReader r(w);
    ASSERT_EQ(cfl::readFields<KindList>(r, back).readBody(w.getBody(), w.getBodyLen()), 0);
    // UrlHelper splits a pair at its last "=": "grown=x" is another key.
    expect_same(back, Kinds{-1, 255, -2, -3, 4294967295u, -5, UINT64_MAX, true, 1.5, "a b", ""});

    Kinds held = filled();
    cfl::UrlHelperReader none(w);
    ASSERT_EQ(cfl::readFields<KindList>(none, held).readBody("other=1", 7), 0);
    expect_same(held, Kinds{0, 0, 0, 0, 0, 0, 0, false, 0.0, "", ""});
}

// Enumerations travel as their underlying type: one over int as a signed
// decimal, one over an unsigned type as "%u".
enum SignedKind : int { kMinusOne = -1 };
enum UnsignedKind : unsigned { kAllOnes = 4294967295u };
struct Kinds2 {
    SignedKind s;
    UnsignedKind u;
};
struct EnumList {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("s", &M::s);
        f("u", &M::u);
    }
};

TEST(FieldLists, UrlHelperWritesEnumerationsByTheirUnderlyingType) {
    Kinds2 k{kMinusOne, kAllOnes};
    Req w;
    cfl::UrlHelperWriter hw(w);
    ASSERT_EQ(cfl::writeFields<EnumList>(hw, k), 0);
    EXPECT_EQ(inline_body(w), "s=-1&u=4294967295");
    Kinds2 back{};
    cfl::UrlHelperReader r(w);
    ASSERT_EQ(cfl::readFields<EnumList>(r, back).readBody(w.getBody(), w.getBodyLen()), 0);
    EXPECT_EQ(back.s, kMinusOne);
    EXPECT_EQ(back.u, kAllOnes);
}

// Unsigned members written as the signed text of their bits
// (signedDecimal), read back bit for bit.
struct Unsigned2 {
    uint64_t plan;
    uint32_t id;
};
struct SignedTextList {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("plan", cfl::signedDecimal(&M::plan));
        f("id", cfl::signedDecimal(&M::id));
    }
};

TEST(FieldLists, UrlHelperSignedTextOfUnsignedMembers) {
    Unsigned2 u{1ULL << 63, 4294967295u};
    Req w;
    cfl::UrlHelperWriter hw(w);
    ASSERT_EQ(cfl::writeFields<SignedTextList>(hw, u), 0);
    EXPECT_EQ(inline_body(w), "plan=-9223372036854775808&id=-1");
    Unsigned2 back{1, 1};
    cfl::UrlHelperReader r(w);
    ASSERT_EQ(cfl::readFields<SignedTextList>(r, back).readBody(w.getBody(), w.getBodyLen()), 0);
    EXPECT_EQ(back.plan, 1ULL << 63);
    EXPECT_EQ(back.id, 4294967295u);
    cfl::clearFields<SignedTextList>(back);
    EXPECT_EQ(back.plan, 0u);
}

struct OptionalKindList : KindList {
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
};

TEST(FieldLists, TinyXmlWidensWithTheSignAndReadsBackBitForBit) {
    // A negative signed 64-bit member prints "%llu" as well, and the readers
    // take signed 64-bit members by strtoll, which saturates that text: the
    // round trip below keeps it positive.
    Kinds k = filled();
    k.s64 = 5;
    Res w;
    cfl::TinyXmlWriter xw(w);
    ASSERT_EQ(cfl::putElements<KindList>(xw, k).finish(), 0);
    EXPECT_EQ(inline_body(w), xml_body("  <s8>4294967295</s8>\n  <u8>255</u8>\n  <s16>4294967294</s16>\n"
                                       "  <s32>4294967293</s32>\n  <u32>4294967295</u32>\n"
                                       "  <s64>5</s64>\n  <u64>18446744073709551615</u64>\n"
                                       "  <flag>1</flag>\n  <real>1.500000</real>\n  <text>a b</text>\n"
                                       "  <grown>x=y</grown>\n"));

    Kinds back{};
    cfl::TinyXmlReader r(w);
    ASSERT_EQ(cfl::readElements<KindList>(r, back).readDocument(w.getBody(), w.getBodyLen()), 0);
    expect_same(back, k);

    // All optional: a document without them reads and keeps every member.
    Kinds held = filled();
    cfl::TinyXmlReader opt(w);
    std::string empty = xml_body("");
    EXPECT_EQ(cfl::readElements<OptionalKindList>(opt, held).readDocument(empty.c_str(), (int)empty.size()), 0);
    expect_same(held, filled());
    cfl::TinyXmlReader req(w);
    EXPECT_EQ(cfl::readElements<KindList>(req, held).readDocument(empty.c_str(), (int)empty.size()), -1);
}

struct TwoPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("a", &M::u32);
        f("b", &M::text);
    }
};

TEST(FieldLists, UrlFormListThenAnOptionalPair) {
    Kinds k = filled();
    for (bool tail : {true, false}) {
        Req w;
        cfl::UrlFormWriter fw(w, 128);
        cfl::putFields<TwoPairs>(fw, k);
        if (tail) fw.text("c", k.grown);
        ASSERT_EQ(fw.finish(), 0);
        EXPECT_EQ(inline_body(w), tail ? "a=4294967295&b=a b&c=x=y" : "a=4294967295&b=a b");
    }
}

// writeForm's cut rule: every pair cut to its line, or (LastOnly) only the
// last one, for requests (behind their URL) and answers alike.
struct FormReq : Req {
    char text[16] = "abcdefghij";
    uint32_t n = 123456;
};
struct FormRes : Res {
    char text[16] = "abcdefghij";
    uint32_t n = 123456;
};
struct FormPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("t", &M::text);
        f("n", &M::n);
    }
};
template <cfl::PairCut kCut>
struct CutPairs : FormPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(7).cut(kCut);
};

TEST(FieldLists, WriteFormCutRule) {
    struct Case {
        int (*writeReq)(FormReq&);
        int (*writeRes)(FormRes&);
        const char* body;
    } cases[] = {
        {cfl::writeForm<CutPairs<cfl::PairCut::Every>, FormReq>, cfl::writeForm<CutPairs<cfl::PairCut::Every>, FormRes>,
         "t=abc&n=1234"},
        {cfl::writeForm<CutPairs<cfl::PairCut::LastOnly>, FormReq>,
         cfl::writeForm<CutPairs<cfl::PairCut::LastOnly>, FormRes>, "t=abcdefghij&n=1234"},
    };
    for (const Case& c : cases) {
        FormReq q;
        strcpy(q._destIp, "h");
        q._destPort = 1;
        q._operation = CFL_HEARTBEAT;
        ASSERT_EQ(c.writeReq(q), 0);
        EXPECT_EQ(inline_body(q), c.body);
        EXPECT_STREQ(q.url, "http://h:1/heartbeat");
        FormRes r;
        ASSERT_EQ(c.writeRes(r), 0);
        EXPECT_EQ(inline_body(r), c.body);
        EXPECT_EQ(r.contentType, 5);
    }
}

// The knobs a list states beside its entries: a line, a cut rule, a URL
// form and a last pair for the writer; a pair buffer for the reader.
struct KnobPairs : FormPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(7).pairBuf(6).cut(cfl::PairCut::LastOnly);
};
struct QueryKnobPairs : FormPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(64).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
};

struct AppendKnobPairs : FormPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(64).append(true);
};

TEST(FieldLists, KnobsStatedByTheList) {
    FormReq q;
    strcpy(q._destIp, "h");
    q._destPort = 1;
    q._operation = CFL_HEARTBEAT;
    ASSERT_EQ(cfl::writeForm<KnobPairs>(q), 0);
    EXPECT_EQ(inline_body(q), "t=abcdefghij&n=1234");
    EXPECT_STREQ(q.url, "http://h:1/heartbeat");
    FormRes r;
    ASSERT_EQ(cfl::writeForm<KnobPairs>(r), 0);
    EXPECT_EQ(inline_body(r), "t=abcdefghij&n=1234");

    ASSERT_EQ(cfl::writeForm<QueryKnobPairs>(q), 0);
    EXPECT_EQ(inline_body(q), "t=abcdefghij&n=123456&");
    EXPECT_STREQ(q.url, "http://h:1/heartbeat?");

    // Behind the host's text, its own pairs replaced by a repeat.
    FormReq a;
    strcpy(a._destIp, "h");
    a._destPort = 1;
    a._operation = CFL_HEARTBEAT;
    ASSERT_EQ(cfl::setInlineBody(a, "host=1&", 7), 0);
    ASSERT_EQ(cfl::writeForm<AppendKnobPairs>(a), 0);
    ASSERT_EQ(cfl::writeForm<AppendKnobPairs>(a), 0);
    EXPECT_EQ(inline_body(a), "host=1&t=abcdefghij&n=123456");

    // Each received pair is cut to the list's pair buffer (5 characters).
    std::string frame = response_frame("", asynch("heartbeat"), "t=xyzuvw&n=42");
    FormRes back;
    ASSERT_GT(cfl::readForm<KnobPairs>(back, &frame[0], (int)frame.size()), 0);
    EXPECT_STREQ(back.text, "xyz");
    EXPECT_EQ(back.n, 42u);
}

// A member written signed where URL-form lists write "%u" (signedDecimal),
// read back through the same list (behind a last pair that keeps its "&").
struct Handled {
    int32_t handle;
    int32_t level;
    int64_t time;
    char name[8];
};
struct HandledPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("handle", cfl::signedDecimal(&M::handle));
        f("level", &M::level);
        f("time", cfl::signedDecimal(&M::time));
        f("name", &M::name);
    }
};

TEST(FieldLists, UrlFormSignedMemberReadBack) {
    Handled h{-1, -1, -5000000000LL, "n"};
    Req w;
    cfl::UrlFormWriter fw(w, 128);
    ASSERT_EQ(cfl::writeFields<HandledPairs>(fw, h, cfl::LastPair::WithAmp), 0);
    EXPECT_EQ(inline_body(w), "handle=-1&level=4294967295&time=-5000000000&name=n&");

    Handled back{7, 7, 7, "old"};
    cfl::clearFields<HandledPairs>(back);
    EXPECT_EQ(back.handle, 0);
    EXPECT_EQ(back.time, 0);
    cfl::UrlFormReader r(w, 128);
    ASSERT_EQ(cfl::readFields<HandledPairs>(r, back).readBody(w.getBody(), w.getBodyLen()), 0);
    EXPECT_EQ(back.handle, -1);
    EXPECT_EQ(back.level, -1);
    EXPECT_EQ(back.time, -5000000000LL);
    EXPECT_STREQ(back.name, "n");
}

struct PlanReqPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
        f("channelno", &M::channel);
        f("note", &M::note);
    }
};

// A request constructed through its list; the members' own initial values
// are what the constructor must clear.
struct PlanReq : Req {
    PlanReq() { cfl::initRequest<PlanReqPairs>(*this, 212); }
    char id[8] = "held";
    int32_t channel = 7;
    std::string note = "old";
};

// The same pairs through a query URL whose last pair keeps its "&", and
// through the plain URL.
struct QueryPlanPairs : PlanReqPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).url(cfl::UrlKind::Question).last(cfl::LastPair::WithAmp);
};
struct PlainPlanPairs : PlanReqPairs {
    static constexpr auto kKnobs = cfl::urlForm().line(128).url(cfl::UrlKind::Plain);
};

TEST(FieldLists, InitRequestClearsTheListAndStoresOperationAndPost) {
    PlanReq m;
    EXPECT_EQ(m._operation, 212u);
    EXPECT_EQ(m.method, 2);
    EXPECT_STREQ(m.id, "");
    EXPECT_EQ(m.channel, 0);
    EXPECT_TRUE(m.note.empty());

    // A query sent as GET names its method.
    struct GetReq : Req {
        GetReq() { cfl::initRequest<PlanReqPairs>(*this, 213, HTTP_METHOD_GET); }
        char id[8] = "held";
        int32_t channel = 7;
        std::string note = "old";
    } g;
    EXPECT_EQ(g._operation, 213u);
    EXPECT_EQ(g.method, 0);
    EXPECT_STREQ(g.id, "");

    // Its URL ends in "?", and its last pair keeps its "&" when told.
    strcpy(g._destIp, "h");
    g._destPort = 1;
    strcpy(g.id, "a");
    ASSERT_EQ(cfl::writeForm<QueryPlanPairs>(g), 0);
    EXPECT_STREQ(g.url, "http://h:1/funConfigWay?");
    EXPECT_EQ(inline_body(g), "id=a&channelno=0&note=&");
    ASSERT_EQ(cfl::writeForm<PlainPlanPairs>(g), 0);
    EXPECT_STREQ(g.url, "http://h:1/funConfigWay");
    EXPECT_EQ(inline_body(g), "id=a&channelno=0&note=");
}

// The modifiers of the URL-form and TinyXML lists: a member reset when its
// key is absent, a list in one value, a signed 64-bit member sent "%llu".
struct Modified {
    int32_t mode;
    char name[8];
    std::vector<int32_t> types;
    int64_t time;
};

const cfl::ListValue kTypes(',', cfl::ListEnd::Terminated, 8, 3);

struct ModifiedPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("mode", cfl::resetIfAbsent(&M::mode));
        f("types", cfl::listField(&M::types, kTypes));
        f("name", cfl::resetIfAbsent(&M::name));
    }
};

struct ModifiedElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("time", cfl::asUnsigned(&M::time), cfl::Presence::Optional);
    }
};

TEST(FieldLists, Modifiers) {
    Modified m{-1, "ab", {1, -22, 333, 4}, -2};
    Req w;
    cfl::UrlFormWriter fw(w, 128);
    ASSERT_EQ(cfl::writeFields<ModifiedPairs>(fw, m), 0);
    EXPECT_EQ(inline_body(w), "mode=4294967295&types=1,-22,&name=ab") << "the list ends after the last whole item";

    cfl::clearFields<ModifiedPairs>(m);
    EXPECT_TRUE(m.types.empty());
    m = Modified{7, "held", {9}, 0};
    cfl::UrlFormReader r(w, 128);
    const char* body = "types=1,2&types=3,&name=x";
    ASSERT_EQ(cfl::readFields<ModifiedPairs>(r, m).readBody(body, (int)strlen(body)), 0);
    EXPECT_EQ(m.mode, 0) << "absent: reset";
    EXPECT_STREQ(m.name, "x");
    EXPECT_EQ(m.types, (std::vector<int32_t>{9, 1, 3})) << "appended; a last item without \",\" dropped";

    m.time = -2;
    Res x;
    cfl::TinyXmlWriter xw(x);
    ASSERT_EQ(cfl::writeElements<ModifiedElements>(xw, m), 0);
    EXPECT_EQ(inline_body(x), xml_body("  <time>18446744073709551614</time>\n"));
    Modified back{0, "", {}, 0};
    cfl::TinyXmlReader xr(x);
    ASSERT_EQ(cfl::readElements<ModifiedElements>(xr, back).readDocument(x.getBody(), x.getBodyLen()), 0);
    EXPECT_EQ(back.time, -2);
}

// 64-bit times that travel as their low 32 bits.
struct Times {
    int64_t begin;
    int64_t end;
};
struct TimePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("begin", cfl::low32Unsigned(&M::begin));
        f("end", cfl::low32Unsigned(&M::end));
    }
};

TEST(FieldLists, Low32UnsignedWritesTheLowBitsAndReadsWhole) {
    struct Case {
        int64_t begin, end;
        const char* body;
    } cases[] = {
        {-1, 4294967296ll, "begin=4294967295&end=0"},
        {2147483648ll, 4294967297ll, "begin=2147483648&end=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Times t{c.begin, c.end};
        Req w;
        cfl::UrlFormWriter fw(w, 128);
        ASSERT_EQ(cfl::writeFields<TimePairs>(fw, t), 0);
        EXPECT_EQ(inline_body(w), c.body);
    }
    Times back{9, 9};
    Req r;
    cfl::UrlFormReader fr(r, 128);
    const char* body = "begin=4294967295&end=12345678901";
    ASSERT_EQ(cfl::readFields<TimePairs>(fr, back).readBody(body, (int)strlen(body)), 0);
    EXPECT_EQ(back.begin, 4294967295ll) << "read whole, not sign-extended";
    EXPECT_EQ(back.end, 12345678901ll);
}

// A vector of texts carried as a repeated key, before a last pair.
struct Codes {
    std::vector<std::string> codes;
    uint32_t last;
};

struct CodePairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("code", cfl::repeatedKey(&M::codes, 4));
        f("last", &M::last);
    }
};

TEST(FieldLists, RepeatedKeyOverAVectorOfTexts) {
    Codes c{{"a", "", "bcdef"}, 1};
    Req w;
    cfl::UrlFormWriter fw(w, 128);
    ASSERT_EQ(cfl::writeFields<CodePairs>(fw, c), 0);
    EXPECT_EQ(inline_body(w), "code=a&code=&code=bcd&last=1") << "items cut to the width, in order";

    Codes back{{"held"}, 0};
    cfl::UrlFormReader r(w, 128);
    const char* body = "code=x&code= &last=2&code=yyyyy";
    ASSERT_EQ(cfl::readFields<CodePairs>(r, back).readBody(body, (int)strlen(body)), 0);
    EXPECT_EQ(back.codes, (std::vector<std::string>{"x", "yyy"})) << "emptied first; empty values skipped";
    ASSERT_EQ(r.readBody("last=3", 6), 0);
    EXPECT_TRUE(back.codes.empty()) << "every body read empties it";

    cfl::clearFields<CodePairs>(c);
    EXPECT_TRUE(c.codes.empty());
}

// Flag bytes as one number: bit i from the lowest bit of byte i, written
// and read through a URL-form list and a two-step body's leading pairs.
struct Flags {
    uint8_t flags[4];
    uint32_t id;
};
struct FlagPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("flags", cfl::bitMask(&M::flags));
        f("id", &M::id);
    }
};

TEST(FieldLists, BitMask) {
    Flags m{{1, 2, 3, 0xFF}, 7};
    Req w;
    cfl::UrlFormWriter fw(w, 128);
    ASSERT_EQ(cfl::writeFields<FlagPairs>(fw, m), 0);
    EXPECT_EQ(inline_body(w), "flags=13&id=7") << "a byte holding 2 is 0";
    cfl::PairFormatter lead(128);
    EXPECT_EQ(cfl::putLeadingPairs<FlagPairs>(lead, m).str(), "flags=13&id=7&");

    struct Case {
        const char* body;
        uint8_t want[4];
    } cases[] = {
        {"flags=13", {1, 0, 1, 1}},
        {"flags=4294967298", {0, 1, 0, 0}},  // the low 32 bits
        {"flags=-1", {1, 1, 1, 1}},
        {"flags=", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Flags a{{9, 9, 9, 9}, 0};
        cfl::UrlFormReader r(w, 128);
        ASSERT_EQ(cfl::readFields<FlagPairs>(r, a).readBody(c.body, (int)strlen(c.body)), 0);
        EXPECT_EQ(memcmp(a.flags, c.want, 4), 0);
        Flags b{{9, 9, 9, 9}, 0};
        std::vector<char> text(c.body, c.body + strlen(c.body));
        cfl::TwoStepDecoder d(0);
        ASSERT_EQ(cfl::readFields<FlagPairs>(d, b).decodeCopy(text.data(), (int)text.size()), 0);
        EXPECT_EQ(memcmp(b.flags, c.want, 4), 0);
    }
    cfl::clearFields<FlagPairs>(m);
    EXPECT_EQ(cfl::packBitMask(m.flags), 0u);
}

// Flag arrays as channel texts: written up to the last set flag, read back
// into the entries the text reaches.
struct Flagged {
    uint8_t ptz[6];
    uint8_t alarm[3];
};

struct FlaggedPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("ptz", cfl::channelFlags(&M::ptz));
        f("alarm", cfl::channelFlags(&M::alarm));
    }
};

TEST(FieldLists, ChannelFlags) {
    Flagged m{{1, 0, 9, 0, 0, 0}, {0, 0, 0}};
    Req w;
    cfl::UrlFormWriter fw(w, 128);
    ASSERT_EQ(cfl::writeFields<FlaggedPairs>(fw, m), 0);
    EXPECT_EQ(inline_body(w), "ptz=101&alarm=0");

    Flagged back{{7, 7, 7, 7, 7, 7}, {7, 7, 7}};
    cfl::UrlFormReader r(w, 128);
    const char* body = "ptz= 0x1 &alarm=11111";
    ASSERT_EQ(cfl::readFields<FlaggedPairs>(r, back).readBody(body, (int)strlen(body)), 0);
    EXPECT_EQ(std::vector<int>(back.ptz, back.ptz + 6), (std::vector<int>{0, 1, 1, 7, 7, 7}));
    EXPECT_EQ(std::vector<int>(back.alarm, back.alarm + 3), (std::vector<int>{1, 1, 1})) << "at most the array";
    cfl::clearFields<FlaggedPairs>(back);
    EXPECT_EQ(back.ptz[1] + back.alarm[2], 0);
}

// A whole TinyXML answer from one list.
struct Answer : Res {
    uint32_t id = 0;
    char name[8] = {};
};

struct AnswerElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id, cfl::Presence::Required);
        f("name", &M::name);
    }
};
struct OptionalAnswerElements : AnswerElements {
    static constexpr auto kKnobs = cfl::tinyXml().presence(cfl::Presence::Optional);
};
struct LargeAnswerElements : AnswerElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2);
};
struct InlineOfLargeAnswerElements : AnswerElements {
    static constexpr auto kKnobs = cfl::tinyXml().shape(cfl::Shape::Large2).inlineOfLarge(true);
};

TEST(FieldLists, WholeTinyXmlAnswer) {
    Answer a;
    a.id = 7;
    strcpy(a.name, "n&1");
    ASSERT_EQ(cfl::writeTinyXml<AnswerElements>(a), 0);
    EXPECT_EQ(inline_body(a), xml_body("  <id>7</id>\n  <name>n&amp;1</name>\n"));
    EXPECT_EQ(a.contentType, 1);

    std::string f(a.getString(), (size_t)a.getLength());
    Answer back;
    EXPECT_EQ(cfl::readTinyXml<AnswerElements>(back, &f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(back.id, 7u);
    EXPECT_STREQ(back.name, "n&1");

    // The list's own presence holds; the knob covers the rest.
    std::string noName = response_frame("text/xml", asynch("x"), xml_body("  <id>8</id>\n"));
    EXPECT_EQ(cfl::readTinyXml<AnswerElements>(back, &noName[0], (int)noName.size()), -1);
    EXPECT_EQ(cfl::readTinyXml<OptionalAnswerElements>(back, &noName[0], (int)noName.size()), (int)noName.size());
    EXPECT_EQ(back.id, 8u);
    std::string noId = response_frame("text/xml", asynch("x"), xml_body("  <name>m</name>\n"));
    EXPECT_EQ(cfl::readTinyXml<OptionalAnswerElements>(back, &noId[0], (int)noId.size()), -1);

    // The shape, and the inline part of a frame that announces a large body.
    std::string large = f;
    std::string cl = "Content-Length: " + std::to_string(a.contentLength);
    large.replace(large.find(cl), cl.size(), "Content-Length: 9000");
    Answer skip;
    EXPECT_EQ(cfl::readTinyXml<LargeAnswerElements>(skip, &large[0], (int)large.size()), (int)large.size());
    EXPECT_EQ(skip.id, 0u) << "the body follows apart";
    EXPECT_EQ(cfl::readTinyXml<InlineOfLargeAnswerElements>(skip, &large[0], (int)large.size()), (int)large.size());
    EXPECT_EQ(skip.id, 7u);
}

}  // namespace
