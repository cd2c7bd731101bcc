/*
 * Builds small XML answers, checks their exact text, wraps them in frames and reads them back, for
 * the XmlHelper writer and reader and for option bodies. A test writes into one message and reads
 * through a second one, so a value can get across only in the frame. Targets are often filled with
 * other values first, which shows whether a field was really assigned. Failures are tested for
 * what they leave behind: the earlier body, length or option name. The last test caps the nesting
 * for both readers.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "support/frames.h"
#include "support/nesting.h"
#include "protocol/CFL_CU/MessageOptionBody.h"
#include "protocol/codec/CFL_Fields.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/codec/CFL_XmlHelperCodec.h"

namespace {

// Ends with a newline and names an encoding. The option body writes a shorter declaration without
// one, so its test spells out its own text.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Lets a test supply serialize() as a lambda. The default returns 0 and leaves the message as it
// is, for tests that have already written the body directly.
struct Answer : CFLMessageResponse {
    std::function<int(Answer&)> write = [](Answer&) { return 0; };
    int serialize() override { return write(*this); }
    int deserialize(char*, int) override { return -1; }
};

// The request counterpart of Answer, needed because the writer also sets the URL when it is given
// a request.
struct Ask : CFLMessageRequest {
    int serialize() override { return 0; }
    int deserialize(char*, int) override { return -1; }
};

std::string body_of(HTTPCommon& f) { return std::string(f.getBody(), (size_t)f.getBodyLen()); }

// The fields of one XmlHelper answer, stated once per direction.
struct Fields {
    uint32_t id = 0;
    int32_t level = 0;
    // Wider than what is sent: writeFields casts it to int32_t, so a value outside that range
    // comes back changed.
    int64_t time = 0;
    uint64_t plan = 0;
    int16_t code = 0;
    // Bound for reading but not written, so it stands for an element that the document lacks.
    bool on = false;
    char key[6] = {0};
    std::string hint;
    qrn::DStr web;
    std::vector<std::string> groups;
    std::vector<int32_t> types;
};

// The order of the calls is the order of the elements. plan goes out as signed text, so the
// largest uint64 is written as -1 and regains its bits on reading.
int writeFields(Answer& a, const Fields& f, int contentType = 1) {
    return cfl::XmlHelperWriter(a)
        .u32("id", f.id)
        .i32("level", f.level)
        .i32("time", (int32_t)f.time)
        .i64("plan", (int64_t)f.plan)
        .i32("code", f.code)
        .text("key", f.key)
        .textIfNotEmpty("hint", f.hint)
        .text("web", f.web)
        .list("group", f.groups)
        .list("type", f.types)
        .finish(contentType);
}

// Returns the reader it was given, so a call to read() can follow directly. The reader is bound to
// members of f, which must still exist when it reads. The two lists differ on purpose: groups is
// emptied first, types keeps what it holds.
cfl::XmlHelperReader& bindFields(cfl::XmlHelperReader& r, Fields& f) {
    return r.val("id", f.id)
        .val("level", f.level)
        .val("time", f.time)
        .val("plan", f.plan)
        .val("code", f.code)
        .val("on", f.on)
        .val("key", f.key)
        .val("hint", f.hint)
        .val("web", f.web)
        .list("group", f.groups, cfl::ListFill::Clear)
        .list("type", f.types, cfl::ListFill::Append);
}

}  // namespace

TEST(XmlHelperCodec, WritesOneElementPerFieldAndReadsThemBack) {
    Fields f;
    f.id = 4294967295u;
    f.level = -1;
    f.time = 2147483648LL;  // only its low 32 bits travel, signed
    f.plan = 18446744073709551615ull;
    f.code = -2;
    strcpy(f.key, "k<&>");
    f.web = qrn::DStr("w");
    // The empty entry must produce an element of its own, otherwise the list would come back one
    // entry short.
    f.groups = {"g1", ""};
    f.types = {-3, 4};
    Answer a;
    ASSERT_EQ(writeFields(a, f, 5), 0);
    // hint is still empty and leaves no element at all, unlike the empty group.
    EXPECT_EQ(body_of(a), std::string(kDecl) +
                              "<body>\n\t<id>4294967295</id>\n\t<level>-1</level>\n\t<time>-2147483648</time>\n"
                              "\t<plan>-1</plan>\n\t<code>-2</code>\n\t<key>k&lt;&amp;&gt;</key>\n\t<web>w</web>\n"
                              "\t<group>g1</group>\n\t<group></group>\n\t<type>-3</type>\n\t<type>4</type>\n</body>\n");
    EXPECT_EQ(a.contentType, 5);
    EXPECT_EQ(a.contentLength, a.getBodyLen());

    f.hint = "h";
    ASSERT_EQ(writeFields(a, f), 0);
    EXPECT_NE(body_of(a).find("</key>\n\t<hint>h</hint>\n\t<web>"), std::string::npos) << "in its place once not empty";
    EXPECT_EQ(a.contentType, 1);

    std::string frame = serialized(a);
    Answer in;
    Fields g;
    // The 9 stays in front of the values read, giving 9, -3, 4, because types is bound with
    // Append.
    g.types = {9};
    cfl::XmlHelperReader r(in);
    EXPECT_EQ(bindFields(r, g).read(&frame[0], (int)frame.size(), cfl::Shape::Plain), (int)frame.size());
    EXPECT_TRUE(r.parsed());
    EXPECT_EQ(g.id, 4294967295u);
    EXPECT_EQ(g.level, -1);
    // 2147483648 has the low 32 bits 0x80000000, which is -2147483648 as a signed number, and that
    // is what fills the 64-bit member.
    EXPECT_EQ(g.time, -2147483648LL) << "sign-extended";
    EXPECT_EQ(g.plan, 18446744073709551615ull);
    EXPECT_EQ(g.code, -2);
    EXPECT_STREQ(g.key, "k<&>");
    EXPECT_EQ(g.hint, "h");
    EXPECT_STREQ(g.web.c_str(), "w");
    EXPECT_EQ(g.groups, (std::vector<std::string>{"g1", ""}));
    EXPECT_EQ(g.types, (std::vector<int32_t>{9, -3, 4}));
}

// A body that is not XML still gives 0 and resets the bound fields, so the result alone does not
// tell whether anything was parsed.
TEST(XmlHelperCodec, ReaderAssignsEveryFieldAndSucceedsOnAnyBody) {
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"not xml", "<<<"},
        {"empty", ""},
        {"other elements", "<body><x>1</x></body>"},
    };
    for (const Case& c : cases) {
        Fields f;
        f.id = 5;
        f.level = -1;
        f.hint = "old";
        f.groups = {"x"};
        strcpy(f.key, "old");
        Answer a;
        cfl::XmlHelperReader r(a);
        EXPECT_EQ(bindFields(r, f).readBody(c.body.data(), (int)c.body.size()), 0) << c.name;
        EXPECT_EQ(f.id, 0u) << c.name;
        EXPECT_EQ(f.level, 0) << c.name;
        EXPECT_EQ(f.hint, "") << c.name;
        EXPECT_STREQ(f.key, "") << c.name;
        EXPECT_TRUE(f.groups.empty()) << c.name;
    }
    // The first element of a name counts; texts are cut to the member.
    Fields f;
    Answer a;
    std::string body = "<body><id>1</id><id>2</id><key>abcdefgh</key></body>";
    cfl::XmlHelperReader r(a);
    ASSERT_EQ(bindFields(r, f).readBody(body.data(), (int)body.size()), 0);
    EXPECT_EQ(f.id, 1u);
    // Five characters and the terminator fill key[6].
    EXPECT_STREQ(f.key, "abcde");
    // Bad arguments are refused with -1, in contrast to bad content, which is accepted above.
    EXPECT_EQ(cfl::XmlHelperReader(a).readBody(nullptr, 3), -1);
    EXPECT_EQ(cfl::XmlHelperReader(a).readBody("x", -1), -1);
}

TEST(XmlHelperCodec, ReadsWithinAnUnterminatedBody) {
    // A body of exactly 8192 bytes: the record holds no terminator.
    std::string doc = "<body><id>7</id><pad>";
    std::string tail = "</pad></body>";
    // The opening part has 21 bytes and the closing part 13, so 8158 of padding bring the body to
    // exactly 8192.
    std::string body = doc + std::string(8192 - doc.size() - tail.size(), 'x') + tail;
    std::string frame = response_frame("text/xml", asynch("invalidOperation"), body);
    Answer a;
    uint32_t id = 0;
    std::string pad;
    EXPECT_EQ(cfl::XmlHelperReader(a)
                  .val("id", id)
                  .val("pad", pad)
                  .read(&frame[0], (int)frame.size(), cfl::Shape::Large2, true),
              (int)frame.size());
    EXPECT_EQ(id, 7u);
    EXPECT_EQ(pad.size(), 8192 - doc.size() - tail.size());
}

TEST(XmlHelperCodec, DocumentsThatDoNotFitAreRefused) {
    Answer a;
    a.write = [](Answer& m) { return cfl::XmlHelperWriter(m).text("t", "small").finish(); };
    ASSERT_EQ(a.serialize(), 0);
    std::string before = body_of(a);
    // 8200 characters are too many for the body. The comparison below shows that the document is
    // refused as a whole and the earlier one stays, with no cut text in its place.
    a.write = [](Answer& m) { return cfl::XmlHelperWriter(m).text("t", std::string(8200, 'a')).finish(); };
    EXPECT_EQ(a.serialize(), -1);
    EXPECT_EQ(body_of(a), before);

    // A request writes its URL; print() gives the whole document as a string.
    Ask q;
    // Address and port are set before the writer is made, since the expected URL is built from
    // them.
    strcpy(q._destIp, "10.0.0.1");
    q._destPort = 80;
    cfl::XmlHelperWriter w(q);
    std::string text;
    const std::string want = std::string(kDecl) + "<body>\n\t<a>1</a>\n</body>\n";
    EXPECT_EQ(w.u32("a", 1).print(text), (int)want.size());
    EXPECT_EQ(text, want);
    EXPECT_EQ(std::string(q.url), "http://10.0.0.1:80/invalidOperation");
}

// A field list stated once: written by type (signed numbers as signed text,
// unsigned ones "%u"), with the two modifiers, read back whatever the order,
// and cleared through the same list.
struct ListFields {
    uint32_t id;
    int32_t level;
    int64_t time;
    qrn::DStr hint;
    char key[4];
};
// The order here, not that of the struct, decides the order of the elements: time comes first
// although it is the third member.
struct ListElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Sends the low 32 bits as a signed number: 6442450943 is 4294967296 + 2147483647, so
        // 2147483647 is written and the upper part is lost.
        f("time", cfl::low32Signed(&M::time));
        f("id", &M::id);
        f("hint", cfl::ifNotEmpty(&M::hint));
        f("level", &M::level);
        f("key", &M::key);
    }
};

TEST(XmlHelperCodec, FieldListsWithModifiers) {
    ListFields f{4294967295u, -1, 6442450943LL, qrn::DStr(), "k"};  // time: 2^32 + 2^31 - 1
    Answer a;
    // f is captured by reference, so the later changes to time and hint take effect at the next
    // serialize() without a new lambda.
    a.write = [&f](Answer& m) {
        cfl::XmlHelperWriter w(m);
        return cfl::writeFields<ListElements>(w, f);
    };
    ASSERT_EQ(a.serialize(), 0);
    EXPECT_EQ(body_of(a), std::string(kDecl) +
                              "<body>\n\t<time>2147483647</time>\n\t<id>4294967295</id>\n"
                              "\t<level>-1</level>\n\t<key>k</key>\n</body>\n");
    f.time = 2147483648LL;
    f.hint.assign("h");
    ASSERT_EQ(a.serialize(), 0);
    EXPECT_NE(body_of(a).find("<time>-2147483648</time>\n\t<id>4294967295</id>\n\t<hint>h</hint>"), std::string::npos);

    std::string frame = serialized(a);
    // The members start with values that differ from the expected ones, so a field the reader
    // skipped would show.
    ListFields g{1, 2, 3, qrn::DStr("old"), "old"};
    Answer in;
    cfl::XmlHelperReader r(in);
    ASSERT_EQ(cfl::readFields<ListElements>(r, g).read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
              (int)frame.size());
    EXPECT_EQ(g.time, -2147483648LL) << "sign-extended";
    EXPECT_EQ(g.id, 4294967295u);
    EXPECT_EQ(g.level, -1);
    EXPECT_STREQ(g.hint.c_str(), "h");
    EXPECT_STREQ(g.key, "k");

    // Clearing follows the list, so a member that is not listed would keep its value.
    cfl::clearFields<ListElements>(g);
    EXPECT_EQ(g.time, 0);
    EXPECT_EQ(g.id, 0u);
    EXPECT_EQ(g.hint.length(), 0);
    EXPECT_STREQ(g.key, "");
}

// A uint64 element written as the signed text of its bits (signedDecimal)
// reads back whole.
struct PlanFields {
    uint64_t plan;
};
struct PlanElements {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // Without the modifier an unsigned member is written as unsigned text. Writer and reader
        // share this entry, so both sides agree on the signed form.
        f("plan", cfl::signedDecimal(&M::plan));
    }
};

TEST(XmlHelperCodec, SignedTextOfAnUnsignedMember) {
    // The values cover a number above 32 bits that stays positive, the sign bit alone, written as
    // -9223372036854775808, and all bits set, written as -1.
    for (uint64_t v : {1ULL << 40, 1ULL << 63, ~0ULL}) {
        PlanFields f{v};
        Answer a;
        a.write = [&f](Answer& m) {
            cfl::XmlHelperWriter w(m);
            return cfl::writeFields<PlanElements>(w, f);
        };
        ASSERT_EQ(a.serialize(), 0);
        EXPECT_EQ(body_of(a),
                  std::string(kDecl) + "<body>\n\t<plan>" + std::to_string((int64_t)v) + "</plan>\n</body>\n");
        std::string frame = serialized(a);
        PlanFields g{7};
        Answer in;
        cfl::XmlHelperReader r(in);
        ASSERT_EQ(cfl::readFields<PlanElements>(r, g).read(&frame[0], (int)frame.size(), cfl::Shape::Plain),
                  (int)frame.size());
        EXPECT_EQ(g.plan, v);
    }
}

TEST(OptionBodyCarriage, WritesReadsAndRefuses) {
    MessageOptionBody out;
    out.SetOption("Query");
    // b is set before a, yet a is expected first in the document: parameters come out ordered by
    // name, not by insertion.
    out.SetParam("b", "2&<");
    out.SetParam("a", "1");
    Answer a;
    ASSERT_EQ(cfl::writeOptionBody(a, out), 0);
    const std::string want = "<?xml version=\"1.0\"?>\n<Query>\n\t<a>1</a>\n\t<b>2&amp;&lt;</b>\n</Query>\n";
    EXPECT_EQ(body_of(a), want);
    EXPECT_EQ(a.contentLength, (int)want.size());

    a.contentType = 1;
    // The body is already in place, so serialize() now has nothing left to do but write the frame
    // around it.
    a.write = [](Answer& m) { return cfl::writeFrame(m); };
    std::string frame = serialized(a);
    Answer b;
    MessageOptionBody in;
    EXPECT_EQ(cfl::readOptionFrame(b, in, &frame[0], (int)frame.size(), cfl::Shape::Large2, true), (int)frame.size());
    EXPECT_STREQ(in.GetOption(), "Query");
    EXPECT_STREQ(in.GetParam("b"), "2&<");

    // A short body per shape: read-on large-2 gives -2.
    std::string cut = frame.substr(0, frame.size() - 3);
    EXPECT_EQ(cfl::readOptionFrame(b, in, &cut[0], (int)cut.size(), cfl::Shape::Large2, true), -2);

    // An empty option name leaves the body the caller put there.
    MessageOptionBody empty;
    Answer c;
    c.setBody("keep", 4);
    ASSERT_EQ(cfl::writeOptionBody(c, empty), 0);
    EXPECT_EQ(body_of(c), "keep");
    EXPECT_EQ(c.contentLength, 4);

    // Over 8191 bytes: refused, body and Content-Length as they were.
    out.SetParam("big", std::string(8200, 'x').c_str());
    EXPECT_EQ(cfl::writeOptionBody(a, out), -1);
    EXPECT_EQ(body_of(a), want);
    EXPECT_EQ(a.contentLength, (int)want.size());

    // The encoded form: no declaration; an empty option leaves no buffer.
    char* buf = nullptr;
    int32_t len = 0;
    // out still holds the 8200 characters that were refused as a message body: the encoded form
    // goes to a buffer of its own and accepts them.
    ASSERT_EQ(cfl::encodeOptionBody(out, buf, len), 0);
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(len, (int32_t)strlen(buf));
    // rfind with position 0 can match at the start only, so this tests the beginning of the text,
    // and with it the absence of a declaration.
    EXPECT_EQ(std::string(buf).rfind("<Query>\n\t<a>1</a>", 0), 0u);
    // buf still points to the previous document when it is passed in, and must come back null with
    // length 0.
    ASSERT_EQ(cfl::encodeOptionBody(empty, buf, len), 0);
    EXPECT_EQ(buf, nullptr);
    EXPECT_EQ(len, 0);
}

// The two pugixml readers of this file over "<body><id>7</id>...</body>"
// whose body holds levels - 1 more levels: XmlHelper (-1, no root) and the
// option body (no parameters). pugixml does not recurse, but the cap holds
// in every body style.
TEST(XmlHelperCodec, DocumentNestedDeeperThan256LevelsIsRefusedUnparsed) {
    for (const DepthCase& c : kDepthCases) {
        SCOPED_TRACE(c.levels);
        // "<body>" is itself the first level, hence levels - 1 inside it. The id stands before the
        // nested part, so a reader that stopped halfway would still find 7; the 0 expected on
        // refusal rules that out.
        std::string text = "<body><id>7</id>" + nested(c.levels - 1) + "</body>";
        XmlHelper helper;
        EXPECT_EQ(helper.FromStream(text.data(), (int)text.size()), c.accepted ? 0 : -1);
        EXPECT_EQ(helper.GetParamAsInt("id"), c.accepted ? 7 : 0);
        MessageOptionBody option;
        option.SetOption("kept");
        // The option body returns 0 even when it refuses the document, so the difference has to be
        // read from its content: no id, and the option name set beforehand.
        EXPECT_EQ(option.fromStream(text.data(), (int)text.size()), 0);
        EXPECT_STREQ(option.GetParam("id"), c.accepted ? "7" : "");
        EXPECT_STREQ(option.GetOption(), c.accepted ? "body" : "kept");
    }
}
