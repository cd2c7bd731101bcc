// The alarm-log records of the extended alarm query's answer: the record
// type, the binary body built by encode() and read by decode(), and the
// answer's road as a large body.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_QueryAlarmEx.h"
#include "support/frames.h"

namespace {

// A record holding the given bytes (an empty text: no data at all).
AlarmLogInfo record(const std::string& bytes) {
    // The bytes go into a new[] block held by the record, and the length is set separately. An
    // empty text leaves the pointer as the constructor set it, with length 0; encode() passes such
    // a record over.
    AlarmLogInfo r;
    if (!bytes.empty()) {
        r._pData = new char[bytes.size()];
        memcpy(r._pData, bytes.data(), bytes.size());
    }
    r._iDataLen = (int32)bytes.size();
    return r;
}

// Low byte first, whatever the byte order of the machine: 200 gives C8 00 00 00. A negative length
// is passed as its unsigned bits, such as 0xFFFFFFFF for -1.
std::string le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = (char)(v >> (8 * i));
    return s;
}

// Decides by the pointer, not by the length, because a record can have a length and no data; it
// then gives an empty text.
std::string bytes_of(const AlarmLogInfo& r) {
    return r._pData ? std::string(r._pData, (size_t)r._iDataLen) : std::string();
}

std::vector<std::string> records_of(const CFLCUQueryAlarmExResponse& m) {
    std::vector<std::string> out;
    for (const AlarmLogInfo& r : m._infoVec) out.push_back(bytes_of(r));
    return out;
}

// An exact-size heap copy, so that a read past the end is caught.
int decode_copy(CFLCUQueryAlarmExResponse& m, const std::string& body) {
    // The copy is freed when this function returns, and the callers look at the records
    // afterwards. The records must therefore hold bytes of their own and not point into the body.
    std::unique_ptr<char[]> p(new char[body.size() ? body.size() : 1]);
    memcpy(p.get(), body.data(), body.size());
    return m.decode(p.get(), (int)body.size());
}

// Checks copy construction, assignment and storage in a vector. Two records sharing one block
// would release it twice or see each other's changes.
TEST(AlarmLogInfo, CopiesOwnTheirBytes) {
    AlarmLogInfo a = record("abc");
    AlarmLogInfo b(a);
    ASSERT_NE(b._pData, a._pData);
    EXPECT_EQ(bytes_of(b), "abc");
    AlarmLogInfo c = record("longer text");
    // The target already holds 11 bytes, so the assignment has to replace an existing block and
    // its length by the shorter one.
    c = a;
    EXPECT_NE(c._pData, a._pData);
    EXPECT_EQ(bytes_of(c), "abc");
    AlarmLogInfo& self = c;
    // Source and target are one object here; an assignment that released the old block first would
    // have nothing left to copy.
    c = self;
    EXPECT_EQ(bytes_of(c), "abc") << "self-assignment keeps the bytes";
    a._pData[0] = 'X';
    EXPECT_EQ(bytes_of(b), "abc");

    AlarmLogInfo none;
    // A length without data: the copy takes over the number 5 but must not read through the null
    // pointer.
    none._iDataLen = 5;
    AlarmLogInfo copy(none);
    EXPECT_EQ(copy._pData, nullptr);
    EXPECT_EQ(copy._iDataLen, 5);

    std::vector<AlarmLogInfo> list;
    // A growing vector moves its elements to new storage several times, so the copies have to
    // outlive the records they were made from.
    for (int i = 0; i < 100; ++i) list.push_back(record(std::to_string(i)));
    EXPECT_EQ(bytes_of(list[42]), "42") << "a growing list keeps every record";
}

// The body is a total, then for each record its length and its bytes. The total counts everything
// behind itself: three records of 10 bytes give 3 * (4 + 10) = 42, and the body has 4 more, 46.
// The byte values C8 and 0 show that the contents are not treated as text.
TEST(AlarmLogBody, EncodedLayout) {
    struct Case {
        const char* what;
        std::vector<std::string> records;  // "" is a record without data
        std::string body;
    } cases[] = {
        {"three records of 10 bytes: 46 bytes, total 42",
         {"0123456789", "abcdefghij", "ABCDEFGHIJ"},
         le32(42) + le32(10) + "0123456789" + le32(10) + "abcdefghij" + le32(10) + "ABCDEFGHIJ"},
        {"records of 5, 200 and 1 bytes: 222 bytes, total 218",
         {"fives", std::string(200, '\xC8'), std::string(1, '\0')},
         le32(218) + le32(5) + "fives" + le32(200) + std::string(200, '\xC8') + le32(1) + std::string(1, '\0')},
        {"records without data are passed over", {"", "ab", ""}, le32(6) + le32(2) + "ab"},
        {"no record written: the total 0 alone", {"", ""}, le32(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryAlarmExResponse m;
        for (const std::string& r : c.records) m._infoVec.push_back(record(r));
        ASSERT_EQ(m.encode(), 0);
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), c.body);
        // encode() also sets the content length to the whole body, the 4 bytes of the total
        // included.
        EXPECT_EQ(m.contentLength, (int)c.body.size());
    }

    // A record of length 0 with data and one with a negative length are
    // passed over too.
    CFLCUQueryAlarmExResponse odd;
    odd._infoVec.push_back(record("zz"));
    // The pointer stays set while the length says 0, so encode() has to test both. Of the three
    // records "x" is left, which makes the total 4 + 1 = 5.
    odd._infoVec[0]._iDataLen = 0;
    odd._infoVec.push_back(record("x"));
    odd._infoVec.push_back(record("yy"));
    odd._infoVec[2]._iDataLen = -3;
    ASSERT_EQ(odd.encode(), 0);
    EXPECT_EQ(std::string(odd.getEncodeBuf(), (size_t)odd.getEncodeLen()), le32(5) + le32(1) + "x");
}

// A refused encode() must leave the result of the last successful one in place, so the test keeps
// the pointer and the length and compares them after each refusal.
TEST(AlarmLogBody, EncodeRefusals) {
    CFLCUQueryAlarmExResponse m;
    EXPECT_EQ(m.encode(), -1) << "an empty list";
    EXPECT_EQ(m.getEncodeBuf(), nullptr);
    EXPECT_EQ(m.getEncodeLen(), 0);

    m._infoVec.push_back(record("kept"));
    ASSERT_EQ(m.encode(), 0);
    char* before = m.getEncodeBuf();
    int32 len = m.getEncodeLen();
    m._infoVec.clear();
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(m.getEncodeBuf(), before);
    EXPECT_EQ(m.getEncodeLen(), len);

    // Lengths whose sum passes the 64 MiB cap (and would overflow 32 bits):
    // refused before any byte is read.
    m._infoVec.resize(3);
    // Each record claims 2147483632 bytes but owns one, so copying before checking the sum would
    // run past the block. With the length fields the sum is 6442450908; kept in 32 bits it would
    // wrap to 2147483612, so the check needs a wider type.
    for (AlarmLogInfo& r : m._infoVec) {
        r._pData = new char[1];
        r._iDataLen = 0x7FFFFFF0;
    }
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(m.getEncodeBuf(), before);
    EXPECT_EQ(m.getEncodeLen(), len);
}

// The result and the records are checked separately, because a failing decode() keeps the records
// it had completed. In the three-record body two whole records end at byte 4 + 14 + 14 = 32: a cut
// at 40 leaves a length and 4 of its 10 bytes, a cut at 34 leaves half a length field. With a
// total of 4 the reader stops with success and does not take "junk" for a length.
TEST(AlarmLogBody, Decoding) {
    const std::string three = le32(42) + le32(10) + "0123456789" + le32(10) + "abcdefghij" + le32(10) + "ABCDEFGHIJ";
    struct Case {
        const char* what;
        std::string body;
        int result;
        std::vector<std::string> records;
    } cases[] = {
        {"three records", three, 0, {"0123456789", "abcdefghij", "ABCDEFGHIJ"}},
        {"bytes behind the total are not records", le32(9) + le32(5) + "fives" + le32(3) + "xyz", 0, {"fives"}},
        {"a total of 4: no records", le32(4) + "junk", 0, {}},
        {"a total of 0", le32(0), -1, {}},
        {"a negative total", le32(0xFFFFFFFF) + le32(1) + "a", -1, {}},
        {"too short for the total", std::string("\x05\x00", 2), -1, {}},
        {"cut inside a record: the whole ones stay", three.substr(0, 40), -1, {"0123456789", "abcdefghij"}},
        {"cut inside a length field", three.substr(0, 34), -1, {"0123456789", "abcdefghij"}},
        {"a total larger than the body", le32(1000) + le32(2) + "ab", -1, {"ab"}},
        {"a negative record length", le32(20) + le32(1) + "a" + le32(0x80000000) + "rest", -1, {"a"}},
        {"a record of length 0 is read as an empty one", le32(9) + le32(0) + le32(1) + "b", 0, {"", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryAlarmExResponse m;
        EXPECT_EQ(decode_copy(m, c.body), c.result);
        EXPECT_EQ(records_of(m), c.records);
    }

    CFLCUQueryAlarmExResponse m;
    EXPECT_EQ(m.decode(nullptr, 10), -1);
    char one = 1;
    EXPECT_EQ(m.decode(&one, 0), -1);
    EXPECT_EQ(m.decode(&one, -1), -1);
    // The refused calls above added nothing to the list, as the count of 6 below shows. A caller
    // that reuses an object has to clear the list itself.
    ASSERT_EQ(decode_copy(m, three), 0);
    ASSERT_EQ(decode_copy(m, three), 0);
    EXPECT_EQ(m._infoVec.size(), 6u) << "decoding twice appends the records again";
}

// The answer as it travels: encode(), the large body attached, the head read
// by deserialize() and the body by decode().
TEST(AlarmLogBody, AnswerRoad) {
    CFLCUQueryAlarmExResponse m;
    m._infoVec.push_back(record(std::string(5000, 'a')));
    m._infoVec.push_back(record(std::string(4000, 'b')));
    ASSERT_EQ(m.encode(), 0);
    // The total takes 4 bytes and each record 4 more than its data, together 9012.
    ASSERT_EQ(m.getEncodeLen(), 4 + 5004 + 4004);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    std::string head = serialized(m);
    EXPECT_EQ(head, "HTTP/1.1 200 OK\r\nContent-Length: 9012\r\n" + asynch("cuQueryAlarmEx") + "\r\n");

    // The frame given to the reader ends with the head, although the head announces 9012 bytes.
    // The body is handed to decode() in a separate step.
    std::unique_ptr<CFLCUQueryAlarmExResponse> back(read_back<CFLCUQueryAlarmExResponse>(head));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    ASSERT_EQ(back->_infoVec.size(), 2u);
    EXPECT_EQ(bytes_of(back->_infoVec[1]), std::string(4000, 'b'));

    // A small body comes inline and is decoded from the frame's body.
    CFLCUQueryAlarmExResponse small;
    small._infoVec.push_back(record("xyz"));
    ASSERT_EQ(small.encode(), 0);
    ASSERT_EQ(small.attachLargeBody(small.getEncodeBuf(), small.getEncodeLen()), 0);
    // The sender puts the large body right behind the frame's head.
    std::string frame = serialized(small);
    // The serialized text runs 11 bytes (4 + 4 + 3) past the head. They are cut off here, and the
    // encoded bytes are put in their place below.
    frame.resize(frame.size() - (size_t)small.contentLength);
    EXPECT_EQ(frame, "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n" + asynch("cuQueryAlarmEx") + "\r\n");
    frame += std::string(small.getEncodeBuf(), (size_t)small.getEncodeLen());
    std::unique_ptr<CFLCUQueryAlarmExResponse> in(read_back<CFLCUQueryAlarmExResponse>(frame));
    ASSERT_NE(in, nullptr);
    // getBodyLen() supplies the length, since the binary body holds NUL bytes from its first
    // length field on.
    ASSERT_EQ(in->decode(in->getBody(), in->getBodyLen()), 0);
    EXPECT_EQ(records_of(*in), std::vector<std::string>{"xyz"});
}

}  // namespace
