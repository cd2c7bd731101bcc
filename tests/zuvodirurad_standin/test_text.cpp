/*
 * Pins the edge behaviour of the string, base64, stream, threading, logging and start-up helpers
 * declared in zuvodirurad.h. The buffer tests fill memory with a known byte first, so a write
 * outside the allowed range shows up as a changed byte. Most value tests walk a table of inputs
 * and expected results, and label failures with the row. The log sink and the library count are
 * process-wide state, so one test puts the sink back to null and the other runs in a child
 * process.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "zuvodirurad.h"

namespace {

using qrn::DStr;

// The size argument is the whole capacity, terminator included: size 8 keeps at most 7 characters,
// and size 1 leaves only the terminator. A null source copies as an empty string, which is why the
// initial "zz" disappears.
TEST(DStrStatic, BoundedFunctionsCutAndTerminate) {
    struct Case {
        const char* name;
        int (*fn)(char*, int, const char*);
        const char* initial;
        const char* src;
        int size;
        const char* want;
    } cases[] = {
        {"copy fits", DStr::strcpy_x, "", "abc", 8, "abc"},
        {"copy cut", DStr::strcpy_x, "", "abcdefghij", 8, "abcdefg"},
        {"copy size 1", DStr::strcpy_x, "", "abc", 1, ""},
        {"copy null src", DStr::strcpy_x, "zz", nullptr, 8, ""},
        {"cat fits", DStr::strcat_x, "ab", "cd", 8, "abcd"},
        {"cat cut", DStr::strcat_x, "abcde", "fghij", 8, "abcdefg"},
        {"cat full", DStr::strcat_x, "abcdefg", "h", 8, "abcdefg"},
    };
    for (const Case& c : cases) {
        char buf[16];
        memset(buf, 'x', sizeof buf);
        strcpy(buf, c.initial);
        c.fn(buf, c.size, c.src);
        EXPECT_STREQ(buf, c.want) << c.name;
        // The byte just past the given size must still hold the fill. If the initial text itself
        // reached that far, the byte is compared with itself, because the set-up and not the
        // function wrote it. A row's size must stay below 16 to keep this read inside buf.
        EXPECT_EQ(buf[c.size], c.size < (int)strlen(c.initial) + 1 ? buf[c.size] : 'x') << c.name;
    }
    // This array has no terminator, so the check below compares raw bytes with memcmp instead of
    // using a string comparison.
    char buf[4] = {'q', 'q', 'q', 'q'};
    DStr::strcpy_x(buf, 0, "abc");
    DStr::strcpy_x(buf, -3, "abc");
    DStr::strcat_x(buf, 0, "abc");
    DStr::sprintf_x(buf, 0, "%s", "abc");
    EXPECT_EQ(memcmp(buf, "qqqq", 4), 0) << "a size of 0 or less writes nothing";
}

// With no terminator within the size, the buffer counts as full: nothing is appended and the last
// byte becomes the terminator, leaving seven of the eight z characters.
TEST(DStrStatic, CatTerminatesAnUnterminatedBuffer) {
    char buf[8];
    memset(buf, 'z', sizeof buf);
    DStr::strcat_x(buf, sizeof buf, "abc");
    EXPECT_EQ(buf[7], 0);
    EXPECT_EQ(std::string(buf), "zzzzzzz");
}

TEST(DStrStatic, SprintfAndStrncpy) {
    char buf[16];
    memset(buf, 'x', sizeof buf);
    DStr::sprintf_x(buf, 8, "%s", "0123456789");
    EXPECT_STREQ(buf, "0123456");
    EXPECT_EQ(buf[8], 'x');
    DStr::sprintf_x(buf, 16, "%u|%lld|%llu|%d", 4000000000u, -5ll, 18446744073709551615ull, -1);
    // The first two numbers and their bars take 10 + 1 + 2 + 1 = 14 characters, so just the first
    // digit of the third number fits before the terminator.
    EXPECT_STREQ(buf, "4000000000|-5|1");  // cut at 15 characters

    char field[4];
    // Unlike the C library function of that name, this one must terminate when it cuts: three
    // characters and a zero fill the field.
    DStr::strncpy(field, "abcdef", sizeof field);
    EXPECT_STREQ(field, "abc");
}

// Text up to the largest unsigned 32-bit value keeps its bits, so 2147483648 becomes INT_MIN.
// Beyond that the result clamps to the nearer int limit, as 99999999999 does. Missing digits or
// null give 0.
TEST(DStrStatic, Atoi) {
    struct {
        const char* text;
        int want;
    } cases[] = {{"0", 0},
                 {"2147483647", 2147483647},
                 {"-12", -12},
                 {" 42x", 42},
                 {"", 0},
                 {"abc", 0},
                 {nullptr, 0},
                 {"99999999999", 2147483647},
                 // "%u" of a negative int reads back as the same 32 bits.
                 {"4294967295", -1},
                 {"2147483648", INT_MIN},
                 {"-2147483648", INT_MIN},
                 {"-99999999999", INT_MIN}};
    for (auto& c : cases) {
        EXPECT_EQ(DStr::atoi(c.text), c.want) << (c.text ? c.text : "(null)");
        if (c.text) {
            EXPECT_EQ(DStr(c.text).asInt(), c.want) << c.text;
        }
    }
}

// The same rule at 64 bits: values up to 18446744073709551615 keep their bits, and larger
// magnitudes clamp by sign.
TEST(DStrValue, Int64KeepsTheBitsOfUnsignedNumbers) {
    struct {
        const char* text;
        int64_t want;
    } cases[] = {{"9223372036854775807", INT64_MAX},
                 {"9223372036854775808", INT64_MIN},
                 {"18446744073709551615", -1},
                 {"-9223372036854775808", INT64_MIN},
                 {"99999999999999999999", INT64_MAX},
                 {"-99999999999999999999", INT64_MIN},
                 {" -5x", -5}};
    for (auto& c : cases) EXPECT_EQ(DStr(c.text).asInt64(), c.want) << c.text;
}

TEST(DStrValue, GrowsAndConverts) {
    DStr s;
    EXPECT_EQ(s.m_len, 0);
    EXPECT_STREQ(s.m_str, "");
    // The appended pieces add up to 1090 characters (10 of 4, 90 of 5, 100 of 6), and m_len must
    // still agree with the terminator after all that growth.
    for (int i = 0; i < 200; ++i) s.appendfmt("%s=%d&", "k", i);
    EXPECT_EQ(s.m_len, (int)strlen(s.m_str));
    // Removes the trailing ampersand, so the text now ends in "k=199".
    s.erase(s.m_len - 1, 1);
    EXPECT_EQ(s.m_str[s.m_len - 1], '9');

    DStr n;
    n.setValue(-123);
    EXPECT_STREQ(n.m_str, "-123");
    EXPECT_EQ(n.asInt(), -123);
    n.setValue(9000000000L);
    EXPECT_EQ(n.asInt64(), 9000000000LL);
    DStr d("2.5");
    EXPECT_DOUBLE_EQ(d.asDouble(), 2.5);

    DStr part("abcdef", 3);
    EXPECT_STREQ(part.m_str, "abc");
    DStr copy(part);
    EXPECT_TRUE(copy == part);
    // A length of -1 takes the source up to its terminator. Changing the copy must leave part
    // alone, so the two cannot share a buffer that is written in place.
    copy.assign("xyz", -1);
    EXPECT_STREQ(copy.m_str, "xyz");
    EXPECT_STREQ(part.m_str, "abc");
}

// A prefix sorts before the longer string, giving a, ab, b. The second "a" finds the existing key
// and overwrites 1 with 4, so three entries remain.
TEST(DStrValue, OrdersBytewiseForMaps) {
    std::map<DStr, int> m;
    m[DStr("b")] = 2;
    m[DStr("a")] = 1;
    m[DStr("ab")] = 3;
    m[DStr("a")] = 4;
    ASSERT_EQ(m.size(), 3u);
    auto it = m.begin();
    EXPECT_STREQ(it->first.m_str, "a");
    EXPECT_EQ(it->second, 4);
    EXPECT_STREQ((++it)->first.m_str, "ab");
    EXPECT_STREQ((++it)->first.m_str, "b");
}

TEST(Base64, RoundTripAndRejection) {
    struct {
        std::string raw;
        const char* text;
    } vectors[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                   {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\x10", 3), "AP8Q"}};
    for (auto& v : vectors) {
        char enc[32];
        // EncodedSize counts the terminator while the return value of Encode does not: three bytes
        // need a size of 5 and return 4.
        int n =
            qrn::DBase64::Encode(v.raw.data(), (int)v.raw.size(), enc, qrn::DBase64::EncodedSize((int)v.raw.size()));
        EXPECT_EQ(n, (int)strlen(v.text));
        EXPECT_STREQ(enc, v.text);
        char dec[32];
        int m = qrn::DBase64::Decode(enc, n, dec, sizeof dec);
        ASSERT_EQ(m, (int)v.raw.size());
        // The length is passed explicitly because decoded data may contain zero bytes, as the last
        // vector does.
        EXPECT_EQ(std::string(dec, m), v.raw);
    }
    const char* invalid[] = {"Zg=", "Z===", "Zg==Zg==x", "Zm9v\n", "Zm$v", "=Zm9", "Zg=a"};
    for (const char* t : invalid) {
        char dec[32];
        memset(dec, 'q', sizeof dec);
        EXPECT_LT(qrn::DBase64::Decode(t, (int)strlen(t), dec, sizeof dec), 0) << t;
        EXPECT_EQ(dec[0], 'q') << "wrote on failure: " << t;
    }
    char small[5];
    memset(small, 'q', sizeof small);
    // Eight characters decode to six bytes, one more than the destination holds, so the call must
    // refuse before writing anything.
    EXPECT_LT(qrn::DBase64::Decode("Zm9vYmFy", 8, small, 5), 0) << "output larger than the destination";
    EXPECT_EQ(small[0], 'q');
    char enc[4];
    EXPECT_EQ(qrn::DBase64::Encode("foo", 3, enc, 4), -1);  // needs 5
    EXPECT_EQ(enc[0], 0);
    EXPECT_EQ(qrn::DBase64::Decode("Zm9v", -4, small, 5), -1);
}

// Every length up to a few groups, every byte value: the decoder gives back
// what the encoder wrote, padding or not.
TEST(Base64, RoundTripOfEveryLength) {
    std::string raw;
    // 151 is odd, so the first 256 steps hit every byte value exactly once modulo 256.
    for (int i = 0; i < 300; ++i) raw.push_back((char)(i * 151 + 7));
    for (size_t n = 0; n <= raw.size(); ++n) {
        std::vector<char> enc((size_t)qrn::DBase64::EncodedSize((int)n));
        int len = qrn::DBase64::Encode(raw.data(), (int)n, enc.data(), (int)enc.size());
        ASSERT_EQ(len, (int)enc.size() - 1);
        // The extra byte is a guard: Decode is told the size is n, and it adds no terminator of
        // its own.
        std::vector<char> dec(n + 1, 'q');
        ASSERT_EQ(qrn::DBase64::Decode(enc.data(), len, dec.data(), (int)n), (int)n) << n;
        EXPECT_EQ(std::string(dec.data(), n), raw.substr(0, n)) << n;
        EXPECT_EQ(dec[n], 'q') << "wrote past the bytes: " << n;
    }
}

TEST(Stringstream, AppendsDecimal) {
    QB_stringstream ss(4);
    // The minimum is written as a subtraction because 9223372036854775808 does not fit in a long
    // long literal.
    long long a = -9223372036854775807LL - 1, b = 42;
    ss << a << b;
    EXPECT_EQ(ss.str(), "-922337203685477580842");
}

TEST(Atomic, OneIntLayout) {
    static_assert(sizeof(qrn::DAtomic) == sizeof(int), "DAtomic is one int");
    qrn::DAtomic a;
    std::thread t1([&] {
        for (int i = 0; i < 10000; ++i) a.add(1);
    });
    std::thread t2([&] {
        for (int i = 0; i < 10000; ++i) a.sub(1);
    });
    t1.join();
    t2.join();
    // Equal numbers of adds and subs cancel out, so a lost update would be likely to leave a
    // nonzero count. Both joins must come first, or the read could see a partial result.
    EXPECT_EQ(a.get(), 0);
}

TEST(Mutex, DMutexIsRecursive) {
    qrn::DMutex m;
    {
        qrn::DMutexGuard g1(&m);
        qrn::DMutexGuard g2(&m);
    }
    bool taken = false;
    // The probe needs another thread: the owner of a recursive mutex can always lock it again,
    // which would hide a guard that failed to release. The thread that takes the lock must also
    // unlock it.
    std::thread([&] {
        taken = pthread_mutex_trylock(&m.m_csLock) == 0;
        if (taken) m.Unlock();
    }).join();
    EXPECT_TRUE(taken);
}

// The two vectors grow together, so one index refers to the same message in both.
struct Captured {
    std::vector<std::string> lines;
    std::vector<int> levels;
};

void capture(void* ctx, const char*, int, const char*, const char*, int level, const char* msg) {
    auto* c = static_cast<Captured*>(ctx);
    c->lines.push_back(msg);
    c->levels.push_back(level);
}

TEST(PrintLog, SinkReceivesBoundedLines) {
    Captured cap;
    qrn::DPrintLog::instance()->SetSink(capture, &cap);
    qrn::DPrintLog::instance()->Log(__FILE__, __LINE__, __func__, "", 4, "hello %d\n", 7);
    std::string huge(20000, 'a');
    qrn::DPrintLog::instance()->Log(__FILE__, __LINE__, __func__, "", 6, "%s", huge.c_str());
    // The sink holds a pointer to the local cap, so it must be cleared before this function
    // returns. Doing it ahead of the ASSERT covers the early exit too.
    qrn::DPrintLog::instance()->SetSink(nullptr, nullptr);
    ASSERT_EQ(cap.lines.size(), 2u);
    // The trailing newline of the format is dropped before the sink sees the line.
    EXPECT_EQ(cap.lines[0], "hello 7");
    EXPECT_EQ(cap.levels[1], 6);
    EXPECT_EQ(cap.lines[1].size(), (size_t)qrn::DPrintLog::kMaxMessage - 1);
}

TEST(Tick, Monotonic) {
    unsigned a = (unsigned)qrn::DTime::GetTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    unsigned b = (unsigned)qrn::DTime::GetTick();
    // Unsigned subtraction stays correct if the tick wraps between the readings. The bound is 19
    // rather than 20 to allow for rounding to whole ticks.
    EXPECT_GE(b - a, 19u);
    EXPECT_LT(b - a, 2000u);
}

// Init counts and Uninit never takes the count below 0. The sequence runs in
// a process of its own (the binary started again for this test alone), so
// the count starts where a fresh process starts it, whatever other tests did.
TEST(BaseLib, Idempotent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string counts = std::to_string(qrn::DBaseLib::RefCount());
            auto step = [&counts](int (*call)()) {
                // The return value is ignored; the count after each call is what gets recorded.
                // The expected text reads as the start value 0, two Inits to 2, then three Uninits
                // giving 1, 0 and 0.
                call();
                counts += " " + std::to_string(qrn::DBaseLib::RefCount());
            };
            step([] { return qrn::DBaseLib::Init(nullptr); });
            step([] { return qrn::DBaseLib::Init(nullptr); });
            for (int i = 0; i < 3; ++i) step(qrn::DBaseLib::Uninit);
            fprintf(stderr, "counts %s.\n", counts.c_str());
            exit(0);
        },
        testing::ExitedWithCode(0), "counts 0 1 2 1 0 0\\.");
}

}  // namespace
