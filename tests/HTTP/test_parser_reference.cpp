// The frame parser against its literal reading (reference_parser.h): the same
// result and the same record, field bytes and parseLine() calls included,
// for every seed of the fuzz corpus, a set of edge frames, and mutations of
// all of them; through fromStream(data, len), fromStream(text) and
// parseHead() called directly.
#include <gtest/gtest.h>
#include <dirent.h>
#include <stdint.h>
#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/HTTP/reference_parser.h"

namespace {

using refparse::RefRequest;
using refparse::RefResponse;

// Reads two directory levels: each entry under the root that opens as a directory, and the entries
// in it as seeds. If the root cannot be opened the list is empty, and the caller's check on the
// number of seeds then fails the test.
std::vector<std::string> corpusFiles() {
    std::vector<std::string> seeds;
    // The corpus lies in the source tree (whatever form __FILE__ takes).
    const std::string root = std::string(FERRIN_SOURCE_DIR) + "/fuzz/corpus";
    DIR* top = opendir(root.c_str());
    if (top == nullptr) return seeds;
    while (dirent* d = readdir(top)) {
        // Passes over "." and "..", which readdir() also returns, along with hidden entries.
        if (d->d_name[0] == '.') continue;
        std::string dir = root + "/" + d->d_name;
        DIR* sub = opendir(dir.c_str());
        // A plain file directly under the root ends up here, since opendir() fails on it.
        if (sub == nullptr) continue;
        while (dirent* f = readdir(sub)) {
            if (f->d_name[0] == '.') continue;
            // Binary mode keeps CR, LF and NUL bytes as they are on disk; the parser's results
            // depend on them.
            std::ifstream in(dir + "/" + f->d_name, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            seeds.push_back(s.str());
        }
        closedir(sub);
    }
    closedir(top);
    return seeds;
}

// Frames at the edges of the rules: cuts of lines, names and values, odd
// separators, case, repeated headers, numbers with any bytes.
std::vector<std::string> edgeFrames() {
    const std::string longValue(300, 'v');
    const std::string longName(140, 'N');
    // The padded names sit on both sides of the cut. "Host", 122 blanks and "x" make exactly 127
    // characters, so the x survives and the name is not Host. "Via" and 124 blanks already make
    // 127, so the y is lost and trimming leaves Via. In the same way longName is given whole, at
    // 140, and cut to 127.
    std::vector<std::string> frames = {
        "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc",
        "HTTP/1.1 404 Not Found Here\r\ncontent-length:  12a \r\nCONTENT-TYPE: text/xml\r\n\r\nbody",
        "GET_PARAMETER rtsp://x RTSP/1.0\r\nSession: " + longValue + "\r\nTransport:" + longValue + "\r\n\r\n",
        "POST /x HTTP/1.1\r\n" + longName + ": v\r\n" + longName.substr(0, 127) + ":w\r\n\r\n",
        // Names cut at 127 characters before they are trimmed and looked up.
        "POST /x HTTP/1.1\r\nHost" + std::string(122, ' ') + "x: a\r\nVia" + std::string(124, ' ') + "y: b\r\n\r\n",
        "POST /x HTTP/1.1\r\nFrom: a\rb\r\nTo:\r\n: lone\r\nno colon here\r\n \t \r\n\r\n",
        "POST /x HTTP/1.1\r\nHost: longer-host\r\nHost: h\r\nVia: \x08v\x0c\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=\r\n"
        "Content-Type: multipart/form-data; boundary=zz\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Type: application/json; charset=utf-8\r\nToken: -7\r\n"
        "Bandwidth: \xff\x80\r\nx-accept-dynamic-rate: yes-please\r\n\r\n",
        "XREGISTER sip:b SIP/2.0\r\nCSeq: 1 REGISTER\r\n\r\n",
        "FETCH /x HTTP/1.1\r\nHost: h\r\n\r\n",
        "  POST  /two  blanks\r\n\r\n",
        "SIP/2.0 180\r\n\r\n",
        "RTSP/1.0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nCFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1\r\n\r\n",
        "\r\n\r\nPOST /x HTTP/1.1\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Length: 9\r\n\r\n\r\n\r\nrest",
        "POST /x\rHTTP/1.1\r\nDate:\r\r\n\r\n",
        "POST /x HTTP/1.1\r\nA:\r\n\r",
        "POST /x HTTP/1.1\r\nContent-Length: 5\r\n\r\nab\0de",
        std::string("POST /x HTTP/1.1\r\nHo\0st: h\r\n\r\n", 30),
        "POST /x HTTP/1.1\r\n" + std::string(2100, 'h') + "\r\n\r\n",
        "POST /x HTTP/1.1\r\nVia: " + std::string(2010, 'x') + "\r\n\r\n",
    };
    return frames;
}

// A small deterministic generator for the mutations.
struct Lcg {
    uint64_t s;
    // Runs the seed through one step of the generator, so that a small seed does not leave a small
    // state.
    explicit Lcg(uint64_t seed) : s(seed * 6364136223846793005ull + 1442695040888963407ull) {}
    uint32_t next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the high 31 bits, because the low bits of a generator modulo a power of two repeat
        // after short periods.
        return (uint32_t)(s >> 33);
    }
    // A bound of 0 returns 0 without a division by zero and without advancing the state. Otherwise
    // the result lies in 0 to n - 1.
    size_t below(size_t n) { return n == 0 ? 0 : next() % n; }
};

// Applies one to four random edits to a copy of the seed. The edits depend on all earlier draws
// from rng, so a change in the number or order of seeds changes the mutations of those that
// follow.
std::string mutate(const std::string& seed, Lcg& rng) {
    // The literal is split after \xff because a hex escape takes in all hex digits that follow it;
    // joined to "0123" it would no longer be one byte.
    static const char kBytes[] =
        "\r\n :\t\x08\x0c\x0b\x80\xff"
        "0123456789-aZ&=";
    std::string s = seed;
    int edits = 1 + (int)rng.below(4);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the size, meaning the end of the text: an insertion then appends,
        // and the overwrite and erase cases do nothing. An empty text gives position 0.
        size_t at = rng.below(s.size() + 1);
        // Minus 1 leaves out the literal's closing NUL, so no edit introduces a NUL byte.
        char c = kBytes[rng.below(sizeof(kBytes) - 1)];
        switch (rng.below(6)) {
            case 0:
                if (at < s.size()) s[at] = c;
                break;
            case 1:
                s.insert(at, 1, c);
                break;
            case 2:
                // Asks for 1 to 8 bytes; erase() stops at the end of the text if fewer remain.
                if (at < s.size()) s.erase(at, 1 + rng.below(8));
                break;
            case 3:
                s.resize(at);
                break;
            case 4:  // flip the case of a stretch
                // Covers at most 12 bytes. Setting bit 0x20 maps both cases to lower case for the
                // letter test, and toggling it swaps the case: 'H' (0x48) becomes 'h' (0x68).
                for (size_t k = at; k < s.size() && k < at + 12; ++k)
                    if ((s[k] | 0x20) >= 'a' && (s[k] | 0x20) <= 'z') s[k] = (char)(s[k] ^ 0x20);
                break;
            default: {  // repeat a stretch
                size_t n = rng.below(40);
                // Doubles up to 39 bytes in place, which can repeat a header or a line end. A
                // stretch that would run past the end is skipped.
                if (at + n <= s.size()) s.insert(at, s.substr(at, n));
                break;
            }
        }
    }
    return s;
}

// Exactly the bytes of the input in a block of their size.
std::unique_ptr<char[]> bytesOf(const std::string& s) {
    // The extra byte holds a NUL, which fromStream(text) needs because it gets no length.
    std::unique_ptr<char[]> b(new char[s.size() + 1]);
    memcpy(b.get(), s.data(), s.size());
    b[s.size()] = 0;
    return b;
}

// Gives one input to both parsers through three entry points. Each block starts with new records,
// so nothing carries over, and the stream calls get a buffer each, so one parser cannot see what
// the other did to its input. sameAs() describes a difference in why.
template <class Record>
void compareOne(const std::string& input, int& failures) {
    // Limits the output when the parsers disagree widely. The count is tested on entry and one
    // call can add three, so it can end at 13 at most.
    if (failures > 10) return;
    std::string why;
    {
        std::unique_ptr<Record> fast(new Record()), ref(new Record());
        std::unique_ptr<char[]> a = bytesOf(input), b = bytesOf(input);
        // The length counts bytes behind an embedded NUL too, unlike the two forms below.
        int got = fast->fromStream(a.get(), (int)input.size());
        int want = ref->refFromStream(b.get(), (int)input.size());
        if (got != want || !fast->sameAs(*ref, why)) {
            ++failures;
            ADD_FAILURE() << "fromStream(data, len): " << got << " vs " << want << why
                          << "\ninput: " << testing::PrintToString(input);
        }
    }
    {
        std::unique_ptr<Record> fast(new Record()), ref(new Record());
        std::unique_ptr<char[]> a = bytesOf(input), b = bytesOf(input);
        int got = fast->fromStream(a.get());
        int want = ref->refFromStreamText(b.get());
        if (got != want || !fast->sameAs(*ref, why)) {
            ++failures;
            ADD_FAILURE() << "fromStream(text): " << got << " vs " << want << why
                          << "\ninput: " << testing::PrintToString(input);
        }
    }
    {
        // parseHead over the text as it is, with or without a blank line.
        std::unique_ptr<Record> fast(new Record()), ref(new Record());
        // Built from c_str(), so the text ends at the first NUL. Both parsers take it as const, so
        // one copy serves them.
        std::string text(input.c_str());
        int got = fast->parseHead(text.c_str());
        int want = ref->refParseHead(text.c_str());
        if (got != want || !fast->sameAs(*ref, why)) {
            ++failures;
            ADD_FAILURE() << "parseHead: " << got << " vs " << want << why
                          << "\ninput: " << testing::PrintToString(input);
        }
    }
}

TEST(FrameParserReference, SameRecordForEveryInput) {
    std::vector<std::string> seeds = corpusFiles();
    // Without this check a wrong source path would leave just the edge frames, and the test could
    // pass without the corpus.
    ASSERT_GT(seeds.size(), 20u) << "the fuzz corpus was not found";
    for (const std::string& f : edgeFrames()) seeds.push_back(f);

    int failures = 0;
    size_t inputs = 0;
    // A fixed seed gives the same mutations again for the same seeds in the same order.
    Lcg rng(68);
    for (const std::string& seed : seeds) {
        std::vector<std::string> inputs_of_seed = {seed};
        // Each mutation starts from the seed itself, not from the one before, so damage does not
        // pile up. Every seed gives 41 inputs.
        for (int i = 0; i < 40; ++i) inputs_of_seed.push_back(mutate(seed, rng));
        for (const std::string& in : inputs_of_seed) {
            // Both record types get every input, so requests also go through the response parser
            // and responses through the request parser.
            compareOne<RefRequest>(in, failures);
            compareOne<RefResponse>(in, failures);
            ++inputs;
        }
    }
    EXPECT_EQ(failures, 0) << "over " << inputs << " inputs";
}

}  // namespace
