// Field-list knobs: pairs written only when their member is set
// (ifPositive, ifNotEmpty over URL-form pairs and a two-step body's leading
// pairs) and a list read in an order of its own (readOrder).
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "support/frames.h"
namespace {

using Req = BareRequest;
using Res = BareResponse;


struct Optional {
    int port;
    uint32_t count;
    char addr[16];
    std::string name;
    int last;
};

struct OptionalPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("port", cfl::ifPositive(&M::port));
        f("count", cfl::ifPositive(&M::count));
        f("addr", cfl::ifNotEmpty(&M::addr));
        f("name", cfl::ifNotEmpty(&M::name));
        f("last", &M::last);
    }
};

TEST(FieldKnobs, OptionalPairsWrittenOnlyWhenSet) {
    struct Case {
        int port;
        uint32_t count;
        const char* addr;
        const char* name;
        const char* body;
    } cases[] = {
        {0, 0, "", "", "last=7"},
        {-5, 0, "", "", "last=7"},
        {1, 4294967295u, "a", "n", "port=1&count=4294967295&addr=a&name=n&last=7"},
        {8080, 0, "", "x", "port=8080&name=x&last=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Optional o{c.port, c.count, {}, c.name, 7};
        strcpy(o.addr, c.addr);
        Req req;
        cfl::UrlFormWriter w(req, 128);
        ASSERT_EQ(cfl::writeFields<OptionalPairs>(w, o), 0);
        EXPECT_EQ(inline_body(req), c.body);

        // The same pairs lead a two-step body.
        cfl::PairFormatter p(128);
        cfl::putLeadingPairs<OptionalPairs>(p, o);
        EXPECT_EQ(p.str(), std::string(c.body) + "&");

        // Read as plain members: a pair of a value that is not written
        // still reads (a negative port too).
        Optional back{99, 99, "old", "old", 99};
        cfl::UrlFormReader r(req, 128);
        cfl::readFields<OptionalPairs>(r, back);
        ASSERT_EQ(r.readBody(req.getBody(), req.getBodyLen()), 0);
        EXPECT_EQ(back.last, 7);
        EXPECT_EQ(back.port, c.port > 0 ? c.port : 99);
        EXPECT_STREQ(back.addr, c.addr[0] ? c.addr : "old");
    }
    Optional back{};
    Req req;
    cfl::UrlFormReader r(req, 128);
    cfl::readFields<OptionalPairs>(r, back);
    const std::string negative = "port=-5&count=3";
    ASSERT_EQ(r.readBody(negative.data(), (int)negative.size()), 0);
    EXPECT_EQ(back.port, -5);
    EXPECT_EQ(back.count, 3u);
}

struct Answer {
    uint32_t session;
    uint32_t prot;
    char url[32];
    uint32_t token;
};

// Written session, prot, url, token; read url, prot, session, token.
struct AnswerElements {
    static constexpr auto kKnobs = cfl::tinyXml().readOrder({2, 1, 0, 3});
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("session", &M::session, cfl::Presence::Required);
        f("prot", &M::prot, cfl::Presence::Required);
        f("url", &M::url, cfl::Presence::Required);
        f("token", &M::token, cfl::Presence::Optional);
    }
};

std::string element(const char* name, const char* text) {
    return std::string("<") + name + ">" + text + "</" + name + ">";
}

TEST(FieldKnobs, ReadOrderOfItsOwn) {
    Answer a{1, 2, "u", 3};
    Res res;
    cfl::TinyXmlWriter w(res);
    cfl::putElements<AnswerElements>(w, a);
    ASSERT_EQ(w.finish(), 0);
    const std::string doc = inline_body(res);
    EXPECT_LT(doc.find("<session>"), doc.find("<prot>"));
    EXPECT_LT(doc.find("<prot>"), doc.find("<url>"));
    EXPECT_LT(doc.find("<url>"), doc.find("<token>"));

    Answer back{};
    cfl::TinyXmlReader r(res);
    cfl::readElements<AnswerElements>(r, back);
    ASSERT_EQ(r.readDocument(doc.data(), (int)doc.size()), 0);
    EXPECT_EQ(back.session, 1u);
    EXPECT_EQ(back.prot, 2u);
    EXPECT_STREQ(back.url, "u");
    EXPECT_EQ(back.token, 3u);

    // A body without "session", read last of the required ones: url and
    // prot are stored before the refusal, token (read after it) is not.
    const std::string partial =
        "<body>" + element("prot", "5") + element("url", "v") + element("token", "6") + "</body>";
    Answer held{9, 9, "old", 9};
    cfl::TinyXmlReader r2(res);
    cfl::readElements<AnswerElements>(r2, held);
    EXPECT_EQ(r2.readDocument(partial.data(), (int)partial.size()), -1);
    EXPECT_STREQ(held.url, "v");
    EXPECT_EQ(held.prot, 5u);
    EXPECT_EQ(held.session, 9u);
    EXPECT_EQ(held.token, 9u);
}

}  // namespace
