// PTZ configuration of a channel: the get request's pairs, the heads of the
// other three messages, and the set request's "PtzCfgInfo" document.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_PtzCfg.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Puts the three texts in unchanged, so a caller has to pass cfg already escaped. The tabs and
// line ends are part of the comparison with the output of encode().
std::string ptzDoc(const std::string& devCode, const std::string& channel, const std::string& cfg) {
    return std::string(kDecl) + "<PtzCfgInfo>\n\t<devCode>" + devCode + "</devCode>\n\t<channelNo>" + channel +
           "</channelNo>\n\t<cfg>" + cfg + "</cfg>\n</PtzCfgInfo>\n";
}

TEST(PtzCfg, FramesBothWays) {
    // Both answers and the set request have an empty body here even though they carry data: their
    // content goes through encode() and is attached as a large body, which the later tests cover.
    const FrameCase cases[] = {
        {"new get request", req<CFLCUGetPtzCfgRequset>(), kOctet, "devCode=&channelNo=0"},
        {"get request", req<CFLCUGetPtzCfgRequset>([](CFLCUGetPtzCfgRequset& m) {
             m._devCode = "D1";
             m._channlNo = 3;
         }),
         kOctet, "devCode=D1&channelNo=3"},
        {"a negative channel, a long code", req<CFLCUGetPtzCfgRequset>([](CFLCUGetPtzCfgRequset& m) {
             m._devCode = std::string(3000, 'd');
             // This request writes its channel as signed text, so -1 stays "-1", unlike the
             // unsigned form of the preset and move requests. The code is a std::string and has no
             // fixed field length.
             m._channlNo = -1;
         }),
         kOctet, "devCode=" + std::string(3000, 'd') + "&channelNo=-1"},
        {"new get answer", res<CFLCUGetPtzCfgResponse>(), kOctet, ""},
        {"new set request", req<CFLCUSetPtzCfgRequest>(), kXml, ""},
        {"new set answer", res<CFLCUSetPtzCfgResponse>(), kOctet, ""},
    };
    check_frames_both_ways(cases);
}

TEST(PtzCfg, GetRequestReader) {
    CFLCUGetPtzCfgRequset m;
    // Both fields are given old values to show that this reader resets what the body does not
    // name, where the preset and move readers leave such fields alone.
    m._channlNo = 9;
    m._devCode = "held";
    ASSERT_GT(read_body(m, "devCode= a b ", kOctet), 0);
    EXPECT_EQ(m._devCode, " a b ") << "the whole value, nothing trimmed";
    EXPECT_EQ(m._channlNo, 0) << "an absent key gives 0";
    // The unsigned spelling is accepted as well and wraps to -1, though the writer does not
    // produce it.
    ASSERT_GT(read_body(m, "channelNo=4294967295", kOctet), 0);
    EXPECT_EQ(m._channlNo, -1);
    EXPECT_EQ(m._devCode, "");

    // Only 9 of the 20 announced bytes are there.
    std::string f = frame_for(m, "devCode=x", kOctet, 20);
    EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), -1) << "a short body below 8192";

    // A large frame: the inline part that arrived is read, within its bytes
    // (the frame sits in a buffer of exactly its size).
    std::string large = frame_for(m, "devCode=AB&channelNo=7", kOctet, 20000);
    // Copied into a vector without spare room, so that a read past the last received byte can be
    // caught by a memory checker. A std::string would have a terminator behind it.
    std::vector<char> exact(large.begin(), large.end());
    ASSERT_EQ(m.deserialize(exact.data(), (int)exact.size()), (int)exact.size());
    EXPECT_EQ(m._devCode, "AB");
    EXPECT_EQ(m._channlNo, 7);
}

TEST(PtzCfg, GetRequestTooLongIsNotSent) {
    CFLCUGetPtzCfgRequset m;
    strcpy(m._destIp, "h");
    m._devCode = std::string(8200, 'd');
    EXPECT_EQ(m.serialize(), -1) << "the pairs do not fit the inline body";
    // The keys and the channel digit take 20 characters, which leaves 8171 for the code and brings
    // the body to 8191 bytes, one below 8192.
    m._devCode = std::string(8191 - strlen("devCode=&channelNo=0"), 'd');
    EXPECT_EQ(m.serialize(), 0) << "the longest code that fits";
    EXPECT_EQ(m.contentLength, 8191);
}

// The set request as it travels: encode(), the large body attached with the
// content type the sending path stores, the head, the body decoded.
TEST(PtzCfg, SetRequestRoad) {
    CFLCUSetPtzCfgRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m._devCode = "D1";
    m._channelNo = -2;
    // Contains the characters that matter to XML. In element text &, < and > are escaped, while
    // the quotes stay as they are.
    m._cfg = "speed=3&zoom<4> \"a\"";
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(m._encodeBuf, ptzDoc("D1", "-2", "speed=3&amp;zoom&lt;4&gt; \"a\""));

    // The sending path stores content type 5 and the attached length, then
    // sends the head and the attached bytes behind it.
    ASSERT_EQ(m.attachLargeBody(&m._encodeBuf[0], (int)m._encodeBuf.size()), 0);
    m.contentType = 5;
    m.contentLength = (int)m._encodeBuf.size();
    std::string head = serialized(m);
    // Drops the attached length from the end, so that only the head is compared; the document
    // itself was checked above.
    head.resize(head.size() - (size_t)m.contentLength);
    EXPECT_EQ(head, "POST http://h:1/cuSetPtzCfg HTTP/1.1\r\nContent-Length: " + std::to_string(m._encodeBuf.size()) +
                        "\r\nContent-Type: text/xml\r\n" + asynch("cuSetPtzCfg") + "\r\n")
        << "text/xml replaces the 5";

    CFLCUSetPtzCfgRequest back;
    // decode() works on the text alone and needs no frame, which is why a second message can take
    // the first one's buffer directly.
    ASSERT_EQ(back.decode(m._encodeBuf), 0);
    EXPECT_EQ(back._devCode, "D1");
    EXPECT_EQ(back._channelNo, -2);
    EXPECT_EQ(back._cfg, m._cfg);
    EXPECT_EQ(back._encodeBuf, "") << "decode() leaves the encode buffer";

    // A frame announcing 20000 bytes with no inline body: the head reads, the
    // document follows as the large body.
    CFLCUSetPtzCfgRequest in;
    std::string f = frame_for(in, "", kXml, 20000);
    EXPECT_EQ(in.deserialize(&f[0], (int)f.size()), (int)f.size());
    // 50 bytes are announced and 4 arrive. That is below the inline limit, so it is an error,
    // unlike the 20000 above whose body may follow later.
    std::string shortBody = frame_for(in, "<Ptz", kXml, 50);
    EXPECT_EQ(in.deserialize(&shortBody[0], (int)shortBody.size()), -1);
}

TEST(PtzCfg, SetRequestDecode) {
    const std::string ok = ptzDoc("new", "5", "c");
    // Joins with a NUL character, which a string literal passed as a C string could not carry
    // because it would end there.
    auto withNul = [](const std::string& a, const std::string& b) { return a + '\0' + b; };
    // A document with the right root replaces all three fields, and an absent element gives an
    // empty text or 0. Any other text leaves the old values, but another root still returns 0, so
    // the result alone does not tell whether something was read. In the last case 4294967295 wraps
    // to -1, and CR LF inside CDATA arrives as a single LF.
    struct {
        const char* what;
        std::string text;
        int result;
        std::string devCode, cfg;  // what the fields hold afterwards
        int32 channel;
    } cases[] = {
        {"a document", ok, 0, "new", "c", 5},
        {"no cfg empties it", "<PtzCfgInfo><devCode>d</devCode></PtzCfgInfo>", 0, "d", "", 0},
        {"another root changes nothing", "<Other><devCode>x</devCode><cfg>y</cfg></Other>", 0, "old", "old", 1},
        {"not well formed", "<PtzCfgInfo><cfg>x</PtzCfgInfo>", -1, "old", "old", 1},
        {"an empty text is no document", "", -1, "old", "old", 1},
        {"a NUL ends the text", withNul("<PtzCfgInfo><cfg>x</cfg></PtzCfgInfo>", "<broken"), 0, "", "x", 0},
        {"a NUL inside the document", withNul("<PtzCfgInfo><cfg>x", "</cfg></PtzCfgInfo>"), -1, "old", "old", 1},
        {"the channel's bits, CDATA and line ends",
         "<PtzCfgInfo><channelNo>4294967295</channelNo><cfg><![CDATA[a&b\r\nc]]></cfg></PtzCfgInfo>", 0, "", "a&b\nc",
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUSetPtzCfgRequest m;
        // Old values that no document contains, so an untouched field can be told from an emptied
        // one.
        m._devCode = "old";
        m._cfg = "old";
        m._channelNo = 1;
        EXPECT_EQ(m.decode(c.text), c.result);
        EXPECT_EQ(m._devCode, c.devCode);
        EXPECT_EQ(m._cfg, c.cfg);
        EXPECT_EQ(m._channelNo, c.channel);
    }
}

TEST(PtzCfg, GetAnswerRoad) {
    CFLCUGetPtzCfgResponse m;
    // The explicit length 3 keeps the NUL in the string. Together with the 9000 letters this makes
    // the 9003 bytes announced in the head below.
    m._cfg = std::string("a\0b", 3) + std::string(9000, 'c');
    ASSERT_EQ(m.encode(), 0);
    // The answer's content is copied as raw bytes, with no XML around it and no escaping.
    EXPECT_EQ(m._encodeBuf, m._cfg);
    ASSERT_EQ(m.attachLargeBody(&m._encodeBuf[0], (int)m._encodeBuf.size()), 0);
    // The expected text ends at the blank line: the head announces the attached length, and the
    // 9003 bytes are not part of what is compared.
    EXPECT_EQ(serialized(m), "HTTP/1.1 200 OK\r\nContent-Length: 9003\r\nContent-Type: " + std::string(kOctet) +
                                 "\r\n" + asynch("cuGetPtzCfg") + "\r\n");
    // Only the head is read back here. The content is given to decode() in a separate step, just
    // as a large body reaches the message after its head.
    std::unique_ptr<CFLCUGetPtzCfgResponse> back(read_back<CFLCUGetPtzCfgResponse>(serialized(m)));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->decode(m._encodeBuf), 0);
    EXPECT_EQ(back->_cfg, m._cfg) << "every byte, a NUL included";
}

}  // namespace
