/*
 * Feeds two pugixml writers with direct writes and with printed documents, and compares what they
 * hold with the same document printed to a stream. The memory writer fills a fixed buffer up to
 * one byte less than its size but goes on counting in m_need, so comparing m_need with held()
 * reveals a cut. The string writer grows and keeps everything.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "pugixmlqrn/pugiassist.h"

namespace {

using qrn::pugi::xml_memory_writer;
using qrn::pugi::xml_string_writer;

// None of the written texts contains this character, so finding it afterwards proves that a byte
// was not touched.
const char kSentinel = '#';

// A small document whose printed form is a few lines long.
void buildDoc(qrn::pugi::xml_document& doc) {
    qrn::pugi::xml_node root = doc.append_child("body");
    root.append_child("a").text().set(1);
    root.append_child("b").text().set("x<y");
}

std::string printed(const qrn::pugi::xml_document& doc) {
    std::ostringstream out;
    // The writer tests print with these same arguments; a change to just one side would make the
    // comparisons fail.
    doc.print(out, "\t", 1, qrn::pugi::encoding_auto, 0);
    return out.str();
}

TEST(XmlMemoryWriter, KeepsCapacityLessOneAndCountsEverything) {
    const std::string chunks[] = {"abc", "", "defgh", "ij"};
    const std::string all = "abcdefghij";
    for (size_t cap : {0u, 1u, 2u, 3u, 4u, 9u, 10u, 11u, 12u, 64u}) {
        // The eight spare bytes make a write past cap visible.
        std::vector<char> buf(cap + 8, kSentinel);
        xml_memory_writer w(buf.data(), cap);
        for (const std::string& p : chunks) w.write(p.data(), p.size());

        // Size 0 needs its own case because cap - 1 would wrap around. Size 4 keeps "abc", size 10
        // keeps nine characters, and size 11 is the first to hold all ten.
        size_t want = cap == 0 ? 0 : std::min(cap - 1, all.size());
        EXPECT_EQ(w.m_need, all.size()) << cap;
        EXPECT_EQ(w.held(), want) << cap;
        EXPECT_EQ(std::string(buf.data(), want), all.substr(0, want)) << cap;
        // Nothing behind the held bytes is touched: no terminator, no overflow.
        for (size_t i = want; i < buf.size(); ++i) ASSERT_EQ(buf[i], kSentinel) << cap << " " << i;
    }
}

TEST(XmlMemoryWriter, NullBufferCopiesNothing) {
    xml_memory_writer w(nullptr, 100);
    w.write("abc", 3);
    EXPECT_EQ(w.m_need, 3u);
    EXPECT_EQ(w.held(), 0u);
}

TEST(XmlMemoryWriter, CutsAPugixmlPrintAtItsSize) {
    qrn::pugi::xml_document doc;
    buildDoc(doc);
    const std::string full = printed(doc);

    char buf[10 + 4];
    memset(buf, kSentinel, sizeof buf);
    xml_memory_writer w(buf, 10);
    doc.print(w, "\t", 1, qrn::pugi::encoding_auto, 0);
    EXPECT_EQ(w.m_need, full.size());
    EXPECT_EQ(w.held(), 9u);
    EXPECT_EQ(std::string(buf, 9), full.substr(0, 9));
    for (size_t i = 9; i < sizeof buf; ++i) EXPECT_EQ(buf[i], kSentinel) << i;

    // The writer adds no NUL, so the zero fill supplies the one that ends the string built from
    // big.data() below.
    std::vector<char> big(full.size() + 1, 0);
    xml_memory_writer whole(big.data(), big.size());
    doc.print(whole, "\t", 1, qrn::pugi::encoding_auto, 0);
    EXPECT_EQ(whole.held(), full.size());
    EXPECT_EQ(std::string(big.data()), full);
}

TEST(XmlStringWriter, CollectsTheWholeOutput) {
    qrn::pugi::xml_document doc;
    buildDoc(doc);
    for (int i = 0; i < 2000; ++i) doc.child("body").append_child("n").text().set(i);

    xml_string_writer w;
    doc.print(w, "\t", 1, qrn::pugi::encoding_auto, 0);
    EXPECT_EQ(w.m_result, printed(doc));
    EXPECT_GT(w.m_result.size(), 20000u);

    // Writing after a print appends to the result, and an empty write is allowed.
    w.write("", 0);
    w.write("z", 1);
    EXPECT_EQ(w.m_result.back(), 'z');
}

}  // namespace
