// Fingerprints: the request bodies byte for byte and back, long values cut
// inside their value (the "&" kept), and the answers' read-on large shape,
// their optional element and their refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_Dactylogram.h"

namespace {

using namespace fun_cases;

// The message comes back as a bare pointer from new, so the caller owns it; the tests below that
// call it directly put it into a unique_ptr. Returning the base type lets request cases of both
// kinds share one table.
CFLMessage* getRequest(const std::string& rid, const std::string& did) {
    auto* m = new CFLGetDactylogramRequest;
    m->m_rid = rid;
    m->m_did = did;
    return m;
}

CFLMessage* checkRequest(const std::string& env, const std::string& str) {
    auto* m = new CFLCheckDactylogramRequest;
    m->m_envID = env;
    m->m_str = str;
    return m;
}

// An answer frame whose head announces contentLength bytes, followed by body.
std::string answerAnnouncing(const char* op, int contentLength, const std::string& body) {
    // The announced length is taken as given and not from body.size(), so a case can announce more
    // than follows. The frame is put together by hand for that reason; the empty line after the
    // asynch line ends the head.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(contentLength) + "\r\nContent-Type: text/xml\r\n" +
           asynch(op) + "\r\n" + body;
}

TEST(Dactylogram, BodiesBothWays) {
    // The values "d=2" and "AQID+/==" hold "=" and other signs that go out unescaped, so the
    // reader may split a pair only at its first "=". The XML answer does escape: "a<b&c" travels
    // as "a&lt;b&amp;c".
    const BodyCase cases[] = {
        {"get, empty", [] { return getRequest("", ""); }, "rid=&did="},
        {"get", [] { return getRequest("r-1", "d=2"); }, "rid=r-1&did=d=2"},
        {"check, empty", [] { return checkRequest("", ""); }, "envID=&str="},
        {"check", [] { return checkRequest("env", "AQID+/=="); }, "envID=env&str=AQID+/=="},
        {"get answer",
         [] {
             auto* m = new CFLGetDactylogramResponse;
             m->m_str = "a<b&c";
             return m;
         },
         xml_body("  <str>a&lt;b&amp;c</str>\n")},
        {"get answer, empty", [] { return new CFLGetDactylogramResponse; }, xml_body("  <str></str>\n")},
        {"check answer, -1 as its unsigned value",
         [] {
             auto* m = new CFLCheckDactylogramResponse;
             m->m_state = -1;
             return m;
         },
         xml_body("  <state>4294967295</state>\n")},
    };
    expectBodiesBothWays(cases);

    // The table checks the text of the state, this the number: 4294967295 has to wrap back to -1
    // in the signed field and not be clamped or refused.
    std::unique_ptr<CFLCheckDactylogramResponse> back(
        read_back<CFLCheckDactylogramResponse>(answer("CheckDactylogram", "  <state>4294967295</state>\n")));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_state, -1);

    // Values are trimmed and replace the whole string.
    CFLGetDactylogramRequest r;
    r.m_rid = "old";
    // Only the outer blanks go: " r 9 " becomes "r 9" with its inner space, and the tab and line
    // end around "x" are dropped. Nothing of "old" may remain, which a reader that appends would
    // leave.
    ASSERT_GT(read_frame(r, request("GetDactylogram", "rid= r 9 &did=\tx\r\n")), 0);
    EXPECT_EQ(r.m_rid, "r 9");
    EXPECT_EQ(r.m_did, "x");
}

// Each pair goes through a 384-byte line: the first pair is cut inside its
// value and keeps its "&", so the pair behind it is still read.
TEST(Dactylogram, LongValuesAreCutInsideTheirValue) {
    // The expected lengths follow from 383 characters plus a NUL. "rid=" takes 4 and the "&" 1,
    // which leaves 378; "envID=" takes 6 and the "&" 1, which leaves 376. The last pair has no
    // "&", so "did=" and "str=" leave 379.
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"rid of 400", [] { return getRequest(std::string(400, 'r'), "d"); },
         "rid=" + std::string(378, 'r') + "&did=d"},
        {"rid of 378 fits whole", [] { return getRequest(std::string(378, 'r'), "d"); },
         "rid=" + std::string(378, 'r') + "&did=d"},
        {"did of 400", [] { return getRequest("r", std::string(400, 'd')); }, "rid=r&did=" + std::string(379, 'd')},
        {"envID of 400", [] { return checkRequest(std::string(400, 'e'), "s"); },
         "envID=" + std::string(376, 'e') + "&str=s"},
        {"fingerprint of 1000", [] { return checkRequest("e", std::string(1000, 'f')); },
         "envID=e&str=" + std::string(379, 'f')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFLMessage> m(c.make());
        EXPECT_EQ(body_of(*m), c.body);
    }

    // The same cut seen from the reader: had the "&" been lost with the tail of rid, did would
    // have become part of rid and stayed empty.
    std::unique_ptr<CFLMessage> m(getRequest(std::string(400, 'r'), "d"));
    std::unique_ptr<CFLGetDactylogramRequest> back(read_back<CFLGetDactylogramRequest>(serialized(*m)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_rid, std::string(378, 'r'));
    EXPECT_EQ(back->m_did, "d");

    // The reader's 4224-byte buffer takes a peer's long value.
    CFLCheckDactylogramRequest wide;
    // 4224 bytes less the 4 of "str=" and the closing NUL leave 4219 characters. The frame as a
    // whole is still accepted; the rest of the value is dropped without an error.
    ASSERT_GT(read_frame(wide, request("CheckDactylogram", "str=" + std::string(5000, 's'))), 0);
    EXPECT_EQ(wide.m_str, std::string(4219, 's'));
}

TEST(Dactylogram, AnswersReadOnAndTheirRefusals) {
    const std::string doc = xml_body("  <str>fp</str>\n");
    struct Case {
        const char* name;
        std::string frame;
        // Two refusals differ: -2 means that bytes are still to come, here one byte fewer than
        // announced, and -1 means that the document has no body element or is no XML at all.
        int result;  // 0: the whole frame
        const char* str;
    } cases[] = {
        {"whole", answerAnnouncing("GetDactylogram", (int)doc.size(), doc), 0, "fp"},
        {"large announced, inline read all the same", answerAnnouncing("GetDactylogram", 8192, doc), 0, "fp"},
        {"short body", answerAnnouncing("GetDactylogram", (int)doc.size() + 1, doc), -2, "old"},
        {"no str: kept", answer("GetDactylogram", "  <other>x</other>\n"), 0, "old"},
        {"str without text: kept", answer("GetDactylogram", "  <str />\n"), 0, "old"},
        {"no body", response_frame(kXml, asynch("GetDactylogram"), "<root><str>x</str></root>"), -1, "old"},
        {"no XML", response_frame(kXml, asynch("GetDactylogram"), "str=x"), -1, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGetDactylogramResponse m;
        // A value set beforehand tells "kept" from "cleared": a refused frame, a missing str and a
        // str without text must each leave it as it was.
        m.m_str = "old";
        int want = c.result == 0 ? (int)c.frame.size() : c.result;
        EXPECT_EQ(read_frame(m, c.frame), want);
        EXPECT_EQ(m.m_str, c.str);
    }

    // The state element is optional too. An answer without it is read to its end, and the field
    // keeps its 5.
    CFLCheckDactylogramResponse state;
    state.m_state = 5;
    EXPECT_EQ(read_frame(state, answer("CheckDactylogram", "")), (int)answer("CheckDactylogram", "").size());
    EXPECT_EQ(state.m_state, 5);

    // A fingerprint whose document cannot travel inline is not sent.
    CFLGetDactylogramResponse big;
    // The text alone has 8200 characters before the XML around it is counted. serialize() has to
    // report -1 rather than send a document that was cut.
    big.m_str = std::string(8200, 'f');
    EXPECT_EQ(big.serialize(), -1);
}

}  // namespace
