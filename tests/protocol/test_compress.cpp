/*
 * Tests the packing of large JSON bodies and the encoding of passwords, each by round trip and by
 * exact result codes. Bodies come from a repeatable generator and are packed directly with zlib
 * and Base64, so the library's output and its reader are both compared with something built
 * independently. The plain JSON path of ProtocolUnCompress supplies the reference value for the
 * compressed path. A probe on the allocator, where the build offers one, bounds the memory a body
 * with false lengths can claim. Buffers prefilled with 'x' and outputs preset to -7 reveal writes
 * that should not happen.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <stddef.h>
#include <string.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "protocol/CFLPublicFun.h"
#include "protocol/Convert64.h"

// The sanitizer runtime's allocation hooks, present only in sanitizer
// builds; without them the allocation bounds are not measured.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*)) __attribute__((weak));

namespace {

// ---- helpers -----------------------------------------------------------------

// A JSON text of exactly n bytes (n >= 8): one string value of letters drawn
// from a small alphabet, so that it compresses but not to nothing.
std::string jsonText(size_t n) {
    // The opening takes 6 bytes and the closing 2, so n = 8 gives an empty string value. A smaller
    // n would break the exact size, and below 2 the unsigned n - 2 wraps to a huge bound.
    std::string s = "{\"k\":\"";
    // A fixed seed gives the same text for the same n on each run, which lets two calls be
    // compared byte for byte.
    unsigned x = 12345;
    while (s.size() < n - 2) {
        x = x * 1103515245u + 12345u;
        // The letters come from bits 16 to 19 because the low bits of such a generator repeat
        // after short periods. Sixteen letters carry about 4 bits each, so the text shrinks to
        // roughly half.
        s += (char)('a' + (x >> 16) % 16);
    }
    return s + "\"}";
}

std::string zlibCompress(const std::string& text) {
    // compressBound is the worst case for this input size, so compress can't run out of room. len
    // goes in as the capacity and comes out as the size used.
    std::vector<Bytef> out(compressBound(text.size()));
    uLongf len = out.size();
    EXPECT_EQ(compress(out.data(), &len, (const Bytef*)text.data(), text.size()), Z_OK);
    return std::string((const char*)out.data(), len);
}

// Reference value read through the plain path (type 0). If that read fails, the expectation
// reports it and the caller still gets a value to compare.
qrn::Json::Value parsed(const std::string& text) {
    qrn::Json::Value v;
    EXPECT_EQ(ProtocolUnCompress(v, text.c_str(), (int)text.size(), 0, 0, 0), 0);
    return v;
}

// Largest single allocation made while a probe is alive (sanitizer builds).
std::atomic<bool> g_probing{false};
// Atomic because the hook runs on whichever thread allocates.
std::atomic<size_t> g_largest{0};

// Runs inside the allocator, so it must not allocate itself. When another thread changes g_largest
// first, the failed exchange reloads seen, and the loop ends once the stored size is at least as
// large as this one.
void onMalloc(const volatile void*, size_t size) {
    if (!g_probing.load(std::memory_order_relaxed)) return;
    size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
    }
}
// The hooks are installed as a pair; frees need no record.
void onFree(const volatile void*) {}

// Measures from construction to destruction. The state is global, so only one probe may be alive
// at a time.
struct AllocationProbe {
    AllocationProbe() {
        // The static makes this happen once per process, since the hooks stay installed. The weak
        // symbol is null where the runtime is absent, so it is tested before the call.
        static bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
        available = installed;
        // Cleared before probing starts, so that an earlier probe's maximum doesn't carry over.
        g_largest = 0;
        g_probing = true;
    }
    ~AllocationProbe() { g_probing = false; }
    size_t largest() const { return g_largest; }
    bool available;
};

// ---- ProtocolCompress ------------------------------------------------------------

TEST(ProtocolCompress, LeavesTextsUpToThresholdAlone) {
    // 32768 bytes is the last size left alone. Size 0 is handled apart because jsonText needs at
    // least 8 bytes.
    for (size_t n : {0u, 8u, 32767u, 32768u}) {
        std::string text = n ? jsonText(n) : std::string();
        std::string data = text;
        // The -7 values show that the outputs aren't written at all when nothing is compressed, so
        // a caller must set its own defaults.
        int type = -7, befCompress = -7, befBase64 = -7;
        EXPECT_EQ(ProtocolCompress(data, type, befCompress, befBase64), 0) << n;
        EXPECT_EQ(data, text) << n;
        EXPECT_EQ(type, -7) << n;
        EXPECT_EQ(befCompress, -7) << n;
        EXPECT_EQ(befBase64, -7) << n;
    }
}

TEST(ProtocolCompress, CompressesLongerTextsWithExactHeaders) {
    // 32769 is the first size that gets compressed.
    for (size_t n : {32769u, 100000u}) {
        const std::string text = jsonText(n);
        const std::string packed = zlibCompress(text);
        std::string data = text;
        int type = -7, befCompress = -7, befBase64 = -7;
        ASSERT_EQ(ProtocolCompress(data, type, befCompress, befBase64), 0) << n;
        EXPECT_EQ(type, 1) << n;
        EXPECT_EQ(befCompress, (int)n) << n;
        // The two lengths describe different stages: befCompress is the size of the JSON text,
        // befBase64 the size of the zlib stream before encoding. The exact comparison also ties
        // the library to the output of zlib's compress at its default level.
        EXPECT_EQ(befBase64, (int)packed.size()) << n;
        EXPECT_EQ(data, CConvert::enBase64(packed)) << n;

        qrn::Json::Value v;
        // A body length of -1 means the body ends at its terminator.
        EXPECT_EQ(ProtocolUnCompress(v, data.c_str(), -1, type, befCompress, befBase64), 0) << n;
        EXPECT_EQ(v, parsed(text)) << n;
    }
}

// ---- ProtocolUnCompress, compressed bodies ---------------------------------------------

class UnCompressZip : public ::testing::Test {
protected:
    // n and c are the truthful header values; the tests bend one of them at a time. The text is
    // packed here without ProtocolCompress, so these tests don't depend on it.
    void SetUp() override {
        text = jsonText(40000);
        packed = zlibCompress(text);
        body = CConvert::enBase64(packed);
        n = (int)text.size();
        c = (int)packed.size();
    }
    // Encodes altered stream bytes again, so the Base64 stays valid and the failure comes from
    // decompression.
    std::string withPacked(std::string bytes) const { return CConvert::enBase64(bytes); }

    std::string text, packed, body;
    int n = 0, c = 0;
};

TEST_F(UnCompressZip, HeaderValuesAndDamagedStreams) {
    // The first byte of a zlib stream names the method, and 0 is not a valid one. The last byte
    // belongs to the checksum, so the data itself is whole and only the final check fails.
    std::string badHeader = packed, badCheck = packed;
    badHeader[0] = 0;
    badCheck[badCheck.size() - 1] ^= 0x55;
    const std::string truncated = withPacked(packed.substr(0, packed.size() - 10));
    // Here -1 stands for a refused length or bad Base64, -4 for text that outgrows the announced
    // length and -5 for a broken stream. Both lengths have a little slack: a text of n bytes still
    // passes when n - 1 is announced but not n - 2, and the stream passes with c - 2 but not c -
    // 3. Lengths that are too large pass as well, except that befCompress may not exceed
    // kMaxUncompressedBody. An empty body passes the Base64 step and fails as a stream.
    struct Case {
        const char* name;
        std::string body;
        int type, befCompress, befBase64, want;
    } cases[] = {
        {"exact", body, 1, n, c, 0},
        {"text one byte longer than said", body, 1, n - 1, c, 0},
        {"text two bytes longer than said", body, 1, n - 2, c, -4},
        {"length before compression 0", body, 1, 0, c, -4},
        {"length before compression larger than needed", body, 1, n + 1000, c, 0},
        {"length before compression at the cap", body, 1, kMaxUncompressedBody, c, 0},
        {"length before compression above the cap", body, 1, kMaxUncompressedBody + 1, c, -1},
        {"length before compression INT_MAX", body, 1, INT_MAX, c, -1},
        {"length before compression negative", body, 1, -1, c, -1},
        {"length before Base64 two short still fits", body, 1, n, c - 2, 0},
        {"length before Base64 three short", body, 1, n, c - 3, -1},
        {"length before Base64 0", body, 1, n, 0, -1},
        {"length before Base64 INT_MAX", body, 1, n, INT_MAX, 0},
        {"length before Base64 negative", body, 1, n, -1, -1},
        {"damaged stream header", withPacked(badHeader), 1, n, c, -5},
        {"damaged check value", withPacked(badCheck), 1, n, c, -5},
        {"truncated stream", truncated, 1, n, c, -5},
        {"empty body", "", 1, n, c, -5},
        {"body is no Base64", "{\"k\":1}", 1, n, c, -1},
        {"body is JSON of a plain type-0 frame", text, 1, n, c, -1},
    };
    const qrn::Json::Value want = parsed(text);
    for (const Case& k : cases) {
        qrn::Json::Value v;
        EXPECT_EQ(ProtocolUnCompress(v, k.body.c_str(), -1, k.type, k.befCompress, k.befBase64), k.want) << k.name;
        if (k.want == 0) {
            EXPECT_EQ(v, want) << k.name;
        }
    }
}

TEST_F(UnCompressZip, OtherTypesLeaveTheValueUntouched) {
    // For types above 1 the Base64 layer is still decoded and checked, but nothing is decompressed
    // or parsed. That is why a befCompress of -1 passes here, while bad Base64 or a negative
    // befBase64 still gives -1. A result of 0 therefore doesn't prove that the value was filled.
    for (int type : {2, 3, INT_MAX}) {
        qrn::Json::Value v("untouched");
        EXPECT_EQ(ProtocolUnCompress(v, body.c_str(), -1, type, -1, c), 0) << type;
        EXPECT_EQ(v, qrn::Json::Value("untouched")) << type;
        EXPECT_EQ(ProtocolUnCompress(v, "no base64!", -1, type, n, c), -1) << type;
        EXPECT_EQ(ProtocolUnCompress(v, body.c_str(), -1, type, n, -1), -1) << type;
    }
}

TEST_F(UnCompressZip, ReadsOnlyWithinTheBodyLength) {
    // A body without terminator: reading past it would be caught by ASan.
    std::vector<char> exact(body.begin(), body.end());
    qrn::Json::Value v;
    EXPECT_EQ(ProtocolUnCompress(v, exact.data(), (int)exact.size(), 1, n, c), 0);
    EXPECT_EQ(v, parsed(text));
    // One Base64 group short: no longer a whole stream.
    EXPECT_EQ(ProtocolUnCompress(v, exact.data(), (int)exact.size() - 4, 1, n, c), -5);
    // An earlier NUL ends the body.
    std::string cut = body;
    // Ends the text at the same place as the shortened length above, so the same last group is
    // lost although the full size is passed.
    cut[cut.size() - 4] = '\0';
    EXPECT_EQ(ProtocolUnCompress(v, cut.data(), (int)cut.size(), 1, n, c), -5);
}

TEST(ProtocolUnCompress, LyingLengthsCauseNoLargeAllocations) {
    // A body of a few hundred bytes: whatever its headers announce, the
    // buffers stay near what its bytes can stand for.
    const std::string text = jsonText(300);
    const std::string packed = zlibCompress(text);
    const std::string body = CConvert::enBase64(packed);
    const int n = (int)text.size(), c = (int)packed.size();
    // Only the first row is refused, since INT_MAX lies above the cap for befCompress. befBase64
    // has no such cap, so INT_MAX is accepted there and must not decide the buffer size.
    struct Case {
        int befCompress, befBase64, want;
    } cases[] = {
        {INT_MAX, c, -1},
        {kMaxUncompressedBody, c, 0},
        {n, INT_MAX, 0},
        {kMaxUncompressedBody, INT_MAX, 0},
        {kMaxUncompressedBody, kMaxUncompressedBody, 0},
    };
    for (const Case& k : cases) {
        qrn::Json::Value v;
        // Built after the value, just before the call, so the call's own allocations are what it
        // sees.
        AllocationProbe probe;
        EXPECT_EQ(ProtocolUnCompress(v, body.c_str(), -1, 1, k.befCompress, k.befBase64), k.want);
        // Without the hooks largest() stays 0 and the bound of 1 MiB would hold without proving
        // anything.
        if (probe.available) {
            EXPECT_LT(probe.largest(), (size_t)1 << 20) << k.befCompress << " " << k.befBase64;
        }
    }
}

// ---- ProtocolUnCompress, plain JSON bodies ----------------------------------------

TEST(ProtocolUnCompress, PlainJsonBodies) {
    // Each body lies in a 64-byte buffer (or is the long nested text).
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Types of 0 and below take the plain path. A bodyLen of 4 leaves only {"a" and fails, while
    // 64 goes past the terminator at byte 7 and still reads the whole object. The 100000 nested
    // arrays must come back as an error, not exhaust the stack.
    struct Case {
        const char* name;
        std::string body;
        int bodyLen, type, want;
    } cases[] = {
        {"object", "{\"a\":[1,2,{\"b\":\"c\"}]}", -1, 0, 0},
        {"negative type", "{\"a\":1}", -1, -5, 0},
        {"with comments", "// head\n{\"a\":1 /* one */}", -1, 0, 0},
        {"not JSON", "a=1&b=2", -1, 0, -1},
        {"empty", "", -1, 0, -1},
        {"cut by its length", "{\"a\":1}", 4, 0, -1},
        {"length past the terminator", "{\"a\":1}", 64, 0, 0},
        {"too deeply nested", deep, -1, 0, -1},
    };
    for (const Case& k : cases) {
        // At least 64 bytes, so that the case announcing 64 stays inside the buffer, and one more
        // than the body for the terminator.
        std::vector<char> buf(std::max<size_t>(64, k.body.size() + 1), '\0');
        memcpy(buf.data(), k.body.data(), k.body.size());
        qrn::Json::Value v;
        EXPECT_EQ(ProtocolUnCompress(v, buf.data(), k.bodyLen, k.type, 0, 0), k.want) << k.name;
    }
    qrn::Json::Value v;
    // A null body is an error on both the plain and the compressed path.
    EXPECT_EQ(ProtocolUnCompress(v, nullptr, 0, 0, 0, 0), -1);
    EXPECT_EQ(ProtocolUnCompress(v, nullptr, 0, 1, 0, 0), -1);

    // A body without terminator, read by its length only.
    std::vector<char> exact = {'{', '"', 'a', '"', ':', '7', '}'};
    ASSERT_EQ(ProtocolUnCompress(v, exact.data(), (int)exact.size(), 0, 0, 0), 0);
    EXPECT_EQ(v["a"].asInt(), 7);
}

// ---- Password encoding -------------------------------------------------------------

bool sameBytes(const char* a, const std::string& b) { return memcmp(a, b.data(), b.size()) == 0; }

TEST(KelPassword, RoundTripsEveryLengthAndVariant) {
    for (char variant : {'0', '1'}) {
        // Lengths 0 to 3 and 17 cover each remainder of the 3-byte Base64 groups; 63 is the
        // longest password accepted.
        for (int len : {0, 1, 2, 3, 17, 62, 63}) {
            std::string pw;
            for (int i = 0; i < len; ++i) pw += (char)(i * 89 + 3);  // NUL bytes included
            char enc[128];
            int e = EncodeKelPassword(pw.data(), len, enc, sizeof enc, variant);
            // One variant character followed by padded Base64: 17 bytes give 1 + 6 * 4 = 25
            // characters, 63 give 85.
            ASSERT_EQ(e, 1 + (len + 2) / 3 * 4) << variant << len;
            EXPECT_EQ(enc[0], variant);
            EXPECT_EQ(enc[e], '\0');

            char dec[64];
            // The 'x' fill proves that the decoder writes the terminator itself; with 63 bytes it
            // lands in the last place of dec.
            memset(dec, 'x', sizeof dec);
            ASSERT_EQ(DecodeKelPassword(enc, e, dec, sizeof dec), len) << variant << len;
            EXPECT_TRUE(sameBytes(dec, pw)) << variant << len;
            EXPECT_EQ(dec[len], '\0');
        }
    }
    // The variant's mask changes the text; the plain variant is bare Base64.
    char a[16], b[16];
    ASSERT_EQ(EncodeKelPassword("secret", 6, a, sizeof a, '0'), 9);
    ASSERT_EQ(EncodeKelPassword("secret", 6, b, sizeof b, '1'), 9);
    EXPECT_TRUE(std::string(a + 1) == CConvert::enBase64("secret"));
    EXPECT_FALSE(std::string(b + 1) == CConvert::enBase64("secret"));
}

// Encoding gives -8 for a null pointer or a length outside 0 to 63, and -6 for an unknown variant.
// Decoding gives -2 for a null pointer, -7 for bad Base64, and -9 for a length of 0 or less, an
// unknown variant or a password that is too long.
TEST(KelPassword, ErrorResults) {
    char pw64[64];
    memset(pw64, 'p', sizeof pw64);
    char buf[128];
    EXPECT_EQ(EncodeKelPassword(pw64, 64, buf, sizeof buf, '1'), -8);
    EXPECT_EQ(EncodeKelPassword(pw64, -1, buf, sizeof buf, '1'), -8);
    EXPECT_EQ(EncodeKelPassword(nullptr, 3, buf, sizeof buf, '1'), -8);
    EXPECT_EQ(EncodeKelPassword("abc", 3, nullptr, 16, '1'), -8);
    EXPECT_EQ(EncodeKelPassword("abc", 3, buf, sizeof buf, 'z'), -6);
    EXPECT_EQ(EncodeKelPassword("abc", 3, buf, sizeof buf, '\0'), -6);

    EXPECT_EQ(DecodeKelPassword(nullptr, 5, buf, sizeof buf), -2);
    EXPECT_EQ(DecodeKelPassword("1YWJj", 5, nullptr, 16), -2);
    EXPECT_EQ(DecodeKelPassword("1YWJj", 0, buf, sizeof buf), -9);
    EXPECT_EQ(DecodeKelPassword("1YWJj", -3, buf, sizeof buf), -9);
    EXPECT_EQ(DecodeKelPassword("zYWJj", 5, buf, sizeof buf), -9);
    EXPECT_EQ(DecodeKelPassword("1YWJ", 4, buf, sizeof buf), -7);
    EXPECT_EQ(DecodeKelPassword("1YW!j", 5, buf, sizeof buf), -7);
    // Valid Base64 of 64 bytes, one more than allowed: buf has room for them, so the refusal is
    // about the password's length.
    std::string long64 = "0" + CConvert::enBase64(pw64, 64);
    EXPECT_EQ(DecodeKelPassword(long64.data(), (int)long64.size(), buf, sizeof buf), -9);
}

TEST(KelPassword, OutputBoundsAreKept) {
    char enc[16];
    memset(enc, 'x', sizeof enc);
    // "abc" needs 1 + 4 = 5 characters, so a size of 4 is refused before anything is written.
    EXPECT_EQ(EncodeKelPassword("abc", 3, enc, 4, '1'), -4);
    EXPECT_EQ(std::string(enc, sizeof enc), std::string(sizeof enc, 'x'));
    // Exactly the text's length: written without a terminator.
    EXPECT_EQ(EncodeKelPassword("abc", 3, enc, 5, '1'), 5);
    EXPECT_EQ(enc[5], 'x');

    char dec[8];
    memset(dec, 'x', sizeof dec);
    // Reads the 5 characters left in enc by the encoding above, so the order matters. The size is
    // checked against the 3 decoded bytes: 2 is refused with nothing written, and 3 fits without a
    // terminator.
    EXPECT_EQ(DecodeKelPassword(enc, 5, dec, 2), -4);
    EXPECT_EQ(std::string(dec, sizeof dec), std::string(sizeof dec, 'x'));
    EXPECT_EQ(DecodeKelPassword(enc, 5, dec, 3), 3);
    EXPECT_EQ(dec[3], 'x');
    EXPECT_TRUE(sameBytes(dec, "abc"));
}

}  // namespace
