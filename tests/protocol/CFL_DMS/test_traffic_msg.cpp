/*
 * Checks the text bodies and HTTP-style frames of the traffic, flow-state and batch-property
 * messages. setData() gives a message its payload, encode() builds the body in the message's own
 * encode buffer, and decode() reads a traffic body back into the fields. A body too large to
 * travel inline goes from the encode buffer to attachLargeBody(), so encode() has to come first,
 * and serialising then yields a head that announces the length.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <vector>

#include "protocol/CFL_DMS/CFL_DMS_TrafficMsg.h"
#include "protocol/CFL_Fun/body_cases.h"
#include "support/encoded.h"

namespace {

TEST(TrafficMsg, EncodedBodies) {
    CFLTrafficMsgRequest d;
    // The type starts at -1 and is written as an unsigned number, hence 4294967295.
    EXPECT_EQ(encoded(d), "type=4294967295&count=0&data=");
    CFLTrafficMsgRequest m;
    m._type = 3;
    m.setData("abc", 3);
    EXPECT_EQ(encoded(m), "type=3&count=3&data=abc");
    m.setData("a\0b", 3);
    EXPECT_EQ(encoded(m), "type=3&count=3&data=a") << "the payload is text; the count stays whole";
    m._data[0] = 0;
    delete[] m._data;
    m._data = nullptr;  // a length without its payload
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(std::string(m._encodeBuf, (size_t)m._encodeLen), "type=3&count=3&data=a") << "the old body stays";

    CFLTrafficMsgRequest huge;
    // 67107864 plus 1024 is 67108888, which is 24 bytes over 64 MiB. One real byte of payload is
    // enough because encode() has to refuse on the length alone, before it copies anything.
    huge._len = 64u * 1024 * 1024 - 1000;  // with its 1024 bytes the buffer passes the cap
    huge._data = new char[1]();
    EXPECT_EQ(huge.encode(), -1);
    EXPECT_EQ(huge.getEncodeBuf(), nullptr);

    CFLBatchSetDevPropRequest b;
    EXPECT_EQ(encoded(b), "xmlInfo=");
    b.setData("<p a=\"1&2\"/>", 12);
    EXPECT_EQ(encoded(b), "xmlInfo=<p a=\"1&2\"/>");
}

TEST(TrafficMsg, DecoderCases) {
    struct {
        std::string body;
        int type;
        const char* data;
    } cases[] = {
        {"type=3&count=3&data=abc", 3, "abc"},
        {"type=4294967295&count=0&data=", -1, ""},
        // the payload runs to the end of the body, "&" and "=" included
        {"type=1&count=5&data=a&b=c", 1, "a&b=c"},
        {"count=9&data=x=y", -1, "x=y"},
        {" type = 7&count=20&data= sp ", 7, " sp "},  // keys trimmed, values not
        {"type&count=1&data=q", -1, "q"},             // a pair without "="
        {"count=2&data=abcd", -1, "ab"},              // at most the announced count
        {"data=abc", -1, ""},                         // no count: none announced
        {"t", -1, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        // A vector has no terminator behind its bytes, so decode() must stop at the length it is
        // given.
        std::vector<char> text(c.body.begin(), c.body.end());
        std::vector<char> before = text;
        CFLTrafficMsgRequest m;
        ASSERT_EQ(m.decode(text.data(), (int)text.size()), 0);
        EXPECT_EQ(m._type, c.type);
        EXPECT_EQ(std::string(m.getData(), m.getDataLen()), c.data);
        EXPECT_EQ(text, before) << "the caller's text stays as it was";
        EXPECT_EQ(m.getEncodeBuf(), nullptr) << "the encode buffer is not involved";
    }
    CFLTrafficMsgRequest m;
    m.setData("keep", 4);
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    EXPECT_EQ(m.decode(m.getData(), -1), -1);
    EXPECT_EQ(std::string(m.getData(), m.getDataLen()), "keep");
    ASSERT_EQ(m.encode(), 0);
    // The input lies in the message's own encode buffer, so decode() must leave that buffer alone
    // while it replaces the payload; the second call shows that the first left it whole.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0) << "its own body, twice";
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(std::string(m.getData(), m.getDataLen()), "keep");
}

TEST(TrafficMsg, HeadsAndShapes) {
    // A payload larger than the inline body travels behind the head.
    CFLTrafficMsgRequest m;
    strcpy(m.url, "http://h:1/TrafficMsg");
    std::string payload(9000, 'p');
    m.setData(payload.data(), (uint32)payload.size());
    ASSERT_EQ(m.encode(), 0);
    // The 9000 bytes follow "type=4294967295&count=9000&data=", which is 32 characters, so the
    // attached body has 9032.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    std::string head = serialized(m);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(m.getEncodeLen()) + "\r\n"), std::string::npos);
    std::unique_ptr<CFLTrafficMsgRequest> back(read_back<CFLTrafficMsgRequest>(head));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->decode(m.getLargeBody(), m.getLargeBodyLen()), 0);
    EXPECT_EQ(back->getDataLen(), 9000u);

    std::string junk = "not a frame\r\n\r\n";
    EXPECT_EQ(m.deserialize(&junk[0], (int)junk.size()), -2);
    EXPECT_EQ(m.deserialize(nullptr, 5), -1);
    std::string shortBody = "POST / HTTP/1.1\r\nContent-Length: 20\r\n" + asynch("TrafficMsg") + "\r\nab";
    EXPECT_EQ(m.deserialize(&shortBody[0], (int)shortBody.size()), -2);
    CFLFlowStateRequest f;
    // The same junk gives -2 in the traffic request and -1 here, while a body cut short gives -2
    // in both.
    EXPECT_EQ(f.deserialize(&junk[0], (int)junk.size()), -1);
    EXPECT_EQ(f.deserialize(&shortBody[0], (int)shortBody.size()), -2);

    CFLFlowStateRequest fs;
    strcpy(fs._destIp, "h");
    fs._destPort = 1;
    EXPECT_EQ(serialized(fs), request_frame("http://h:1/FlowState", "text/xml", asynch("FlowState"), ""));
    CFLBatchSetDevPropRequest b;
    strcpy(b._destIp, "h");
    b._destPort = 1;
    b.setData(payload.data(), (uint32)payload.size());
    ASSERT_EQ(b.encode(), 0);
    ASSERT_EQ(b.attachLargeBody(b._encodeBuf, b._encodeLen), 0);
    // The expected frame is built with an empty body, and the "0" of its Content-Length at offset
    // 58 is replaced by 9008: 8 characters of "xmlInfo=" plus 9000. A URL of another length would
    // move that offset.
    EXPECT_EQ(
        serialized(b),
        request_frame("http://h:1/BatchSetDevProp", "text/xml", asynch("BatchSetDevProp"), "").replace(58, 1, "9008"))
        << "the head announces the attached body";

    // Just 2 of the 9000 announced bytes are present. The flow-state answer takes this as the head
    // of a large body and reports all the input as used.
    std::string big = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch("FlowState") + "\r\nab";
    CFLFlowStateResponse fr;
    EXPECT_EQ(fr.deserialize(&big[0], (int)big.size()), (int)big.size());
    CFLBatchSetDevPropResponse br;
    EXPECT_EQ(br.deserialize(&big[0], (int)big.size()), -1) << "the batch answer reads inline bodies only";
    CFLTrafficMsgResponse tr;
    EXPECT_EQ(serialized(tr), response_frame("", asynch("TrafficMsg"), ""));
}

}  // namespace
