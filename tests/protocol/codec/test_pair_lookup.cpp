// The URL-form reader finds the binding of each received key by starting at
// the binding after the last one found. Whatever the order of the keys in a
// body, it must hand every pair to the same binding as a search from the
// first binding would: the first binding of a key that is bound twice, every
// occurrence of a repeated key, nothing for an unknown key.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_Message.h"

namespace {

class Probe : public CFLMessageRequest {
public:
    int serialize() override { return 0; }
    int deserialize(char*, int) override { return 0; }
};

// Keys of every length class the lookup treats apart (empty, under four,
// under eight, up to sixteen, longer), keys that differ only in the middle
// of a long key, keys bound twice.
const std::vector<std::string> kBound = {
    "a",
    "bb",
    "ccc",
    "dddd",
    "eeeee-e",
    "key-ffffffff",
    "long-key-with-middle-1-end",
    "long-key-with-middle-2-end",
    "bb",
    "img0Path",
    "img1Path",
    "img7Path",
    "",
    "a",
    "long-key-with-middle-1-end",
};
// What bodies hold: the bound keys, keys bound nowhere (one shares the
// others' first and last eight characters), keys that are a prefix of a
// bound one.
const std::vector<std::string> kSent = {
    "a",
    "bb",
    "ccc",
    "dddd",
    "eeeee-e",
    "key-ffffffff",
    "long-key-with-middle-1-end",
    "long-key-with-middle-2-end",
    "img0Path",
    "img1Path",
    "img7Path",
    "",
    "long-key-with-middle-3-end",
    "img2Path",
    "zz",
    "b",
    "key-fffffff",
};

// What a search from the first binding gives: for each pair of the body in
// order, the index of the first binding of its key and the value.
std::vector<std::string> firstBindingOrder(const std::string& body) {
    std::vector<std::string> log;
    cfl::walkPairs(body.data(), (int)body.size(), 256, [&](const char* key, const char* value) {
        for (size_t i = 0; i < kBound.size(); ++i)
            if (kBound[i] == key) {
                log.push_back(std::to_string(i) + ":" + value);
                return;
            }
    });
    return log;
}

TEST(UrlFormReader, EveryKeyOrderGoesToTheFirstBindingOfItsKey) {
    std::mt19937 rng(68);
    std::vector<std::vector<std::string>> orders;
    std::vector<std::string> inOrder(kBound.begin(), kBound.end());
    orders.push_back(inOrder);
    orders.push_back(std::vector<std::string>(inOrder.rbegin(), inOrder.rend()));
    for (size_t r = 1; r < inOrder.size(); r += 4) {
        std::vector<std::string> rotated(inOrder.begin() + r, inOrder.end());
        rotated.insert(rotated.end(), inOrder.begin(), inOrder.begin() + r);
        orders.push_back(rotated);
    }
    for (int n = 0; n < 300; ++n) {
        // Random keys, repeats and unknown keys included, 0 to 40 of them.
        std::vector<std::string> keys;
        size_t count = rng() % 41;
        for (size_t i = 0; i < count; ++i) keys.push_back(kSent[rng() % kSent.size()]);
        orders.push_back(keys);
    }
    for (size_t o = 0; o < orders.size(); ++o) {
        std::string body;
        for (size_t i = 0; i < orders[o].size(); ++i) body += orders[o][i] + "=v" + std::to_string(i) + "&";
        std::vector<std::string> log;
        Probe p;
        cfl::UrlFormReader reader(p, 256);
        for (size_t i = 0; i < kBound.size(); ++i)
            reader.on(kBound[i].c_str(), [&log, i](const char* v) { log.push_back(std::to_string(i) + ":" + v); });
        ASSERT_EQ(reader.readBody(body.data(), (int)body.size()), 0);
        EXPECT_EQ(log, firstBindingOrder(body)) << body;
        // A second body through the same reader starts its search afresh.
        log.clear();
        ASSERT_EQ(reader.readBody(body.data(), (int)body.size()), 0);
        EXPECT_EQ(log, firstBindingOrder(body)) << "again: " << body;
    }
}

TEST(UrlFormReader, RepeatedKeysFillListsInBodyOrder) {
    // A list bound after a plain binding of the same key gets nothing; the
    // k-th occurrence goes to entry k whatever stands between them.
    Probe p;
    int one = 0;
    int list[3] = {0, 0, 0};
    int other[2] = {0, 0};
    std::string body = "r=1&x=5&q=9&r=2&q=8&x=6&r=3&r=4&q=7";
    cfl::UrlFormReader(p, 64).list("r", list).val("x", one).list("x", other).readBody(body.data(), (int)body.size());
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(list[2], 3) << "the fourth occurrence is past the array";
    EXPECT_EQ(one, 6) << "the last occurrence wins";
    EXPECT_EQ(other[0], 0) << "the first binding of a key takes its pairs";
}

}  // namespace
