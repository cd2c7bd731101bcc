// The bases of the salt-only and head-only classes that take their knobs as
// template arguments.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "support/frames.h"
#include "protocol/CFL_SaltMessages.h"

namespace {

using cfl::Presence;
using cfl::Shape;

// The salt answer in the Large2 shape: a body announced as far larger than the part in the frame
// is accepted, and one that is slightly short gives -2.
struct LockAnswer : CFLSaltShapedResponse<Presence::Required, Shape::Large2, true> {
    LockAnswer() : CFLSaltShapedResponse(0) {}
};
// The salt answer read in the plain shape with "useless" required.
struct PlainAnswer : CFLSaltRequiredResponse {
    PlainAnswer() : CFLSaltRequiredResponse(0) {}
};
// Uses the default template arguments, under which the url is left as the caller set it and
// "useless" is required on reading.
struct SaltDocRequest : CFLSaltXmlRequest<> {
    SaltDocRequest() : CFLSaltXmlRequest(0) {}
};
// The second argument fixes the content type: the answer is written as "text/xml" without the
// caller setting contentType.
struct HeadAnswer : CFLHeadResponse<Shape::Large2, 1> {
    HeadAnswer() : CFLHeadResponse(0) {}
};
// Without a second argument the content type is taken from the object's contentType field.
struct PlainHeadAnswer : CFLHeadResponse<Shape::Plain> {
    PlainHeadAnswer() : CFLHeadResponse(0) {}
};

struct BareHeadRequest : CFLHeadRequest<cfl::UrlKind::None, Shape::Large2> {
    BareHeadRequest() : CFLHeadRequest(0) {}
};
// The content type argument 1 wins over the contentType field, and the url is built from the
// destination.
struct XmlHeadRequest : CFLHeadRequest<cfl::UrlKind::Plain, Shape::Large1, 1> {
    XmlHeadRequest() : CFLHeadRequest(0) {}
};

// The knobs live in the type: the classes keep the layout of their base.
static_assert(sizeof(LockAnswer) == sizeof(CFLMessageResponse), "no member added");
// An added data member would make the derived class larger than its base and stop the build here.
static_assert(sizeof(SaltDocRequest) == sizeof(CFLMessageRequest), "no member added");
static_assert(sizeof(HeadAnswer) == sizeof(CFLMessageResponse), "no member added");
static_assert(sizeof(BareHeadRequest) == sizeof(CFLMessageRequest), "no member added");

// The body that both salt messages must write and from which they must read back "abc".
const std::string kSalt = xml_body("  <useless>abc</useless>\n");

// A response frame announcing contentLength bytes and carrying body.
std::string answer(const std::string& body, int contentLength) {
    // The frame is first built with the true length, and then that header alone is rewritten. The
    // announced and the carried size can so differ: 9000 announced with only the salt document
    // behind it.
    std::string f = response_frame("text/xml", asynch("invalidOperation"), body);
    std::string from = "Content-Length: " + std::to_string(body.size());
    return f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(contentLength));
}

// Takes the frame by value, because deserialize gets a writable pointer and the callers use one
// frame for several messages.
template <class M>
int read_into(M& m, std::string frame) {
    return m.deserialize(&frame[0], (int)frame.size());
}

TEST(SaltShapedResponse, ShapePresenceAndReadOn) {
    const std::string noSalt = xml_body("  <other>1</other>\n");
    struct Case {
        const char* name;
        std::string frame;
        int lock, plain;  // results; 0: the whole frame
    } cases[] = {
        {"whole body", answer(kSalt, (int)kSalt.size()), 0, 0},
        {"large body, inline part read on", answer(kSalt, 9000), 0, -1},
        {"short body", answer(kSalt, (int)kSalt.size() + 10), -2, -1},
        {"no salt", answer(noSalt, (int)noSalt.size()), -1, -1},
        {"no document", answer("junk", 4), -1, -1},
    };
    for (const Case& c : cases) {
        LockAnswer lock;
        PlainAnswer plain;
        // Captured to keep that line out of the test log. The capture is ended in the same round,
        // since only one may be open at a time.
        testing::internal::CaptureStdout();  // the parse error line
        int want = (int)c.frame.size();
        EXPECT_EQ(read_into(lock, c.frame), c.lock == 0 ? want : c.lock) << c.name;
        EXPECT_EQ(read_into(plain, c.frame), c.plain == 0 ? want : c.plain) << c.name;
        testing::internal::GetCapturedStdout();
        if (c.lock == 0) {
            EXPECT_STREQ(lock._salt, "abc") << c.name;
        }
    }

    // Written as every salt answer.
    LockAnswer w;
    // The salt has to be in place before serialize, which builds the frame from it.
    strcpy(w._salt, "abc");
    ASSERT_EQ(w.serialize(), 0);
    // The frame is taken by its length, so the comparison does not depend on a terminator.
    EXPECT_EQ(std::string(w.getString(), (size_t)w.getLength()),
              response_frame("text/xml", asynch("invalidOperation"), kSalt));
}

TEST(SaltXmlRequest, SaltDocumentWithTheUrlByKind) {
    SaltDocRequest m;
    // The host and port are filled in to show that this class does not build a url from them: the
    // expected frame has an empty one.
    strcpy(m._destIp, "h");
    m._destPort = 1;
    strcpy(m._salt, "abc");
    ASSERT_EQ(m.serialize(), 0);
    const std::string frame = std::string(m.getString(), (size_t)m.getLength());
    EXPECT_EQ(frame, request_frame("", "text/xml", asynch("invalidOperation"), kSalt))
        << "the url as the caller left it";

    SaltDocRequest r;
    EXPECT_EQ(read_into(r, frame), (int)frame.size());
    EXPECT_STREQ(r._salt, "abc");
    // A fresh object, so that no salt from the read above can hide the missing element.
    SaltDocRequest missing;
    std::string noSalt = request_frame("", "text/xml", asynch("invalidOperation"), xml_body("  <x>1</x>\n"));
    EXPECT_EQ(read_into(missing, noSalt), -1) << "useless is required";
}

TEST(HeadResponse, HostBodyAndShapes) {
    HeadAnswer h;
    // This class has no document of its own, so these 3 bytes are the whole body of the frame.
    h.setBody("x=1", 3);
    ASSERT_EQ(h.serialize(), 0);
    EXPECT_EQ(std::string(h.getString(), (size_t)h.getLength()),
              response_frame("text/xml", asynch("invalidOperation"), "x=1"));
    PlainHeadAnswer keep;
    // Gives the same "text/xml" header that HeadAnswer gets from its type.
    keep.contentType = 1;
    ASSERT_EQ(keep.serialize(), 0);
    EXPECT_EQ(std::string(keep.getString(), (size_t)keep.getLength()),
              response_frame("text/xml", asynch("invalidOperation"), ""));

    struct Case {
        int contentLength;
        // The body carried is 3 bytes in each case. Large2 accepts 9000 announced bytes but
        // returns -2 for 20, while the plain shape returns -1 for both.
        int large2, plain;  // 0: the whole frame
    } cases[] = {{3, 0, 0}, {9000, 0, -1}, {20, -2, -1}};
    for (const Case& c : cases) {
        std::string frame = answer("x=1", c.contentLength);
        HeadAnswer a;
        PlainHeadAnswer p;
        EXPECT_EQ(read_into(a, frame), c.large2 == 0 ? (int)frame.size() : c.large2) << c.contentLength;
        EXPECT_EQ(read_into(p, frame), c.plain == 0 ? (int)frame.size() : c.plain) << c.contentLength;
    }
}

TEST(HeadRequest, UrlContentTypeAndShapes) {
    BareHeadRequest bare;
    ASSERT_EQ(bare.serialize(), 0);
    // Checked after serialize: a request built from 0 goes out with method 2.
    EXPECT_EQ(bare.method, 2);
    EXPECT_EQ(std::string(bare.getString(), (size_t)bare.getLength()),
              request_frame("", "", asynch("invalidOperation"), ""))
        << "no URL, body or content type of its own";
    // The line break would end the request line early and turn the rest into a header, so
    // serialize refuses the url.
    strcpy(bare.url, "http://h:1/a\r\nX: 1");
    EXPECT_EQ(bare.serialize(), -1) << "a URL that breaks the first line";

    XmlHeadRequest xml;
    strcpy(xml._destIp, "h");
    xml._destPort = 1;
    xml.contentType = 5;  // as the sending path stores it
    xml.setBody("<a/>", 4);
    ASSERT_EQ(xml.serialize(), 0);
    EXPECT_EQ(std::string(xml.getString(), (size_t)xml.getLength()),
              request_frame("http://h:1/invalidOperation", "text/xml", asynch("invalidOperation"), "<a/>"));

    struct Case {
        int contentLength;
        // The two large shapes agree on 3 and 9000 and differ on the short body of 20, with -2 for
        // Large2 and -1 for Large1.
        int large2, large1;  // 0: the whole frame
    } cases[] = {{3, 0, 0}, {9000, 0, 0}, {20, -2, -1}};
    for (const Case& c : cases) {
        std::string frame = request_frame("", "", asynch("invalidOperation"), "x=1");
        // 17 is the length of "Content-Length: 3", so just the header's text is swapped and its
        // line end stays.
        frame.replace(frame.find("Content-Length: 3"), 17, "Content-Length: " + std::to_string(c.contentLength));
        BareHeadRequest a;
        XmlHeadRequest b;
        EXPECT_EQ(read_into(a, frame), c.large2 == 0 ? (int)frame.size() : c.large2) << c.contentLength;
        EXPECT_EQ(read_into(b, frame), c.large1 == 0 ? (int)frame.size() : c.large1) << c.contentLength;
    }
}

}  // namespace
