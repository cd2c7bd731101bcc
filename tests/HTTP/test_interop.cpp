// Every kind of frame the writer produces, read back by an independent
// HTTP/1.1 parser (libhttp-parser): the same method, url or status, headers
// and body.
//
// Where the frame format and HTTP/1.1 differ by design:
//  - SIP and RTSP first lines ("INVITE sip:x SIP/2.0", "RTSP/1.0 200 OK")
//    are no HTTP/1.1: they are checked byte for byte here, and the rest of the
//    frame (headers and body) is given to the parser behind an equivalent
//    HTTP/1.1 first line.
//  - The message base adds its own "CFL_Asynch" header line; the frames here
//    carry one through a test record, and the parser must read it as an
//    ordinary header.
#include <gtest/gtest.h>
#include <http_parser.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/HTTP/http_records.h"

namespace {

// An ordered list and not a map, so that comparing two of them also checks the order of the
// headers and finds repeated ones.
typedef std::vector<std::pair<std::string, std::string>> Headers;

// Only the value, without the header name and line end. The same text builds the extra line and
// the expected entry, so both sides stay equal when it changes.
const char* kAsynchValue = "operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000";

// What libhttp-parser made of one message.
struct Parsed {
    std::string method;
    std::string url;
    int status = 0;
    Headers headers;
    std::string body;
    // Counts finished messages, so a frame that falls short (0) and one that reads as two messages
    // (2) can both be told from a good one (1).
    int completed = 0;
    // Starts as true so that the first piece of a header name opens the first entry of the list.
    bool lastWasValue = true;
    // Bytes the parser took in; less than the input size means that it stopped early.
    size_t consumed = 0;
    std::string error;
};

// The parser may hand over the url in several pieces, so they are joined. Returning 0 lets the
// parsing go on; another value from a callback would stop it with an error.
int onUrl(http_parser* p, const char* at, size_t n) {
    static_cast<Parsed*>(p->data)->url.append(at, n);
    return 0;
}
int onField(http_parser* p, const char* at, size_t n) {
    Parsed* r = static_cast<Parsed*>(p->data);
    // A name piece opens a new entry only if the last piece was a value. If "Host" comes as "Ho"
    // and "st", the second piece finds lastWasValue false and is added to the same entry.
    if (r->lastWasValue) r->headers.emplace_back();
    r->headers.back().first.append(at, n);
    r->lastWasValue = false;
    return 0;
}
int onValue(http_parser* p, const char* at, size_t n) {
    Parsed* r = static_cast<Parsed*>(p->data);
    // The entry exists because the parser reports a header's name before its value.
    r->headers.back().second.append(at, n);
    r->lastWasValue = true;
    return 0;
}
int onBody(http_parser* p, const char* at, size_t n) {
    static_cast<Parsed*>(p->data)->body.append(at, n);
    return 0;
}
int onComplete(http_parser* p) {
    Parsed* r = static_cast<Parsed*>(p->data);
    ++r->completed;
    // Both are read for each message, but the method means something only for requests and the
    // status only for responses; the tests look at the one that fits.
    r->method = http_method_str((http_method)p->method);
    r->status = (int)p->status_code;
    return 0;
}

Parsed parseHttp(const std::string& frame, http_parser_type type) {
    Parsed out;
    http_parser_settings settings;
    // Clears all callbacks first, so that those not set below are null and the parser skips them.
    http_parser_settings_init(&settings);
    settings.on_url = onUrl;
    settings.on_header_field = onField;
    settings.on_header_value = onValue;
    settings.on_body = onBody;
    settings.on_message_complete = onComplete;
    http_parser parser;
    http_parser_init(&parser, type);
    // The callbacks are plain functions, and this pointer is their only way to the result. It must
    // be set before the parser runs and is used only while this call lasts.
    parser.data = &out;
    // The whole frame goes in at once, with no empty call to mark the end of the input. The
    // message therefore completes only if its Content-Length agrees with the bytes behind the
    // head.
    out.consumed = http_parser_execute(&parser, &settings, frame.data(), frame.size());
    // The name is stored only on failure, so an empty `error` means that the parser had no
    // complaint.
    if (HTTP_PARSER_ERRNO(&parser) != HPE_OK) out.error = http_errno_name(HTTP_PARSER_ERRNO(&parser));
    return out;
}

// Sets a text field and records the header line it must give.
struct Filler {
    // Entries are kept in the order of the calls and later compared as a list, so the calls must
    // follow the writer's header order.
    Headers expected;
    void text(const char* name, char* field, size_t size, const std::string& value) {
        QB_OS::strncpy(field, value.c_str(), size);
        expected.emplace_back(name, value);
    }
    // The value must be above 0: the writer leaves out 0 and negative numbers, while the expected
    // line would be recorded anyway.
    void number(const char* name, int* field, int value) {
        *field = value;
        expected.emplace_back(name, std::to_string(value));
    }
};
// Works only where the record is named `r`, and the member must be a char array for sizeof to give
// its room.
#define TEXT(f, name, member, value) (f).text(name, r.member, sizeof(r.member), value)

// Fills the record with headers in the writer's order and returns the header
// list the parser must report (Content-Length and Content-Type first).
template <class Record>
Headers fill(Record& r, int contentType, int bodyLen, bool allHeaders) {
    Filler f;
    std::string body(bodyLen, 'b');
    // The letters a to z repeat, with 'a' again at index 26, so a body that is shifted or has lost
    // bytes differs from the expected one; equal letters would hide a shift.
    for (int i = 0; i < bodyLen; ++i) body[i] = (char)('a' + i % 26);
    r.setBody(body.data(), bodyLen);
    r.contentLength = bodyLen;
    f.expected.emplace_back("Content-Length", std::to_string(bodyLen));

    r.contentType = contentType;
    // Type -1 matches none of the branches: its text stays empty, so the writer gives no
    // Content-Type line and none is expected.
    if (contentType == 8) {
        r.setBoundary("----frameBoundary42");
        f.expected.emplace_back("Content-Type", "multipart/form-data; boundary=----frameBoundary42");
    } else if (contentType >= 1 && contentType <= 7) {
        f.expected.emplace_back("Content-Type", contentTypeText(contentType));
    } else if (contentType == 0) {
        TEXT(f, "Content-Type", contentTypeString, "application/x-www-form-urlencoded;charset=UTF-8");
    }

    if (allHeaders) {
        f.number("Content-Compress-TYPE", &r.contentCompressType, 1);
        f.number("Content-BeforeCompress-Length", &r.contentBefCompressLength, 4000);
        r.setBefBase64(3000);
        // The setter takes no field pointer, so number() cannot be used and the expected line is
        // added by hand. It must stay between the lines around it to keep the order.
        f.expected.emplace_back("Content-BeforeBase64-Length", "3000");
        TEXT(f, "From", from, "sip:dav@10.0.0.2");
        TEXT(f, "To", to, "sip:pcs@10.0.0.1");
        TEXT(f, "Call-ID", callID, "a84b4c76e66710");
        TEXT(f, "Contact", contact, "<sip:dav@10.0.0.2:5060>");
        TEXT(f, "CSeq", cseq, "314159 INVITE");
        f.number("Max-Forwards", &r.maxForwards, 70);
        TEXT(f, "Date", date, "Tue, 15 Nov 1994 08:12:31 GMT");
        TEXT(f, "X-Client-Address", xClientAddress, "10.0.0.2");
        TEXT(f, "X-Transaction-ID", xTransactionID, "tx-1");
        TEXT(f, "Via", via, "SIP/2.0/TCP 10.0.0.2:5060;branch=z9hG4bK776asdhds");
        TEXT(f, "Server", server, "dav/1.0");
        TEXT(f, "Set-Cookie", setCookie, "id=a3fWa; Max-Age=2592000");
        TEXT(f, "Cookie", cookie, "id=a3fWa");
        TEXT(f, "Host", host, "10.0.0.1:9000");
        TEXT(f, "Accept", accept, "*/*");
        TEXT(f, "User-Agent", userAgent, "dav");
        TEXT(f, "Accept-Encoding", acceptEncoding, "gzip, deflate");
        TEXT(f, "Accept-Language", acceptLanguage, "en");
        TEXT(f, "Allow", allow, "GET, POST");
        TEXT(f, "Conference", conference, "c1");
        TEXT(f, "Connection", connection, "keep-alive");
        TEXT(f, "Content-Base", contentBase, "rtsp://cam/1/");
        TEXT(f, "Content-Encoding", contentEncoding, "identity");
        TEXT(f, "Content-Language", contentLanguage, "en");
        TEXT(f, "Range", range, "npt=0-");
        TEXT(f, "RTP-Info", rtpInfo, "url=rtsp://cam/1;seq=1");
        TEXT(f, "Session", session, "12345678;timeout=60");
        TEXT(f, "Timestamp", timestamp, "54");
        TEXT(f, "Transport", transport, "RTP/AVP/TCP;unicast;interleaved=0-1");
        TEXT(f, "WWW-Authenticate", wwwAuthenticate, "Basic realm=\"dav\"");
        TEXT(f, "Scale", scale, "1.0");
        TEXT(f, "Speed", speed, "2.0");
        TEXT(f, "Unsupported", unsupport, "foo");
        TEXT(f, "Last-Modified", lastModified, "Tue, 15 Nov 1994 08:12:31 GMT");
        // Values such as this one contain ':', '=', '&' or blanks, which must come back as part of
        // the value and not end it.
        TEXT(f, "Location", location, "http://10.0.0.1:9000/moved?x=1&y=2");
        TEXT(f, "LocationEx", locationEx, "http://10.0.0.3:9000/other");
        TEXT(f, "Vary", vary, "Accept");
        TEXT(f, "Expires", expires, "3600");
        f.number("Bandwidth", &r.bandwidth, 128000);
        f.number("Blocksize", &r.blockSize, 1400);
        TEXT(f, "Cache-Control", _x_Cache_Control, "no-cache");
        TEXT(f, "x-Accept-Retransmit", _x_Accept_Retransmit, "our-retransmit");
        TEXT(f, "x-Accept-Dynamic-Rate", _x_Accept_Dynamic_Rate, "1");
        TEXT(f, "x-Dynamic-Rate", _x_Dynamic_Rate, "1");
        TEXT(f, "Public", rtsp_public, "OPTIONS, DESCRIBE");
        f.number("Token", &r.rtsp_token, 9);
        TEXT(f, "Require", rtsp_require, "implicit-play");
    } else {
        // The short head for the 8191-byte body: the 9216-byte limit leaves 1025 bytes for the
        // first line and all headers.
        TEXT(f, "CSeq", cseq, "2");
        TEXT(f, "Host", host, "10.0.0.1:9000");
    }
    // The writer puts this line behind its own headers, so its expected entry has to be added
    // last.
    r.extraLine = std::string("CFL_Asynch:") + kAsynchValue + "\r\n";
    f.expected.emplace_back("CFL_Asynch", kAsynchValue);
    return f.expected;
}

// The bodies and content types every frame kind is tried with. An 8191-byte
// body leaves room for a short head only.
struct Shape {
    int contentType;
    int bodyLen;
    bool allHeaders;
};

std::vector<Shape> shapes() {
    std::vector<Shape> out;
    // Ten content types with three body lengths give 30 shapes. The lengths are an empty body, a
    // short one and the largest that still travels inside the frame; the last comes without the
    // full set of headers.
    for (int type : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8})
        for (int len : {0, 10, 8191}) out.push_back({type, len, len < 8191});
    return out;
}

std::string describe(const std::string& kind, const Shape& s) {
    return kind + " type " + std::to_string(s.contentType) + " body " + std::to_string(s.bodyLen);
}

void expectSame(const Parsed& p, const std::string& frame, const Headers& headers, const std::string& body) {
    EXPECT_EQ(p.error, "");
    // The parser must use up all of the input; bytes left over would mean that the frame is longer
    // than its head announces.
    EXPECT_EQ(p.consumed, frame.size());
    EXPECT_EQ(p.completed, 1);
    EXPECT_EQ(p.headers, headers);
    EXPECT_EQ(p.body, body);
}

TEST(Interop, RequestsOfEachMethod) {
    struct Method {
        // The code stored in the record; the other two members are the words the first line must
        // show for it.
        int code;
        const char* verb;
        const char* version;
    };
    // Each verb has its own version text, which the writer takes from the method and not from the
    // protocol. That is why no protocol is set in this test, not even for the SIP and RTSP verbs.
    const Method methods[] = {
        {0, "GET", "HTTP/1.1"},
        {1, "PUT", "HTTP/1.1"},
        {2, "POST", "HTTP/1.1"},
        {5, "OPTIONS", "RTSP/1.0"},
        {11, "INVITE", "SIP/2.0"},
        {12, "ACK", "SIP/2.0"},
        {13, "BYE", "SIP/2.0"},
        {14, "INFO", "SIP/2.0"},
        {15, "REGISTER", "SIP/2.0"},
        {22, "DESCRIBE", "RTSP/1.0"},
        {23, "ANNOUNCE", "RTSP/1.0"},
        {24, "SETUP", "RTSP/1.0"},
        {25, "PLAY", "RTSP/1.0"},
        {26, "PAUSE", "RTSP/1.0"},
        {27, "TEARDOWN", "RTSP/1.0"},
        {28, "GET_PARAMETER", "RTSP/1.0"},
        {29, "SET_PARAMETER", "RTSP/1.0"},
        {30, "REDIRECT", "RTSP/1.0"},
        {31, "RECORD", "RTSP/1.0"},
    };
    const std::string url = "http://10.0.0.1:9000/heartbeat";
    for (const Method& m : methods) {
        for (const Shape& s : shapes()) {
            SCOPED_TRACE(describe(m.verb, s));
            TestRequest r;
            r.method = m.code;
            QB_OS::strncpy(r.url, url.c_str(), sizeof(r.url));
            Headers headers = fill(r, s.contentType, s.bodyLen, s.allHeaders);
            // The expected body is copied from the record before the frame is written, with an
            // explicit length.
            std::string body(r.getBody(), (size_t)s.bodyLen);
            std::string frame = r.frame();
            // frame() gives this text when the writer refuses. Stopping here keeps the later
            // checks from cutting and parsing something that is no frame.
            ASSERT_NE(frame, "<refused>");

            std::string firstLine = std::string(m.verb) + " " + url + " " + m.version + "\r\n";
            ASSERT_EQ(frame.compare(0, firstLine.size(), firstLine), 0);
            bool http = strcmp(m.version, "HTTP/1.1") == 0;
            // For "INVITE", for example, the first line already checked is cut off and a POST line
            // with the same url is put in its place; the headers and body behind it are untouched.
            std::string asHttp = http ? frame : "POST " + url + " HTTP/1.1\r\n" + frame.substr(firstLine.size());
            Parsed p = parseHttp(asHttp, HTTP_REQUEST);
            // A replaced first line can only come back as POST, so for SIP and RTSP verbs the byte
            // comparison above is the real check of the method.
            EXPECT_EQ(p.method, http ? m.verb : "POST");
            EXPECT_EQ(p.url, url);
            // The size is checked against the text given to the parser, since a replaced first
            // line can change the length of the frame.
            expectSame(p, asHttp, headers, body);
        }
    }
}

TEST(Interop, ResponsesOfEachProtocol) {
    struct Protocol {
        PROTOCOL_TYPE code;
        const char* version;
    };
    const Protocol protocols[] = {{PROTOCOL_HTTP, "HTTP/1.1"}, {PROTOCOL_SIP, "SIP/2.0"}, {PROTOCOL_RTSP, "RTSP/1.0"}};
    for (const Protocol& pr : protocols) {
        for (int result : {200, 404}) {
            for (const Shape& s : shapes()) {
                SCOPED_TRACE(describe(std::string(pr.version) + " " + std::to_string(result), s));
                TestResponse r;
                // In a response the protocol, and not a method, picks the version text, so it has
                // to be set for each record.
                r.setProtocol(pr.code);
                r.result = result;
                QB_OS::strncpy(r.message, result == 200 ? "OK" : "Not Found", sizeof(r.message));
                Headers headers = fill(r, s.contentType, s.bodyLen, s.allHeaders);
                std::string body(r.getBody(), (size_t)s.bodyLen);
                std::string frame = r.frame();
                ASSERT_NE(frame, "<refused>");

                std::string statusLine =
                    std::string(pr.version) + " " + std::to_string(result) + " " + r.message + "\r\n";
                ASSERT_EQ(frame.compare(0, statusLine.size(), statusLine), 0);
                // Only the version at the very front is exchanged: "SIP/2.0 404 Not Found" loses 7
                // characters and becomes "HTTP/1.1 404 Not Found". For HTTP the same text is cut
                // and put back, so the status code and reason read by the parser are the writer's
                // own.
                std::string asHttp = "HTTP/1.1" + frame.substr(strlen(pr.version));
                Parsed p = parseHttp(asHttp, HTTP_RESPONSE);
                EXPECT_EQ(p.status, result);
                expectSame(p, asHttp, headers, body);
            }
        }
    }
}

// A frame announcing a large body carries the head alone; with the body sent
// behind it the parser reads one whole message.
TEST(Interop, LargeBodyTravelsBehindTheHead) {
    TestRequest r;
    r.method = 2;
    QB_OS::strncpy(r.url, "/large", sizeof(r.url));
    r.contentType = 7;
    // No body is put in the record; from 8192 up the length alone makes the writer produce just
    // the head.
    r.contentLength = 20000;
    r.extraLine = std::string("CFL_Asynch:") + kAsynchValue + "\r\n";
    ASSERT_NE(r.toStream(), nullptr);
    // getLength() also counts the 20000 announced bytes that are not in the buffer. Taking them
    // off leaves the size of the head, and copying without that step would read far past it.
    std::string head(r.getString(), (size_t)(r.getLength() - r.contentLength));
    std::string large(20000, 'L');
    // Joining the two stands for a sender that writes the head first and then the body from its
    // own memory. The body must have exactly the announced size, or the parser would not finish or
    // would find bytes left over.
    Parsed p = parseHttp(head + large, HTTP_REQUEST);
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.completed, 1);
    EXPECT_EQ(p.body, large);
}

}  // namespace
