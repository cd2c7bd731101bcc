// The URL-form writer's inline-or-large finish and the little-endian fields
// of binary records.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>

#include "support/frames.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
namespace {

// A request whose body is the single form field "k". serialize() builds it afresh from value on
// each call, so one object can be encoded repeatedly, and overflow decides what finish() does when
// the body does not fit inline.
struct Probe : CFLMessageRequest {
    Probe() { method = HTTP_METHOD_POST; }
    std::string value;
    cfl::BodyOverflow overflow = cfl::BodyOverflow::LargeBody;
    int serialize() override {
        cfl::UrlFormWriter w(*this, 0x10000);
        w.last().text("k", value);
        return w.finish(5, overflow);
    }
    int deserialize(char*, int) override { return -1; }
};

TEST(UrlFormWriter, InlineOrLargeBody) {
    Probe p;
    // "k=" and 8189 characters: the largest inline body.
    p.value.assign(8189, 'v');
    ASSERT_EQ(p.serialize(), 0);
    EXPECT_EQ(p.contentLength, 8191);
    EXPECT_EQ(p.getLargeBody(), nullptr);
    EXPECT_EQ(std::string(p.getBody(), 8191), "k=" + p.value);

    // One character more makes 2 + 8190 = 8192 bytes, one past what the inline body takes. The
    // text must then sit in the large body alone, with the inline buffer zeroed and its length 0.
    p.value.assign(8190, 'w');
    ASSERT_EQ(p.serialize(), 0);
    EXPECT_EQ(p.contentLength, 8192);
    EXPECT_EQ(std::string(p.getBody(), 8192), std::string(8192, '\0'));
    EXPECT_EQ(p.getBodyLen(), 0);
    ASSERT_NE(p.getLargeBody(), nullptr);
    EXPECT_EQ(std::string(p.getLargeBody(), (size_t)p.getLargeBodyLen()), "k=" + p.value);
    // getLength() counts the 8192 body bytes as well, although they are held outside getString().
    // Taking them off leaves the head's own length.
    std::string head(p.getString(), (size_t)(p.getLength() - 8192));
    EXPECT_NE(head.find("Content-Length: 8192\r\n"), std::string::npos);
    EXPECT_EQ(head.substr(head.size() - 4), "\r\n\r\n") << "the head alone precedes the large body";

    // A repeat that fits drops the large body of the one before.
    p.value = "short";
    ASSERT_EQ(p.serialize(), 0);
    EXPECT_EQ(p.getLargeBody(), nullptr);
    EXPECT_EQ(p.getLargeBodyLen(), 0);
    EXPECT_EQ(p.contentLength, 7);

    // The default refuses what does not fit, as before.
    Probe refuse;
    refuse.overflow = cfl::BodyOverflow::Refuse;
    refuse.value.assign(8190, 'w');
    EXPECT_EQ(refuse.serialize(), -1);
    EXPECT_EQ(refuse.getLargeBody(), nullptr);
}

TEST(LittleEndian, FieldsAtAnyOffset) {
    struct Case {
        uint32_t value;
        const char* bytes;  // least significant first
    } cases32[] = {
        {0, "\0\0\0\0"}, {12, "\x0C\0\0\0"}, {0x01020304u, "\x04\x03\x02\x01"}, {0xFFFFFFFEu, "\xFE\xFF\xFF\xFF"}};
    for (const Case& c : cases32) {
        char buf[7] = {};
        // putLe32() writes four bytes, so starting at 3 it fills indexes 3 to 6, exactly to the
        // end of the array.
        cfl::putLe32(buf + 3, c.value);  // an odd offset
        EXPECT_EQ(std::string(buf + 3, 4), std::string(c.bytes, 4)) << c.value;
        EXPECT_EQ(cfl::getLe32(buf + 3), c.value);
    }
    char b16[3] = {};
    cfl::putLe16(b16 + 1, 0xABCD);
    EXPECT_EQ(std::string(b16 + 1, 2), "\xCD\xAB");
    EXPECT_EQ(cfl::getLe16(b16 + 1), 0xABCD);
    char b32[4];
    // -2 converts to 0xFFFFFFFE and is stored as FE FF FF FF. Casting the value read back to
    // int32_t gives -2 again.
    cfl::putLe32(b32, (uint32_t)-2);
    EXPECT_EQ((int32_t)cfl::getLe32(b32), -2) << "signed fields travel as their bits";
}

}  // namespace
