// The base of the answers that name a client, in the combinations the
// library compiles (the large-2 read-on one is covered by the stream-setting
// answer of tests/protocol/CFL_CU).
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "support/frames.h"
#include "protocol/CFL_ClientNameResponse.h"

namespace {

// The operation code 0 given to the base is why the expected frames name invalidOperation.
struct PlainAnswer : CFLClientNameResponse<> {
    PlainAnswer() : CFLClientNameResponse(0) {}
};
// The level is a signed 32-bit field here, so the same body can show what each width keeps.
struct WideLevelAnswer : CFLClientNameResponse<int32> {
    WideLevelAnswer() : CFLClientNameResponse(0) {}
};

// The base declares the two fields where the class would: the layout of a
// class that declares them itself.
struct OwnFields : CFLMessageResponse {
    char _clientName[64];
    uint8 _clientLevel;
};
// Fails at compile time if the base needs more room than the two fields take in a class of their
// own.
static_assert(sizeof(PlainAnswer) == sizeof(OwnFields), "the fields only");

// Builds the expected frame around body. A contentLength of 0 or more replaces the announced
// length while the body stays as it is, so the header can claim 500 bytes over a much shorter
// body. The header must hold the true length first, or find gives npos and replace throws.
std::string answer(const std::string& body, int contentLength = -1) {
    std::string f = response_frame("text/xml", asynch("invalidOperation"), body);
    if (contentLength < 0) return f;
    std::string from = "Content-Length: " + std::to_string(body.size());
    return f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(contentLength));
}

// Takes the frame by value because deserialize wants a mutable buffer; the caller's string stays
// as it was for later reads and comparisons.
template <class M>
int read_into(M& m, std::string frame) {
    return m.deserialize(&frame[0], (int)frame.size());
}

TEST(ClientNameResponse, WritesNameLevelAndSalt) {
    PlainAnswer p;
    strcpy(p._clientName, "op");
    p._clientLevel = 5;
    const std::string body = xml_body("  <clientname>op</clientname>\n  <level>5</level>\n  <useless></useless>\n");
    EXPECT_EQ(serialized(p), answer(body));

    WideLevelAnswer w;
    // The level goes out as unsigned decimal, so -1 becomes 4294967295, and reading it back into
    // int32 restores -1.
    w._clientLevel = -1;
    strcpy(w._salt, "s");
    std::string f = serialized(w);
    EXPECT_EQ(f,
              answer(xml_body("  <clientname></clientname>\n  <level>4294967295</level>\n  <useless>s</useless>\n")));
    WideLevelAnswer back;
    ASSERT_EQ(read_into(back, f), (int)f.size());
    EXPECT_EQ(back._clientLevel, -1) << "the same bits back";
    EXPECT_STREQ(back._salt, "s");
}

TEST(ClientNameResponse, OptionalNameAndLevelRequiredSalt) {
    // The preset values "held" and 9 show which fields a read touched. A level of 300 keeps its
    // low 8 bits in the narrow field, 300 - 256 = 44. Eighty letters are cut to 63 plus the
    // terminator.
    struct Case {
        std::string body;
        int contentLength;
        bool ok;
        const char* name;
        uint8 level;
        int32 wideLevel;
    } cases[] = {
        {xml_body("  <level>300</level>\n  <useless>x</useless>\n"), -1, true, "held", 44, 300},
        {xml_body("  <clientname>" + std::string(80, 'n') + "</clientname>\n  <useless />\n"), -1, true,
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", 9, 9},
        {xml_body("  <clientname>c</clientname>\n  <level>2</level>\n"), -1, false, "c", 2, 2},
        {xml_body("  <useless>x</useless>\n"), 500, false, "held", 9, 9},   // short body: plain gives -1
        {xml_body("  <useless>x</useless>\n"), 9000, false, "held", 9, 9},  // no large body in plain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        PlainAnswer p;
        WideLevelAnswer w;
        strcpy(p._clientName, "held");
        strcpy(w._clientName, "held");
        p._clientLevel = 9;
        w._clientLevel = 9;
        std::string f = answer(c.body, c.contentLength);
        // Success returns the length of the whole frame. A result of -1 doesn't mean untouched
        // fields: without the salt element, the name "c" and level 2 are already stored.
        EXPECT_EQ(read_into(p, f), c.ok ? (int)f.size() : -1);
        EXPECT_EQ(read_into(w, f), c.ok ? (int)f.size() : -1);
        EXPECT_STREQ(p._clientName, c.name);
        EXPECT_STREQ(w._clientName, c.name);
        EXPECT_EQ(p._clientLevel, c.level);
        EXPECT_EQ(w._clientLevel, c.wideLevel);
    }
}

}  // namespace
