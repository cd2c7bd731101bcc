// Channel flag texts: one "0"/"1" character per channel, cut after the last
// "1", and read back into the flags the text reaches.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

TEST(ChannelText, WrittenUpToTheLastSetFlag) {
    struct Case {
        const char* what;
        std::vector<int> set;  // the channels set
        std::string text;
    } cases[] = {
        {"none", {}, "0"},
        {"channel 0", {0}, "1"},
        {"sparse", {0, 3}, "1001"},
        {"only the last", {2047}, std::string(2047, '0') + "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint8_t flags[2048] = {};
        // Channel 3 gets 7 and channel 0 gets 1, yet both must be written as "1". The loop below
        // therefore expects 1 back, not the original 7.
        for (int i : c.set) flags[i] = (uint8_t)(i % 2 ? 7 : 1);  // any value but 0 is set
        std::string text = cfl::channelText(flags);
        EXPECT_EQ(text, c.text);
        uint8_t back[2048];
        // The filler 9 is neither 0 nor 1, so an entry that readChannelText() leaves alone can be
        // told from one it sets. For the text "0", entry 0 becomes 0 and the other 2047 stay 9.
        memset(back, 9, sizeof back);
        EXPECT_EQ(cfl::readChannelText(text.c_str(), back), text.size());
        for (size_t i = 0; i < text.size(); ++i) ASSERT_EQ(back[i], flags[i] ? 1 : 0) << i;
        for (size_t i = text.size(); i < sizeof back; ++i) ASSERT_EQ(back[i], 9) << "flags past the text keep";
    }
    uint8_t all[256];
    memset(all, 1, sizeof all);
    EXPECT_EQ(cfl::channelText(all), std::string(256, '1'));
    // A count of 0 still gives "0" and not an empty text, the same result as for an array with no
    // flag set.
    EXPECT_EQ(cfl::channelText(all, 0), "0");
}

TEST(ChannelText, ReadAtMostTheArraysSize) {
    uint8_t flags[4] = {5, 5, 5, 5};
    // The "x" reads as set, just like "1". Three characters fill three flags, and the fourth keeps
    // its 5.
    EXPECT_EQ(cfl::readChannelText("0x1", flags), 3u);
    EXPECT_EQ(std::vector<int>(flags, flags + 4), (std::vector<int>{0, 1, 1, 5}));
    EXPECT_EQ(cfl::readChannelText("1111111111", flags), 4u) << "a longer text stops at the array";
    EXPECT_EQ(std::vector<int>(flags, flags + 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(cfl::readChannelText("", flags), 0u);
    EXPECT_EQ(cfl::readChannelText(nullptr, flags), 0u);
    EXPECT_EQ(std::vector<int>(flags, flags + 4), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
