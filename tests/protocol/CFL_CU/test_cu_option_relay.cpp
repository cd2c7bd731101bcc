// Option bodies ("cuOption", inline or encoded) and the relay between client
// units ("CU_CUToCU", whose fields ride among the host's parameters).
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_CUToCU.h"
#include "protocol/CFL_CU/CFL_CU_Option.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The relay's operations take char*; none of them writes through it.
char* t(const char* s) { return const_cast<char*>(s); }

// This declaration opens each document that serialize() is expected to write into the inline body.
// The text encode() makes has none, so the two forms of one option differ by these 22 characters.
const std::string kDecl = "<?xml version=\"1.0\"?>\n";

// Each row pairs a message with the exact body expected for it, and an empty body stands for a
// message that has no option name.
TEST(OptionBody, FramesBothWays) {
    const FrameCase cases[] = {
        {"option in name order", req<CFLOptionRequest>([](CFLOptionRequest& m) {
             // The parameters are set as b, a, ab but are expected as a, ab, b. The order of the
             // elements comes from the names, not from the calls.
             m.SetOption("Query");
             m.SetParam("b", "2");
             m.SetParam("a", "1");
             m.SetParam("ab", "");
         }),
         kXml, kDecl + "<Query>\n\t<a>1</a>\n\t<ab></ab>\n\t<b>2</b>\n</Query>\n"},
        {"no parameters", res<CFLOptionResponse>([](CFLOptionResponse& m) { m.SetOption("cfg"); }), kXml,
         kDecl + "<cfg />\n"},
        {"answer value escaped", res<CFLOptionResponse>([](CFLOptionResponse& m) {
             m.SetOption("cfg");
             // Only the value needs escaping here: "a<b&c" becomes "a&lt;b&amp;c", so the markup
             // around it still parses.
             m.SetParam("k", "a<b&c");
         }),
         kXml, kDecl + "<cfg>\n\t<k>a&lt;b&amp;c</k>\n</cfg>\n"},
        {"empty option name: no document", req<CFLOptionRequest>([](CFLOptionRequest& m) { m.SetParam("a", "1"); }),
         kXml, ""},
        {"relay among the host's parameters", req<CFLCUToCURequest>([](CFLCUToCURequest& m) {
             // The relay writes its own fields as parameters named "from", "grade" and "to",
             // sorted in with the host's "msg".
             m.SetOption(t("relay"));
             strcpy(m._fromCameraID, "A1");
             strcpy(m._toCameraID, "B2");
             m._grade = 3;
             m.SetParam(t("msg"), t("hi"));
             // The host's "from" collides with the field of the same name, and the field wins: the
             // body carries A1, not "host".
             m.SetParam(t("from"), t("host"));
         }),
         kXml, kDecl + "<relay>\n\t<from>A1</from>\n\t<grade>3</grade>\n\t<msg>hi</msg>\n\t<to>B2</to>\n</relay>\n"},
        {"relay grade -3", req<CFLCUToCURequest>([](CFLCUToCURequest& m) {
             m.SetOption(t("r"));
             // The grade is written as a signed number. The camera ids left empty still get their
             // elements, so "from" and "to" are present in each named relay.
             m._grade = -3;
         }),
         kXml, kDecl + "<r>\n\t<from></from>\n\t<grade>-3</grade>\n\t<to></to>\n</r>\n"},
        {"relay answer", res<CFLCUToCUResponse>([](CFLCUToCUResponse& m) {
             m.SetOption(t("relay"));
             // 1023 characters is the longest id a relay field keeps when it is read (see
             // FieldsAndParameters). The answer writes no "grade" element, unlike the request.
             strcpy(m._fromCameraID, std::string(1023, 'f').c_str());
             strcpy(m._toCameraID, "B2");
         }),
         kXml, kDecl + "<relay>\n\t<from>" + std::string(1023, 'f') + "</from>\n\t<to>B2</to>\n</relay>\n"},
        {"relay without option name", req<CFLCUToCURequest>(), kXml, ""},
    };
    check_frames_both_ways(cases);
}

// After encode() the request goes as its head alone, announcing the encoded
// length; the inline body stays empty.
TEST(OptionBody, EncodedForm) {
    CFLOptionRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m.SetOption("cfg");
    m.SetParam("a", "1");
    ASSERT_EQ(m.encode(), 0);
    // 6 characters for "<cfg>" and its newline, 10 for the indented "a" line and 7 for the closing
    // line make 23. The terminator is not counted.
    EXPECT_EQ(m._encodeLen, 23);
    // Comparing 24 bytes takes in the NUL behind the text, so the buffer must be terminated even
    // though the length leaves that byte out.
    EXPECT_EQ(std::string(m._encodeBuf, 24), std::string("<cfg>\n\t<a>1</a>\n</cfg>\n", 24));
    EXPECT_EQ(m.contentType, 1);
    EXPECT_EQ(m.contentLength, 23);
    ASSERT_EQ(m.encode(), 0) << "a second encode replaces the first text";
    ASSERT_EQ(m.serialize(), 0);
    std::string head = request_frame("http://h:1/cuOption", kXml, asynch("cuOption"), "");
    // The expected head is built for an empty body, so its length line says 0. The 17 characters
    // replaced are exactly "Content-Length: 0".
    head.replace(head.find("Content-Length: 0"), 17, "Content-Length: 23");
    EXPECT_EQ(std::string(m.getString(), head.size()), head);
    EXPECT_STREQ(m.getBody(), "") << "the inline body is not touched";

    // Sent with the text attached: the request keeps the large body's type
    // and length, the answer puts back content type 1.
    CFLOptionResponse a;
    a.SetOption("cfg");
    a.SetParam("a", "1");
    ASSERT_EQ(a.encode(), 0);
    // Both kinds of message go through the same steps with m's text attached. Its 23 characters
    // equal the length of a's own text, so one expected length serves both.
    for (CFLMessage* msg : {(CFLMessage*)&m, (CFLMessage*)&a}) {
        HTTPCommon* f = dynamic_cast<HTTPCommon*>(msg);
        ASSERT_EQ(msg->attachLargeBody(m._encodeBuf, m._encodeLen), 0);
        // 5 differs from the 1 that encode() leaves behind, which shows whether serialize() keeps
        // the caller's type or puts its own back.
        f->contentType = 5;
        f->contentLength = msg->getLargeBodyLen();
        ASSERT_EQ(msg->serialize(), 0);
        EXPECT_EQ(f->contentLength, 23);
    }
    EXPECT_EQ(m.contentType, 5);
    EXPECT_EQ(a.contentType, 1);

    // No option name: no text, length 0, and the inline body stays empty.
    CFLOptionResponse e;
    e.SetParam("a", "1");
    // A missing option name is not an error for encode(): it returns 0 and leaves the buffer null,
    // so callers must look at the length or pointer before using the text.
    ASSERT_EQ(e.encode(), 0);
    EXPECT_EQ(e._encodeBuf, nullptr);
    EXPECT_EQ(e._encodeLen, 0);
    ASSERT_EQ(e.serialize(), 0);
    EXPECT_EQ(e.contentLength, 0);

    // A body the answering host announced travels as it stands.
    CFLOptionResponse host;
    host.SetOption("cfg");
    strcpy(host.getBody(), "own");
    // The non-zero length is what marks the body as the host's own. The option name is set as
    // well, so a document could have been written over "own".
    host.contentLength = 3;
    ASSERT_EQ(host.serialize(), 0);
    EXPECT_STREQ(host.getBody(), "own");
}

// A document that does not fit the inline body is refused, never cut.
TEST(OptionBody, TooLongIsRefused) {
    CFLOptionRequest m;
    m.SetOption("cfg");
    strcpy(m.getBody(), "before");
    // With the declaration, tags, tab and newlines the document comes to 8170 + 44 = 8214
    // characters, more than the inline body takes.
    m.SetParam("p", std::string(8170, 'v').c_str());
    EXPECT_EQ(m.serialize(), -1);
    // The old body surviving shows that the size is settled before anything is copied. A failed
    // serialize() leaves no half-written document behind.
    EXPECT_STREQ(m.getBody(), "before");
    ASSERT_EQ(m.encode(), 0) << "the encoded form carries it";
    EXPECT_GT(m._encodeLen, 8170);

    // Here no single value is too long. The two values make 1023 + 7100 = 8123 characters, and the
    // markup with the empty "to" element adds 74, giving 8197.
    CFLCUToCUResponse r;
    r.SetOption(t("relay"));
    strcpy(r._fromCameraID, std::string(1023, 'f').c_str());
    r.SetParam(t("p"), t(std::string(7100, 'v').c_str()));
    EXPECT_EQ(r.serialize(), -1);
}

TEST(OptionBody, Parameters) {
    CFLOptionRequest m;
    EXPECT_STREQ(m.GetOption(), "");
    m.SetParam("a", "1");
    m.SetParam("a", "2");
    EXPECT_STREQ(m.GetParam("a"), "2");
    // An unknown name yields an empty string rather than null, so callers can use the result
    // directly but cannot tell "absent" from "empty".
    ASSERT_NE(m.GetParam("A"), nullptr);
    EXPECT_STREQ(m.GetParam("A"), "") << "names are case-sensitive";
    // A null name is refused, while a null value is accepted and stored as empty text.
    EXPECT_EQ(m.SetParam(nullptr, "v"), -1);
    EXPECT_EQ(m.SetParam("n", nullptr), 0);
    EXPECT_STREQ(m.GetParam("n"), "");
    m.SetOption("cfg");
    // Passing null is the way to clear the option name, after which the message writes no
    // document.
    EXPECT_EQ(m.SetOption(nullptr), 0);
    EXPECT_STREQ(m.GetOption(), "");

    CFLCUToCURequest r;
    r.SetParam(t("x"), t("1"));
    EXPECT_STREQ(r.GetParam(t("absent")), "");
    // The map starts with a foreign entry to show that getAllParam() replaces its contents. The
    // look-up of "absent" above must not have created an entry either.
    std::map<std::string, std::string> all = {{"other", "y"}};
    r.getAllParam(all);
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"x", "1"}})) << "nothing added, nothing kept";
}

TEST(OptionBody, Readings) {
    // The document holds a repeated name, an empty element and a nested one. Only the direct
    // children of the root become parameters.
    const std::string doc = kDecl + "<cfg><k>v</k><k>w</k><e/><n><deep>1</deep></n></cfg>";
    CFLOptionResponse m;
    ASSERT_GT(read_body(m, doc, kXml), 0);
    EXPECT_STREQ(m.GetOption(), "cfg");
    EXPECT_STREQ(m.GetParam("k"), "w") << "the later element wins";
    EXPECT_STREQ(m.GetParam("e"), "");
    EXPECT_STREQ(m.GetParam("deep"), "") << "nested elements are not descended into";

    // Without XML the parameters of the previous reading are dropped, but the option name stays
    // "cfg". Code that reuses a message cannot take the name as proof of a new document.
    ASSERT_GT(read_body(m, "not xml", kXml), 0) << "no XML is no error";
    EXPECT_STREQ(m.GetOption(), "cfg");
    EXPECT_STREQ(m.GetParam("k"), "");

    // Short bodies per shape; a large announced body is read on as far as
    // the inline body goes.
    CFLOptionRequest q;
    // 100 bytes are announced and 6 are there. The answer reports this as -2 and the request as
    // -1, so callers must not expect one code for both.
    EXPECT_EQ(read_body(m, "<cfg/>", kXml, 100), -2);
    EXPECT_EQ(read_body(q, "<cfg/>", kXml, 100), -1);
    std::string big = "<big><a>1</a></big>";
    // The announced 9000 bytes exceed the 19 present, yet the whole frame is consumed and the
    // parameter in that first part is read.
    std::string f = frame_for(q, big, kXml, 9000);
    EXPECT_EQ(q.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(q.GetParam("a"), "1");

    CFLCUToCURequest r;
    EXPECT_EQ(read_body(r, big, kXml, 9000), -1) << "the relay request is plain";
    CFLCUToCUResponse a;
    std::string g = frame_for(a, "<big><from>F</from></big>", kXml, 9000);
    // The relay answer takes a large announced body just as the option classes do, and fills its
    // camera id from the part that is there.
    EXPECT_EQ(a.deserialize(&g[0], (int)g.size()), (int)g.size());
    EXPECT_STREQ(a._fromCameraID, "F");
    EXPECT_EQ(read_body(a, "<x/>", kXml, 100), -2);
}

TEST(OptionBody, Decode) {
    CFLOptionRequest m;
    // This parameter is a witness: it must outlive the three refused calls, which shows that the
    // arguments are checked before the parameters are cleared.
    m.SetParam("keep", "1");
    EXPECT_EQ(m.decode(nullptr), -1);
    EXPECT_EQ(m.decode(""), -1);
    EXPECT_EQ(m.decode("<o/>", 0), -1);
    EXPECT_STREQ(m.GetParam("keep"), "1") << "a refused text changes nothing";

    EXPECT_EQ(m.decode("<cfg>\n\t<a>1</a>\n</cfg>\n"), 0);
    EXPECT_STREQ(m.GetOption(), "cfg");
    EXPECT_STREQ(m.GetParam("a"), "1");
    // Text without XML counts as success, with the same effect as in a body: parameters gone, name
    // kept. A return of 0 does not prove that an option was read.
    EXPECT_EQ(m.decode("no xml"), 0);
    EXPECT_STREQ(m.GetParam("a"), "");
    EXPECT_STREQ(m.GetOption(), "cfg");

    // Within its length: what follows is not read.
    const char text[] = "<o><b>2</b></o><broken";
    CFLOptionResponse r;
    // The 7 characters of "<broken" are cut off by the length, so parsing ends right behind "</o>"
    // although the buffer goes on.
    EXPECT_EQ(r.decode(text, (int)strlen(text) - 7), 0);
    EXPECT_STREQ(r.GetOption(), "o");
    EXPECT_STREQ(r.GetParam("b"), "2");

    // What encode() writes, decode() reads back.
    CFLOptionRequest out;
    out.SetOption("cfg");
    out.SetParam("x", "a&b");
    ASSERT_EQ(out.encode(), 0);
    // The value is written as "a&amp;b" and must come back unescaped. The explicit length is the
    // one encode() stored, without the terminator.
    ASSERT_EQ(r.decode(out._encodeBuf, out._encodeLen), 0);
    EXPECT_STREQ(r.GetParam("x"), "a&b");
}

TEST(Relay, FieldsAndParameters) {
    CFLCUToCURequest m;
    m.SetOption(t("relay"));
    m._grade = 3;
    ASSERT_EQ(m.serialize(), 0);
    // serialize() stores the fields in the parameter map before writing. The map is therefore
    // changed by sending and later look-ups see "grade" as "3".
    EXPECT_STREQ(m.GetParam(t("grade")), "3") << "the fields stay in the parameters";

    // A body without "grade" or "to": the fields are set from what is there.
    CFLCUToCURequest r;
    // Stale values are planted so that a missing element shows: "to" must become empty and the
    // grade 0 instead of keeping what an earlier message left.
    strcpy(r._toCameraID, "old");
    r._grade = 9;
    std::string from(1100, 'f');
    ASSERT_GT(read_body(r, "<relay><from>" + from + "</from></relay>", kXml), 0);
    // An id longer than its field is cut to 1023 characters, not refused.
    EXPECT_EQ(std::string(r._fromCameraID), from.substr(0, 1023));
    EXPECT_STREQ(r._toCameraID, "");
    EXPECT_EQ(r._grade, 0);
    ASSERT_GT(read_body(r, "<relay><grade>-1</grade></relay>", kXml), 0);
    EXPECT_EQ(r._grade, -1);
    ASSERT_GT(read_body(r, "not xml", kXml), 0);
    EXPECT_STREQ(r.GetOption(), "relay");
    // The fields follow the parameters: once those are cleared, the grade falls from -1 back to 0.
    EXPECT_EQ(r._grade, 0);

    // A clone has the option name and parameters, nothing else.
    CFLCUToCURequest src;
    src.SetOption(t("Relay"));
    src.SetParam(t("from"), t("C1"));
    src.SetParam(t("to"), t("C2"));
    // The field says X while the parameter "from" says C1, so the checks can tell which of the two
    // a clone carries.
    strcpy(src._fromCameraID, "X");
    src._grade = 5;
    src._sequence = 7;
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<CFLCUToCURequest> c(src.cloneParam());
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->GetOption(), "Relay");
    EXPECT_STREQ(c->GetParam(t("from")), "C1");
    EXPECT_STREQ(c->GetParam(t("to")), "C2");
    EXPECT_STREQ(c->_fromCameraID, "");
    EXPECT_EQ(c->_grade, 0);
    EXPECT_EQ(c->_sequence, 0u);
    // Operation and method are set in a fresh clone although grade and sequence are zero, so it
    // can be sent as a relay request without further setup.
    EXPECT_EQ(c->_operation, (uint32)CFL_CU_CU_TO_CU);
    EXPECT_EQ(c->method, 2);

    CFLCUToCUResponse a;
    a.SetOption(t("back"));
    a.SetParam(t("k"), t("v"));
    std::unique_ptr<CFLCUToCUResponse> ac(a.cloneParam());
    ASSERT_NE(ac, nullptr);
    EXPECT_STREQ(ac->GetParam(t("k")), "v");
    EXPECT_STREQ(ac->GetOption(), "back");
}

}  // namespace
