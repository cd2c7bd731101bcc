// Field-list knobs of the picture-server and client-unit requests: a text
// read back to a width below its field's and arrays carried as repeated
// keys.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "support/frames.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

using Req = BareRequest;
using Res = BareResponse;


struct Narrow {
    char path[16];
    uint32_t n;
};
struct NarrowList {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("path", cfl::readWidth(&M::path, 4));
        f("n", &M::n);
    }
};

TEST(FieldKnobsPcspts, ReadWidthWritesWholeAndReadsCutWithTheRestCleared) {
    Narrow k{"abcdefghij", 7};
    Req w;
    cfl::UrlFormWriter uw(w, 128);
    ASSERT_EQ(cfl::writeFields<NarrowList>(uw, k), 0);
    EXPECT_EQ(inline_body(w), "path=abcdefghij&n=7");

    // The same list over a const message into a two-step body's pairs.
    const Narrow& ck = k;
    cfl::PairFormatter p(128);
    EXPECT_EQ(cfl::putLeadingPairs<NarrowList>(p, ck).str(), "path=abcdefghij&n=7&");

    Narrow back;
    memset(&back, 'x', sizeof back);
    cfl::UrlFormReader r(w, 128);
    ASSERT_EQ(cfl::readFields<NarrowList>(r, back).readBody(w.getBody(), w.getBodyLen()), 0);
    EXPECT_EQ(std::string(back.path, sizeof back.path), std::string("abc") + std::string(13, '\0'));
    EXPECT_EQ(back.n, 7u);
}

struct Channels {
    int32_t stop[3];
    char name[2][4];
    uint32_t count;
};
struct ChannelList {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("stop", cfl::repeatedKey(&M::stop));
        f("name", cfl::repeatedKey(&M::name));
        f("count", &M::count);
    }
};

TEST(FieldKnobsPcspts, RepeatedKeyOverArraysOnePairPerEntryAndNoEntryPastTheArray) {
    Channels c{{1, -1, 3}, {"ab", "cde"}, 2};
    Req w;
    cfl::UrlFormWriter uw(w, 128);
    ASSERT_EQ(cfl::writeFields<ChannelList>(uw, c), 0);
    EXPECT_EQ(inline_body(w), "stop=1&stop=4294967295&stop=3&name=ab&name=cde&count=2");

    Channels back{};
    cfl::UrlFormReader r(w, 128);
    ASSERT_EQ(cfl::readFields<ChannelList>(r, back).readBody(w.getBody(), w.getBodyLen()), 0);
    EXPECT_EQ(back.stop[1], -1);
    EXPECT_EQ(back.stop[2], 3);
    EXPECT_STREQ(back.name[1], "cde");
    EXPECT_EQ(back.count, 2u);

    // Occurrences past the array are ignored, entries without one keep their
    // values, and each body counts from its first entry again.
    Channels held{{7, 7, 7}, {"x", "y"}, 0};
    const char more[] = "stop=4&name=longer&name=q&name=z&stop=5&stop=6&stop=9";
    cfl::UrlFormReader r2(w, 128);
    ASSERT_EQ(cfl::readFields<ChannelList>(r2, held).readBody(more, (int)strlen(more)), 0);
    EXPECT_EQ(held.stop[0], 4);
    EXPECT_EQ(held.stop[2], 6);
    EXPECT_STREQ(held.name[0], "lon");
    EXPECT_STREQ(held.name[1], "q");
    const char again[] = "stop=8";
    ASSERT_EQ(r2.readBody(again, (int)strlen(again)), 0);
    EXPECT_EQ(held.stop[0], 8);
    EXPECT_EQ(held.stop[1], 5);
}

}  // namespace
