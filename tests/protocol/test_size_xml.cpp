// The answer base of the "size"/"xml" large bodies: its body codec both
// ways, its refusals, its own buffers given back and its frame head.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "support/frames.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_TwoStepCodec.h"
#include "protocol/CFL_SizeXml.h"
#include "support/encoded.h"

namespace {

struct Answer : CFLSizeXmlResponse {
    Answer() : CFLSizeXmlResponse(CFL_FUN_NOTIFY_PTS_LIST) {}
};

// An answer whose decode() refuses an empty body.
struct RefusingAnswer : CFLSizeXmlResponse {
    RefusingAnswer() : CFLSizeXmlResponse(CFL_FUN_NOTIFY_PTS_LIST) {}
    int32 decode(char* t, int32 n) { return decodeWith(t, n, cfl::EmptyBody::Refuse); }
};

TEST(SizeXmlResponse, EncodesAndReadsItsOwnBodiesBack) {
    struct Case {
        std::string text;
        std::string body;
    } cases[] = {
        {"", "size=0&xml="},
        {"x&y", "size=3&xml=x&y"},  // the raw text keeps its "&" both ways
        {"<a b=\"1\">&amp;</a>", "size=18&xml=<a b=\"1\">&amp;</a>"},
        {"k=1&k=2", "size=7&xml=k=1&k=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Answer out;
        out.setData(c.text.data(), (uint32)c.text.size());
        ASSERT_EQ(out.encode(), 0);
        EXPECT_EQ(encode_buffer(out), c.body);

        Answer in;
        std::vector<char> exact(c.body.begin(), c.body.end());  // no terminator behind it
        ASSERT_EQ(in.decode(exact.data(), (int32)exact.size()), 0);
        EXPECT_EQ(std::string(in.getData()), c.text);
        EXPECT_EQ(in.getDataLen(), (uint32)c.text.size());
        EXPECT_EQ(std::string(exact.begin(), exact.end()), c.body) << "the caller's text is left as it was";
        EXPECT_EQ(in.getEncodeBuf(), nullptr);
    }

    // One pair only: nothing of it is lost; without "size" the old length,
    // cut to the text, stays.
    Answer one;
    char xml[] = "xml=abc";
    ASSERT_EQ(one.decode(xml, 7), 0);
    EXPECT_STREQ(one.getData(), "abc");
    EXPECT_EQ(one.getDataLen(), 0u);
    one._len = 99;
    char lying[] = "size=99&xml= hi \n";
    ASSERT_EQ(one.decode(lying, (int32)strlen(lying)), 0);
    EXPECT_STREQ(one.getData(), "hi") << "trimmed";
    EXPECT_EQ(one.getDataLen(), 2u) << "never more than the text received";
}

TEST(SizeXmlResponse, RefusalsAndItsOwnBuffers) {
    Answer m;
    m.setData("<x/>", 4);
    ASSERT_EQ(m.encode(), 0);
    m._len = 9;
    char* data = m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1) << "a length without text";
    EXPECT_EQ(encode_buffer(m), "size=4&xml=<x/>") << "the old body is kept";
    m._data = data;
    m._len = 4;

    char text[] = "size=1&xml=a";
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    EXPECT_EQ(m.decode(text, cfl::kMaxPeerAllocation + 1), -1);
    EXPECT_STREQ(m.getData(), "<x/>");
    EXPECT_EQ(m.getDataLen(), 4u);

    // Its own encode buffer and its own text given back.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_STREQ(m.getData(), "<x/>");
    m.setData(m.getData() + 1, 2);
    EXPECT_STREQ(m.getData(), "x/");
    EXPECT_EQ(m.getDataLen(), 2u);

    // An empty body: empty text by default, -1 where the answer refuses it.
    ASSERT_EQ(m.decode(text, 0), 0);
    EXPECT_STREQ(m.getData(), "");
    EXPECT_EQ(m.getDataLen(), 0u);
    RefusingAnswer r;
    r.setData("keep", 4);
    EXPECT_EQ(r.decode(text, 0), -1);
    EXPECT_STREQ(r.getData(), "keep");
    ASSERT_EQ(r.decode(text, (int32)strlen(text)), 0);
    EXPECT_STREQ(r.getData(), "a");
}

TEST(SizeXmlResponse, HeadOnlyFrameAndLargeShape) {
    Answer m;
    m._sequence = 4;
    m.setData("abc", 3);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(serialized(m), response_frame("", asynch("funNotifyPtsList", 4), "")) << "no body of its own";

    std::string big = response_frame("", asynch("funNotifyPtsList"), "");
    big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 9000");
    Answer a;
    EXPECT_EQ(a.deserialize(&big[0], (int)big.size()), (int)big.size()) << "a large body follows apart";
    std::string shortBody = response_frame("", asynch("funNotifyPtsList"), "size=3&xml=abc");
    shortBody.resize(shortBody.size() - 2);
    EXPECT_EQ(a.deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

}  // namespace
