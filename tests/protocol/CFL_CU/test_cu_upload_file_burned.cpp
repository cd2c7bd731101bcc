// "UploadFileBurned": the encoded upload text and its hand-written decoder.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_UploadFileBurned.h"
#include "support/frames.h"

namespace {

// The encoded text of m up to its terminator.
std::string text_of(CFLCUUploadFileBurnedRequest& m) {
    // The encode buffer's length also counts the zeros behind the text, so the text ends at the
    // first zero byte. The bound keeps the search inside the buffer if none is found.
    return std::string(m.GetEncodeBuf(), strnlen(m.GetEncodeBuf(), m.GetEncodeBufLen()));
}

// Decodes text from an exact-size copy without a terminator, so a read past
// the given size is caught.
int decode_exact(CFLCUUploadFileBurnedRequest& m, const std::string& text) {
    // Copying by iterators keeps a NUL inside the text, which the 22-character case of
    // DecoderPairs relies on.
    std::vector<char> bytes(text.begin(), text.end());
    return m.decode(bytes.data(), (int)bytes.size());
}

// The length decides what is copied, so zero bytes in a file survive. "No file" and "a file of
// length 0" both give an empty string; a test that must tell them apart looks at GetFileData()
// itself.
std::string file_of(CFLCUUploadFileBurnedRequest& m) {
    return m.GetFileData() ? std::string(m.GetFileData(), m.GetFileDataLen()) : std::string();
}

TEST(UploadFileBurned, EncodesAndDecodesTheFile) {
    CFLCUUploadFileBurnedRequest m;
    strcpy(m._deviceId, "dev");
    strcpy(m._fileName, "a.txt");
    // Above the signed range on purpose: the writer prints it as 3000000000 - 4294967296 =
    // -1294967296, and the reader has to turn that back into the same 32 bits.
    m._burnerId = 3000000000u;
    m._action = 2;
    // The bits 00 01 FF regroup into the sixes 0, 0, 7 and 63, which is "AAH/". The leading zero
    // byte shows that the file goes by its length, not by a terminator.
    const char file[3] = {'\0', '\x01', '\xff'};
    m.SetFileData(file, 3);
    ASSERT_EQ(m.GetFileDataLen(), 3u);
    ASSERT_EQ(m.encode(), 0);
    const std::string want = "deviceId=dev&burnerId=-1294967296&fileName=a.txt&action=2&buf=AAH/";
    EXPECT_EQ(text_of(m), want);
    // The length is that of the buffer, not of the text: 588 bytes, of which the text takes 66.
    ASSERT_EQ(m.GetEncodeBufLen(), 4u + 584u) << "the Base64 length + 584";
    std::string all(m.GetEncodeBuf(), m.GetEncodeBufLen());
    EXPECT_EQ(all.find_first_not_of('\0', want.size()), std::string::npos) << "zeros behind the text";

    CFLCUUploadFileBurnedRequest in;
    // All 588 bytes go in, so the decoder has to end the last value at the first zero to get back
    // a file of 3 bytes.
    ASSERT_EQ(in.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    EXPECT_STREQ(in._deviceId, "dev");
    EXPECT_STREQ(in._fileName, "a.txt");
    EXPECT_EQ(in._burnerId, 3000000000u);
    EXPECT_EQ(in._action, 2u);
    EXPECT_EQ(file_of(in), std::string(file, 3));

    // The frame is the head alone; the text follows as the large body.
    std::string head =
        "POST http://h:1/UploadFileBurned HTTP/1.1\r\nContent-Length: 9000\r\n" + asynch("UploadFileBurned") + "\r\n";
    // The announced 9000 bytes are not there, yet the call succeeds and returns the head's size.
    EXPECT_EQ(in.deserialize(&head[0], (int)head.size()), (int)head.size());
    std::string partial = request_frame("http://h:1/UploadFileBurned", "", asynch("UploadFileBurned"), "buf=AAH/");
    partial.resize(partial.size() - 2);
    EXPECT_EQ(in.deserialize(&partial[0], (int)partial.size()), -2);
}

TEST(UploadFileBurned, SecondEncodeTakesTheWholeBuffer) {
    CFLCUUploadFileBurnedRequest m;
    m.SetFileData("xyz", 3);
    ASSERT_EQ(m.encode(), 0);
    std::string first(m.GetEncodeBuf(), m.GetEncodeBufLen());
    // The first encode leaves its output where the next one takes its file from. The 588 bytes of
    // the first buffer therefore become the file, 784 characters in Base64. Call SetFileData again
    // before reusing a message.
    ASSERT_EQ(m.encode(), 0);
    CFLCUUploadFileBurnedRequest in;
    ASSERT_EQ(in.decode(m.GetEncodeBuf(), (int)m.GetEncodeBufLen()), 0);
    EXPECT_TRUE(file_of(in) == first) << "the zeros travel as part of the file";

    // Without a file the value is empty, and decoding it keeps the data.
    CFLCUUploadFileBurnedRequest none;
    ASSERT_EQ(none.encode(), 0);
    EXPECT_EQ(text_of(none), "deviceId=&burnerId=0&fileName=&action=0&buf=");
    EXPECT_EQ(none.GetEncodeBufLen(), 584u);
    in.SetFileData("kept", 4);
    ASSERT_EQ(in.decode(none.GetEncodeBuf(), (int)none.GetEncodeBufLen()), 0);
    EXPECT_EQ(file_of(in), "kept");
}

TEST(UploadFileBurned, DecoderPairs) {
    struct Case {
        const char* what;
        std::string text;
        const char* deviceId;
        const char* fileName;
        uint32 burnerId;
        std::string file;
    } cases[] = {
        {"\"&\" in a file name splits it", "fileName=a&b=c&burnerId=-1&buf=AAH/", "old", "a", 4294967295u,
         std::string("\0\x01\xff", 3)},
        {"\"=\" stays in the value", "fileName=x=y&buf=eHl6", "old", "x=y", 9, "xyz"},
        {"the last pair is the file whatever its key", "deviceId=d&data=eHl6", "d", "old", 9, "xyz"},
        {"a \"buf\" pair before the last is ignored", "buf=eHl6&deviceId=d", "old", "old", 9, ""},
        {"empty values leave their fields", "deviceId=&fileName=&burnerId=&buf=", "old", "old", 9, "kept"},
        {"every \"&\" splits, twice in a row too", "deviceId=d&&fileName=f&&buf=eHl6", "d", "f", 9, "xyz"},
        {"nothing is trimmed", " deviceId=d&fileName= f &buf=eHl6", "old", " f ", 9, "xyz"},
        {"a text that ends at its NUL", std::string("deviceId=d\0&fileName=f", 22), "old", "old", 9, ""},
    };
    // Each message starts with "old", 9 and "kept", so a field the text does not set is
    // recognisable. In "buf=eHl6&deviceId=d" the last pair is taken as the file, so _deviceId
    // stays "old" and "d" is what gets decoded as Base64.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUUploadFileBurnedRequest m;
        strcpy(m._deviceId, "old");
        strcpy(m._fileName, "old");
        m._burnerId = 9;
        m.SetFileData("kept", 4);
        ASSERT_EQ(decode_exact(m, c.text), 0);
        EXPECT_STREQ(m._deviceId, c.deviceId);
        EXPECT_STREQ(m._fileName, c.fileName);
        EXPECT_EQ(m._burnerId, c.burnerId);
        // "d" (and the NUL-cut "deviceId=d") is no Base64: an empty, zeroed file.
        if (c.file.empty()) {
            EXPECT_EQ(m.GetFileDataLen(), 0u);
            // A failed Base64 decode drops "kept" but leaves a non-null pointer, unlike a message
            // without a file.
            ASSERT_NE(m.GetFileData(), nullptr);
            EXPECT_EQ(m.GetFileData()[0], 0);
        } else {
            EXPECT_EQ(file_of(m), c.file);
        }
    }
}

TEST(UploadFileBurned, LongValuesAreCutToTheirFields) {
    CFLCUUploadFileBurnedRequest m;
    std::string text = "deviceId=" + std::string(100, 'd') + "&fileName=" + std::string(300, 'f') + "&buf=eHl6";
    ASSERT_EQ(decode_exact(m, text), 0);
    // The fields are 64 and 256 bytes wide, and decoding reserves the last byte for the
    // terminator.
    EXPECT_EQ(std::string(m._deviceId), std::string(63, 'd'));
    EXPECT_EQ(std::string(m._fileName), std::string(255, 'f'));

    // Unterminated members are written within their widths.
    memset(m._deviceId, 'D', sizeof m._deviceId);
    memset(m._fileName, 'F', sizeof m._fileName);
    ASSERT_EQ(m.encode(), 0);
    // The writer uses all 64 and 256 characters, one more each than decoding stores. The file is
    // "xyz" from the decode above, encoded again.
    EXPECT_EQ(text_of(m), "deviceId=" + std::string(64, 'D') + "&burnerId=0&fileName=" + std::string(256, 'F') +
                              "&action=0&buf=" + "eHl6");
}

TEST(UploadFileBurned, RefusedCallsChangeNothing) {
    CFLCUUploadFileBurnedRequest m;
    strcpy(m._deviceId, "old");
    m.SetFileData("kept", 4);
    char text[] = "deviceId=new&buf=eHl6";
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(text, 0), -1);
    EXPECT_EQ(m.decode(text, -1), -1);
    // The text has far fewer bytes than this length claims, so the limit must be checked before
    // the text is touched.
    EXPECT_EQ(m.decode(text, 64 * 1024 * 1024 + 1), -1);
    EXPECT_STREQ(m._deviceId, "old");
    EXPECT_EQ(file_of(m), "kept");

    // A length whose encoded buffer would pass 64 MiB (or 32 bits) is
    // refused before anything is read.
    char* data = m.GetFileData();
    // 50 MiB grows by a third to 69905068 bytes, above the limit of 67108864. The largest length
    // would need 5726623060 bytes, which does not fit 32 bits.
    for (uint32 len : {0xFFFFFFFFu, 50u * 1024 * 1024}) {
        // The data behind the pointer is still 4 bytes long, so a refusal that came after reading
        // would run past it.
        m._dataLen = len;
        EXPECT_EQ(m.encode(), -1);
        EXPECT_EQ(m.GetFileData(), data);
        EXPECT_EQ(m.GetFileDataLen(), len);
    }
    // The true length has to be back before the message is used further.
    m._dataLen = 4;

    // No file: null or a length of 0.
    m.SetFileData(nullptr, 4);
    EXPECT_EQ(m.GetFileData(), nullptr);
    EXPECT_EQ(m.GetFileDataLen(), 0u);
}

}  // namespace
