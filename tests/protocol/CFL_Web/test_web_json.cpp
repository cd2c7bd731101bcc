// The web form posts "webGeneralJsonTransport" and "webJsonProto": the form
// texts byte for byte, the URL without a port, the form content type, the
// form read back, refused paths and addresses, and the inline data.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_Web/CFL_Web_GeneralJsonTransport.h"
#include "protocol/CFL_Web/CFL_Web_JsonProto.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

// Compared byte for byte, so even a blank after the semicolon would fail the frame tests.
const char* kForm = "application/x-www-form-urlencoded;charset=UTF-8";

// The parser's verdict is dropped, so callers must pass well-formed documents.
qrn::Json::Value json(const std::string& text) {
    qrn::Json::Value v;
    qrn::Json::Reader().parse(text, v);
    return v;
}

// The two forms end differently: jsonInfo is JSON text with a newline at its end and "null" when
// there is no content, while xmlInfo is the caller's text as it stands.
TEST(WebJson, FormTexts) {
    CFLWebGeneralJsonTransportRequest general;
    EXPECT_EQ(encoded(general), "domainId=0&sessionId=0&jsonInfo=null\n");
    general._domainId = 3;
    general._sessionId = -1;
    general.content["a"] = "x&y=z";
    EXPECT_EQ(encoded(general), "domainId=3&sessionId=4294967295&jsonInfo={\n   \"a\" : \"x&y=z\"\n}\n");

    CFLWebJsonRequest proto;
    EXPECT_EQ(encoded(proto), "domainId=0&sessionId=0&xmlInfo=");
    // "domainId=0" is 10 characters, "&sessionId=0" 12 and "&xmlInfo=" 9.
    EXPECT_EQ(proto.getEncodeLen(), 31);
    proto._domainId = -2;
    proto._sessionId = 5;
    // The explicit length of 16 keeps the NUL and "tail" in the string. The form must stop at the
    // NUL, after 11 characters of the value.
    std::string value("<a>&b=c</a>\0tail", 16);
    proto.setData(value.data(), (unsigned)value.size());
    EXPECT_EQ(encoded(proto), "domainId=4294967294&sessionId=5&xmlInfo=<a>&b=c</a>");
    // The buffer keeps the value's length + 1024 bytes at least, zeroed
    // behind the text (the sanitizer build checks the bound).
    EXPECT_EQ(proto.getEncodeBuf()[value.size() + 1023], 0);

    // A length without data builds nothing.
    CFLWebJsonRequest lying;
    // The length is set directly, without setData(), to reach a state in which encode() would
    // otherwise read through a null pointer.
    lying._len = 4;
    EXPECT_EQ(lying.encode(), -1);
    EXPECT_EQ(lying.getEncodeBuf(), nullptr);
}

TEST(WebJson, Frames) {
    CFLWebGeneralJsonTransportRequest general;
    strcpy(general._destIp, "10.0.0.1");
    // The port must not appear in the URL of this post.
    general._destPort = 8080;
    EXPECT_EQ(serialized(general), request_frame("http://10.0.0.1/admin/cascade_generalJson.action", kForm,
                                                 asynch("webGeneralJsonTransport"), ""));
    // A null path must be accepted without harm, and the next call must still set its path.
    general.setUrl(nullptr);
    general.setUrl("/x.action");
    EXPECT_EQ(serialized(general),
              request_frame("http://10.0.0.1/x.action", kForm, asynch("webGeneralJsonTransport"), ""));

    CFLWebJsonRequest proto;  // no path: the URL ends at the address
    strcpy(proto._destIp, "10.0.0.1");
    EXPECT_EQ(serialized(proto), request_frame("http://10.0.0.1", kForm, asynch("webJsonProto"), ""));

    // The JSON answer's Content-Type line carries the host's text, empty by
    // default; the head-only answer has none.
    CFLWebGeneralJsonTransportResponse answer;
    // The text is written out by hand because the Content-Type line is present even with an empty
    // value.
    EXPECT_EQ(serialized(answer), "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: \r\n" +
                                      asynch("webGeneralJsonTransport") + "\r\n");
    strcpy(answer.contentTypeString, "text/html; charset=UTF-8");
    EXPECT_EQ(serialized(answer), response_frame("text/html; charset=UTF-8", asynch("webGeneralJsonTransport"), ""));
    CFLWebJsonResponse head;
    EXPECT_EQ(serialized(head), response_frame("", asynch("webJsonProto"), ""));
}

// A blank would end the URL early in the request line, and CR or LF would start a header of its
// own. Both the path and the address are checked, and a refusal leaves a length of 0.
TEST(WebJson, RefusesWhatWouldBreakTheHead) {
    std::string longPath = "/" + std::string(1022, 'p');  // fits the path, not the URL
    const char* paths[] = {"/a b", "/a\r\nX: y", "/a\nb", "/a\tb", "/a\x01", "/a\x7f"};
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        CFLWebGeneralJsonTransportRequest general;
        strcpy(general._destIp, "10.0.0.1");
        general.setUrl(p);
        EXPECT_EQ(general.serialize(), -1);
        EXPECT_EQ(general.getLength(), 0);
        CFLWebJsonRequest proto;
        strcpy(proto._destIp, "10.0.0.1");
        proto.setUrl(p);
        EXPECT_EQ(proto.serialize(), -1);
    }
    CFLWebJsonRequest proto;
    strcpy(proto._destIp, "10.0.0.1 x");
    EXPECT_EQ(proto.serialize(), -1);
    // With a good address again, the length of the path is the only reason left for a refusal.
    strcpy(proto._destIp, "10.0.0.1");
    proto.setUrl(longPath.c_str());
    EXPECT_EQ(strlen(proto._webUrl), 1023u);
    EXPECT_EQ(proto.serialize(), -1);

    CFLWebGeneralJsonTransportResponse answer;
    // Control characters are refused in the answer's type, though a blank is allowed there, as in
    // "text/html; charset=UTF-8".
    strcpy(answer.contentTypeString, "text/html\x01");
    EXPECT_EQ(answer.serialize(), -1);
    strcpy(answer.contentTypeString, "text/html\r\nX: y");
    EXPECT_EQ(answer.serialize(), -1);
}

TEST(WebJson, GeneralFormReadsBack) {
    // The sizes lie on either side of the 30000 that the check on contentCompressType uses.
    for (size_t size : {10u, 40000u}) {  // inline text, then one compressed as a whole
        SCOPED_TRACE(size);
        CFLWebGeneralJsonTransportRequest m;
        strcpy(m._destIp, "10.0.0.1");
        m._domainId = -7;
        m._sessionId = 12;
        // The "&domainId=9" inside the document must stay part of it. A reader that searched the
        // whole body for keys could return 9 instead of -7.
        m.content["doc"] = std::string(size, 'd') + "&domainId=9";
        m.content["n"] = 1;
        // The plain form is copied before the buffer is attached and sent, because decode() below
        // is given this text and not the bytes of the frame.
        std::string body = encoded(m);
        EXPECT_EQ(m.contentCompressType, size > 30000 ? 1 : 0);
        ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
        CFLWebGeneralJsonTransportRequest* in = read_back<CFLWebGeneralJsonTransportRequest>(serialized(m));
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(in->decode(body.data(), (int)body.size()), 0);
        EXPECT_EQ(in->_domainId, -7);
        EXPECT_EQ(in->_sessionId, 12);
        EXPECT_EQ(in->content, m.content);
        delete in;
    }

    struct Case {
        const char* name;
        std::string body;
        int rc;
        int domainId;
        const char* content;
    } cases[] = {
        {"plain JSON", "{\"a\":1}", 0, 5, "{\"a\":1}"},
        {"form without sessionId", "domainId=3&jsonInfo=[1]", 0, 3, "[1]"},
        {"form without jsonInfo", "domainId=3&sessionId=1", -1, 5, "\"old\""},
        {"form with a broken document", "domainId=3&sessionId=1&jsonInfo={", -1, 5, "\"old\""},
        {"neither", "sessionId=1", -1, 5, "\"old\""},
    };
    // decode() must change nothing until the whole input is accepted: the refused forms carry
    // domainId=3, yet the 5 and "old" set here remain. Plain JSON replaces the content and leaves
    // domainId at 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLWebGeneralJsonTransportRequest in;
        in._domainId = 5;
        in.content = "old";
        EXPECT_EQ(in.decode(c.body.data(), (int)c.body.size()), c.rc);
        EXPECT_EQ(in._domainId, c.domainId);
        EXPECT_EQ(in.content, json(c.content));
    }
}

TEST(WebJson, GeneralInlineData) {
    CFLWebGeneralJsonTransportRequest m;
    strcpy(m._destIp, "10.0.0.1");
    std::string data(8191, 'x');
    data[5] = 0;  // the bytes travel by their length
    m.setData(data.data(), (unsigned)data.size());
    std::string frame = serialized(m);
    EXPECT_EQ(frame, request_frame("http://10.0.0.1/admin/cascade_generalJson.action", kForm,
                                   asynch("webGeneralJsonTransport"), data));
    // One byte more than 8191 is too much for the inline body. Neither this call nor the null one
    // may disturb the data set before, so the frame stays the same.
    std::string more(8192, 'y');
    m.setData(more.data(), (unsigned)more.size());
    m.setData(nullptr, 3);
    EXPECT_EQ(serialized(m), frame);
}

TEST(WebJson, ProtoFormReadsBack) {
    CFLWebJsonRequest m;
    strcpy(m._destIp, "10.0.0.1");
    m._domainId = -1;
    m._sessionId = 77;
    // The blanks at both ends and the "&" and "=" inside must come back: xmlInfo is the last key
    // and takes the rest of the body.
    const char* value = " <x a=\"1\">&amp;b=c</x> ";
    m.setData(value, (unsigned)strlen(value));
    ASSERT_EQ(m.encode(), 0);
    // Sent inline, as a small body is.
    ASSERT_EQ(m.setBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // The length is set by hand to match the body just placed.
    m.contentLength = m.getEncodeLen();
    CFLWebJsonRequest* in = read_back<CFLWebJsonRequest>(serialized(m));
    ASSERT_NE(in, nullptr);
    // No decode() call is needed for this post, since its fields are filled when the frame is
    // read.
    EXPECT_EQ(in->_domainId, -1);
    EXPECT_EQ(in->_sessionId, 77);
    // The length is asserted first, so that the text is compared only when there is one.
    ASSERT_EQ(in->_len, strlen(value));
    EXPECT_STREQ(in->_data, value);
    delete in;
}

}  // namespace
