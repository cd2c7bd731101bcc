// Large messages: the envelope of a parameter document plus raw data, its
// carriage as the large body, and what a receiver does with lying or broken
// envelopes.
#include <gtest/gtest.h>
#include <string.h>

#include <new>
#include <string>

#include "CTCXml.h"
#include "support/frames.h"
#include "support/nesting.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/CFL_LargeMessage.h"
#include "support/encoded.h"

namespace {

// The parameter document of p1, p2, p3 as it is printed.
std::string params(int p1, int p2, const std::string& p3) {
    // p3 goes in as it is, not escaped, so it must hold no "&" or "<" if the text is to match what
    // encode() writes.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Params><p1>" + std::to_string(p1) + "</p1><p2>" +
           std::to_string(p2) + "</p2><p3>" + p3 + "</p3></Params>";
}

// The two lengths let a reader step over separators inside the parts. For a document "<a/>" and
// data "a&b" the text is "paramsLen=4&paramsData=<a/>&size=3&data=a&b".
std::string envelope(const std::string& doc, const std::string& data) {
    return "paramsLen=" + std::to_string(doc.size()) + "&paramsData=" + doc + "&size=" + std::to_string(data.size()) +
           "&data=" + data;
}

// The text is taken by value because decode() wants a writable pointer; the caller's string stays
// as it is whatever happens to the copy.
int decodeText(CFL_LargeMessageRequest_Test& m, std::string text) { return m.decode(&text[0], (int)text.size()); }

std::string binary(size_t n) {
    std::string s(n, '\0');
    // 7 and 251 share no factor, so 251 bytes in a row hold each value from 0 to 250 once: index 0
    // gives NUL, 113 gives 791 % 251 = 38 ("&") and 188 gives 1316 % 251 = 61 ("="). Shorter data,
    // such as 100 bytes, has the NUL but not the other two.
    for (size_t i = 0; i < n; ++i) s[i] = (char)(i * 7 % 251);  // NULs, "&" and "=" among them
    return s;
}

TEST(LargeMessage, EnvelopeIsByteExactAndReadsBack) {
    CFL_LargeMessageRequest_Test m;
    EXPECT_EQ(m._operation, (uint32)CFL_CU_CONFIG_GET_SERVER_LIST);
    EXPECT_EQ(m.method, HTTP_METHOD_POST);
    m._p1 = 1;
    m._p2 = 2;
    m._p3 = "abc";
    m.setLargeData("a&b", 3);
    ASSERT_EQ(m.encode(), 0);
    std::string want = envelope(params(1, 2, "abc"), "a&b");
    EXPECT_EQ(encode_buffer(m, Encoded::Bytes), want);
    // encode() puts a NUL behind the envelope but leaves it out of getEncodeLen(). After a
    // decode() the length includes it, as checked below.
    EXPECT_EQ(m.getEncodeBuf()[m.getEncodeLen()], 0);

    CFL_LargeMessageRequest_Test r;
    ASSERT_EQ(decodeText(r, want), 0);
    EXPECT_EQ(r._p1, 1);
    EXPECT_EQ(r._p2, 2);
    EXPECT_EQ(r._p3, "abc");
    ASSERT_EQ(r.getLargeDataLen(), 3u);
    EXPECT_EQ(std::string(r.getLargeData(), 3), "a&b");
    // The received envelope is kept whole, with a NUL behind it.
    EXPECT_EQ(r.getEncodeLen(), (int)want.size() + 1);
    EXPECT_EQ(std::string(r.getEncodeBuf(), want.size()), want);
}

TEST(LargeMessage, EmptyAndBinaryDataRoundTrip) {
    // The single byte of size 1 is a NUL, 300 bytes hold every value binary() can make, and 70000
    // does not fit in 16 bits.
    for (size_t n : {(size_t)0, (size_t)1, (size_t)300, (size_t)70000}) {
        SCOPED_TRACE(n);
        std::string data = binary(n);
        CFL_CU_LargeMessageResponse_Test m;
        m._p1 = -5;
        m._p2 = 2147483647;
        m._p3 = "x y";
        m.setLargeData(data.data(), (uint32)n);
        ASSERT_EQ(m.encode(), 0);
        EXPECT_EQ(encode_buffer(m, Encoded::Bytes), envelope(params(-5, 2147483647, "x y"), data));

        CFL_CU_LargeMessageResponse_Test r;
        std::string wire = encode_buffer(m, Encoded::Bytes);
        ASSERT_EQ(r.decode(&wire[0], (int)wire.size()), 0);
        EXPECT_EQ(r._p1, -5);
        EXPECT_EQ(r._p2, 2147483647);
        EXPECT_EQ(r._p3, "x y");
        ASSERT_EQ(r.getLargeDataLen(), (uint32)n);
        ASSERT_NE(r.getLargeData(), nullptr);  // zeros only when empty
        // Reading n + 1 bytes takes in the NUL behind the data, which getLargeDataLen() does not
        // count.
        EXPECT_EQ(std::string(r.getLargeData(), n + 1), data + '\0');
    }
}

TEST(LargeMessage, SetLargeData) {
    CFL_LargeMessageRequest_Test m;
    m.setLargeData("abc", 3);
    ASSERT_EQ(m.getLargeDataLen(), 3u);
    EXPECT_STREQ(m.getLargeData(), "abc");
    // The source lies in the buffer that is being replaced, so the copy has to be made before the
    // old bytes are released.
    m.setLargeData(m.getLargeData() + 1, 2);  // its own bytes
    EXPECT_STREQ(m.getLargeData(), "bc");
    // A length of 0 leaves a null pointer here, while decoding an empty data part leaves a
    // readable one. Code that handles both has to go by the length.
    m.setLargeData("abc", 0);
    EXPECT_EQ(m.getLargeData(), nullptr);
    EXPECT_EQ(m.getLargeDataLen(), 0u);
    // The length must fall with the pointer: encode() refuses a message that has a length but no
    // data.
    m.setLargeData(nullptr, 4);
    EXPECT_EQ(m.getLargeData(), nullptr);
    EXPECT_EQ(m.getLargeDataLen(), 0u);
}

// The sender's side as the connection layer sends it (the head serialize()
// wrote, then the attached envelope); the receiver's side as the frame
// cutter delivers it (the frame, and an envelope of 8192 bytes or more apart).
template <class M>
void carry(M& m, size_t dataLen) {
    std::string data = binary(dataLen);
    m._sequence = 42;
    m._p1 = 7;
    m._p3 = "carried";
    m.setLargeData(data.data(), (uint32)dataLen);
    // The order of the next steps matters: encode() makes the envelope, attachLargeBody() needs
    // its bytes and length, and contentLength is taken from the attached body before serialize()
    // writes the head.
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    m.contentLength = m.getLargeBodyLen();  // what the layer sets before serialize()
    ASSERT_EQ(m.serialize(), 0);
    ASSERT_EQ(m.contentLength, m.getEncodeLen());
    // The written frame less its last Content-Length bytes.
    size_t body = (size_t)m.contentLength;
    ASSERT_GT((size_t)m.getLength(), body);
    // serialize() writes head and body into one string. Cutting the body off by its length leaves
    // the head, and the check for the blank line below shows that the cut fell in the right place.
    std::string head(m.getString(), (size_t)m.getLength() - body);
    ASSERT_EQ(head.substr(head.size() - 4), "\r\n\r\n");
    std::string wire = head + std::string(m.getLargeBody(), (size_t)m.getLargeBodyLen());

    int used = 0;
    bool large = body >= 8192;
    // A large envelope arrives with its first 8192 bytes in the frame and complete in a buffer of
    // its own. With 9000 bytes of data the frame thus ends before the envelope does.
    std::string in = large ? wire.substr(0, head.size() + 8192) : wire;
    // Stands for a receiver that does not know the class: it still gets the header values and the
    // number of bytes used, and it has to delete the message.
    CFLMessage* any = CFLMessage::createPDUFromStream(&in[0], (int)in.size(), used);
    ASSERT_NE(any, nullptr);  // operation 118 has no row: an unknown packet
    EXPECT_EQ(used, (int)in.size());
    EXPECT_EQ(any->_sequence, 42u);
    delete any;

    M r;
    ASSERT_EQ(r.deserialize(&in[0], (int)in.size()), (int)in.size());
    EXPECT_EQ(r.contentLength, (int)body);
    // The frame's body is only the beginning of a large envelope, so the complete one is decoded
    // from the separate buffer. A small envelope is complete in the frame.
    int rc = large ? r.decode(m.getLargeBody(), m.getLargeBodyLen()) : r.decode(r.getBody(), r.getBodyLen());
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(r._p1, 7);
    EXPECT_EQ(r._p3, "carried");
    ASSERT_EQ(r.getLargeDataLen(), (uint32)dataLen);
    EXPECT_EQ(std::string(r.getLargeData(), dataLen), data);
}

TEST(LargeMessage, CarriedAsTheLargeBody) {
    // With 0 and 100 bytes of data the envelope stays below 8192, with 9000 it goes above, so both
    // branches of carry() run.
    for (size_t n : {(size_t)0, (size_t)100, (size_t)9000}) {
        SCOPED_TRACE(n);
        CFL_LargeMessageRequest_Test req;
        // A request writes its address into the first line of the frame; a response has no such
        // line, so res below needs none.
        strcpy(req._destIp, "127.0.0.1");
        req._destPort = 9000;
        carry(req, n);
        CFL_CU_LargeMessageResponse_Test res;
        carry(res, n);
    }
}

TEST(LargeMessage, RequestHeadAndItsRefusal) {
    CFL_LargeMessageRequest_Test m;
    strcpy(m._destIp, "10.0.0.1");
    m._destPort = 8000;
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.serialize(), 0);
    std::string frame(m.getString(), (size_t)m.getLength());
    // The "x" bytes only give the expected frame the right Content-Length. They are cut off again
    // below, and the body is then compared by size alone.
    std::string head = request_frame("http://10.0.0.1:8000/invalidOperation", kOctet, asynch("invalidOperation"),
                                     std::string((size_t)m.getEncodeLen(), 'x'));
    head.resize(head.size() - (size_t)m.getEncodeLen());
    EXPECT_EQ(frame.substr(0, head.size()), head);
    EXPECT_EQ(frame.size(), head.size() + (size_t)m.getEncodeLen());

    CFL_LargeMessageRequest_Test bad;
    // A line break in the address would begin a header line of its own, so serialize() refuses the
    // message.
    strcpy(bad._destIp, "10.0.0.1\r\nX: y");
    EXPECT_EQ(bad.serialize(), -1);
}

TEST(LargeMessage, DeserializeShapes) {
    std::string line = asynch("invalidOperation");
    // An announced 20000 is a large body, so the frame passes with 500 bytes of it as well as with
    // 8192. An announced 500 must be present in full, so 200 bytes give -2.
    struct Case {
        int contentLength;
        size_t present;
        int want;  // 0: the bytes given
    } cases[] = {{20000, 500, 0}, {20000, 8192, 0}, {500, 200, -2}, {300, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentLength);
        std::string f = request_frame("http://1.2.3.4:5/x", kOctet, line, std::string(c.present, 'b'));
        std::string from = "Content-Length: " + std::to_string(c.present);
        // request_frame() wrote the true size; only the number in the head is changed, and the
        // bytes present stay the same.
        f.replace(f.find(from), from.size(), "Content-Length: " + std::to_string(c.contentLength));
        CFL_LargeMessageRequest_Test r;
        EXPECT_EQ(r.deserialize(&f[0], (int)f.size()), c.want == 0 ? (int)f.size() : c.want);
    }
    CFL_CU_LargeMessageResponse_Test r;
    char junk[] = "no frame here";
    EXPECT_EQ(r.deserialize(junk, (int)strlen(junk)), -1);
}

TEST(LargeMessage, LyingCountsAreClampedOrRefused) {
    std::string doc = params(3, 4, "z");
    // Ends in "&", so the cases append only the size and data parts to a correct document.
    std::string pre = "paramsLen=" + std::to_string(doc.size()) + "&paramsData=" + doc + "&";
    // A length that is too high is cut to what is present: size 1000 over "abc" keeps 3 bytes. A
    // size that is too low wins, so 2 keeps "ab", and a missing size counts as 0. A paramsLen that
    // does not end at a separator is ignored and the document runs to its first "&". Negative
    // lengths refuse the whole text.
    struct Case {
        const char* name;
        std::string text;
        int rc;
        std::string data;  // the raw data kept (rc 0)
    } cases[] = {
        {"size above the bytes present", pre + "size=1000&data=abc", 0, "abc"},
        {"size beyond 64 bits", pre + "size=99999999999999999999999&data=abc", 0, "abc"},
        {"size below the bytes present", pre + "size=2&data=abc", 0, "ab"},
        {"size without data", pre + "size=1000", 0, ""},
        {"data without size", pre + "data=abc", 0, ""},
        {"negative size", pre + "size=-3&data=abc", -1, ""},
        {"negative paramsLen", "paramsLen=-1&paramsData=" + doc + "&size=3&data=abc", -1, ""},
        {"paramsLen beyond the end", "paramsLen=99999&paramsData=" + doc + "&size=3&data=abc", 0, "abc"},
        {"paramsLen off a separator", "paramsLen=5&paramsData=" + doc + "&size=3&data=abc", 0, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFL_LargeMessageRequest_Test r;
        // Gives the message data and an envelope of its own, so that a refusal can be seen to
        // leave both alone.
        r.setLargeData("old", 3);
        ASSERT_EQ(r.encode(), 0);
        std::string before = encode_buffer(r, Encoded::Bytes);
        EXPECT_EQ(decodeText(r, c.text), c.rc);
        if (c.rc == 0) {
            EXPECT_EQ(r._p1, 3);
            ASSERT_EQ(r.getLargeDataLen(), (uint32)c.data.size());
            EXPECT_EQ(std::string(r.getLargeData(), c.data.size() + 1), c.data + '\0');
        } else {  // nothing changed
            // 0 is the value p1 had before; the document's 3 must not have been stored.
            EXPECT_EQ(r._p1, 0);
            EXPECT_EQ(encode_buffer(r, Encoded::Bytes), before);
            EXPECT_STREQ(r.getLargeData(), "old");
        }
    }
}

TEST(LargeMessage, BadArgumentsChangeNothing) {
    CFL_LargeMessageRequest_Test r;
    r.setLargeData("old", 3);
    char buf[] = "x";
    EXPECT_EQ(r.decode(nullptr, 10), -1);
    EXPECT_EQ(r.decode(buf, -1), -1);
    EXPECT_EQ(r.decode(buf, cfl::kMaxPeerAllocation + 1), -1);  // refused before any byte is read
    EXPECT_STREQ(r.getLargeData(), "old");
    // This message was never encoded, so a buffer here could only come from one of the refused
    // calls.
    EXPECT_EQ(r.getEncodeBuf(), nullptr);
}

TEST(LargeMessage, BrokenParameterDocuments) {
    std::string tail = "&size=2&data=hi";
    struct Case {
        const char* name;
        std::string text;
        // The values are stored one by one as they are read, so p1 keeps 9 when p2 is missing. In
        // the nested case it stays 0 although p1 comes first, because that document is refused
        // before a value is read.
        int p1;  // read before the failure
    } cases[] = {
        {"not XML", "paramsLen=4&paramsData=<not" + tail, 0},
        {"no Params root", "paramsLen=9&paramsData=<Other/>" + tail, 0},
        {"empty document", "paramsLen=0&paramsData=" + tail, 0},
        {"a value missing", "paramsData=<Params><p1>9</p1><p3>q</p3></Params>" + tail, 9},
        {"a value not a number", "paramsData=<Params><p1>1</p1><p2>x</p2></Params>" + tail, 1},
        {"nested deeper than 256 levels",
         "paramsData=<Params><p1>5</p1><p2>6</p2><p3>q</p3>" + nested(256) + "</Params>" + tail, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFL_LargeMessageRequest_Test r;
        // -2 means that the envelope was read but its parameters were not. Unlike after -1, the
        // message has changed by then.
        EXPECT_EQ(decodeText(r, c.text), -2);
        EXPECT_EQ(r._p1, c.p1);
        // The data part is stored by then.
        ASSERT_EQ(r.getLargeDataLen(), 2u);
        EXPECT_STREQ(r.getLargeData(), "hi");
    }
}

TEST(LargeMessage, AmpersandInAParameterValue) {
    CFL_LargeMessageRequest_Test m;
    m._p3 = "a&b<c>&amp;";
    m.setLargeData("&=&", 3);
    ASSERT_EQ(m.encode(), 0);
    std::string text = encode_buffer(m, Encoded::Bytes);
    // "&" is escaped even where the value already holds "&amp;", so that reading gives back the
    // same characters.
    EXPECT_NE(text.find("<p3>a&amp;b&lt;c&gt;&amp;amp;</p3>"), std::string::npos);

    CFL_LargeMessageRequest_Test r;
    ASSERT_EQ(decodeText(r, text), 0);
    EXPECT_EQ(r._p3, "a&b<c>&amp;");
    EXPECT_EQ(std::string(r.getLargeData(), 3), "&=&");

    // Without a usable "paramsLen" the text ends at its first "&".
    std::string noLen = text.substr(text.find("&paramsData=") + 1);
    CFL_LargeMessageRequest_Test cut;
    // The first "&" is the one of "&amp;" inside p3, so the document stops at "<p3>a" with its
    // elements still open.
    EXPECT_EQ(decodeText(cut, noLen), -2);
}

TEST(LargeMessage, DecodesItsOwnEnvelope) {
    // The buffer given may be the message's own envelope.
    CFL_LargeMessageRequest_Test m;
    m._p2 = 11;
    m.setLargeData("raw", 3);
    ASSERT_EQ(m.encode(), 0);
    // Cleared so that the 11 checked below can only come from the envelope.
    m._p2 = 0;
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(m._p2, 11);
    EXPECT_STREQ(m.getLargeData(), "raw");
    // Decode and encode again: the same envelope.
    std::string first = std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen() - 1);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encode_buffer(m, Encoded::Bytes), first);
}

// Hooks that fail in the ways a subclass can.
struct Failing : CFLLargeMessageRequest {
    // 0 lets both hooks work, 1 makes both return -7, 2 disturbs the writing hook only, and 3
    // makes the reading hook throw.
    int mode = 0;
    int encode_params(CTCXml& xml) override {
        if (mode == 1) return -7;
        // The hook enters an element, does not leave it, and still returns 0. encode() has to
        // answer -1 all the same, so a hook's 0 is not enough for success.
        if (mode == 2) xml.enter("missing");
        xml.set_int32("v", 1);
        return 0;
    }
    int decode_params(CTCXml& xml) override {
        if (mode == 1) return -7;
        // The exception must not reach the caller of decode(), which gets -2 instead.
        if (mode == 3) throw std::bad_alloc();
        return xml.get_int32("v") == 1 ? 0 : -1;
    }
};

TEST(LargeMessage, HookFailures) {
    Failing m;
    m.setLargeData("d", 1);
    ASSERT_EQ(m.encode(), 0);
    std::string good = encode_buffer(m, Encoded::Bytes);
    // A hook's own code is handed through unchanged, as the -7 shows. Mode 3 does not touch the
    // writing hook, so encode() succeeds and builds the same envelope again.
    struct Case {
        int mode, encodeRc, decodeRc;
    } cases[] = {{1, -7, -7}, {2, -1, 0}, {3, 0, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        m.mode = c.mode;
        EXPECT_EQ(m.encode(), c.encodeRc);
        EXPECT_EQ(encode_buffer(m, Encoded::Bytes), good);  // the previous envelope stays
        Failing r;
        r.mode = c.mode;
        std::string text = good;
        EXPECT_EQ(r.decode(&text[0], (int)text.size()), c.decodeRc);
    }
    // Raw data missing while its length is not 0.
    Failing broken;
    // setLargeData() cannot leave a length without data, so the member is set directly.
    broken._largeDataLen = 5;
    EXPECT_EQ(broken.encode(), -1);
    EXPECT_EQ(broken.getEncodeBuf(), nullptr);
}

TEST(LargeMessage, EnvelopeBeyondWhatAReceiverAcceptsIsNotBuilt) {
    // The data alone is 16 bytes below the limit, but "paramsLen=" and "&paramsData=" already add
    // 22, so the envelope goes over it.
    std::string big((size_t)cfl::kMaxPeerAllocation - 16, 'd');
    CFL_LargeMessageRequest_Test m;
    m.setLargeData(big.data(), (uint32)big.size());
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(m.getEncodeBuf(), nullptr);
}

TEST(LargeMessage, BasesWriteAndReadNoParameters) {
    CFLLargeMessageResponse m;
    EXPECT_EQ(m._operation, 0u);
    ASSERT_EQ(m.encode(), 0);
    // The hooks of the base add nothing, which leaves an empty root: a document of 38 + 9 = 47
    // bytes between "paramsLen=47&paramsData=" and "&size=0&data=".
    EXPECT_EQ(encode_buffer(m, Encoded::Bytes), envelope("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Params/>", ""));
    CFLLargeMessageResponse r;
    std::string text = encode_buffer(m, Encoded::Bytes);
    EXPECT_EQ(r.decode(&text[0], (int)text.size()), 0);
    EXPECT_EQ(r.getLargeDataLen(), 0u);
}

}  // namespace
