/*
 * Tests the Base64 conversions of CConvert against fixed texts, by round trip, and with bad input
 * or short buffers. Decoding comes in three forms: one returns a string, one fills a buffer the
 * caller must have made large enough, and one is also given the buffer's size. Buffers filled with
 * 'x' show that the pointer forms add no terminator and leave the output alone on failure.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/Convert64.h"

namespace {

// The factor 37 is odd, so any 256 bytes in a row hold each byte value once.
std::string allBytes(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += (char)(i * 37 + 11);
    return s;
}

TEST(Convert64, EncodesKnownTexts) {
    struct Case {
        std::string in, want;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\0\0", 3), "AAAA"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CConvert::enBase64(c.in), c.want) << c.want;
        EXPECT_EQ(CConvert::enBase64(c.in.data(), c.in.size()), c.want) << c.want;
        EXPECT_EQ(CConvert::deBase64(c.want), c.in) << c.want;
    }
    EXPECT_EQ(CConvert::enBase64(nullptr, 5), "");
    EXPECT_EQ(CConvert::enBase64(nullptr, 0), "");
}

TEST(Convert64, BinaryRoundTripsThroughEveryForm) {
    for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 255u, 256u, 257u, 4096u}) {
        std::string bytes = allBytes(n);
        if (n > 0) bytes[n / 2] = '\0';
        std::string text = CConvert::enBase64(bytes);
        ASSERT_EQ(text.size(), (n + 2) / 3 * 4) << n;

        EXPECT_EQ(CConvert::deBase64(text), bytes) << n;

        // Room for the text's full groups even when padding shortens the result, with spare bytes
        // to catch a write past the end.
        std::vector<char> out(text.size() / 4 * 3 + 8, 'x');
        EXPECT_EQ(CConvert::deBase64(text, out.data()), (int)n) << n;
        EXPECT_EQ(std::string(out.data(), n), bytes) << n;
        EXPECT_EQ(out[n], 'x') << n;

        std::fill(out.begin(), out.end(), 'x');
        // The size is compared with the real byte count, not with the padded groups: for n = 4 the
        // 8 characters could stand for 6 bytes, yet a size of 4 is enough.
        EXPECT_EQ(CConvert::deBase64(text, out.data(), (int)n), (int)n) << n;
        EXPECT_EQ(std::string(out.data(), n), bytes) << n;
        EXPECT_EQ(out[n], 'x') << n;
    }
}

TEST(Convert64, InvalidTextGivesEmptyOrNegativeAndCopiesNothing) {
    // Decoding is strict: the length must be a multiple of 4, padding may stand only at the end,
    // and spaces or line breaks aren't skipped.
    const char* bad[] = {"abc", "ab!d", "Zm9v\nYmFy", "Zm9vYmFy=", "=AAA", "Zg=a", "Zm 9v"};
    for (const char* t : bad) {
        // The string form gives "" for bad text as well as for empty text; only the pointer forms
        // tell them apart, with a negative result against 0.
        EXPECT_EQ(CConvert::deBase64(std::string(t)), "") << t;
        char out[16];
        memset(out, 'x', sizeof out);
        EXPECT_LT(CConvert::deBase64(std::string(t), out), 0) << t;
        EXPECT_LT(CConvert::deBase64(std::string(t), out, (int)sizeof out), 0) << t;
        EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, 'x')) << t;
    }
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(CConvert::deBase64(std::string(), out), 0);
    EXPECT_EQ(CConvert::deBase64(std::string(), out, 0), 0);
    EXPECT_EQ(std::string(out, 4), "xxxx");
    EXPECT_EQ(CConvert::deBase64(std::string("Zm9v"), nullptr), -1);
}

TEST(Convert64, BoundedFormNeverWritesPastItsSize) {
    std::string text = CConvert::enBase64("foobar");
    char out[8];
    memset(out, 'x', sizeof out);
    EXPECT_EQ(CConvert::deBase64(text, out, 6), 6);
    EXPECT_EQ(std::string(out, 8), "foobarxx");

    memset(out, 'x', sizeof out);
    // Six bytes don't fit in 5, and no partial result is written. -2 means too small a buffer,
    // while -1 below means a null buffer or a negative size.
    EXPECT_EQ(CConvert::deBase64(text, out, 5), -2);
    EXPECT_EQ(CConvert::deBase64(text, out, 0), -2);
    EXPECT_EQ(std::string(out, 8), "xxxxxxxx");

    EXPECT_EQ(CConvert::deBase64(text, nullptr, 8), -1);
    EXPECT_EQ(CConvert::deBase64(text, out, -1), -1);
    EXPECT_EQ(std::string(out, 8), "xxxxxxxx");
}

}  // namespace
