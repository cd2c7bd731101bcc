// The binary surveillance batch: payload bytes copied by their count, NUL
// bytes, "&" and "=" included, inline and as the large body.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_Fun/CFL_FUN_BatchSurveyBinary.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

// Steps through the byte values by 7. As 7 and 256 share no factor, 256 bytes pass before a value
// repeats. Byte 0 is NUL, byte 42 is "&" (294 - 256 = 38) and byte 155 is "=" (1085 - 1024 = 61),
// so a payload of 200 bytes already holds all three.
std::string binary_payload(size_t n) {
    std::string p;
    for (size_t i = 0; i < n; ++i) p += (char)(i * 7 % 256);
    return p;  // holds NUL bytes, "&" (38) and "=" (61)
}

TEST(BatchSurveyBinary, EveryPayloadByteTravels) {
    CFLFUNBatchSurveyBinaryRequest m;
    strcpy(m._SurveyOpt, "A");
    m._nComplete = 1;
    m._nSurNum = 2;
    // The length is given because the literal starts with a NUL, and a string built from the
    // pointer alone would be empty.
    std::string payload("\0a&b=\0", 6);
    m.setData(payload.data(), (uint32)payload.size());
    std::string body = encoded(m, Encoded::Bytes);
    std::string head = "optSurvet=A&surComplete=1&surNum=2&count=6&data=";
    EXPECT_EQ(body, head + payload);
    EXPECT_EQ(m.getEncodeLen(), (int)(head.size() + 6));
    // A zero stands behind the encoded body but is not part of getEncodeLen, so a caller must send
    // by length.
    EXPECT_EQ(m.getEncodeBuf()[m.getEncodeLen()], 0);

    CFLFUNBatchSurveyBinaryRequest in;
    ASSERT_EQ(in.decode(&body[0], (int)body.size()), 0);
    EXPECT_STREQ(in._SurveyOpt, "A");
    EXPECT_EQ(in._nSurNum, 2);
    ASSERT_EQ(in.getDataLen(), 6u);
    EXPECT_EQ(std::string(in.getData(), 6), payload);

    CFLFUNBatchSurveyBinaryRequest none;
    EXPECT_EQ(encoded(none, Encoded::Bytes), "optSurvet=&surComplete=0&surNum=0&count=0&data=");
}

// The length kept is the smaller of count and the bytes behind "data=": count=100 with "ab" gives
// 2, count=1 gives "a". With either pair missing it is 0, and the decode still succeeds.
TEST(BatchSurveyBinary, CountIsClampedToTheBytesPresent) {
    struct Case {
        const char* name;
        std::string body;
        uint32 len;
        std::string data;
    } cases[] = {
        {"count beyond the body", "optSurvet=A&surComplete=1&surNum=2&count=100&data=ab", 2, "ab"},
        {"count shorter than the data", "optSurvet=A&surComplete=1&surNum=2&count=1&data=ab", 1, "a"},
        {"no count pair", "optSurvet=A&surComplete=1&surNum=2&x=1&data=ab", 0, ""},
        {"no data pair", "optSurvet=A&surComplete=1&surNum=2&count=9", 0, ""},
        {"huge count", "surComplete=1&count=4294967295&data=xyz", 3, "xyz"},
    };
    for (const Case& c : cases) {
        CFLFUNBatchSurveyBinaryRequest in;
        // decode takes a writable buffer and the table row is const, so each round works on a
        // copy.
        std::string b = c.body;
        ASSERT_EQ(in.decode(&b[0], (int)b.size()), 0) << c.name;
        EXPECT_EQ(in.getDataLen(), c.len) << c.name;
        // The pointer is valid even for a length of 0, and the next line relies on that when it
        // builds a string from it.
        ASSERT_NE(in.getData(), nullptr) << c.name;
        EXPECT_EQ(std::string(in.getData(), in.getDataLen()), c.data) << c.name;
    }
}

// Nothing was encoded or attached, so the frame is a head with an empty body.
TEST(BatchSurveyBinary, HeadUrlEndsInQuestionMark) {
    CFLFUNBatchSurveyBinaryRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    EXPECT_EQ(serialized(m),
              request_frame("http://127.0.0.1:9000/BatchSurveyBinary?", kOctet, asynch("BatchSurveyBinary"), ""));
}

// The sender's steps and the receiver's: the head through the operation
// table, the body as the large body (8192 bytes or more) or inline.
TEST(BatchSurveyBinary, TravelsAsLargeBodyAndInline) {
    // One size for each side of the 8192 limit: with the pairs in front the bodies come to 30055
    // and 253 bytes.
    for (size_t size : {size_t(30000), size_t(200)}) {
        SCOPED_TRACE(size);
        std::string payload = binary_payload(size);
        CFLFUNBatchSurveyBinaryRequest m;
        strcpy(m._destIp, "10.0.0.2");
        m._destPort = 7100;
        strcpy(m._SurveyOpt, "MOD");
        m._nSurNum = 40;
        m.setData(payload.data(), (uint32)size);
        // The steps depend on each other: encode makes the buffer, attaching gives it to the
        // message, contentLength is taken from the attached body, and serialize writes the head
        // last. The inline case also copies the body into the frame by setBody.
        ASSERT_EQ(m.encode(), 0);
        ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
        m.contentLength = m.getLargeBodyLen();
        bool large = m.getLargeBodyLen() >= 8192;
        if (!large) {
            ASSERT_EQ(m.setBody(m.getLargeBody(), m.getLargeBodyLen()), 0);
        }
        std::string wire = serialized(m);
        ASSERT_FALSE(wire.empty());

        int used = 0;
        // The parser picks the class from the head and returns a base pointer, which the cast
        // checks. The object belongs to the test and is deleted at the end of the round.
        CFLMessage* got = CFLMessage::createPDUFromStream(&wire[0], (int)wire.size(), used);
        CFLFUNBatchSurveyBinaryRequest* r = dynamic_cast<CFLFUNBatchSurveyBinaryRequest*>(got);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(used, (int)wire.size());
        if (large) {
            // For a large body the stream ended with the head, so the receiver attaches the body
            // itself before it can decode.
            ASSERT_EQ(r->attachLargeBody(m.getLargeBody(), m.getLargeBodyLen()), 0);
            ASSERT_EQ(r->decode(r->getLargeBody(), r->getLargeBodyLen()), 0);
        } else {
            ASSERT_EQ(r->decode(r->getBody(), r->getBodyLen()), 0);
        }
        EXPECT_STREQ(r->_SurveyOpt, "MOD");
        EXPECT_EQ(r->_nSurNum, 40);
        ASSERT_EQ(r->getDataLen(), (uint32)size);
        EXPECT_EQ(std::string(r->getData(), size), payload);
        delete r;
    }
}

TEST(BatchSurveyBinary, SaltAnswer) {
    CFLFUNBatchSurveyBinaryResponse m;
    EXPECT_EQ(serialized(m),
              response_frame("text/xml", asynch("BatchSurveyBinary"), xml_body("  <useless></useless>\n")));
    // Five characters are sent where three are kept. The rest is dropped, yet the whole frame
    // counts as read.
    std::string five =
        response_frame("text/xml", asynch("BatchSurveyBinary"), xml_body("  <useless>abcde</useless>\n"));
    CFLFUNBatchSurveyBinaryResponse in;
    EXPECT_EQ(in.deserialize(&five[0], (int)five.size()), (int)five.size());
    EXPECT_STREQ(in._salt, "abc");
}

}  // namespace
