// The frame writer: byte-exact frames, the body rules and the refusals.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "tests/HTTP/http_records.h"

namespace {

// Shared by the cases that need an absolute url; the expected frames spell it out again, so the
// two must be changed together.
const char* kUrl = "http://10.1.2.3:9000/heartbeat";

// One row of the table: `response` picks the record class, `fill` changes a fresh record of that
// class, and `expected` is the whole frame it must then give. `fill` gets the common base, so a
// row that sets response-only fields has to cast.
struct WriterCase {
    const char* name;
    bool response;
    std::function<void(HTTPCommon&)> fill;
    std::string expected;
};

void setText(char* field, size_t size, const char* value) { QB_OS::strncpy(field, value, size); }
// The size comes from sizeof on the member, so `field` must name a char array inside the record; a
// pointer would give the size of the pointer instead of the room behind it.
#define SET(r, field, value) setText((r).field, sizeof((r).field), value)

// Cases that leave contentLength alone rely on its start value 0, which makes the writer take the
// text length of the body. The expected text is spelled out rather than computed, so a change in
// spacing, line order or line ends shows up.
const WriterCase kWriterCases[] = {
    {"new response", true, [](HTTPCommon&) {}, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
    {"fresh request has no first line", false, [](HTTPCommon&) {}, "Content-Length: 0\r\n\r\n"},
    {"post with text body", false,
     [](HTTPCommon& r) {
         r.method = 2;
         SET(r, url, kUrl);
         // No contentLength is set here: the writer finds 0, measures the text and announces 10,
         // the number of digits in the body.
         r.setBody("0123456789", 10);
     },
     "POST http://10.1.2.3:9000/heartbeat HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789"},
    {"get", false,
     [](HTTPCommon& r) {
         r.method = 0;
         SET(r, url, "/x?a=1");
     },
     "GET /x?a=1 HTTP/1.1\r\nContent-Length: 0\r\n\r\n"},
    {"empty url keeps both blanks", false, [](HTTPCommon& r) { r.method = 2; },
     "POST  HTTP/1.1\r\nContent-Length: 0\r\n\r\n"},
    {"register is SIP whatever the protocol", false,
     [](HTTPCommon& r) {
         // The protocol stays at its HTTP default, yet SIP/2.0 is expected: in a request the
         // method code decides the version text, while in a response the protocol does.
         r.method = 15;
         SET(r, url, "sip:dav@10.1.2.3");
     },
     "REGISTER sip:dav@10.1.2.3 SIP/2.0\r\nContent-Length: 0\r\n\r\n"},
    {"rtsp verb", false,
     [](HTTPCommon& r) {
         r.method = 28;
         SET(r, url, "rtsp://cam/1");
     },
     "GET_PARAMETER rtsp://cam/1 RTSP/1.0\r\nContent-Length: 0\r\n\r\n"},
    {"parser-only method codes write no first line", false, [](HTTPCommon& r) { r.method = 9; },
     "Content-Length: 0\r\n\r\n"},
    {"sip response", true, [](HTTPCommon& r) { r.setProtocol(PROTOCOL_SIP); },
     "SIP/2.0 200 OK\r\nContent-Length: 0\r\n\r\n"},
    {"rtsp response with reason", true,
     [](HTTPCommon& r) {
         r.setProtocol(PROTOCOL_RTSP);
         // The cast is valid only because this row has `response` set to true, so the test hands
         // in a TestResponse. With the flag false it would be undefined behaviour.
         auto& rsp = static_cast<HTTPResponse&>(r);
         rsp.result = 404;
         SET(rsp, message, "Not Found");
     },
     "RTSP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"},
    {"unknown protocol writes no status line", true, [](HTTPCommon& r) { r.setProtocol((PROTOCOL_TYPE)7); },
     "Content-Length: 0\r\n\r\n"},
    {"json content type", true, [](HTTPCommon& r) { r.contentType = 7; },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: application/json\r\n\r\n"},
    {"multipart with boundary", true,
     [](HTTPCommon& r) {
         // The boundary is added to the line for type 8; setting it alone does not choose a
         // content type.
         r.contentType = 8;
         r.setBoundary("XyZ");
     },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: multipart/form-data; boundary=XyZ\r\n\r\n"},
    {"no type, empty text: no line", true, [](HTTPCommon& r) { r.contentType = -1; },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
    {"no type with text", true, [](HTTPCommon& r) { SET(r, contentTypeString, "text/plain"); },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: text/plain\r\n\r\n"},
    {"code 0 writes the text even empty", true, [](HTTPCommon& r) { r.contentType = 0; },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: \r\n\r\n"},
    {"code above 8 writes the text", true,
     [](HTTPCommon& r) {
         // Codes 1 to 7 have a fixed text and 8 has the multipart form; above that range, as with
         // 0, the line takes its value from contentTypeString.
         r.contentType = 12;
         SET(r, contentTypeString, "application/x-www-form-urlencoded;charset=UTF-8");
     },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n\r\n"},
    {"numbers 0 and negative are not written", true,
     [](HTTPCommon& r) {
         // These headers are written only for values above 0, so 0 and negative numbers both mean
         // "absent". The row mixes the two to show that the test is not merely for the start value
         // -1.
         r.maxForwards = 0;
         r.bandwidth = -5;
         r.blockSize = 0;
         r.rtsp_token = -1;
         r.contentCompressType = 0;
     },
     "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
};

TEST(FrameWriter, ByteExactFrames) {
    // Each row gets a new record in its branch, so nothing set by one row can reach the next and
    // the order of the rows is free.
    for (const WriterCase& c : kWriterCases) {
        // The failing comparison sits in a loop, so the trace is what tells which row it belongs
        // to.
        SCOPED_TRACE(c.name);
        std::string got;
        if (c.response) {
            TestResponse r;
            c.fill(r);
            got = r.frame();
        } else {
            TestRequest r;
            c.fill(r);
            got = r.frame();
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Every header of the table, in the writer's fixed order, then the message
// base's line and the blank line.
TEST(FrameWriter, AllHeadersInFixedOrder) {
    // The values are short and nearly all different, so a header written from the wrong field or
    // in the wrong place changes the text. A new header in the writer needs a line here and one at
    // the same place in the expected text.
    TestRequest r;
    r.method = 2;
    SET(r, url, "/all");
    r.contentType = 1;
    r.contentCompressType = 1;
    r.contentBefCompressLength = 300;
    // This length is set through a method, unlike the compress length above it, which is a plain
    // field.
    r.setBefBase64(200);
    SET(r, from, "f");
    SET(r, to, "t");
    SET(r, callID, "ci");
    SET(r, contact, "co");
    SET(r, cseq, "1 REGISTER");
    r.maxForwards = 70;
    SET(r, date, "d");
    SET(r, xClientAddress, "xca");
    SET(r, xTransactionID, "xti");
    SET(r, via, "v");
    SET(r, server, "s");
    SET(r, setCookie, "sc");
    SET(r, cookie, "c");
    SET(r, host, "h");
    SET(r, accept, "a");
    SET(r, userAgent, "ua");
    SET(r, acceptEncoding, "ae");
    SET(r, acceptLanguage, "al");
    // "al2" instead of "al" keeps this value apart from Accept-Language just above, so swapped
    // fields would be noticed.
    SET(r, allow, "al2");
    SET(r, conference, "cf");
    SET(r, connection, "keep-alive");
    SET(r, contentBase, "cb");
    SET(r, contentEncoding, "ce");
    SET(r, contentLanguage, "cl");
    SET(r, range, "r");
    SET(r, rtpInfo, "ri");
    SET(r, session, "se");
    SET(r, timestamp, "ts");
    SET(r, transport, "tr");
    SET(r, wwwAuthenticate, "wa");
    SET(r, scale, "sca");
    SET(r, speed, "sp");
    SET(r, unsupport, "un");
    SET(r, lastModified, "lm");
    SET(r, location, "lo");
    SET(r, locationEx, "lx");
    SET(r, vary, "va");
    SET(r, expires, "ex");
    r.bandwidth = 1000;
    r.blockSize = 1400;
    // Field names and header names do not match one to one: this field gives plain
    // "Cache-Control", while the next three keep a lower-case "x-" in front of their names.
    SET(r, _x_Cache_Control, "no-cache");
    SET(r, _x_Accept_Retransmit, "ar");
    SET(r, _x_Accept_Dynamic_Rate, "1");
    SET(r, _x_Dynamic_Rate, "dr");
    SET(r, rtsp_public, "pu");
    r.rtsp_token = 3;
    SET(r, rtsp_require, "rq");
    // contentLength is left at 0 and comes from the text, so the expected frame announces 4 for
    // "<a/>".
    r.setBody("<a/>", 4);
    // This text is put in unchanged after the last table header and before the blank line, so it
    // has to bring its own line end.
    r.extraLine = "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000\r\n";
    EXPECT_EQ(r.frame(),
              "POST /all HTTP/1.1\r\n"
              "Content-Length: 4\r\nContent-Type: text/xml\r\nContent-Compress-TYPE: 1\r\n"
              "Content-BeforeCompress-Length: 300\r\nContent-BeforeBase64-Length: 200\r\n"
              "From: f\r\nTo: t\r\nCall-ID: ci\r\nContact: co\r\nCSeq: 1 REGISTER\r\nMax-Forwards: 70\r\n"
              "Date: d\r\nX-Client-Address: xca\r\nX-Transaction-ID: xti\r\nVia: v\r\nServer: s\r\n"
              "Set-Cookie: sc\r\nCookie: c\r\nHost: h\r\nAccept: a\r\nUser-Agent: ua\r\n"
              "Accept-Encoding: ae\r\nAccept-Language: al\r\nAllow: al2\r\nConference: cf\r\n"
              "Connection: keep-alive\r\nContent-Base: cb\r\nContent-Encoding: ce\r\nContent-Language: cl\r\n"
              "Range: r\r\nRTP-Info: ri\r\nSession: se\r\nTimestamp: ts\r\nTransport: tr\r\n"
              "WWW-Authenticate: wa\r\nScale: sca\r\nSpeed: sp\r\nUnsupported: un\r\nLast-Modified: lm\r\n"
              "Location: lo\r\nLocationEx: lx\r\nVary: va\r\nExpires: ex\r\nBandwidth: 1000\r\n"
              "Blocksize: 1400\r\nCache-Control: no-cache\r\nx-Accept-Retransmit: ar\r\n"
              "x-Accept-Dynamic-Rate: 1\r\nx-Dynamic-Rate: dr\r\nPublic: pu\r\nToken: 3\r\nRequire: rq\r\n"
              "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000\r\n"
              "\r\n<a/>");
}

// Values as wide as their fields are written whole: no line is ever cut.
TEST(FrameWriter, WidestValuesAreWrittenWhole) {
    TestRequest r;
    r.method = 24;  // SETUP, the longest version text with a full url
    std::string url(1023, 'u');
    std::string loc(1023, 'l');
    std::string tr(255, 't');
    SET(r, url, url.c_str());
    SET(r, location, loc.c_str());
    SET(r, locationEx, loc.c_str());
    SET(r, transport, tr.c_str());
    // The frame comes to 3401 bytes: 1040 for the first line, 19 for the length, 268, 1035 and
    // 1037 for the three wide headers and 2 for the blank line. That is far below the 9216-byte
    // limit, so only a limit on a single line could cut it.
    EXPECT_EQ(r.frame(), "SETUP " + url + " RTSP/1.0\r\nContent-Length: 0\r\nTransport: " + tr +
                             "\r\nLocation: " + loc + "\r\nLocationEx: " + loc + "\r\n\r\n");
}

TEST(FrameWriter, BodyLengthRules) {
    std::string body(8191, 'b');
    {
        TestResponse r;
        r.setBody(body.data(), 8191);
        // 8191 is the largest length whose body is still copied into the frame; one more switches
        // to writing the head alone.
        r.contentLength = 8191;
        std::string f = r.frame();
        EXPECT_EQ(f, "HTTP/1.1 200 OK\r\nContent-Length: 8191\r\n\r\n" + body);
    }
    {
        // 8192 and more: the head alone, the length still counts the body.
        TestResponse r;
        // No body is set at all: for a large body the announced length need not match the bytes
        // held in the record.
        r.contentLength = 8192;
        char* p = r.toStream();
        ASSERT_NE(p, nullptr);
        std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 8192\r\n\r\n";
        // Building the string from the bare pointer stops at the first zero, so this also proves
        // that the head is terminated.
        EXPECT_EQ(std::string(p), head);
        // The head takes 41 bytes, so getLength() answers 8233 although only 41 are in the buffer.
        // Code that sends the buffer must subtract contentLength first in this case.
        EXPECT_EQ(r.getLength(), (int)head.size() + 8192);
    }
    {
        // Binary body: contentLength set by the writer of the record.
        TestRequest r;
        r.method = 2;
        SET(r, url, "/bin");
        // The zero at the second place would end a text count after 1 byte, so with contentLength
        // left at 0 the frame would announce 1 instead of 5.
        const char bin[5] = {'a', 0, 'b', 0, 'c'};
        r.setBody(bin, 5);
        r.contentLength = 5;
        EXPECT_EQ(r.frame(), std::string("POST /bin HTTP/1.1\r\nContent-Length: 5\r\n\r\n") + std::string(bin, 5));
    }
    {
        // contentLength 0 takes the text length of the body, at most 8192
        // bytes (a full body of text becomes a large body).
        TestResponse r;
        std::string full(8192, 'x');
        r.setBody(full.data(), 8192);
        ASSERT_NE(r.toStream(), nullptr);
        // toStream() stores the measured length in the record. The 8192 found here is already past
        // the 8191 limit, so this frame is a head without its body.
        EXPECT_EQ(r.contentLength, 8192);
    }
}

// A record written again after a longer frame, after a large body's head or
// after a refusal leaves only zeros behind its new frame.
TEST(FrameWriter, RewrittenRecordHasOnlyZerosBehindTheFrame) {
    // The steps below share this one record and run in order, each starting from the buffer the
    // previous one left. Reordering them changes what is tested.
    TestRequest r;
    r.method = 2;
    SET(r, url, "/again");
    std::string body(3000, 'b');
    r.setBody(body.data(), 3000);
    r.contentLength = 3000;
    SET(r, userAgent, "a-long-user-agent-value");
    ASSERT_NE(r.toStream(), nullptr);

    std::vector<std::function<void()>> steps = {
        [&] { r.contentLength = 10; },     // shorter body
        [&] { r.contentLength = 20000; },  // a large body: head only
        [&] {
            SET(r, userAgent, "");
            r.contentLength = 3;
        },                                 // shorter head
        [&] { SET(r, url, "/bad url"); },  // refused
        [&] {
            SET(r, url, "/ok");
            r.contentLength = 1;
        },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i]();
        char* p = r.toStream();
        // After a refusal there is no frame, so the whole buffer must be zero, counted from 0.
        size_t end = p == nullptr ? 0 : (size_t)r.getLength();
        // getLength() would count the 20000 bytes that were never written and point past the
        // buffer, so the end is found from the terminator of the head.
        if (r.contentLength >= 8192) end = strlen(p);
        EXPECT_TRUE(r.zeroFrom(end));
        if (p != nullptr && r.contentLength < 8192) {
            // The body is the last contentLength bytes of the frame, so its start is found by
            // counting back from the end without knowing the length of the head.
            EXPECT_EQ(std::string(p + r.getLength() - r.contentLength, (size_t)r.contentLength),
                      body.substr(0, (size_t)r.contentLength));
        }
    }
}

// A record made in memory that held other bytes (as a heap block used
// before) reads as empty and writes only zeros behind its frame; so does one
// reset after a longer frame.
TEST(FrameWriter, RecordInUsedMemoryHasOnlyZerosBehindTheFrame) {
    // The non-zero fill stands for leftovers of an earlier user. The extra alignof bytes leave
    // room to move the start up to an aligned address.
    std::vector<unsigned char> mem(sizeof(TestRequest) + alignof(TestRequest), 0x5a);
    void* at =
        mem.data() + (alignof(TestRequest) - (uintptr_t)mem.data() % alignof(TestRequest)) % alignof(TestRequest);
    // Without parentheses after the type the object is default-initialized, so members that no
    // constructor sets keep the 0x5a bytes. Writing `TestRequest()` could zero them first and hide
    // a forgotten one.
    TestRequest& r = *new (at) TestRequest;
    EXPECT_STREQ(r.getString(), "");
    EXPECT_EQ(r.getLength(), 0);
    // The longer body goes first, so in the second round any bytes the reset or the writer fails
    // to clear would lie behind the shorter frame.
    for (const char* body : {"a-first-body-of-some-length", "abc"}) {
        SCOPED_TRACE(body);
        r.method = 2;
        SET(r, url, "/x");
        r.setBody(body, (int)strlen(body));
        r.contentLength = (int)strlen(body);
        ASSERT_NE(r.toStream(), nullptr);
        // Comparing the last three characters is enough for both bodies, and for "abc" it is the
        // entire body.
        EXPECT_EQ(std::string(r.getString() + r.getLength() - 3), std::string(body).substr(strlen(body) - 3));
        EXPECT_TRUE(r.zeroFrom((size_t)r.getLength()));
        r.reset();
        EXPECT_STREQ(r.getString(), "");
        EXPECT_EQ(r.getLength(), 0);
    }
    // The vector frees plain bytes and knows nothing of the object in them, so the destructor has
    // to be called by hand, while the memory still exists.
    r.~TestRequest();
}

TEST(FrameWriter, ToStreamWithLengthCopiesTheHeldBody) {
    TestResponse r;
    r.setBody("abc", 3);
    // Starting from -1 shows that the call itself sets the length, both on success and on refusal.
    int len = -1;
    ASSERT_NE(r.toStream(len), nullptr);
    EXPECT_EQ(std::string(r.getString(), len), "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc");
    // An announced length that differs from the held bytes would corrupt the
    // stream: refused.
    r.contentLength = 5;
    // This form returns a buffer meant to be sent whole, so the announced 5 must equal the 3 bytes
    // held. The form without an argument makes no such demand, as the large-body cases show.
    EXPECT_EQ(r.toStream(len), nullptr);
    EXPECT_EQ(len, 0);
}

// A refusal has three signs that must hold together: a null pointer, length 0 and a cleared
// buffer. Records that were written successfully before are passed in too, so a frame left from
// the earlier call would fail here.
void expectRefused(TestRequest& r, const char* why) {
    SCOPED_TRACE(why);
    EXPECT_EQ(r.toStream(), nullptr);
    EXPECT_EQ(r.getLength(), 0);
    EXPECT_TRUE(r.bufferIsEmpty());
}

TEST(FrameWriter, RefusesFramesItCannotWriteWhole) {
    std::string wide(1023, 'w');
    std::string body(8191, 'b');
    {
        TestRequest r;
        r.method = 2;
        // The head is 1039 bytes of first line, 22 for the length and 2 for the blank line, so
        // with 8191 body bytes the frame would need 9254.
        SET(r, url, wide.c_str());
        r.setBody(body.data(), 8191);
        r.contentLength = 8191;
        expectRefused(r, "head and body over 9216 bytes");
    }
    {
        // Exactly 9216 bytes fit.
        TestRequest r;
        // This is the fixed part of the head, 36 bytes, and it has no first line because the
        // method is unset. The location then gets 9216 - 8191 - 36 = 989 characters, which fills
        // the frame to the last byte.
        std::string head = "Content-Length: 8191\r\nLocation: \r\n\r\n";
        std::string loc(9216 - 8191 - head.size(), 'l');
        SET(r, location, loc.c_str());
        r.setBody(body.data(), 8191);
        r.contentLength = 8191;
        EXPECT_NE(r.toStream(), nullptr);
        EXPECT_EQ(r.getLength(), 9216);
        // The 990th character makes 9217 bytes. The same record is used again, so the refusal must
        // also wipe the full frame written just before.
        SET(r, location, (loc + "l").c_str());
        expectRefused(r, "one byte over");
    }
    {
        // A large body needs only the head to fit, with its terminator.
        TestRequest r;
        r.contentLength = 100000;
        // 24 is the size of "Content-Length: 100000" with its line end and 2 that of the blank
        // line. The head would take exactly 9216 bytes, leaving none for the terminating zero.
        r.extraLine = std::string(9216 - 24 - 2, 'x');  // leaves no room for the blank line
        expectRefused(r, "head alone too long");
        // One character less gives a head of 9215 bytes plus the terminator, the longest head that
        // can announce a large body.
        r.extraLine.resize(r.extraLine.size() - 1);
        EXPECT_NE(r.toStream(), nullptr);
        EXPECT_EQ(r.getLength(), 9215 + 100000);
    }
    {
        TestRequest r;
        r.contentLength = -3;
        expectRefused(r, "negative length");
    }
}

TEST(FrameWriter, RefusesHeaderInjection) {
    struct Case {
        const char* why;
        std::function<void(TestRequest&)> fill;
    };
    // One case for each kind of place that takes outside text: the url, plain text headers, the
    // content type text and the boundary. A line end in any of them could start a header of the
    // sender's choosing.
    const Case cases[] = {
        {"url with blank", [](TestRequest& r) { SET(r, url, "/a HTTP/1.1\r\nX: y"); }},
        {"url with CR", [](TestRequest& r) { SET(r, url, "/a\rb"); }},
        {"url with LF", [](TestRequest& r) { SET(r, url, "/a\nb"); }},
        {"url with only a blank", [](TestRequest& r) { SET(r, url, "/a b"); }},
        {"url with tab", [](TestRequest& r) { SET(r, url, "/a\tb"); }},
        {"url with a control character", [](TestRequest& r) { SET(r, url, "/a\x01"); }},
        {"url with DEL", [](TestRequest& r) { SET(r, url, "/a\x7f"); }},
        {"text header with CRLF", [](TestRequest& r) { SET(r, host, "h\r\nInjected: 1"); }},
        {"text header with LF", [](TestRequest& r) { SET(r, expires, "1\n2"); }},
        {"content-type text", [](TestRequest& r) { SET(r, contentTypeString, "a\r\nb"); }},
        {"boundary",
         [](TestRequest& r) {
             // Type 8 is needed here because the boundary reaches the frame only through that
             // content type line.
             r.contentType = 8;
             r.setBoundary("b\r\nX: 1");
         }},
    };
    for (const Case& c : cases) {
        TestRequest r;
        // A method that writes a first line is needed, since the url is checked only when such a
        // line carries it. The good url is set before `fill`, so the url cases overwrite it and
        // the others are refused for their own field alone.
        r.method = 2;
        SET(r, url, "/ok");
        c.fill(r);
        expectRefused(r, c.why);
    }
    // Every byte value at every place of a url of three words' length: the
    // blank, the control characters and DEL are refused, all others written.
    for (int c = 1; c < 256; ++c) {
        // The comparison uses the int, so bytes from 128 up stay above the blank even where char
        // is signed; they must be accepted.
        bool bad = c <= ' ' || c == 0x7F;
        // Trying each place matters for a check that reads several bytes at a time: a bad byte
        // must be found at the start, in the middle and at the end of a word.
        for (size_t at = 0; at < 24; ++at) {
            std::string url(24, 'u');
            url[at] = (char)c;
            TestRequest u;
            u.method = 2;
            SET(u, url, url.c_str());
            char* p = u.toStream();
            EXPECT_EQ(p == nullptr, bad) << "byte " << c << " at " << at;
            if (p != nullptr) {
                // 30 is "POST " with 5 characters, the url with 24 and the blank behind it, so the
                // byte must arrive unchanged.
                EXPECT_EQ(std::string(p).compare(0, 30, "POST " + url + " "), 0) << "byte " << c << " at " << at;
            }
        }
    }

    // Blanks inside header values are ordinary.
    TestRequest r;
    SET(r, cseq, "1 REGISTER");
    EXPECT_NE(r.toStream(), nullptr);
    // A blank in the url only matters when a first line carries it.
    SET(r, url, "a b");
    EXPECT_NE(r.toStream(), nullptr);

    TestResponse rsp;
    // The reason text goes into the status line, so a line end in it must be refused like one in a
    // header.
    SET(rsp, message, "OK\r\nX: 1");
    EXPECT_EQ(rsp.toStream(), nullptr);
    EXPECT_EQ(rsp.getLength(), 0);
}

TEST(FrameWriter, BodySetters) {
    TestRequest r;
    // One byte more than a record can hold.
    std::string big(8193, 'x');
    EXPECT_EQ(r.setBody(big.data(), 8193), -1);
    EXPECT_EQ(r.setBody(nullptr, 1), -1);
    EXPECT_EQ(r.setBody(big.data(), -1), -1);
    // Calls that were turned down leave the body as it was, here still empty.
    EXPECT_EQ(r.getBodyLen(), 0);
    EXPECT_EQ(r.setBody(big.data(), 200), 0);
    EXPECT_EQ(r.contentLength, 0);  // not changed
    // 200 + 8000 is 8200, over the 8192 limit, so nothing is added, not even the part that would
    // fit.
    EXPECT_EQ(r.appendContent(&big[0], 8000), -1);
    EXPECT_EQ(r.getBodyLen(), 200);
    // On success appendContent gives the new total, 200 + 7992 = 8192, where setBody gives 0; a
    // caller must not test both in the same way.
    EXPECT_EQ(r.appendContent(&big[0], 7992), 8192);
    // Adding nothing to a full body is no error and gives the unchanged total.
    EXPECT_EQ(r.appendContent(&big[0], 0), 8192);
    EXPECT_EQ(r.appendContent(&big[0], 1), -1);
    int len = 0;
    EXPECT_EQ(r.getBody(len), r.getBody());
    EXPECT_EQ(len, 8192);
    // setBody replaces what is held, so a full record takes another full body.
    EXPECT_EQ(r.setBody(big.data(), 8192), 0);
}

TEST(FrameWriter, ConstructionAndReset) {
    TestRequest req;
    TestResponse rsp;
    HTTPRequest* plain = &req;
    EXPECT_EQ(plain->getType(), 1);
    EXPECT_EQ(rsp.getType(), 2);
    EXPECT_EQ(rsp.result, 200);
    EXPECT_STREQ(rsp.message, "OK");
    // -1 marks these numbers as not set, and it also keeps their headers out of the frame.
    EXPECT_EQ(req.method, -1);
    EXPECT_EQ(req.maxForwards, -1);
    EXPECT_EQ(req.contentType, -1);
    EXPECT_EQ(req.bandwidth, -1);
    EXPECT_EQ(req.blockSize, -1);
    // The token starts at 0 instead of -1; both leave its header out.
    EXPECT_EQ(req.rtsp_token, 0);
    EXPECT_EQ(req.getProtocol(), PROTOCOL_HTTP);

    // The boundary is set before the reset to show that it survives, together with the type, while
    // the other values set here go back to their start.
    req.setBoundary("bnd");
    req.method = 2;
    SET(req, url, "/u");
    SET(req, host, "h");
    req.contentLength = 4;
    req.setBody("abcd", 4);
    req.setProtocol(PROTOCOL_RTSP);
    req.reset();
    EXPECT_EQ(req.method, -1);
    EXPECT_STREQ(req.url, "");
    EXPECT_STREQ(req.host, "");
    EXPECT_EQ(req.contentLength, 0);
    EXPECT_EQ(req.getBodyLen(), 0);
    EXPECT_EQ(req.getProtocol(), PROTOCOL_HTTP);
    EXPECT_EQ(req.getType(), 1);          // kept
    EXPECT_STREQ(req.boundary(), "bnd");  // kept

    std::string longBoundary(200, 'q');
    req.setBoundary(longBoundary.c_str());
    // A boundary that is too long is cut to 127 characters, not refused, so the one written can
    // differ from the one given.
    EXPECT_EQ(strlen(req.boundary()), 127u);
}

}  // namespace
