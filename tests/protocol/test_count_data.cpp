// The answer base of the "count"/"data" large bodies: its body codec both
// ways with text and binary data, a lying or missing count, its refusals,
// its own buffers given back, and its frame head.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "support/frames.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/CFL_CountDataResponse.h"
#include "support/encoded.h"

namespace {

// The base needs an operation when it is built; fixing one here lets the tests make messages
// without arguments.
struct Answer : CFLCountDataResponse {
    Answer() : CFLCountDataResponse(CFL_CU_GET_PIC_INFO) {}
};

// Built from pointer and length, since the data may hold NULs that would end a C string early.
std::string data_of(CFLCountDataResponse& m) { return std::string(m.getData(), m.getDataLen()); }

// The length 7 has to be given: taken as a C string, the literal would end at its first NUL, after
// 2 bytes. The "&" and "=" in it must come back as data, not as separators.
const std::string kPicture("\xff\xd8\0\x01&=\0", 7);

TEST(CountDataResponse, EncodesAndReadsItsOwnBodiesBack) {
    struct Case {
        const char* what;
        std::string data;
        std::string body;
    } cases[] = {
        {"no data", "", "count=0&data="},
        {"text", "hello", "count=5&data=hello"},
        {"separators in the data", "a=1&b=2", "count=7&data=a=1&b=2"},
        {"picture bytes with NULs", kPicture, "count=7&data=" + kPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer out;
        out.setData(c.data.data(), (uint32)c.data.size());
        ASSERT_EQ(out.encode(), 0);
        EXPECT_EQ(encode_buffer(out, Encoded::Bytes), c.body);
        // The buffer is readable up to the data size plus 1024 and is zero behind the body. For
        // "hello" the body takes 18 bytes, so indexes 18 to 1028 are looked at.
        for (size_t i = c.body.size(); i < c.data.size() + 1024; ++i) ASSERT_EQ(out.getEncodeBuf()[i], 0) << i;

        Answer in;
        std::vector<char> exact(c.body.begin(), c.body.end());  // no terminator behind it
        ASSERT_EQ(in.decode(exact.data(), (int32)exact.size()), 0);
        EXPECT_EQ(data_of(in), c.data);
        EXPECT_EQ(in.getData()[in.getDataLen()], 0);
        EXPECT_EQ(std::string(exact.begin(), exact.end()), c.body) << "the caller's text is left as it was";
        // decode() counts the NUL behind its copy, which encode() leaves out: 18 bytes of body
        // give 19 here.
        EXPECT_EQ(in.getEncodeLen(), (int32)c.body.size() + 1) << "the split copy is the encoded body";
    }
}

TEST(CountDataResponse, DecodeEveryShape) {
    // Marks "use the full text". It cannot be -1, which is itself a length under test.
    const int kWhole = -1000;
    struct Case {
        const char* what;
        std::string body;
        int len;
        int rc;
        std::string data;  // the bytes held
        // May be less than the bytes held. The message starts with a length of 3, so "data=xy"
        // gives the smaller of 3 and 2, and in "data=a&count=1" the count is part of the data and
        // the 3 stays. With len 15, the 13 bytes of "count=4&data=" leave room for "ab" alone.
        uint32 dataLen;
    } cases[] = {
        {"data runs to the end", "count=5&data=a&b=c", kWhole, 0, "a&b=c", 5},
        {"count above the bytes received", "count=10&data=abcd", kWhole, 0, "abcd", 4},
        {"count below: every byte held, count reported", "count=2&data=abcd", kWhole, 0, "abcd", 2},
        {"no count: the old length, cut to the bytes", "data=xy", kWhole, 0, "xy", 2},
        {"no count: the old length bounds", "data=wxyz", kWhole, 0, "wxyz", 3},
        {"data first keeps the rest", "data=a&count=1", kWhole, 0, "a&count=1", 3},
        {"no data", "count=3", kWhole, 0, "", 0},
        {"key trimmed, value not", " count = 3 & data = ab", kWhole, 0, " ab", 3},
        {"within len", "count=4&data=abcdef", 15, 0, "ab", 2},
        {"len 0", "count=1&data=a", 0, 0, "", 0},
        {"negative len", "count=1&data=a", -1, -1, "old", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer m;
        m.setData("old", 3);
        ASSERT_EQ(m.encode(), 0);
        std::vector<char> text(c.body.begin(), c.body.end());
        char none = 0;
        int len = c.len == kWhole ? (int)text.size() : c.len;
        EXPECT_EQ(m.decode(text.empty() ? &none : text.data(), len), c.rc);
        EXPECT_EQ(std::string(text.begin(), text.end()), c.body);
        ASSERT_NE(m.getData(), nullptr);
        // Compared by the expected size, not by getDataLen(), as a count of 2 can stand over 4
        // held bytes.
        EXPECT_EQ(std::string(m.getData(), c.data.size()), c.data);
        EXPECT_EQ(m.getData()[c.data.size()], 0);
        EXPECT_EQ(m.getDataLen(), c.dataLen);
        if (c.rc == 0)
            EXPECT_EQ(m.getEncodeLen(), len + 1);
        else
            EXPECT_EQ(encode_buffer(m, Encoded::Bytes), "count=3&data=old") << "a refused decode changes nothing";
    }
    Answer m;
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.getData(), nullptr);
}

TEST(CountDataResponse, RefusalsAndItsOwnBuffers) {
    Answer m;
    m.setData(kPicture.data(), (uint32)kPicture.size());
    ASSERT_EQ(m.encode(), 0);
    const std::string body = encode_buffer(m, Encoded::Bytes);

    // setData() clears the length along with a null pointer, so this state is made by hand, and
    // the pointer is put back for the steps below.
    char* held = m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1) << "a length without data";
    EXPECT_EQ(encode_buffer(m, Encoded::Bytes), body) << "the old body is kept";
    m._data = held;

    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0) << "its own encoded body given back";
    EXPECT_EQ(data_of(m), kPicture);
    // The source lies inside the buffer being replaced, so its bytes must be copied before that
    // buffer goes.
    m.setData(m.getData() + 1, 3);
    EXPECT_EQ(data_of(m), kPicture.substr(1, 3));
    m.setData(nullptr, 5);
    EXPECT_EQ(m.getData(), nullptr);
    EXPECT_EQ(m.getDataLen(), 0u);
}

TEST(CountDataResponse, HeadOnlyFrameAndLargeShape) {
    Answer m;
    m._sequence = 4;
    m.setData("abc", 3);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(serialized(m), response_frame("", asynch("cuGetPicInfo", 4), "")) << "no body of its own";
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // The attached body is "count=3&data=abc": 7 + 1 + 5 + 3 = 16 bytes.
    EXPECT_NE(serialized(m).find("Content-Length: 16\r\n"), std::string::npos) << "the head announces the large body";

    std::string big = response_frame("", asynch("cuGetPicInfo"), "");
    // 17 is the length of "Content-Length: 0". The head now announces 20000 bytes of which none is
    // present, and deserialize() still accepts it.
    big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 20000");
    Answer a;
    EXPECT_EQ(a.deserialize(&big[0], (int)big.size()), (int)big.size()) << "a large body follows apart";
    std::string shortBody = response_frame("", asynch("cuGetPicInfo"), "count=3&data=abc");
    // 14 of the 16 announced bytes remain. A body this small has to be in the frame, so the result
    // is -2.
    shortBody.resize(shortBody.size() - 2);
    EXPECT_EQ(a.deserialize(&shortBody[0], (int)shortBody.size()), -2);
    EXPECT_EQ(a.getData(), nullptr) << "deserialize() does not decode";
}

}  // namespace
