// The bounded byte search and the Base64 payload helpers of the toolkit.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_PayloadCodec.h"
namespace {

TEST(BoundedSearch, FindsBytesWithinTheLengthOnly) {
    std::string text("ab\0cd--Bx", 9);
    std::vector<char> exact(text.begin(), text.end());
    struct Case {
        int len;
        std::string what;
        int at;
    } cases[] = {
        {9, "--B", 5},
        {8, "--B", 5},
        {7, "--B", -1},  // a match must lie whole inside
        {9, std::string("\0c", 2), 2},
        {9, "x", 8},
        {9, "y", -1},
        {9, "", 0},
        {0, "a", -1},
        {-1, "a", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + " in " + std::to_string(c.len));
        EXPECT_EQ(cfl::findBytes(exact.data(), c.len, c.what.data(), (int)c.what.size()), c.at);
    }
    EXPECT_EQ(cfl::findBytes(nullptr, 3, "a", 1), -1);
    EXPECT_EQ(cfl::findBytes(exact.data(), 9, nullptr, 1), -1);
}

TEST(Base64Payload, SetKeepsTheTextAndDecodeGivesTheBytesBack) {
    char* data = nullptr;
    uint32_t len = 0;
    std::string bytes("\0\x01&=\xff", 5);
    ASSERT_EQ(cfl::setBase64(data, len, bytes.data(), (uint32_t)bytes.size()), 0);
    EXPECT_STREQ(data, "AAEmPf8=");
    EXPECT_EQ(len, 8u);

    // The text is read by its length: no terminator behind it is needed.
    std::vector<char> text(data, data + len);
    char* out = nullptr;
    uint32_t outLen = 99;
    ASSERT_EQ(cfl::decodeBase64(text.data(), text.size(), out, outLen), 0);
    EXPECT_EQ(std::string(out, outLen), bytes);
    EXPECT_EQ(out[outLen], 0);

    // A text that does not decode leaves the buffer and gives length 0.
    char* before = out;
    outLen = 5;
    EXPECT_EQ(cfl::decodeBase64("A*==", 4, out, outLen), -1);
    EXPECT_EQ(out, before);
    EXPECT_EQ(outLen, 0u);
    outLen = 5;
    EXPECT_EQ(cfl::decodeBase64("", 0, out, outLen), 0);
    EXPECT_EQ(outLen, 0u);
    EXPECT_EQ(out, before);

    // The setter may be given its own text; null or 0 leave none.
    ASSERT_EQ(cfl::setBase64(data, len, data, 4), 0);
    EXPECT_STREQ(data, "QUFFbQ==");
    EXPECT_EQ(cfl::setBase64(data, len, nullptr, 4), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 0u);
    ASSERT_EQ(cfl::setBase64(data, len, "x", 1), 0);
    EXPECT_EQ(cfl::setBase64(data, len, "x", 0), 0);
    EXPECT_EQ(data, nullptr);
    delete[] out;
}

}  // namespace
