// JSON with binary parts: the standard multipart frame byte for byte and its
// length over a table, round trips with awkward payloads, both readers'
// cases (well-formed and malformed bodies held in exact-size buffers, so any
// read outside them is caught), compressed JSON, the memory cap of one
// decode, refused encodes and the answers.
#include <gtest/gtest.h>
#include <string.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_Fun/CFL_Fun_GeneralJsonWithBinary.h"
#include "support/frames.h"

namespace {

// The boundary a new message carries before setBoundary() is called. It has 32 characters, so an
// opening delimiter with its leading "--" takes 34 bytes, a number the length sums below rely on.
const std::string kDefault = "FAB8D2FC1C636F0F8722DC1BB4DA8B87";
// In the standard frame this text follows the delimiter directly, with no line break between them.
// It is 34 bytes long and kBinHead is 36, the two constants in the expected body lengths.
const std::string kJsonHead = "Content-Type: application/json\r\n\r\n";
const std::string kBinHead = "Content-Type: application/binary\r\n\r\n";

using StdReq = CFLGeneralJsonWithBinaryStandardRequest;
using StdRes = CFLGeneralJsonWithBinaryStandardResponse;
using BinReq = CFLGeneralJsonWithBinaryRequest;

// The result of parse() is ignored, so the text passed here has to be valid JSON; a mistake in it
// would surface only in a later comparison.
qrn::Json::Value json(const std::string& text) {
    qrn::Json::Value v;
    qrn::Json::Reader().parse(text, v);
    return v;
}

// StyledWriter ends its text with a newline, which travels as part of the JSON and counts in the
// body length. jsonOfSize() allows for it: two quotes and the newline are the 3 it takes off, so
// its n must be at least 3 or the size_t subtraction wraps.
std::string styled(const qrn::Json::Value& v) { return qrn::Json::StyledWriter().write(v); }

// A string document whose styled text is exactly n bytes ("\"...\"\n").
qrn::Json::Value jsonOfSize(size_t n) { return qrn::Json::Value(std::string(n - 3, 'j')); }

// The record borrows the bytes of the string and does not copy them. The string has to stay alive
// and unchanged until encode() has run, so payloads are held in named variables; a temporary would
// leave databuf dangling.
StuBinaryDataStandard part(const std::string& bytes) {
    StuBinaryDataStandard p = {};
    p.dateLen = (int32)bytes.size();
    p.databuf = const_cast<char*>(bytes.data());
    return p;
}

template <class M>
std::string frameOf(M& m) {
    // After a refused encode the buffer is null, and a string must not be built from null, so that
    // case gives an empty string. Taking the length from getEncodeLen() keeps zero bytes inside
    // payloads.
    return m.getEncodeBuf() ? std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()) : std::string();
}

// A message as the receiver has it: the head read through the operation
// table, the body (what follows the head) in an exact-size buffer.
template <class T>
struct Received {
    std::unique_ptr<T> msg;
    std::vector<char> body;
    // There is no terminator behind the body, so a decoder that took it for a C string would run
    // off the buffer. A second call decodes the same bytes again.
    int decode() { return msg->decode(body.data(), (int)body.size()); }
};

template <class T>
Received<T> receive(const std::string& frame) {
    Received<T> r;
    // createPDUFromStream() takes a writable pointer, so it gets a copy and the frame itself stays
    // intact for cutting out the body below.
    std::string copy = frame;
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(&copy[0], (int)copy.size(), used);
    // The cast gives null both for no message and for a message of another class. In the second
    // case m is still owned here and has to be deleted; deleting null does nothing. Callers test
    // msg before they use it.
    r.msg.reset(dynamic_cast<T*>(m));
    if (!r.msg) {
        delete m;
        ADD_FAILURE() << "frame not read as the expected class";
        return r;
    }
    // The first blank line ends the head, so a "\r\n\r\n" inside a payload cannot move the cut.
    // The 4 steps over the blank line's own bytes.
    size_t head = frame.find("\r\n\r\n") + 4;
    r.body.assign(frame.begin() + (long)head, frame.end());
    EXPECT_EQ(r.msg->contentLength, (int)r.body.size());
    return r;
}

// A message whose received Content-Type text is ctype, for reader cases.
template <class T>
void setReceivedType(T& m, const std::string& ctype, int code = -1) {
    // At most sizeof - 1 characters are copied, which leaves the last byte for the terminator of a
    // text that would fill the array.
    strncpy(m.contentTypeString, ctype.c_str(), sizeof m.contentTypeString - 1);
    // The multipart cases mostly leave the code at -1 and are still cut into parts, so for them
    // the text decides.
    m.contentType = code;
}

template <class Record>
std::string payloadOf(const Record& r) {
    // The dateLen of a decoded part counts the 0 stored behind the payload, so an empty payload
    // has length 1. Use this for decoded records only: one built by part() has no such extra byte
    // and would lose its last payload byte here.
    return std::string(r.databuf, (size_t)r.dateLen - 1);
}

TEST(JsonWithBinary, NewBlockCalcRoundsUpToBlocksUpTo7168) {
    // 6657 is one more than 13 * 512, so it goes up to 14 * 512 = 7168, the last size that is
    // rounded. 7169 comes back as it is, and so do 0 and negative numbers.
    const int cases[][2] = {{1, 512},     {511, 512},   {512, 512},       {513, 1024}, {1024, 1024}, {6657, 7168},
                            {7168, 7168}, {7169, 7169}, {100000, 100000}, {0, 0},      {-5, -5}};
    for (auto& c : cases) EXPECT_EQ(newBlockCalc(c[0]), c[1]) << c[0];
}

TEST(JsonWithBinary, StandardFrameIsTheHeadThenThePartsWithNothingBetween) {
    StdReq m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    m.content = jsonOfSize(100);
    std::string bin("0123456789", 10);
    m._encodeBinaryDataVec.push_back(part(bin));
    ASSERT_EQ(m.encode(), 0);

    std::string j = styled(m.content);
    ASSERT_EQ(j.size(), 100u);
    std::string body = "--" + kDefault + kJsonHead + j + "--" + kDefault + kBinHead + bin + "--" + kDefault + "--";
    // The JSON part takes 34 + 34 + 100 bytes, the binary part 34 + 36 + 10 and the closing
    // delimiter 34 + 2, together 284.
    ASSERT_EQ(body.size(), 284u);
    std::string want =
        request_frame("http://127.0.0.1:9000/generalJsonWithBinaryStandard",
                      "multipart/form-data; boundary=" + kDefault, asynch("generalJsonWithBinaryStandard"), body);
    EXPECT_EQ(frameOf(m), want);
    EXPECT_EQ(m.contentLength, 284);
    // The encode buffer holds a 0 directly behind the frame, which getEncodeLen() does not count.
    EXPECT_EQ(m.getEncodeBuf()[m.getEncodeLen()], 0);

    // An answer has its status line; no URL is formatted for it.
    StdRes res;
    res.content = m.content;
    res._encodeBinaryDataVec.push_back(part(bin));
    ASSERT_EQ(res.encode(), 0);
    EXPECT_EQ(frameOf(res), response_frame("multipart/form-data; boundary=" + kDefault,
                                           asynch("generalJsonWithBinaryStandard"), body));
}

TEST(JsonWithBinary, BodyLengthFollowsBoundaryPartsAndSizes) {
    struct Case {
        std::string boundary;
        std::vector<int> sizes;
        size_t json;
    } cases[] = {
        {"b", {}, 5},
        {kDefault, {10}, 100},
        {kDefault, {0, 1, 511, 512}, 40},
        {std::string(63, 'x'), {3, 7000}, 300},
        {"B", {9000}, 8000},  // a body above the inline size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boundary + " parts " + std::to_string(c.sizes.size()));
        StdReq m;
        m.setBoundary(c.boundary.c_str());
        m.content = jsonOfSize(c.json);
        std::vector<std::string> payloads;
        // The payloads are all built before the first pointer is taken. The vector may move its
        // strings while it grows, and a moved short string would leave databuf pointing at freed
        // memory.
        for (int n : c.sizes) payloads.push_back(std::string((size_t)n, '\x7f'));
        for (const std::string& p : payloads) m._encodeBinaryDataVec.push_back(part(p));
        ASSERT_EQ(m.encode(), 0);

        size_t b = c.boundary.size();
        // Delimiter, head and text of the JSON part, then the closing "--" + boundary + "--". With
        // the default boundary, 100 bytes of JSON and one part of 10 this is 34 + 34 + 100 + 36 =
        // 204, and the loop adds 34 + 36 + 10 = 80, giving 284. Without binary parts the JSON part
        // and the closing delimiter still remain: 47 bytes for the first case.
        size_t want = (2 + b) + 34 + c.json + (4 + b);
        for (int n : c.sizes) want += (2 + b) + 36 + (size_t)n;
        EXPECT_EQ(m.contentLength, (int)want);
        std::string frame = frameOf(m);
        size_t head = frame.find("\r\n\r\n") + 4;
        EXPECT_EQ(frame.size(), head + want);
        EXPECT_NE(frame.find("Content-Length: " + std::to_string(want) + "\r\n"), std::string::npos);
        EXPECT_EQ(frame.compare(frame.size() - b - 4, b + 4, "--" + c.boundary + "--"), 0);
    }
}

TEST(JsonWithBinary, StandardRoundTripKeepsEveryPayloadByte) {
    // The payloads hold what could mislead a reader: zero bytes, form separators, blank lines and
    // a text that matches 33 of the delimiter's 34 bytes before it differs. The 9000 zeros lie
    // above 7168, where newBlockCalc() no longer rounds.
    const std::string awkward[] = {
        std::string("a\0b\0", 4),
        "x&y=z&",
        "line\r\n\r\nnext\r\n",
        "\r\n--" + kDefault.substr(0, 31) + "-",  // almost a delimiter
        "",
        std::string(9000, '\0'),
    };
    StdReq m;
    m.content = json("{\"id\": 7, \"method\": \"put\", \"list\": [1, 2]}");
    for (const std::string& p : awkward) m._encodeBinaryDataVec.push_back(part(p));
    ASSERT_EQ(m.encode(), 0);

    Received<StdReq> in = receive<StdReq>(frameOf(m));
    ASSERT_TRUE(in.msg);
    ASSERT_EQ(in.decode(), 0);
    EXPECT_EQ(in.msg->content, m.content);
    // This has to stop the test on a mismatch, because the loop below indexes the decoded parts by
    // the number of payloads sent.
    ASSERT_EQ(in.msg->_binaryDataVec.size(), std::size(awkward));
    for (size_t i = 0; i < std::size(awkward); ++i) {
        SCOPED_TRACE(i);
        const StuBinaryDataStandard& p = in.msg->_binaryDataVec[i];
        EXPECT_STREQ(p.dataType, "application/binary");
        EXPECT_EQ(p.dateLen, (int32)awkward[i].size() + 1);
        EXPECT_EQ(payloadOf(p), awkward[i]);
        EXPECT_EQ(p.databuf[p.dateLen - 1], 0);
    }

    // The answer's frame reads back the same way; a second decode replaces
    // the parts of the first.
    StdRes res;
    res.content = m.content;
    std::string one = "one";
    res._encodeBinaryDataVec.push_back(part(one));
    ASSERT_EQ(res.encode(), 0);
    Received<StdRes> back = receive<StdRes>(frameOf(res));
    ASSERT_TRUE(back.msg);
    ASSERT_EQ(back.decode(), 0);
    ASSERT_EQ(back.decode(), 0);
    ASSERT_EQ(back.msg->_binaryDataVec.size(), 1u);
    EXPECT_EQ(payloadOf(back.msg->_binaryDataVec[0]), "one");
}

TEST(JsonWithBinary, CompressedJsonTravelsAndIsUnpacked) {
    // The styled text is exactly 40000 bytes, quotes and newline included, so the length announced
    // for the uncompressed JSON can be checked to the digit.
    qrn::Json::Value big = jsonOfSize(40000);
    StdReq m;
    m.content = big;
    std::string bin = "bin";
    m._encodeBinaryDataVec.push_back(part(bin));
    ASSERT_EQ(m.encode(), 0);
    std::string frame = frameOf(m);
    EXPECT_NE(frame.find("Content-Compress-TYPE: 1\r\n"), std::string::npos);
    EXPECT_NE(frame.find("Content-BeforeCompress-Length: 40000\r\n"), std::string::npos);
    Received<StdReq> in = receive<StdReq>(frame);
    ASSERT_TRUE(in.msg);
    ASSERT_EQ(in.decode(), 0);
    EXPECT_EQ(in.msg->content, big);
    ASSERT_EQ(in.msg->_binaryDataVec.size(), 1u);

    // The other variant goes out as a plain JSON message and reads its own
    // compressed body back.
    BinReq out;
    strcpy(out._destIp, "h");
    out._destPort = 1;
    out.content = big;
    ASSERT_EQ(out.encode(), 0);
    // The body is attached before the head is written, and receive() below checks the length in
    // that head against the bytes taken from the encode buffer.
    ASSERT_EQ(out.attachLargeBody(out.getEncodeBuf(), out.getEncodeLen()), 0);
    std::string written = serialized(out);
    std::string head = written.substr(0, written.find("\r\n\r\n") + 4);
    EXPECT_EQ(head.find("POST http://h:1/generalJsonWithBinary HTTP/1.1\r\n"), 0u);
    Received<BinReq> got = receive<BinReq>(head + std::string(out.getEncodeBuf(), (size_t)out.getEncodeLen()));
    ASSERT_TRUE(got.msg);
    ASSERT_EQ(got.decode(), 0);
    EXPECT_EQ(got.msg->content, big);
    EXPECT_TRUE(got.msg->_binaryDataVec.empty());
}

// Standard bodies at the boundary "B" and what decode() makes of them.
TEST(JsonWithBinary, StandardReaderCases) {
    // The JSON text runs from behind the blank line to the next "--B". In the well-formed case
    // that delimiter opens p1, whose payload "P1" ends at the closing "--B--".
    const std::string j = "--BContent-Type: application/json\r\n\r\n{\"a\":1}";
    const std::string p1 = "--BContent-Type: application/binary\r\n\r\nP1";
    struct Case {
        const char* what;
        std::string body;
        int result;
        std::vector<std::string> parts;
        bool json;
    } cases[] = {
        {"well formed", j + p1 + "--B--", 0, {"P1"}, true},
        {"closing delimiter without --", j + p1 + "--B", 0, {}, true},
        {"not starting with the delimiter", "x" + j + "--B--", 0, {}, false},
        {"no next delimiter", j, 0, {}, false},
        {"head end behind the next delimiter", "--BContent-Type: a\r\n--B\r\n\r\nx--B--", 0, {}, false},
        {"type line without a line end", "--BContent-Type: a--B\r\n\r\n--B--", 0, {}, false},
        {"type line only in the next part", "--B\r\n\r\nx" + p1 + "--B--", 0, {}, false},
        {"empty payload", "--BContent-Type: application/binary\r\n\r\n--B--", 0, {""}, false},
        {"later JSON part replaces", j + "--BContent-Type: application/json\r\n\r\n{\"a\":2}--B--", 0, {}, true},
        {"JSON part that does not parse", p1 + "--BContent-Type: application/json\r\n\r\n{--B--", -1, {"P1"}, false},
        {"empty body", "", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StdReq m;
        setReceivedType(m, "multipart/form-data; boundary=B");
        // Content from before the decode makes an untouched document visible: where no JSON part
        // is accepted, "old" must still be there.
        m.content = json("{\"old\":true}");
        std::vector<char> body(c.body.begin(), c.body.end());
        // data() of an empty vector may be null, and a null pointer would test the argument check
        // instead of the empty body.
        EXPECT_EQ(m.decode(body.empty() ? "" : body.data(), (int)body.size()), c.result);
        // A decode that fails late keeps what it has read. Where the JSON part does not parse, P1
        // came first and stays in the vector although the result is -1.
        ASSERT_EQ(m._binaryDataVec.size(), c.parts.size());
        for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(payloadOf(m._binaryDataVec[i]), c.parts[i]);
        if (c.json)
            EXPECT_TRUE(m.content.isMember("a"));
        else
            EXPECT_TRUE(m.content.isMember("old"));
    }
}

// The part's content type: kept below 63 characters, empty from 63 on.
TEST(JsonWithBinary, PartTypeOf63CharactersOrMoreIsEmpty) {
    // A type that is too long is dropped whole, unlike a boundary, which setBoundary() cuts. The
    // part itself is still delivered in both cases.
    for (size_t n : {62u, 63u}) {
        std::string type(n, 't');
        std::string text = "--BContent-Type: " + type + "\r\n\r\nx--B--";
        std::vector<char> body(text.begin(), text.end());
        StdReq m;
        setReceivedType(m, "multipart/form-data; boundary=B");
        ASSERT_EQ(m.decode(body.data(), (int)body.size()), 0);
        ASSERT_EQ(m._binaryDataVec.size(), 1u);
        EXPECT_EQ(m._binaryDataVec[0].dataType, n < 63 ? type : "") << n;
    }
}

TEST(JsonWithBinary, ContentTypeDecidesHowTheBodyIsRead) {
    const std::string doc = "{\"k\": \"v\"}";
    struct Case {
        const char* ctype;
        int code;
        int result;
        bool read;
    } cases[] = {
        {"application/json", CONTENT_TYPE_JSON, 0, true},
        {"text/xml", CONTENT_TYPE_XML, 0, false},
        {"", -1, 0, false},
        // The boundary runs to the end of the text: "B; x" finds no part.
        {"multipart/form-data; boundary=B; x", -1, 0, false},
        // An empty boundary cuts nothing.
        {"multipart/form-data; boundary=", 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ctype);
        StdReq m;
        setReceivedType(m, c.ctype, c.code);
        std::vector<char> body(doc.begin(), doc.end());
        EXPECT_EQ(m.decode(body.data(), (int)body.size()), c.result);
        // The body is the bare document in each case, so it is taken only where the type is JSON.
        // Another type, or none, is no error: the result is 0 and content stays without "k".
        EXPECT_EQ(m.content.isMember("k"), c.read);
    }
    StdReq m;
    setReceivedType(m, "application/json", CONTENT_TYPE_JSON);
    std::string bad = "{";
    // The first call fails on the text, the next two on their arguments.
    EXPECT_EQ(m.decode(bad.data(), 1), -1);
    EXPECT_EQ(m.decode(nullptr, 1), -1);
    EXPECT_EQ(m.decode(bad.data(), -1), -1);
}

// A refused decode changes nothing; an accepted one releases the parts.
TEST(JsonWithBinary, BadArgumentsKeepThePartsOfTheLastDecode) {
    // In this format the payload starts right behind the type line and runs up to the next
    // delimiter, so the part read here is "PAY\r\n" with its line break.
    std::string text = "B\r\nContent-Type: application/binary\r\nPAY\r\nB--";
    std::vector<char> body(text.begin(), text.end());
    BinReq m;
    setReceivedType(m, "multipart/form-data; boundary=B");
    ASSERT_EQ(m.decode(body.data(), (int)body.size()), 0);
    ASSERT_EQ(m._binaryDataVec.size(), 1u);
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode(body.data(), -1), -1);
    EXPECT_EQ(m._binaryDataVec.size(), 1u);
    // Length 0 with a valid pointer is an accepted call: it finds no part but still releases the
    // earlier one.
    EXPECT_EQ(m.decode(body.data(), 0), 0);
    EXPECT_TRUE(m._binaryDataVec.empty());
}

// generalJsonWithBinary bodies at the boundary "B" (delimiter B itself).
TEST(JsonWithBinary, NonStandardReaderCases) {
    // The payload begins behind the type line's "\r\n", so this JSON text has line breaks before
    // and after it, which the parser skips as white space. The delimiter is the single letter B,
    // so a capital B inside a payload would end it; the cases avoid one.
    const std::string j = "B\r\nContent-Type: application/json\r\n\r\n{\"a\":1}\r\n";
    struct Case {
        const char* what;
        std::string body;
        std::vector<std::string> parts;
        bool json;
    } cases[] = {
        {"well formed",
         j + "Bx\r\nContent-Type: image/png\r\n" + std::string("PNG\0\r\n", 6) + "B--",
         {std::string("PNG\0\r\n", 6)},
         true},
        {"payload from behind the type line", "BContent-Type: a\r\n\r\nxy\r\nB--", {"\r\nxy\r\n"}, false},
        {"delimiters with --", "--" + j + "--B--", {}, false},
        {"closing delimiter without --", j + "B\r\nContent-Type: a\r\nlost\r\nB", {}, true},
        {"no type line before the next delimiter", "B\r\n\r\nxB\r\nContent-Type: a\r\nyB--", {}, false},
        {"type line without a line end", "B\r\nContent-Type: aB--", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BinReq m;
        setReceivedType(m, "multipart/form-data; boundary=B");
        std::vector<char> body(c.body.begin(), c.body.end());
        EXPECT_EQ(m.decode(body.data(), (int)body.size()), 0);
        ASSERT_EQ(m._binaryDataVec.size(), c.parts.size());
        for (size_t i = 0; i < c.parts.size(); ++i) EXPECT_EQ(payloadOf(m._binaryDataVec[i]), c.parts[i]);
        EXPECT_EQ(m.content.isMember("a"), c.json);
    }
}

TEST(JsonWithBinary, NonStandardReaderCodes) {
    struct Case {
        std::string body;
        int code;
    } cases[] = {
        {"B\r\nContent-Type: t\r\nxB--", 0}, {"xB\r\nContent-Type: t\r\nxB--", -2},
        {"B\r\nContent-Type: t\r\nx", -3},   {"B\r\n\r\nxyzB--", -4},
        {"B\r\nContent-Type: tB--", -4},
    };
    // The codes tell where reading stopped: -2 when the bytes do not start with the boundary, -3
    // when no further boundary follows, -4 when no complete type line lies before the next one. A
    // null record gives -1, whatever state the reader is in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::vector<char> body(c.body.begin(), c.body.end());
        char b[] = "B";
        CMultiDataParse r(body.data(), (int)body.size(), b);
        StuBinaryData rec = {};
        EXPECT_EQ(r.getOnePack(&rec), c.code);
        EXPECT_EQ(r.getOnePack(nullptr), -1);
        if (c.code == 0) {
            EXPECT_STREQ(rec.dataType, "t");
            EXPECT_EQ(payloadOf(rec), "x");
            // Behind the part only "B--" is left, which marks the end and accounts for the
            // remaining length of 3.
            EXPECT_TRUE(r._bIsEnd);
            EXPECT_EQ(r._totalLen, 3);
            // The buffer of a record filled by getOnePack() belongs to the caller.
            delete[] rec.databuf;
        } else {
            // After a failure there is no buffer to release, and the reader still stands at the
            // first byte.
            EXPECT_EQ(rec.databuf, nullptr);
            EXPECT_EQ(r._data, body.data());
        }
    }
}

TEST(JsonWithBinary, ReaderOperationsStayInsideTheirBytes) {
    // The offsets used below: delimiter at 0, type line from 3, its line break at 18 and 19, the
    // blank line's at 20 and 21, payload "x" at 22 and the closing delimiter at 23.
    std::string text = "--BContent-Type: t\r\n\r\nx--B--";
    std::vector<char> body(text.begin(), text.end());
    char b[] = "B";
    CMultiDataParseStandard r(body.data(), (int)body.size(), b);
    EXPECT_EQ(r.getBoundryPos(body.data(), (int)body.size()), 0);
    // Positions count from the pointer passed in: the delimiter at 23 is 22 bytes behind offset 1.
    EXPECT_EQ(r.getBoundryPos(body.data() + 1, (int)body.size() - 1), 22);
    EXPECT_FALSE(r._bIsEnd);
    char type[64] = {};
    // The result is the offset just behind the type line's line break, here 20.
    EXPECT_EQ(r.parsePackType(body.data(), type, 64), 20);
    EXPECT_STREQ(type, "t");
    EXPECT_EQ(r.parsePackType(body.data(), 18, type, 64), -1);  // the line end lies behind 18 bytes
    char outside[] = "Content-Type: t\r\n";
    // The line is well formed, but it lies in another array than the reader's bytes, so it is
    // refused.
    EXPECT_EQ(r.parsePackType(outside, type, 64), -1);
    EXPECT_EQ(r.getBoundaryHeadEnd(body.data(), (int)body.size()), 22);
    // With 22 bytes the blank line is complete but no byte follows it, and that counts as no head
    // end.
    EXPECT_EQ(r.getBoundaryHeadEnd(body.data(), 22), -1);
    // "--B--" is exactly the boundary and four bytes: the end.
    EXPECT_EQ(r.getBoundryPos(body.data() + 24, 5), -1);
    EXPECT_TRUE(r._bIsEnd);

    // An empty boundary matches nothing, so a reader over it ends at once.
    char empty[] = "";
    CMultiDataParse n(body.data(), (int)body.size(), empty);
    StuBinaryData rec = {};
    EXPECT_EQ(n.getOnePack(&rec), -2);
    EXPECT_TRUE(n._bIsEnd);
    CMultiDataParse none;
    EXPECT_EQ(none.getOnePack(&rec), -2);
    // A default-constructed reader has no bytes of its own, so the same text that was read above
    // lies outside it.
    EXPECT_EQ(none.parsePackType(body.data(), type, 64), -1);
}

// Tiny parts each take a 512-byte buffer: one decode holds at most 64 MiB.
TEST(JsonWithBinary, PartsOfOneDecodeAreCappedAt64MiB) {
    const std::string one = "--BContent-Type: a\r\n\r\n";
    // 131072 + 10 parts. An empty payload still needs one byte for its closing 0, which
    // newBlockCalc() turns into 512, so the buffers alone would pass the cap while the body
    // itself, at 22 bytes a part, stays below 3 MB.
    const size_t count = 64 * 1024 * 1024 / 512 + 10;
    std::string text;
    text.reserve(one.size() * count + 5);
    for (size_t i = 0; i < count; ++i) text += one;
    text += "--B--";
    std::vector<char> body(text.begin(), text.end());
    StdReq m;
    setReceivedType(m, "multipart/form-data; boundary=B");
    EXPECT_EQ(m.decode(body.data(), (int)body.size()), -1);
    // Reaching the cap fails the decode but keeps the parts read so far. The lower bound shows
    // that it did not give up early, and the last check counts the record of a part as well as its
    // buffer.
    size_t kept = m._binaryDataVec.size();
    EXPECT_GT(kept, 100000u);
    EXPECT_LT(kept, count);
    EXPECT_LE(kept * (512 + sizeof(StuBinaryDataStandard)), (size_t)64 * 1024 * 1024);
}

TEST(JsonWithBinary, RefusedEncodeKeepsNoFrame) {
    std::string payload = "abc";
    struct Case {
        const char* what;
        std::string boundary;
        StuBinaryDataStandard part;
    } cases[] = {
        {"CR in the boundary", "a\rb", part(payload)},
        {"LF in the boundary", "a\nb", part(payload)},
        {"empty boundary", "", part(payload)},
        {"negative length", "b", {{0}, -1, &payload[0]}},
        {"null payload with a length", "b", {{0}, 3, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StdReq m;
        // A successful encode comes first, so that there is a frame which the refused one has to
        // drop.
        ASSERT_EQ(m.encode(), 0);
        ASSERT_NE(m.getEncodeBuf(), nullptr);
        // The boundary is written into the Content-Type line of the head, where a CR or LF would
        // break the line.
        m.setBoundary(c.boundary.c_str());
        m._encodeBinaryDataVec.push_back(c.part);
        EXPECT_EQ(m.encode(), -1);
        EXPECT_EQ(m.getEncodeBuf(), nullptr);
        EXPECT_EQ(m.getEncodeLen(), 0);
    }
    // A null payload of length 0 is an empty part.
    StdReq m;
    m._encodeBinaryDataVec.push_back({{0}, 0, nullptr});
    EXPECT_EQ(m.encode(), 0);
}

TEST(JsonWithBinary, BoundaryIsCutAt63AndNullChangesNothing) {
    StdReq m;
    EXPECT_EQ(std::string(m.m_boundry), kDefault);
    m.setBoundary(nullptr);
    EXPECT_EQ(std::string(m.m_boundry), kDefault);
    std::string longer(70, 'q');
    m.setBoundary(longer.c_str());
    // The cut leaves room for a terminator in 64 bytes. The round trip below then runs with the
    // shortened boundary.
    EXPECT_EQ(std::string(m.m_boundry), longer.substr(0, 63));
    ASSERT_EQ(m.encode(), 0);
    Received<StdReq> in = receive<StdReq>(frameOf(m));
    ASSERT_TRUE(in.msg);
    EXPECT_EQ(in.decode(), 0);
}

TEST(JsonWithBinary, AnswersCarryResultIdAndMethod) {
    StdReq req;
    req.content = json("{\"id\": 7, \"method\": \"M\"}");
    // The caller owns the answer that createResponse() returns.
    std::unique_ptr<StdRes> res(req.createResponse(404, "T"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->_operation, (uint32)CFL_GENERAL_JSON_WITH_BINARY_STANDARD);
    EXPECT_EQ(res->result, 404);
    // Values are compared, not their text, so the order of the members does not matter. Code 404
    // gives result false with an error object; 200 below gives true without one, and there the id
    // and method missing from the request become null.
    EXPECT_EQ(res->content, json("{\"result\": false, \"error\": {\"code\": 404, \"message\": \"T\"}, \"id\": 7, "
                                 "\"method\": \"M\"}"));

    BinReq other;
    std::unique_ptr<CFLGeneralJsonTransportResponse> r(other.createResponse(200, "OK"));
    ASSERT_NE(dynamic_cast<CFLGeneralJsonWithBinaryResponse*>(r.get()), nullptr);
    EXPECT_EQ(r->content, json("{\"result\": true, \"id\": null, \"method\": null}"));
}

}  // namespace
