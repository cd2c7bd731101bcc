// The JSON body of the general JSON transports: compression above 32768
// bytes and its header lines, decoding by the received headers (honest and
// lying ones), headers set afresh by every encode, and the three answer
// policies of createResponse.
#include <gtest/gtest.h>
#include <string.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "protocol/CFL_DMS/CFL_DMS_GeneralJson.h"
#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonTransport.h"
#include "protocol/CFL_Web/CFL_Web_GeneralJsonTransport.h"
#include "protocol/Convert64.h"
#include "support/frames.h"
#include "support/nesting.h"
#include "support/encoded.h"

namespace {

// The result of parse() is dropped, so callers must pass valid JSON: a malformed text raises no
// error here and would only show up as a failed comparison later.
qrn::Json::Value json(const std::string& text) {
    qrn::Json::Value v;
    qrn::Json::Reader().parse(text, v);
    return v;
}

// A string document whose styled text ("\"...\"\n") is exactly n bytes; its
// letters vary enough that the zlib stream stays above the inline body.
qrn::Json::Value documentOfStyledSize(size_t n) {
    // The three bytes taken off n are the two quotes and the newline that the styled writer adds.
    // The letters run from a to p and need no escaping, so each counts as one byte. n must be at
    // least 3, because n - 3 is unsigned and would wrap to a huge length.
    std::string s;
    unsigned x = 7;
    while (s.size() < n - 3) {
        // Unsigned arithmetic wraps by definition, so the same n gives the same text on each run.
        x = x * 1103515245u + 12345u;
        s += (char)('a' + (x >> 16) % 16);
    }
    return qrn::Json::Value(s);
}

// The result is compared byte for byte with what encode() produced, so this must use the same zlib
// call settings as the codec, here the default level of compress().
std::string zlibOf(const std::string& text) {
    std::vector<Bytef> out(compressBound(text.size()));
    // len goes in as the capacity and comes back as the size of the stream. compressBound() is the
    // worst case, so the buffer cannot be too small.
    uLongf len = out.size();
    EXPECT_EQ(compress(out.data(), &len, (const Bytef*)text.data(), text.size()), Z_OK);
    return std::string((const char*)out.data(), len);
}

// compressLines is either empty or a run of whole lines, each with its own CRLF, because it is
// placed directly between two other header lines. Both uses serialize before a large body is
// attached, hence Content-Length: 0.
std::string head(const std::string& compressLines) {
    return "POST http://127.0.0.1:9000/generalJsonTransport HTTP/1.1\r\nContent-Length: 0\r\n"
           "Content-Type: application/json\r\n" +
           compressLines + asynch("generalJsonTransport") + "\r\n";
}

TEST(JsonCodec, CompressesAboveTheThresholdAndAnnouncesIt) {
    // The two sides of the limit: 32768 bytes still go out as plain text, 32769 is the first size
    // that is compressed.
    for (size_t n : {32768u, 32769u}) {
        SCOPED_TRACE(n);
        CFLGeneralJsonTransportRequest m;
        strcpy(m._destIp, "127.0.0.1");
        m._destPort = 9000;
        m.content = documentOfStyledSize(n);
        std::string styled = qrn::Json::StyledWriter().write(m.content);
        // Guards the helper: if the text were one byte off, both sizes could fall on the same side
        // of the limit.
        ASSERT_EQ(styled.size(), n);
        std::string body = encoded(m);
        std::string lines;
        if (n == 32768) {
            EXPECT_EQ(body, styled);
        } else {
            // The order is styled text, then zlib, then Base64. The headers give the length before
            // each of the two steps, 32769 for the text and z.size() for the stream, so the
            // receiver can undo them in reverse.
            std::string z = zlibOf(styled);
            EXPECT_EQ(body, CConvert::enBase64(z.data(), z.size()));
            lines =
                "Content-Compress-TYPE: 1\r\nContent-BeforeCompress-Length: 32769\r\n"
                "Content-BeforeBase64-Length: " +
                std::to_string(z.size()) + "\r\n";
        }
        // Must come after encoded(m), since encoding is what sets the compression fields that the
        // head prints. At 32768 bytes lines is still empty and no compression header may appear.
        EXPECT_EQ(serialized(m), head(lines));

        // Sent with the large body, read by the receiver from the head's
        // headers.
        ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
        std::string frame = serialized(m);
        ASSERT_FALSE(frame.empty());
        CFLGeneralJsonTransportRequest* in = read_back<CFLGeneralJsonTransportRequest>(frame);
        ASSERT_NE(in, nullptr);
        // decode() is given just the body. Whether to undo Base64 and zlib, and the lengths to
        // expect, come from the fields that read_back filled from the frame.
        EXPECT_EQ(in->decode(body.data(), (int)body.size()), 0);
        EXPECT_EQ(in->content, m.content);
        delete in;
    }
}

TEST(JsonCodec, EveryEncodeSetsTheHeadersAfresh) {
    CFLGeneralJsonTransportRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    // 40000 bytes is above the limit, so this first encode leaves the compression fields set on
    // the message that is used again below.
    m.content = documentOfStyledSize(40000);
    encoded(m);
    ASSERT_EQ(m.contentCompressType, 1);
    m.content = json("{\"a\":1}");
    EXPECT_EQ(encoded(m), "{\n   \"a\" : 1\n}\n");
    // If the type stayed 1 from the first encode, the head would announce a compressed body while
    // the body is plain JSON, and the receiver would try to undo Base64 on it.
    EXPECT_EQ(m.contentCompressType, 0);
    EXPECT_EQ(m.contentBefCompressLength, 0);
    EXPECT_EQ(serialized(m), head(""));
}

// A response whose head announced the given compression headers and a large
// body, as the receiver has it before decode().
CFLGeneralJsonTransportResponse* received(const std::string& compressLines) {
    // The head announces 9000 bytes but none follow, so the message is built from the head alone
    // and each test hands its own body to decode().
    std::string f = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\nContent-Type: application/json\r\n" + compressLines +
                    asynch("generalJsonTransport") + "\r\n";
    return read_back<CFLGeneralJsonTransportResponse>(f);
}

// Plain JSON decoded by the general JSON answer: 256 levels of arrays and
// objects are read, a deeper text is refused and the document kept. What
// opens no level: brackets in strings (escaped quotes inside) and comments;
// what must not hide levels: an escaped backslash before a closing quote, a
// comment ended by a CR.
TEST(JsonCodec, DocumentNestedDeeperThan256LevelsIsRefusedUnparsed) {
    struct Case {
        std::string name;
        std::string text;
        bool accepted;
    };
    // 150 pairs are 300 openings, more than the limit by themselves, so counting those inside a
    // string or a comment would refuse a text that must be accepted.
    const std::string opens = repeated("[{", 150);
    // The last two texts sit inside 256 levels and open one more with [1], which makes 257. If the
    // escaped backslash were taken to escape the closing quote, or the CR not to end the comment,
    // that [1] would be skipped and the text wrongly accepted.
    std::vector<Case> cases = {
        {"objects", nested(256, "1", "{\"k\":", "}"), true},
        {"objects, 257", nested(257, "1", "{\"k\":", "}"), false},
        {"strings", nestedJson(256, "\"" + opens + "\\\"" + opens + "\""), true},
        {"comments", nestedJson(256, "/* " + opens + " */ 1 // " + opens + "\n"), true},
        {"escaped backslash", nestedJson(256, "\"\\\\\",[1]"), false},
        {"comment ended by CR", nestedJson(256, "// x\r[1]"), false},
    };
    for (const DepthCase& c : kDepthCases)
        cases.push_back({std::to_string(c.levels), nestedJson(c.levels), c.accepted});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGeneralJsonTransportResponse* r = received("");
        ASSERT_NE(r, nullptr);
        // A marker value that shows whether decode() touched the document.
        r->content = "before";
        EXPECT_EQ(r->decode(c.text.data(), (int)c.text.size()), c.accepted ? 0 : -1);
        EXPECT_EQ(r->content == qrn::Json::Value("before"), !c.accepted);
        delete r;
    }
}

TEST(JsonCodec, DecodeFollowsTheReceivedHeaders) {
    std::string text = "{\"k\":\"v\"}";
    std::string z = zlibOf(text);
    std::string b64 = CConvert::enBase64(z.data(), z.size());
    std::string zlen = std::to_string(z.size());
    std::string damaged = z;
    // Changes bits in the middle of the stream and keeps its length, so Base64 and the announced
    // lengths still hold and the failure has to come from decompression.
    damaged[z.size() / 2] ^= 0x55;
    std::string damaged64 = CConvert::enBase64(damaged.data(), damaged.size());
    auto lines = [](const std::string& type, const std::string& before, const std::string& b64len) {
        return "Content-Compress-TYPE: " + type + "\r\nContent-BeforeCompress-Length: " + before +
               "\r\nContent-BeforeBase64-Length: " + b64len + "\r\n";
    };
    // The text is 9 bytes, so "9" is the honest length before compression, while "4" and "3"
    // announce less than the data needs. The return code tells which step failed. Type 2 returns 0
    // yet leaves the document as it was, so a caller cannot take 0 to mean that content was
    // filled.
    struct Case {
        const char* name;
        std::string headers;
        std::string body;
        int rc;
        bool read;  // content became {"k":"v"}
    } cases[] = {
        {"plain", "", text, 0, true},
        {"plain, no JSON", "", "{\"k\":", -1, false},
        {"compressed", lines("1", "9", zlen), b64, 0, true},
        {"compressed, length before compression too small", lines("1", "4", zlen), b64, -4, false},
        {"compressed, length before Base64 too small", lines("1", "9", "3"), b64, -1, false},
        {"compressed, damaged stream", lines("1", "9", zlen), damaged64, -5, false},
        {"compressed, no Base64", lines("1", "9", zlen), "!!!!", -1, false},
        {"unknown compression type 2", lines("2", "9", zlen), b64, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLGeneralJsonTransportResponse* r = received(c.headers);
        ASSERT_NE(r, nullptr);
        r->content = "before";
        // The body is read by its length: the bytes behind it are not JSON.
        std::string bytes = c.body + "}garbage";
        EXPECT_EQ(r->decode(bytes.data(), (int)c.body.size()), c.rc);
        EXPECT_EQ(r->content, c.read ? json(text) : qrn::Json::Value("before"));
        delete r;
    }
    CFLGeneralJsonTransportResponse r;
    // A null body with a positive length and a negative length are both refused before the
    // document is touched, so it is still null.
    EXPECT_EQ(r.decode(nullptr, 3), -1);
    EXPECT_EQ(r.decode(text.data(), -1), -1);
    EXPECT_TRUE(r.content.isNull());
}

// What createResponse made for a request of class Req holding the document.
struct Answer {
    bool made = false;
    qrn::Json::Value doc;
    int result = 0;
    std::string message;
    uint32 sequence = 0;
};
// The document is passed as a pointer to member because the classes keep it under different names,
// content or jdata.
template <class Req, class Res>
Answer answer(qrn::Json::Value Req::*doc, qrn::Json::Value Res::*reply, const char* request, int code,
              const char* text) {
    Req req;
    req._sequence = 41;
    req.*doc = json(request);
    Res* r = req.createResponse(code, text);
    Answer a;
    if (r == nullptr) return a;
    // Everything is copied out before the response is deleted, as the caller owns what
    // createResponse returns.
    a = Answer{true, r->*reply, r->result, r->message, r->_sequence};
    delete r;
    return a;
}

TEST(JsonCodec, CreateResponseFillsByPolicy) {
    const char* withIdAndMethod = "{\"id\":7,\"method\":\"M\",\"params\":[1]}";
    // 2215 answers with result, id and method, plus an error object on failure; 2266 with result
    // and id alone; 2261 returns the request document unchanged. A missing id or method becomes
    // null, and a document that is no object is treated as having neither.
    struct Case {
        const char* name;
        int op;  // 2215, 2266 or 2261
        const char* request;
        int code;
        const char* text;
        const char* answer;
    } cases[] = {
        {"2215 success", 2215, withIdAndMethod, 200, "OK", "{\"result\":true,\"id\":7,\"method\":\"M\"}"},
        {"2215 failure", 2215, withIdAndMethod, 404, "T",
         "{\"result\":false,\"error\":{\"code\":404,\"message\":\"T\"},\"id\":7,\"method\":\"M\"}"},
        {"2215 without id and method", 2215, "{}", 200, "OK", "{\"result\":true,\"id\":null,\"method\":null}"},
        {"2215 array document", 2215, "[1,2]", 500, nullptr,
         "{\"result\":false,\"error\":{\"code\":500,\"message\":\"\"},\"id\":null,\"method\":null}"},
        {"2215 null document", 2215, "null", 200, "OK", "{\"result\":true,\"id\":null,\"method\":null}"},
        {"2266 success", 2266, withIdAndMethod, 200, "OK", "{\"result\":true,\"id\":7}"},
        {"2266 failure", 2266, withIdAndMethod, 404, "T", "{\"result\":false,\"id\":7}"},
        {"2266 string document", 2266, "\"x\"", 200, "OK", "{\"result\":true,\"id\":null}"},
        {"2261 copies all", 2261, withIdAndMethod, 404, "T", withIdAndMethod},
        {"2261 array document", 2261, "[1,2]", 200, "OK", "[1,2]"},
    };
    // Compared again at the end, so a request or response that was not destroyed shows up as a
    // difference.
    int start = CFLMessage::GetCFLMsgCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer a = c.op == 2215   ? answer(&CFLGeneralJsonTransportRequest::content,
                                           &CFLGeneralJsonTransportResponse::content, c.request, c.code, c.text)
                   : c.op == 2266 ? answer(&CFLWebGeneralJsonTransportRequest::content,
                                           &CFLWebGeneralJsonTransportResponse::content, c.request, c.code, c.text)
                                  : answer(&CFLDMSGeneralJsonRequest::jdata, &CFLDMSGeneralJsonResponse::jdata,
                                           c.request, c.code, c.text);
        ASSERT_TRUE(a.made);
        EXPECT_EQ(a.doc, json(c.answer));
        EXPECT_EQ(a.result, c.code);
        // A null text arrives as an empty message.
        EXPECT_EQ(a.message, c.text ? c.text : "");
        EXPECT_EQ(a.sequence, 41u);
    }

    // The table gives another class for another operation: no answer.
    {
        // The inner block destroys this request before the count is compared below.
        CFLGeneralJsonTransportRequest req;
        req._operation = CFL_HEARTBEAT;
        EXPECT_EQ(req.createResponse(200, "OK"), nullptr);
    }
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), start);
}

}  // namespace
