// The frame parser: verbs, status lines, headers, Content-Length rules, the
// bounds of the head and the factory.
#include <gtest/gtest.h>
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/HTTP/http_records.h"

namespace {

// Parses exactly the bytes of frame from a heap block of that size, so that
// reading past them is caught by the address sanitizer.
template <class Record>
int parse(Record& r, const std::string& frame) {
    // The block carries no terminator, so a parser that searched for one would run out of it. An
    // empty frame still gets a real block, and its length 0 decides the result.
    std::unique_ptr<char[]> data(new char[frame.size() ? frame.size() : 1]);
    memcpy(data.get(), frame.data(), frame.size());
    // The block is freed on return. The tests look at the body afterwards, so the record must hold
    // its own copy.
    return r.fromStream(data.get(), (int)frame.size());
}

TEST(FrameParser, RequestVerbs) {
    // One first line with what the record must hold after reading it.
    struct Case {
        const char* firstLine;
        int method;
        int protocol;
        const char* url;
    };
    // Several rows guard against mix-ups: GET_PARAMETER must not be read as GET, and DELETE,
    // CONNECT and TRACE share method 9. The rows with POST, GET or PUT expect the protocol a new
    // record starts with.
    const Case cases[] = {
        {"POST /a HTTP/1.1", 2, PROTOCOL_HTTP, "/a"},
        {"GET /g?x=1 HTTP/1.1", 0, PROTOCOL_HTTP, "/g?x=1"},
        {"GET_PARAMETER rtsp://c/1 RTSP/1.0", 28, PROTOCOL_RTSP, "rtsp://c/1"},
        {"PUT /p HTTP/1.1", 1, PROTOCOL_HTTP, "/p"},
        {"DELETE /d HTTP/1.1", 9, PROTOCOL_HTTP, "/d"},
        {"CONNECT h:1 HTTP/1.1", 9, PROTOCOL_HTTP, "h:1"},
        {"TRACE / HTTP/1.1", 9, PROTOCOL_HTTP, "/"},
        {"INVITE sip:a SIP/2.0", 11, PROTOCOL_SIP, "sip:a"},
        {"ACK sip:a SIP/2.0", 12, PROTOCOL_SIP, "sip:a"},
        {"BYE sip:a SIP/2.0", 13, PROTOCOL_SIP, "sip:a"},
        {"INFO sip:a SIP/2.0", 14, PROTOCOL_SIP, "sip:a"},
        {"REGISTER sip:a SIP/2.0", 15, PROTOCOL_SIP, "sip:a"},
        {"XREGISTER sip:b SIP/2.0", 15, PROTOCOL_SIP, "sip:b"},  // anywhere in the line
        {"OPTIONS * RTSP/1.0", 5, PROTOCOL_RTSP, "*"},
        {"DESCRIBE r RTSP/1.0", 22, PROTOCOL_RTSP, "r"},
        {"ANNOUNCE r RTSP/1.0", 23, PROTOCOL_RTSP, "r"},
        {"SETUP r RTSP/1.0", 24, PROTOCOL_RTSP, "r"},
        {"PLAY r RTSP/1.0", 25, PROTOCOL_RTSP, "r"},
        {"PAUSE r RTSP/1.0", 26, PROTOCOL_RTSP, "r"},
        {"TEARDOWN r RTSP/1.0", 27, PROTOCOL_RTSP, "r"},
        {"SET_PARAMETER r RTSP/1.0", 29, PROTOCOL_RTSP, "r"},
        {"REDIRECT r RTSP/1.0", 30, PROTOCOL_RTSP, "r"},
        {"RECORD r RTSP/1.0", 31, PROTOCOL_RTSP, "r"},
        {"  POST /lead HTTP/1.1", 2, PROTOCOL_HTTP, "/lead"},  // the line is trimmed
        {"POST /only", 2, PROTOCOL_HTTP, "/only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        // A new record for each line, because a verb that sets no protocol would otherwise show
        // the one left by the case before.
        TestRequest r;
        // With a length of 0 the frame ends with its head, so the expected return value is simply
        // its full size.
        std::string frame = std::string(c.firstLine) + "\r\nContent-Length: 0\r\n\r\n";
        EXPECT_EQ(parse(r, frame), (int)frame.size());
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.protocol(), c.protocol);
        // For the line with leading blanks only the verb and the protocol are compared.
        if (c.firstLine[0] != ' ') {
            EXPECT_STREQ(r.url, c.url);
        }
    }

    TestRequest r;
    std::string frame = "FETCH /x HTTP/1.1\r\nHost: h\r\n\r\n";
    // The variant with a length turns a refused head into -1; the direct parseHead() call below
    // shows the underlying -101.
    EXPECT_EQ(parse(r, frame), -1);
    // 7 marks an unknown verb, and it is set even though the head is refused.
    EXPECT_EQ(r.method, 7);
    EXPECT_STREQ(r.url, "");  // nothing else read
    EXPECT_STREQ(r.host, "");
    EXPECT_EQ(r.parseHead("post /x HTTP/1.1\r\n\r\n"), -101);  // verbs are case-sensitive
}

// Covers the three parts of a status line: the protocol from its prefix, the code from the second
// word, and the message from everything behind the second blank.
TEST(FrameParser, StatusLines) {
    struct Case {
        const char* firstLine;
        int result;
        const char* message;
        int protocol;
    };
    // The expected value of the "2x0" row is written out as the sum of its digits, 200 + 72 * 10 +
    // 0 = 920. A message may hold blanks itself, as "Not Found" does.
    const Case cases[] = {
        {"HTTP/1.1 200 OK", 200, "OK", PROTOCOL_HTTP},
        {"HTTP/1.1 404 Not Found", 404, "Not Found", PROTOCOL_HTTP},
        {"SIP/2.0 486 Busy Here", 486, "Busy Here", PROTOCOL_SIP},
        {"RTSP/1.0 200 OK", 200, "OK", PROTOCOL_RTSP},
        {"RTSP/1.0 200", 200, "RTSP/1.0 200", PROTOCOL_RTSP},  // no second blank: the whole line
        {"HTTP/1.1 2x0 Odd", 2 * 100 + ('x' - '0') * 10, "Odd", PROTOCOL_HTTP},
        {"ICY 200 OK", 200, "OK", PROTOCOL_HTTP},  // protocol unchanged, never refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        TestResponse r;
        std::string frame = std::string(c.firstLine) + "\r\nContent-Length: 0\r\n\r\n";
        EXPECT_EQ(parse(r, frame), (int)frame.size());
        EXPECT_EQ(r.result, c.result);
        EXPECT_STREQ(r.message, c.message);
        EXPECT_EQ(r.protocol(), c.protocol);
    }
    TestResponse r;
    // 100 characters are more than message can hold, so 63 and the terminator remain.
    std::string longReason(100, 'r');
    parse(r, "HTTP/1.1 500 " + longReason + "\r\n\r\n");
    EXPECT_EQ(std::string(r.message), longReason.substr(0, 63));
}

TEST(FrameParser, HeadersInAnyCaseIntoTheirFields) {
    TestRequest r;
    // The names appear in small letters, capitals and mixed case, and the length has extra blanks
    // on both sides. Expires is sent twice to show which value stays.
    std::string frame =
        "POST /h HTTP/1.1\r\n"
        "content-length:   3  \r\n"
        "CONTENT-TYPE: text/xml\r\n"
        "content-compress-type: 1\r\n"
        "Content-BeforeCompress-Length: 30\r\n"
        "Content-BeforeBase64-Length: 20\r\n"
        "max-forwards: 70\r\n"
        "HOST: example\r\n"
        "cseq: 1 REGISTER\r\n"
        "Bandwidth: 1a\r\n"
        "Token: 12\r\n"
        "x-accept-dynamic-rate: 12345\r\n"
        "Expires: first\r\n"
        "Expires: second\r\n"
        "\r\n"
        "abc";
    // Equals the whole frame because the announced length, 3, is exactly the size of "abc".
    EXPECT_EQ(parse(r, frame), (int)frame.size());
    EXPECT_EQ(r.contentLength, 3);
    EXPECT_EQ(r.contentType, 1);
    EXPECT_STREQ(r.contentTypeString, "text/xml");
    EXPECT_EQ(r.contentCompressType, 1);
    EXPECT_EQ(r.contentBefCompressLength, 30);
    EXPECT_EQ(r.befBase64(), 20);
    EXPECT_EQ(r.maxForwards, 70);
    EXPECT_STREQ(r.host, "example");
    EXPECT_STREQ(r.cseq, "1 REGISTER");
    EXPECT_EQ(r.bandwidth, 59);  // positional digits: "1a" is 10 + 49
    EXPECT_EQ(r.rtsp_token, 12);
    EXPECT_STREQ(r._x_Accept_Dynamic_Rate, "123");  // cut to its field
    EXPECT_STREQ(r.expires, "second");              // a repeated header keeps the later value
    EXPECT_EQ(std::string(r.getBody(), 3), "abc");
    // Each header of the frame has a field of its own, so nothing may be left over for
    // parseLine().
    EXPECT_TRUE(r.parsedLines.empty());
}

TEST(FrameParser, ContentTypeValues) {
    struct Case {
        const char* value;
        int code;
    };
    // A code needs the complete value in its exact case. Code 8 belongs to the text that ends in
    // "boundary=", so a value with a real boundary gets -1, and so does JSON with a charset.
    const Case cases[] = {
        {"text/xml", 1},
        {"application/sdp", 2},
        {"application/http", 3},
        {"text/html", 4},
        {"application/octet-stream", 5},
        {"image/jpeg", 6},
        {"application/json", 7},
        {"multipart/form-data; boundary=", 8},
        {"multipart/form-data; boundary=abc", -1},
        {"application/json; charset=utf-8", -1},
        {"Text/XML", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TestResponse r;
        parse(r, std::string("HTTP/1.1 200 OK\r\nContent-Type: ") + c.value + "\r\n\r\n");
        EXPECT_EQ(r.contentType, c.code);
        // The text is kept even when the code is -1, so a caller can still see an unknown type.
        EXPECT_STREQ(r.contentTypeString, c.value);
    }
}

TEST(FrameParser, UnknownLinesReachParseLine) {
    TestResponse r;
    parse(r,
          "HTTP/1.1 200 OK\r\n"
          "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000\r\n"
          "  no colon here  \r\n"
          "X-Other :  v  \r\n"
          ": empty name\r\n"
          "\r\n");
    // Blanks are removed at the ends of a line only; those around the colon of "X-Other :  v"
    // survive. The status line does not appear.
    std::vector<std::string> expected = {
        "CFL_Asynch:operation=heartbeat&session=0&sequence=7&unit=DAV&id=1000",
        "no colon here",
        "X-Other :  v",
        ": empty name",
    };
    // Comparing the vectors checks the number and the order of the calls as well as their texts.
    EXPECT_EQ(r.parsedLines, expected);
}

TEST(FrameParser, LongValuesAreCut) {
    TestRequest r;
    // Longer than both limits that apply in turn: first the one on a header value, then the size
    // of the field it is copied to. Location shows the first and Expires the second.
    std::string v(300, 'v');
    parse(r, "POST /x HTTP/1.1\r\nLocation: " + v + "\r\nExpires: " + v + "\r\n\r\n");
    // The value's own limit: 127 characters after the colon, the blank
    // behind it included, then trimmed.
    EXPECT_EQ(std::string(r.location), v.substr(0, 126));
    EXPECT_EQ(strlen(r.expires), 63u);  // the field
}

TEST(FrameParser, ContentLengthRules) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: ";
    {
        TestResponse r;
        std::string h = head + "100\r\n\r\n";
        // contentLength stays 100 while 40 bytes are taken, so a caller can tell from the two
        // numbers that 60 are still missing.
        EXPECT_EQ(parse(r, h + std::string(40, 'b')), (int)h.size() + 40);  // not fully arrived
        EXPECT_EQ(r.bodyLen(), 40);
        EXPECT_EQ(r.contentLength, 100);
    }
    {
        TestResponse r;
        std::string h = head + "9000\r\n\r\n";
        // The remaining 808 bytes are not counted in the return value, although they belong to the
        // announced body.
        EXPECT_EQ(parse(r, h + std::string(9000, 'b')), (int)h.size() + 8192);  // cut to the body array
        EXPECT_EQ(r.bodyLen(), 8192);
    }
    {
        TestResponse r;
        std::string h = head + "5\r\n\r\n";
        EXPECT_EQ(parse(r, h + "12345trailing"), (int)h.size() + 5);  // the next frame stays
        // Read as a C string, so this also checks that a terminator follows the fifth byte and
        // "trailing" was not copied.
        EXPECT_EQ(std::string(r.getBody()), "12345");
    }
    {
        TestResponse r;
        std::string h = "HTTP/1.1 200 OK\r\n\r\n";  // no Content-Length
        // A missing length means 0: the three bytes are left unread instead of being taken as a
        // body up to the end.
        EXPECT_EQ(parse(r, h + "abc"), (int)h.size());
    }
}

// The value of "Content-Length" as a peer may write it: a plain decimal is
// taken (blanks around it trimmed, a value beyond the int range clamped to
// 2147483647, never its low bits), anything else refuses the head, by both
// variants of the reader, with the body untouched.
TEST(FrameParser, ContentLengthValues) {
    // Differs from -1, the return value of a refusal, and from each length in the table, so a row
    // cannot be mistaken for a valid one.
    const int kRefused = -2;  // contentLength column: the head is refused
    struct Case {
        const char* lines;  // the head's Content-Length line(s)
        int contentLength;
    } cases[] = {
        {"Content-Length: 450", 450},
        {"Content-Length:450", 450},
        {"Content-Length: \t 450 \t", 450},
        {"content-length: 0450", 450},
        {"Content-Length: 0", 0},
        {"Content-Length: 2147483647", 2147483647},
        {"Content-Length: 2147483648", 2147483647},
        {"Content-Length: 4294967746", 2147483647},            // 2^32 + 450
        {"Content-Length: 18446744073709552066", 2147483647},  // 2^64 + 450
        {"Content-Length: 000000000000000000000000000000000000450", 450},
        {"Content-Length: 99999999999999999999999999999999999999999999", 2147483647},
        {"Content-Length: -1", kRefused},
        {"Content-Length: -0", kRefused},
        {"Content-Length: +450", kRefused},
        {"Content-Length: 12abc", kRefused},
        {"Content-Length: 1a", kRefused},
        {"Content-Length: 4 50", kRefused},
        {"Content-Length: 0x1C2", kRefused},
        {"Content-Length: 450,450", kRefused},
        {"Content-Length: ", kRefused},
        {"Content-Length:", kRefused},
        {"Content-Length: \x08", kRefused},
        {"Content-Length: \xd9\xa4", kRefused},                 // a digit of another script
        {"Content-Length: 5\r\nContent-Length: -1", kRefused},  // any line of the head
        {"Content-Length: -1\r\nContent-Length: 5", kRefused},
    };
    // Longer than 450 on purpose. For 4294967746 the low 32 bits are 450, so a reader that kept
    // them would copy 450 bytes, while the clamped value copies all 500.
    const std::string body(500, 'b');
    for (const Case& c : cases) {
        std::string h = std::string("HTTP/1.1 200 OK\r\n") + c.lines + "\r\n\r\n";
        TestResponse r;
        int got = parse(r, h + body);
        TestResponse t;
        std::string text = h + body;
        // The same bytes through the variant without a length, which finds the end by the string's
        // terminator.
        int gotText = t.fromStream(&text[0]);
        if (c.contentLength == kRefused) {
            EXPECT_EQ(got, -1) << c.lines;
            EXPECT_EQ(gotText, -1) << c.lines;
            // Both records are new, so a length of 0 shows that the refusal came before any byte
            // of the 500 was copied.
            EXPECT_EQ(r.bodyLen(), 0) << c.lines;
            EXPECT_EQ(t.bodyLen(), 0) << c.lines;
            continue;
        }
        // The smaller of the announced and the present bytes. All 500 are below the body array's
        // 8192, so that limit plays no part here.
        int copied = c.contentLength < (int)body.size() ? c.contentLength : (int)body.size();
        EXPECT_EQ(got, (int)h.size() + copied) << c.lines;
        EXPECT_EQ(r.contentLength, c.contentLength) << c.lines;
        EXPECT_EQ(r.bodyLen(), copied) << c.lines;
        // This variant reports success as 0, not as a number of bytes.
        EXPECT_EQ(gotText, 0) << c.lines;
        EXPECT_EQ(t.contentLength, c.contentLength) << c.lines;
    }
    // A value longer than a header value's 127 characters is judged whole.
    TestResponse r;
    // Cut to 127 characters the value would be "5" and the frame would be accepted with the body
    // "abcde". The "x" behind the blanks must still refuse it.
    EXPECT_EQ(parse(r, "HTTP/1.1 200 OK\r\nContent-Length: 5" + std::string(300, ' ') + "x\r\n\r\nabcde"), -1);
    // The lengths before compression and Base64 are clamped the same way;
    // other text keeps its positional value.
    TestResponse z;
    // These heads carry no Content-Length, so a positive result is just the length of the head.
    EXPECT_GT(parse(z,
                    "HTTP/1.1 200 OK\r\nContent-BeforeCompress-Length: 4294967746\r\n"
                    "Content-BeforeBase64-Length: 18446744073709552066\r\n\r\n"),
              0);
    EXPECT_EQ(z.contentBefCompressLength, 2147483647);
    EXPECT_EQ(z.befBase64(), 2147483647);
    // The same record again: the fallback value must replace the clamped one left by the first
    // read.
    EXPECT_GT(parse(z, "HTTP/1.1 200 OK\r\nContent-BeforeCompress-Length: 1a\r\n\r\n"), 0);
    EXPECT_EQ(z.contentBefCompressLength, 59);
}

// A record read again takes what describes the body from each frame alone:
// a frame without body leaves it empty, a shorter body reads as a text of
// its own length, and a head without a length or compression fields means
// 0 for them. Other header fields keep their values (read into a new
// record); a refused head changes no body field.
TEST(FrameParser, RecordReadAgainKeepsNoBodyOfTheFrameBefore) {
    // One record for all the reads below; a new one for each would hide anything left over.
    TestResponse r;
    // Sets every field that describes the body, and one header, From, that does not. The body is
    // 12 bytes long.
    std::string first =
        "HTTP/1.1 200 OK\r\nContent-Length: 12\r\nContent-Type: application/json\r\n"
        "Content-Compress-TYPE: 1\r\n"
        "Content-BeforeCompress-Length: 900\r\nContent-BeforeBase64-Length: 80\r\n"
        "From: a\r\n\r\nsalt=abc&x=1";
    ASSERT_EQ(parse(r, first), (int)first.size());
    std::string empty = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(parse(r, empty), (int)empty.size());
    EXPECT_EQ(r.bodyLen(), 0);
    EXPECT_STREQ(r.getBody(), "");
    EXPECT_EQ(r.contentType, -1);
    EXPECT_STREQ(r.contentTypeString, "");
    EXPECT_EQ(r.contentCompressType, 0);
    EXPECT_EQ(r.contentBefCompressLength, 0);
    EXPECT_EQ(r.befBase64(), 0);
    EXPECT_STREQ(r.from, "a");  // not carried: kept

    // Fills the record again, because the empty frame has just cleared the 12 bytes the shorter
    // body is to overwrite.
    ASSERT_EQ(parse(r, first), (int)first.size());
    std::string shorter = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nxyz";
    EXPECT_EQ(parse(r, shorter), (int)shorter.size());
    EXPECT_STREQ(r.getBody(), "xyz");
    // Looks past the terminator: bytes 3 to 11 held "t=abc&x=1"-like remains of the longer body
    // and must now be zero.
    EXPECT_EQ(std::string(r.getBody(), 12), std::string("xyz") + std::string(9, '\0'));

    std::string noLength = "HTTP/1.1 200 OK\r\n\r\nnext frame";
    // "next frame" has 10 characters. They belong to whatever follows, so only the head is
    // consumed.
    EXPECT_EQ(parse(r, noLength), (int)noLength.size() - 10);
    EXPECT_EQ(r.contentLength, 0);
    EXPECT_EQ(r.bodyLen(), 0);

    ASSERT_EQ(parse(r, first), (int)first.size());
    EXPECT_EQ(parse(r, "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n"), -1);
    // Taken with bodyLen(), so both the length and the bytes must have survived the refusal.
    EXPECT_EQ(std::string(r.getBody(), (size_t)r.bodyLen()), "salt=abc&x=1");

    // The text variant too.
    std::string text = empty;
    // The record still holds the 12 bytes kept by the refused head, so this read has something to
    // clear.
    EXPECT_EQ(r.fromStream(&text[0]), 0);
    EXPECT_EQ(r.bodyLen(), 0);
    EXPECT_STREQ(r.getBody(), "");
}

TEST(FrameParser, ReadsOnlyTheBytesGiven) {
    const std::string frame = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody";
    // Goes through every proper prefix, the empty one included. The head is 38 characters long:
    // lengths 0 to 37 give -100, and 38 to 41 give the length itself, with a body that has partly
    // arrived.
    for (size_t len = 0; len < frame.size(); ++len) {
        TestResponse r;
        int got = parse(r, frame.substr(0, len));
        if (len < frame.size() - 4)
            EXPECT_EQ(got, -100) << len;
        else
            EXPECT_EQ(got, (int)len) << len;
    }
    TestResponse r;
    // Null is reported as a missing head even though the length is positive.
    EXPECT_EQ(r.fromStream(nullptr, 10), -100);
    char some[] = "HTTP/1.1 200 OK\r\n\r\n";
    EXPECT_EQ(r.fromStream(some, -1), -1);
    EXPECT_EQ(parse(r, "\r\n\r\nHTTP/1.1 200 OK\r\n\r\n"), -100);  // starts with the terminator
    // A NUL ends the text of the head.
    std::string withNul = std::string("HTTP/1.1 200 OK\r\nX: a") + '\0' + "b\r\n\r\n";
    // The blank line behind the NUL does not count, so the result is the same -100 as for a head
    // that has not fully arrived.
    EXPECT_EQ(parse(r, withNul), -100);
    // The body may hold NUL bytes.
    std::string binary = std::string("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n") + std::string("a\0b", 3);
    TestResponse b;
    EXPECT_EQ(parse(b, binary), (int)binary.size());
    // The length is given explicitly, because a comparison as C strings would end at the NUL and
    // miss the "b".
    EXPECT_EQ(std::string(b.getBody(), 3), std::string("a\0b", 3));
}

TEST(FrameParser, HeadLimitIs2047Characters) {
    const std::string start = "HTTP/1.1 200 OK\r\nX-Pad: ";
    const std::string end = "\r\nContent-Length: 2\r\n\r\n";
    // start is 24 characters and end is 23, so the padding is 2000 and the head lands exactly on
    // the limit.
    std::string pad(2047 - start.size() - end.size(), 'p');
    {
        TestResponse r;
        std::string frame = start + pad + end + "ok";
        ASSERT_EQ(start.size() + pad.size() + end.size(), 2047u);
        // The limit applies to the head alone: 2047 characters of head plus the 2 bytes of "ok".
        EXPECT_EQ(parse(r, frame), 2049);
        EXPECT_EQ(r.contentLength, 2);
    }
    {
        // One more character: not mistaken for a shorter head.
        TestResponse r;
        // The last LF of the terminator is now character 2048, just outside the range that is
        // searched.
        std::string frame = start + pad + "p" + end + "ok";
        EXPECT_EQ(parse(r, frame), -100);
        // Content-Length 2 stands in the frame, so a 0 here shows that no header was read before
        // the refusal.
        EXPECT_EQ(r.contentLength, 0);
        EXPECT_EQ(r.bodyLen(), 0);
    }
}

TEST(FrameParser, RoundTripOfAWrittenFrame) {
    // Writes a request with toStream() and reads it back into a second record. Text, number, body
    // and extra line each take a different way through the codec.
    TestRequest w;
    w.method = 2;
    QB_OS::strncpy(w.url, "http://10.0.0.1:9000/register", sizeof(w.url));
    QB_OS::strncpy(w.from, "dav", sizeof(w.from));
    QB_OS::strncpy(w.transport, "RTP/AVP;unicast", sizeof(w.transport));
    QB_OS::strncpy(w._x_Cache_Control, "no-cache", sizeof(w._x_Cache_Control));
    w.maxForwards = 9;
    w.rtsp_token = 4;
    w.contentType = 5;
    w.contentCompressType = CCT_ZIP;
    w.setBefBase64(77);
    w.setBody("a=1&b=2", 7);
    // Carries its own CRLF because packetLine() appends it unchanged; without it the line would
    // run into what the writer puts next.
    w.extraLine = "CFL_Asynch:operation=register&id=1\r\n";
    ASSERT_NE(w.toStream(), nullptr);

    TestRequest r;
    // Reading must consume exactly the length the writer reports, so the two agree on where the
    // frame ends.
    EXPECT_EQ(r.fromStream(w.getString(), w.getLength()), w.getLength());
    EXPECT_EQ(r.method, 2);
    EXPECT_STREQ(r.url, w.url);
    EXPECT_STREQ(r.from, "dav");
    EXPECT_STREQ(r.transport, "RTP/AVP;unicast");
    EXPECT_STREQ(r._x_Cache_Control, "no-cache");
    EXPECT_EQ(r.maxForwards, 9);
    EXPECT_EQ(r.rtsp_token, 4);
    EXPECT_EQ(r.contentType, 5);
    EXPECT_EQ(r.contentCompressType, 1);
    EXPECT_EQ(r.befBase64(), 77);
    EXPECT_EQ(r.contentLength, 7);
    EXPECT_EQ(std::string(r.getBody(), (size_t)r.bodyLen()), "a=1&b=2");
    // The line comes back without its CRLF, and it is the only one: each header the writer
    // produced was recognised.
    EXPECT_EQ(r.parsedLines, std::vector<std::string>{"CFL_Asynch:operation=register&id=1"});
}

// Every text header field of the record, with its size.
std::vector<std::pair<char*, size_t>> textHeaders(HTTPCommon& r) {
// Pairs the array with its size while sizeof still sees the array; from the char* alone the size
// could not be recovered.
#define FIELD(f) \
    { r.f, sizeof r.f }
    // The order is the same for every record, so entry i of two lists is the same field. The
    // pointers lead into r, which must outlive the list.
    return {FIELD(from),
            FIELD(to),
            FIELD(cseq),
            FIELD(callID),
            FIELD(contact),
            FIELD(via),
            FIELD(accept),
            FIELD(userAgent),
            FIELD(host),
            FIELD(xClientAddress),
            FIELD(xTransactionID),
            FIELD(setCookie),
            FIELD(date),
            FIELD(server),
            FIELD(cookie),
            FIELD(acceptEncoding),
            FIELD(acceptLanguage),
            FIELD(allow),
            FIELD(scale),
            FIELD(speed),
            FIELD(conference),
            FIELD(connection),
            FIELD(contentBase),
            FIELD(contentEncoding),
            FIELD(contentLanguage),
            FIELD(range),
            FIELD(rtpInfo),
            FIELD(session),
            FIELD(timestamp),
            FIELD(transport),
            FIELD(wwwAuthenticate),
            FIELD(unsupport),
            FIELD(vary),
            FIELD(expires),
            FIELD(lastModified),
            FIELD(location),
            FIELD(locationEx),
            FIELD(_x_Cache_Control),
            FIELD(_x_Accept_Retransmit),
            FIELD(_x_Accept_Dynamic_Rate),
            FIELD(_x_Dynamic_Rate),
            FIELD(rtsp_public),
            FIELD(rtsp_require)};
#undef FIELD
}

// Every header name of the table is found in any case: each text header
// written, then read back with the names of the head in small letters and
// in capitals.
TEST(FrameParser, EveryHeaderNameInEitherCase) {
    TestRequest w;
    w.method = 2;
    QB_OS::strncpy(w.url, "/all", sizeof(w.url));
    std::vector<std::pair<char*, size_t>> written = textHeaders(w);
    // The 43 fields get the values 10 to 52. They all differ, so a header stored in the wrong
    // field is noticed, and two digits fit even the field that holds three characters.
    for (size_t i = 0; i < written.size(); ++i) snprintf(written[i].first, written[i].second, "%zu", i + 10);
    ASSERT_NE(w.toStream(), nullptr);
    std::string frame(w.getString(), (size_t)w.getLength());
    for (int upper = 0; upper < 2; ++upper) {
        std::string cased = frame;
        // Skips the request line, because verbs are matched with their case and "post" would be
        // refused.
        size_t line = cased.find("\r\n") + 2;
        while (line < cased.size() && cased.compare(line, 2, "\r\n") != 0) {
            // Only the name up to the colon is changed. The first colon is the right one, since a
            // value may hold colons too.
            size_t colon = cased.find(':', line);
            for (size_t i = line; i < colon; ++i)
                cased[i] = (char)(upper ? toupper((unsigned char)cased[i]) : tolower((unsigned char)cased[i]));
            // Steps to the next line; the loop ends when that line is the blank one that closes
            // the head.
            line = cased.find("\r\n", line) + 2;
        }
        SCOPED_TRACE(cased);
        TestRequest r;
        // Stops the test on failure, since comparing 43 fields of a refused head would only bury
        // the cause.
        ASSERT_EQ(parse(r, cased), (int)cased.size());
        std::vector<std::pair<char*, size_t>> read = textHeaders(r);
        // written still points into w, which is unchanged since it was filled, so it serves as the
        // expected value for both rounds.
        for (size_t i = 0; i < read.size(); ++i) EXPECT_STREQ(read[i].first, written[i].first) << "field " << i;
    }
}

TEST(FrameParser, TextVariantWithoutLength) {
    TestResponse r;
    char frame[] = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd";
    // Success is 0 although the body is incomplete: 10 bytes were announced and 4 follow.
    EXPECT_EQ(r.fromStream(frame), 0);
    EXPECT_EQ(r.bodyLen(), 4);  // never more than the text that follows
    TestRequest q;
    char bad[] = "FETCH / HTTP/1.1\r\n\r\n";
    // Here the -101 of an unknown verb comes through, where the variant with a length gives -1.
    EXPECT_EQ(q.fromStream(bad), -101);
    char partial[] = "HTTP/1.1 200 OK\r\n";
    EXPECT_EQ(r.fromStream(partial), -100);
}

TEST(Factory, MakesTheRecordOfTheFirstLine) {
    // Leading blanks must not keep the factory from recognising a request.
    char req[] = "  POST /f HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi";
    char rsp[] = "SIP/2.0 180 Ringing\r\n\r\n";
    char other[] = "HELLO\r\n\r\n";
    HTTPCommon* a = HTTPFactory::createPDUFromStream(req);
    ASSERT_NE(a, nullptr);
    // getType() gives 1 for a request and 2 for a response; the cast to HTTPResponse further down
    // relies on the 2.
    EXPECT_EQ(a->getType(), 1);
    EXPECT_EQ(a->getBodyLen(), 2);
    delete a;
    HTTPCommon* b = HTTPFactory::createPDUFromStream(rsp);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getType(), 2);
    EXPECT_EQ(static_cast<HTTPResponse*>(b)->result, 180);
    // The caller owns what the factory returns and has to end it, here through release() and above
    // with delete.
    b->release();
    // Neither a known verb nor a known protocol prefix, so no record is made.
    EXPECT_EQ(HTTPFactory::createPDUFromStream(other), nullptr);

    int readlen = 0;
    std::string shortBody = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc";
    std::vector<char> bytes(shortBody.begin(), shortBody.end());
    // With 0 as the last argument a body that is 6 bytes short is accepted, and readlen reports
    // all the bytes present.
    HTTPCommon* c = HTTPFactory::createPDUFromStream(bytes.data(), (int)bytes.size(), readlen, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(readlen, (int)bytes.size());
    delete c;
    // With 1 the same bytes give no record, yet readlen still holds the count, so a null result
    // does not imply a negative readlen.
    EXPECT_EQ(HTTPFactory::createPDUFromStream(bytes.data(), (int)bytes.size(), readlen, 1), nullptr);
    EXPECT_EQ(readlen, (int)bytes.size());
    // 20 bytes end inside the name of the first header. The parser's -100 then reaches the caller
    // through readlen.
    std::vector<char> head(bytes.begin(), bytes.begin() + 20);  // no complete head
    EXPECT_EQ(HTTPFactory::createPDUFromStream(head.data(), (int)head.size(), readlen, 0), nullptr);
    EXPECT_EQ(readlen, -100);
}

}  // namespace
