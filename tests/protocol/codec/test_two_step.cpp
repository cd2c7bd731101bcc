// The two-step decoder's knobs: where it splits (a kept copy, read only, in
// place), the pair limit, the raw tail, value trimming, the payload copy and
// length rules, empty bodies, and the encoder's bounds and its text tail.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <new>
#include <string>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_PayloadCodec.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

// InPlace and InPlaceCuts run the same call and differ in what they leave in the text: the first
// overwrites both "&" and "=" with NUL, the second overwrites the "&" and leaves each "="
// standing.
enum class Mode { Kept, Copy, InPlace, InPlaceCuts };
const Mode kModes[] = {Mode::Kept, Mode::Copy, Mode::InPlace, Mode::InPlaceCuts};
const char* name_of(Mode m) {
    return m == Mode::Kept      ? "kept copy"
           : m == Mode::Copy    ? "read only"
           : m == Mode::InPlace ? "in place"
                                : "in place, cuts";
}

// The caller's text: exactly its bytes on the heap, no terminator behind
// them, so a read or write past them shows under ASan.
struct Text {
    // n is declared before p, so it is set first and is ready for the memcpy in the body. An empty
    // string still gives a non-null pointer with length 0, so the empty case reaches the decoder
    // as an empty body and not as a null text.
    explicit Text(const std::string& s) : n(s.size()), p(new char[s.size()]) { memcpy(p.get(), s.data(), n); }
    std::string str() const { return std::string(p.get(), n); }
    size_t n;
    std::unique_ptr<char[]> p;
};

// Owns data and encodeBuf and frees both with delete[], so whatever a test puts there must come
// from new[]. Pass it by reference: a copy would free the same buffers twice.
struct Fields {
    uint32_t id = 0;
    // Room for seven characters and the terminator, which is why "abcdefghij" is expected back as
    // "abcdefg".
    char name[8] = {};
    uint32_t count = 0;
    char* data = nullptr;
    char* encodeBuf = nullptr;
    int encodeLen = 0;
    ~Fields() {
        delete[] data;
        delete[] encodeBuf;
    }
};

// Routes one call to the entry point under test. Kept alone hands over the encode buffer and its
// length, so in the other modes a change to either would be an error.
int decode(Mode m, cfl::TwoStepDecoder& d, Fields& f, char* text, int len) {
    switch (m) {
        case Mode::Kept:
            return d.decode(text, len, f.encodeBuf, f.encodeLen);
        case Mode::Copy:
            return d.decodeCopy(text, len);
        case Mode::InPlace:
            return d.decodeInPlace(text, len);
        default:
            return d.decodeInPlace(text, len, cfl::InPlaceMarks::CutsOnly);
    }
}

// body with a NUL at each position that mask marks with '^' (those of a
// "&" only, for cutsOnly).
std::string marked(const std::string& body, const std::string& mask, bool cutsOnly) {
    std::string s = body;
    // For "id=7&name=ab" the mask starts "..^.^": with cutsOnly false, indexes 2 and 4 become NUL;
    // with cutsOnly true the "=" at 2 stays and the "&" at 4 goes.
    for (size_t i = 0; i < s.size() && i < mask.size(); ++i)
        if (mask[i] == '^' && (!cutsOnly || body[i] == '&')) s[i] = 0;
    return s;
}

// Runs each body through the four modes and compares two things: the values read, which must not
// depend on the mode, and the bytes written, which must match the mask or not change at all.
TEST(TwoStepDecoder, EveryModeReadsAlikeAndWritesOnlyWhereTold) {
    struct Case {
        const char* name;
        std::string body;
        std::string mask;  // '^': a "&" or "=" that a split in place overwrites
        // A limit makes the last permitted pair take the rest of the text. With 4,
        // "id=7&name=ab&count=3&data=x&y=z" ends in data "x&y=z". 0 sets no limit, so "&" goes on
        // separating pairs.
        int maxPairs;
        const char* rawTail;
        uint32_t id;
        const char* text;
        std::string data;
        // The length after decoding, not the number in the text: "count=9&data=0123" leaves 4, as
        // the data is shorter. Without a count pair the starting 0 is the bound, so data " v "
        // still leaves 0.
        uint32_t count;
    } cases[] = {
        {"the last pair whole", "id=7&name=ab&count=3&data=x&y=z", "..^.^....^..^.....^.^....^.....", 4, nullptr, 7,
         "ab", "x&y=z", 3},
        {"key trimmed, value not", " id = 7 &data= v ", "....^...^....^...", 2, nullptr, 7, "", " v ", 0},
        {"a pair without =", "data=a&b&id=1", "....^.^.^..^.", 3, nullptr, 1, "", "a", 0},
        {"&& makes the rest one pair", "id=1&&name=z", "..^.^.....^.", 5, nullptr, 1, "", "", 0},
        {"no & behind a NUL", std::string("id=1\0&name=z", 12), "..^.........", 5, nullptr, 1, "", "", 0},
        {"no limit, texts cut to their width", "name=abcdefghij&count=9&data=0123", "....^..........^.....^.^....^....",
         0, nullptr, 0, "abcdefg", "0123", 4},
        {"raw tail: no cut inside it", "data=a&b=c&id=3", "....^..........", 0, "data", 0, "", "a&b=c&id=3", 0},
        {"raw tail after other pairs", "count=5&id=2&data=a&b", ".....^.^..^.^....^...", 0, "data", 2, "", "a&b", 3},
        {"empty", "", "", 3, nullptr, 0, "", "", 0},
    };
    for (const Case& c : cases)
        for (Mode m : kModes) {
            SCOPED_TRACE(std::string(c.name) + ", " + name_of(m));
            // Body and mask are aligned by index. marked() stops at the shorter of the two, so a
            // mask one character short would silently expect no write at the end.
            ASSERT_EQ(c.body.size(), c.mask.size());
            Fields f;
            char sentinel[] = "old";
            // Kept starts from a null buffer and has to create one. The other modes start with
            // "old" in it, so that a stray write shows. It is allocated with new[] because Fields
            // releases it.
            if (m != Mode::Kept) f.encodeBuf = strcpy(new char[4], sentinel);
            // The decoder is bound to members of f, and f.count is bound twice: as the number read
            // from "count" and as the length of the payload, which is written last.
            cfl::TwoStepDecoder d(c.maxPairs);
            d.val("id", f.id)
                .val("name", f.name)
                .val("count", f.count)
                .payload("data", f.data, f.count, cfl::RawCopy::Text);
            if (c.rawTail) d.rawTail(c.rawTail);
            Text t(c.body);
            ASSERT_EQ(decode(m, d, f, t.p.get(), (int)t.n), 0);
            EXPECT_EQ(f.id, c.id);
            EXPECT_STREQ(f.name, c.text);
            ASSERT_NE(f.data, nullptr);
            EXPECT_EQ(std::string(f.data), c.data);
            EXPECT_EQ(f.count, c.count);

            bool inPlace = m == Mode::InPlace || m == Mode::InPlaceCuts;
            // The caller's text is compared after decoding, with its length and not as a C string,
            // since the in-place modes leave NULs inside it.
            EXPECT_EQ(t.str(), inPlace ? marked(c.body, c.mask, m == Mode::InPlaceCuts) : c.body)
                << "the caller's text";
            if (m == Mode::Kept) {
                // The reported length includes the terminator, so even the empty body gives 1.
                ASSERT_EQ(f.encodeLen, (int)c.body.size() + 1);
                // What is kept is the split copy, not the original text: "id=7&name=ab" is held as
                // "id", NUL, "7", NUL, "name", NUL, "ab". Both kinds of separator are gone, hence
                // false for cutsOnly.
                EXPECT_EQ(std::string(f.encodeBuf, c.body.size()), marked(c.body, c.mask, false));
                EXPECT_EQ(f.encodeBuf[c.body.size()], 0);
            } else {
                EXPECT_STREQ(f.encodeBuf, sentinel) << "the encode buffer is left alone";
                EXPECT_EQ(f.encodeLen, 0);
            }
        }
}

// Each row sets one combination of copy mode, length rule, pair limit, raw tail and trimming, and
// states both the bytes in the buffer and the length reported. decodeCopy is used because the mode
// makes no difference to these rules.
TEST(TwoStepDecoder, PayloadCopyTrimAndLengthKnobs) {
    using cfl::PayloadLen;
    using cfl::RawCopy;
    // Capped gives the smaller of the count and the bytes copied, Copied gives the bytes copied.
    // For "count=2" and the four bytes a, NUL, b, c, copied as AllBytes, that is 2 against 4.
    struct Case {
        const char* name;
        std::string body;
        RawCopy copy;
        PayloadLen rule;
        // It matters when the body has no count pair: an old length of 5 caps the eight bytes of
        // "abcdefgh" at 5 under Capped and is ignored under Copied.
        uint32_t oldLen;   // what the length held before
        std::string kept;  // the payload buffer's bytes
        // May be smaller than kept.size(): a capped length does not shorten what AllBytes has put
        // in the buffer.
        uint32_t len;
        int maxPairs = 0;
        const char* rawTail = nullptr;
        cfl::PairTrim trim = cfl::PairTrim::KeyOnly;
    } cases[] = {
        {"text ends at its NUL", std::string("count=3&data=a\0bc", 17), RawCopy::Text, PayloadLen::Capped, 0, "a", 1},
        {"bytes: at most the count", std::string("count=2&data=a\0bc", 17), RawCopy::Bytes, PayloadLen::Capped, 0,
         std::string("a\0", 2), 2},
        {"all bytes, length capped", std::string("count=2&data=a\0bc", 17), RawCopy::AllBytes, PayloadLen::Capped, 0,
         std::string("a\0bc", 4), 2},
        {"all bytes, length copied", std::string("count=2&data=a\0bc", 17), RawCopy::AllBytes, PayloadLen::Copied, 0,
         std::string("a\0bc", 4), 4},
        {"a count above the data", "count=100&data=abc", RawCopy::Bytes, PayloadLen::Capped, 0, "abc", 3},
        {"no count: the old length, capped", "data=abcdefgh", RawCopy::Text, PayloadLen::Capped, 5, "abcdefgh", 5},
        {"no count, length copied", "data=abcdefgh", RawCopy::Text, PayloadLen::Copied, 5, "abcdefgh", 8},
        {"no data: empty", "count=7", RawCopy::Text, PayloadLen::Capped, 9, "", 0},
        {"data ends at its & without a raw tail", "data=q&count=1", RawCopy::Text, PayloadLen::Capped, 0, "q", 1},
        {"raw tail first swallows the rest", "data=q&count=1", RawCopy::Text, PayloadLen::Copied, 0, "q&count=1", 9, 0,
         "data"},
        {"values trimmed", " count = 2 & data = a&b \r\n", RawCopy::Text, PayloadLen::Copied, 0, "a&b", 3, 0, "data",
         cfl::PairTrim::Both},
        {"values untrimmed", " count = 2 & data = a&b \r\n", RawCopy::Text, PayloadLen::Copied, 0, " a&b \r\n", 7, 0,
         "data"},
        {"trimmed bytes", std::string(" data = a\0b \n", 13), RawCopy::AllBytes, PayloadLen::Copied, 0,
         std::string("a\0b", 3), 3, 0, nullptr, cfl::PairTrim::Both},
        {"a text is cut at its NUL, then trimmed", std::string("data= ab \0 z", 12), RawCopy::Text, PayloadLen::Copied,
         0, "ab", 2, 0, nullptr, cfl::PairTrim::Both},
        {"the limit, not the raw tail, ends a pair", "id=1&data=a&b", RawCopy::Text, PayloadLen::Copied, 0, "a&b", 3,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset before the decoder runs, since the variable serves as the bound as well as the
        // result.
        uint32_t count = c.oldLen;
        char* data = nullptr;
        cfl::TwoStepDecoder d(c.maxPairs);
        // The length is settled after the pairs are read, not when data is met. In
        // "data=q&count=1" the old length is 0, yet the result is 1, because the count behind the
        // data still applies.
        d.val("count", count).payload("data", data, count, c.copy, c.rule).trim(c.trim);
        if (c.rawTail) d.rawTail(c.rawTail);
        Text t(c.body);
        ASSERT_EQ(d.decodeCopy(t.p.get(), (int)t.n), 0);
        ASSERT_NE(data, nullptr);
        // Built with an explicit size, because a payload such as a, NUL, b would end at its first
        // byte as a C string. The next check then needs the buffer to be one byte longer than its
        // payload.
        EXPECT_EQ(std::string(data, c.kept.size()), c.kept);
        EXPECT_EQ(data[c.kept.size()], 0) << "terminated";
        EXPECT_EQ(count, c.len);
        delete[] data;
    }

    // A signed length is read as its unsigned value: "-1" bounds nothing.
    int32_t slen = 0;
    char* data = nullptr;
    std::string body = "count=-1&data=abc";
    ASSERT_EQ(cfl::TwoStepDecoder(0)
                  .val("count", slen)
                  .payload("data", data, slen, cfl::RawCopy::Bytes)
                  .decodeCopy(body.data(), (int)body.size()),
              0);
    EXPECT_EQ(std::string(data), "abc");
    // -1 read as unsigned is 4294967295, so the three bytes of "abc" are the smaller number and
    // become the length.
    EXPECT_EQ(slen, 3);
    delete[] data;
}

// The refusals run first and share one Fields, so the state they must keep is still there for
// every check. The accepted empty body comes last because it replaces the payload.
TEST(TwoStepDecoder, RefusedCallsChangeNothing) {
    for (Mode m : kModes) {
        SCOPED_TRACE(name_of(m));
        Fields f;
        f.count = 2;
        f.data = strcpy(new char[3], "ok");
        f.encodeBuf = strcpy(new char[4], "old");
        f.encodeLen = 3;
        std::string body = "count=1&data=x";
        Text t(body);
        // Builds a new decoder for each call, so nothing carries over between calls except f
        // itself. The limit of 2 matches the two pairs of the body.
        auto dec = [&](char* text, int len, cfl::EmptyBody e) {
            cfl::TwoStepDecoder d(2);
            d.val("count", f.count).payload("data", f.data, f.count, cfl::RawCopy::Text).emptyBody(e);
            return decode(m, d, f, text, len);
        };
        EXPECT_EQ(dec(nullptr, 3, cfl::EmptyBody::Accept), -1);
        EXPECT_EQ(dec(t.p.get(), -1, cfl::EmptyBody::Accept), -1);
        // The text behind the pointer is 14 bytes long, so the length has to be refused before
        // anything is read or copied.
        EXPECT_EQ(dec(t.p.get(), cfl::kMaxPeerAllocation + 1, cfl::EmptyBody::Accept), -1);
        // The same pointer and length 0 succeed further down with Accept: the policy decides here,
        // not the arguments.
        EXPECT_EQ(dec(t.p.get(), 0, cfl::EmptyBody::Refuse), -1);
        EXPECT_STREQ(f.data, "ok");
        EXPECT_EQ(f.count, 2u);
        EXPECT_STREQ(f.encodeBuf, "old");
        EXPECT_EQ(f.encodeLen, 3);
        EXPECT_EQ(t.str(), body);

        // Length 0 by default: an empty result and 0.
        EXPECT_EQ(dec(t.p.get(), 0, cfl::EmptyBody::Accept), 0);
        ASSERT_NE(f.data, nullptr);
        EXPECT_STREQ(f.data, "");
        // The old length 2 is not kept: it is capped by the zero bytes of data.
        EXPECT_EQ(f.count, 0u);
        EXPECT_EQ(t.str(), body);
    }
}

// Passes the decoder a text that lives in a buffer the same call is about to replace. Releasing
// the old buffer before the new one is filled would read freed memory.
TEST(TwoStepDecoder, ReadsTheMessagesOwnBuffers) {
    for (Mode m : kModes) {
        SCOPED_TRACE(name_of(m));
        Fields f;
        std::string body = "count=2&data=hi&x";
        ASSERT_EQ(cfl::setPayload(f.data, f.count, body.data(), (uint32_t)body.size()), 0);
        // Its payload given back, then its encode buffer: each is read
        // before it is replaced.
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                // Round 0 has replaced f.data with "hi&x", so the full body has to be put back,
                // this time in the encode buffer.
                ASSERT_EQ(cfl::keepCopy(body.data(), (int)body.size(), f.encodeBuf, f.encodeLen), 0);
            }
            // The address is taken before decoding, while the member it comes from may point
            // elsewhere afterwards.
            char* text = round == 0 ? f.data : f.encodeBuf;
            cfl::TwoStepDecoder d(2);
            d.val("count", f.count).payload("data", f.data, f.count, cfl::RawCopy::Text, cfl::PayloadLen::Copied);
            // With a limit of 2 the second pair is "data=hi&x". Copied then reports 4 and
            // overrides the 2 that the body states as count.
            ASSERT_EQ(decode(m, d, f, text, (int)body.size()), 0);
            EXPECT_STREQ(f.data, "hi&x");
            EXPECT_EQ(f.count, 4u);
        }
    }
}

TEST(TwoStepDecoder, StringsHandConversionsAndNumbers) {
    std::string longText(3000, 'w');
    // The first "=" splits a pair and later ones belong to the value, so "who= x=y " gives " x=y
    // ". The 3000 characters show that a std::string target has no width to cut to.
    std::string body = "who= x=y &n=  42&w=abcdef&h=17&long=" + longText + "&f=2.5";
    Text t(body);
    std::string who = "old", lng, hand;
    int n = 0;
    double x = 0;
    // The array has 16 bytes but is bound with a width of 4, so "abcdef" becomes "abc": the width
    // given to val() counts, terminator included.
    char w[16] = "zzz";
    // The handler for "h" receives a pointer to its value and copies it into a std::string, so it
    // keeps nothing that depends on the life of the text.
    ASSERT_EQ(cfl::TwoStepDecoder(0)
                  .val("who", who)
                  .val("n", n)
                  .val("w", w, 4)
                  .val("long", lng)
                  .val("f", x)
                  .on("h", [&hand](const char* v) { hand = v; })
                  .decodeInPlace(t.p.get(), (int)t.n),
              0);
    EXPECT_EQ(who, " x=y ") << "the whole value, untrimmed by default";
    EXPECT_EQ(n, 42);
    EXPECT_STREQ(w, "abc");
    EXPECT_EQ(lng, longText);
    EXPECT_EQ(hand, "17");
    EXPECT_EQ(x, 2.5);
}

// The count decides whether the payload is decoded at all, and the length comes from the decoding.
// "YQBi" gives the three bytes a, NUL, b for n=3 and for n=99, and nothing for n=0 or for a
// missing n.
TEST(TwoStepDecoder, Base64PayloadGatedByItsCount) {
    struct Case {
        const char* name;
        std::string body;
        std::string bytes;  // what the payload holds afterwards
        uint32_t len;
        cfl::PairTrim trim = cfl::PairTrim::KeyOnly;
    } cases[] = {
        {"decoded", "n=3&b64=YQBi", std::string("a\0b", 3), 3},
        {"the count only gates", "n=99&b64=YQBi", std::string("a\0b", 3), 3},
        {"the last of repeated keys", "b64=AQID&n=0&b64=YQBi&n=1", std::string("a\0b", 3), 3},
        {"zero count", "n=0&b64=YQBi", "", 0},
        {"no count", "b64=YQBi", "", 0},
        {"no text", "n=3&b64=", "", 0},
        {"not Base64", "n=3&b64=Y!Bi", "", 0},
        {"the text ends at its NUL", std::string("n=3&b64=YQBi\0YQBi", 17), std::string("a\0b", 3), 3},
        {"blanks are no Base64", "n=3&b64= YQBi", "", 0},
        {"unless values are trimmed", "n=3&b64= YQBi ", std::string("a\0b", 3), 3, cfl::PairTrim::Both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Mode m : kModes) {
            SCOPED_TRACE(name_of(m));
            Fields f;
            f.count = 7;  // a length from before never gates
            cfl::TwoStepDecoder d(0);
            // The count is named by its key and needs no val() binding. f.count receives the
            // decoded length, and that is why a 7 left in it must not open the gate.
            d.base64Payload("b64", f.data, f.count, "n").trim(c.trim);
            Text t(c.body);
            ASSERT_EQ(decode(m, d, f, t.p.get(), (int)t.n), 0);
            EXPECT_EQ(f.count, c.len);
            ASSERT_NE(f.data, nullptr);
            EXPECT_EQ(std::string(f.data, c.len), c.bytes);
            EXPECT_EQ(f.data[c.len], 0) << "terminated";
            if (c.len == 0) {
                // The zeroed space follows the size of the whole body: for the 12 characters of
                // "n=0&b64=YQBi", bytes 0 to 12 are read here and must be 0.
                for (size_t i = 0; i <= c.body.size(); ++i) ASSERT_EQ(f.data[i], 0) << "an empty payload is zeroed";
            }
        }
    }

    // An int32 length (its setter too); a binding of the count reads it too.
    int32_t slen = 0;
    uint32_t seen = 0;
    char* data = nullptr;
    ASSERT_EQ(cfl::setBase64(data, slen, "hi", 2), 0);
    EXPECT_EQ(std::string(data), "aGk=");
    EXPECT_EQ(slen, 4);
    // The value ends in "=", which stays part of it because the pair was already split at its
    // first "=".
    std::string body = "count=5&pic=aGk=";
    // One count pair serves two readers: it opens the gate for pic and is stored in seen as 5,
    // while slen becomes 2, the length of "hi".
    ASSERT_EQ(cfl::TwoStepDecoder(0)
                  .base64Payload("pic", data, slen, "count")
                  .val("count", seen)
                  .decodeCopy(body.data(), (int)body.size()),
              0);
    EXPECT_EQ(std::string(data, (size_t)slen), "hi");
    EXPECT_EQ(seen, 5u);
    delete[] data;

    // The payload's own buffer given back.
    char* own = nullptr;
    uint32_t ownLen = 0;
    ASSERT_EQ(cfl::setPayload(own, ownLen, body.data(), (uint32_t)body.size()), 0);
    // The length is passed by value, so the decoder may overwrite ownLen while it still works with
    // the length it was given.
    ASSERT_EQ(cfl::TwoStepDecoder(0).base64Payload("pic", own, ownLen, "count").decodeCopy(own, (int)ownLen), 0);
    EXPECT_EQ(std::string(own, ownLen), "hi");
    delete[] own;
}

// Starts with room for 1024 bytes and appends 20000, so the text has to survive growth. raw()
// supplies the "&" and the key in front of the data.
TEST(TwoStepEncoder, GrowsWithItsTextAndRefusesPastTheCap) {
    cfl::TwoStepEncoder enc(1024);
    std::string big(20000, 'd');
    enc.pairs().u32("count", (uint32_t)big.size());
    ASSERT_EQ(enc.raw("data", big.data(), (int)big.size(), cfl::RawCopy::AllBytes), 0);
    char* buf = nullptr;
    uint32_t len = 0;
    ASSERT_EQ(enc.finish(buf, len), 0);
    EXPECT_EQ(std::string(buf, len), "count=20000&data=" + big);
    EXPECT_EQ(buf[len], 0);

    // Checked before a byte of data is read.
    EXPECT_EQ(enc.raw("more", big.data(), cfl::kMaxPeerAllocation), -1);
    // finish() does not use up the encoder: the second call returns the same text, whose 17 extra
    // bytes are "count=20000&data=".
    ASSERT_EQ(enc.finish(buf, len), 0) << "a refused raw() appends nothing";
    EXPECT_EQ(len, 17u + big.size());
    delete[] buf;
}

// A field list: it calls f with a key and a member pointer for each pair, and the order of the
// calls is the order in the text. M is the message type, so it fits any type with these three
// members.
struct TailPairs {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
        f("name", &M::name);
        f("count", &M::count);
    }
};

// The pairs, then the data as text within its length, in a zeroed buffer of
// at least the length + 1024 bytes; refusals keep the buffer.
TEST(TwoStepEncoder, TextTailOfTheDataClasses) {
    Fields f;
    f.id = 4294967295u;
    strcpy(f.name, "a b");
    const char data[] = "x&y=z\0hidden";
    // 12 bytes: the five of "x&y=z", a NUL and the six of "hidden". As text the data stops at the
    // NUL, yet the count pair still says 12, because it is written from f and not from what was
    // copied.
    f.count = sizeof data - 1;
    ASSERT_EQ(cfl::encodeTextTail<TailPairs>(f, "data", data, f.count, f.encodeBuf, f.encodeLen), 0);
    EXPECT_EQ(std::string(f.encodeBuf, (size_t)f.encodeLen), "id=4294967295&name=a b&count=12&data=x&y=z");
    for (int i = f.encodeLen; i < (int)f.count + 1024; ++i) ASSERT_EQ(f.encodeBuf[i], 0) << i;

    // Without data the body ends with the empty key; a short length cuts
    // the text.
    ASSERT_EQ(
        cfl::encodeTextTail([](cfl::PairFormatter& p) { p.u32("n", 1); }, "xml", nullptr, 0, f.encodeBuf, f.encodeLen),
        0);
    EXPECT_EQ(std::string(f.encodeBuf, (size_t)f.encodeLen), "n=1&xml=");
    // A binary tail goes out by its length, its NUL and what follows included.
    ASSERT_EQ(cfl::encodeTextTail<TailPairs>(f, "data", data, f.count, f.encodeBuf, f.encodeLen, cfl::RawCopy::Bytes),
              0);
    EXPECT_EQ(std::string(f.encodeBuf, (size_t)f.encodeLen),
              std::string("id=4294967295&name=a b&count=12&data=") + std::string(data, sizeof data - 1));
    // The length argument 2 cuts "abcdef" to "ab", while the count pair stays at 12 since f.count
    // was not changed.
    ASSERT_EQ(cfl::encodeTextTail<TailPairs>(f, "data", "abcdef", 2, f.encodeBuf, f.encodeLen), 0);
    std::string kept(f.encodeBuf, (size_t)f.encodeLen);
    EXPECT_EQ(kept, "id=4294967295&name=a b&count=12&data=ab");

    // The address is compared as well as the bytes, so a refused call may not even swap in an
    // equal copy.
    char* before = f.encodeBuf;
    // A null pointer is refused for a length of 3 but was accepted above for 0, where it means
    // there is no data.
    EXPECT_EQ(cfl::encodeTextTail<TailPairs>(f, "data", nullptr, 3, f.encodeBuf, f.encodeLen), -1);
    EXPECT_EQ(cfl::encodeTextTail<TailPairs>(f, "data", "abc", (uint32_t)cfl::kMaxPeerAllocation + 1, f.encodeBuf,
                                             f.encodeLen),
              -1);
    // An exception from the callback does not reach the caller: it becomes -1 like the other
    // refusals.
    EXPECT_EQ(cfl::encodeTextTail([](cfl::PairFormatter&) { throw std::bad_alloc(); }, "data", "abc", 3, f.encodeBuf,
                                  f.encodeLen),
              -1);
    EXPECT_EQ(f.encodeBuf, before);
    EXPECT_EQ(std::string(f.encodeBuf, (size_t)f.encodeLen), kept);
}

struct LeadPair {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("id", &M::id);
    }
};

// The data text between two runs of pairs keeps its "&" and is followed by
// one; the last pair behind it has none. Refusals keep the buffer.
TEST(TwoStepEncoder, TextBetweenPairs) {
    Fields f;
    f.id = 4294967295u;
    strcpy(f.name, "a b");
    f.count = 3;
    const char data[] = "x&y\0hidden";
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma between the template arguments. The data is cut at its NUL to "x&y", although its
    // length is given as 10.
    ASSERT_EQ((cfl::encodeTextBetween<LeadPair, TailPairs>(f, "data", data, sizeof data - 1, f.encodeBuf, f.encodeLen)),
              0);
    EXPECT_EQ(std::string(f.encodeBuf, (size_t)f.encodeLen), "id=4294967295&data=x&y&id=4294967295&name=a b&count=3");
    for (int i = f.encodeLen; i < (int)sizeof data - 1 + 1024; ++i) ASSERT_EQ(f.encodeBuf[i], 0) << i;
    // Without data the key still goes out with an empty value and its "&", so the pair behind it
    // keeps its place.
    ASSERT_EQ((cfl::encodeTextBetween<LeadPair, LeadPair>(f, "data", nullptr, 0, f.encodeBuf, f.encodeLen)), 0);
    std::string kept(f.encodeBuf, (size_t)f.encodeLen);
    EXPECT_EQ(kept, "id=4294967295&data=&id=4294967295");

    char* before = f.encodeBuf;
    EXPECT_EQ((cfl::encodeTextBetween<LeadPair, LeadPair>(f, "data", nullptr, 3, f.encodeBuf, f.encodeLen)), -1);
    EXPECT_EQ((cfl::encodeTextBetween<LeadPair, LeadPair>(f, "data", "abc", (uint32_t)cfl::kMaxPeerAllocation + 1,
                                                          f.encodeBuf, f.encodeLen)),
              -1);
    // The second run of pairs throws after the first has been written, so the caller's buffer may
    // be replaced only once the whole text is complete.
    EXPECT_EQ(cfl::encodeTextBetween([](cfl::PairFormatter&) {}, "data", "abc", 3,
                                     [](cfl::PairFormatter&) { throw std::bad_alloc(); }, f.encodeBuf, f.encodeLen),
              -1);
    EXPECT_EQ(f.encodeBuf, before);
    EXPECT_EQ(std::string(f.encodeBuf, (size_t)f.encodeLen), kept);
}

}  // namespace
