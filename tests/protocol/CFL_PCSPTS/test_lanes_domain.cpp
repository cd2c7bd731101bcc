// Lane configuration (inline URL-form body) and domain files (two-step body
// with a text payload), with their salt answers.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_FUN_Ways.h"
#include "protocol/CFL_PCSPTS/CFL_Fun_SaveDomainFile.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

// Checks the exact wire text of lane requests and domain file requests, and that the text reads
// back into the same fields. A lane request carries its body inside the frame, so serializing and
// reading back is one step each way. A domain file request needs its body encoded first and then
// attached as a large body, and the receiver attaches and decodes that body after reading the
// head. Both answers go through one shared check of their salt element.
TEST(ConfigWay, RequestBothWays) {
    CFL_FUN_WayRequest m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    EXPECT_EQ(serialized(m), request_frame("http://10.0.0.2:7100/funConfigWay", kOctet, asynch("funConfigWay"),
                                           "id=&channelno=0&way="));

    CFL_FUN_WayRequest filled;
    strcpy(filled._destIp, "10.0.0.2");
    filled._destPort = 7100;
    strcpy(filled._devId, "dev-7");
    filled._chnNum = 3;
    // 4095 characters plus the terminator written at index 4095 take 4096 bytes, the longest text
    // this test expects to come back uncut.
    std::string lanes(4095, 'w');
    memcpy(filled._Ways, lanes.data(), lanes.size());
    filled._Ways[4095] = 0;
    std::string f = serialized(filled);
    EXPECT_EQ(f, request_frame("http://10.0.0.2:7100/funConfigWay", kOctet, asynch("funConfigWay"),
                               "id=dev-7&channelno=3&way=" + lanes));
    // Serializing must not append to an earlier body, or the second frame would carry the pairs
    // twice.
    EXPECT_EQ(serialized(filled), f) << "a second serialize writes the same frame";
    CFL_FUN_WayRequest* r = read_back<CFL_FUN_WayRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_devId, "dev-7");
    EXPECT_EQ(r->_chnNum, 3);
    EXPECT_EQ(std::string(r->_Ways), lanes) << "a full lane text travels whole";
    delete r;

    // Longer values are cut to their fields; blanks are trimmed.
    std::string body = " way = " + std::string(5000, 'x') + " &id=" + std::string(100, 'd') + "&channelno= 2";
    // The key " way " is matched after trimming, and " 2" reads as 3 - 1 = 2 would: as the plain
    // number 2. The 5000 characters shrink to 4095 and the 100 to 63. Here "way" comes before
    // "id", so the reader does not depend on the writer's order.
    r = read_back<CFL_FUN_WayRequest>(request_frame("http://a:1/funConfigWay", kOctet, asynch("funConfigWay"), body));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->_Ways), std::string(4095, 'x'));
    EXPECT_EQ(std::string(r->_devId), std::string(63, 'd'));
    EXPECT_EQ(r->_chnNum, 2);
    delete r;
}

void fill(CFLSaveDomainFileRequest& m, const std::string& payload) {
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 7100;
    m._srcId = 1;
    m._srcType = 2;
    m._serverId = 3;
    m._serverType = 4;
    strcpy(m._configName, "N");
    strcpy(m._authString, "A");
    // The length is passed beside the pointer, so a payload with a NUL byte inside is handed over
    // at its full size.
    m.setData(payload.data(), (uint32)payload.size());
}

TEST(SaveDomainFile, EncodesAndDecodesEveryField) {
    CFLSaveDomainFileRequest m;
    fill(m, "x&y=z");
    std::string body = encoded(m);
    // The payload is written unescaped, which works because it is the last pair: its "&" and "="
    // belong to the value. The count of 5 is the length of "x&y=z".
    EXPECT_EQ(body, "srcId=1&srcType=2&server=3&type=4&name=N&authString=A&count=5&data=x&y=z");

    CFLSaveDomainFileRequest in;
    ASSERT_EQ(in.decode(&body[0], (int)body.size()), 0);
    EXPECT_EQ(in._srcId, 1u);
    EXPECT_EQ(in._srcType, 2u);
    EXPECT_EQ(in._serverId, 3u);
    EXPECT_EQ(in._serverType, 4u);
    EXPECT_STREQ(in._configName, "N");
    EXPECT_STREQ(in._authString, "A");
    ASSERT_EQ(in.getDataLen(), 5u);
    EXPECT_EQ(std::string(in.getData(), 5), "x&y=z");
    // After decoding, the encode length describes the working copy of the body, which has one
    // extra byte for the terminator.
    EXPECT_EQ(in.getEncodeLen(), (int)body.size() + 1);

    CFLSaveDomainFileRequest empty;
    EXPECT_EQ(encoded(empty), "srcId=0&srcType=0&server=0&type=0&name=&authString=&count=0&data=");

    // A NUL byte ends the text payload on the wire; "count" keeps the full
    // length, the receiver keeps what arrived.
    CFLSaveDomainFileRequest nul;
    // The explicit length 4 is needed because a string built from the bare literal would stop at
    // the NUL after "ab".
    fill(nul, std::string("ab\0c", 4));
    std::string cut = encoded(nul);
    EXPECT_EQ(cut, "srcId=1&srcType=2&server=3&type=4&name=N&authString=A&count=4&data=ab");
    CFLSaveDomainFileRequest back;
    ASSERT_EQ(back.decode(&cut[0], (int)cut.size()), 0);
    EXPECT_EQ(back.getDataLen(), 2u);
    EXPECT_STREQ(back.getData(), "ab");

    // Long names are cut to 255 characters.
    std::string longName = "name=" + std::string(300, 'n') + "&count=0&data=";
    CFLSaveDomainFileRequest ln;
    // The body leaves out several keys and is still accepted, so a missing key alone is no decode
    // error.
    ASSERT_EQ(ln.decode(&longName[0], (int)longName.size()), 0);
    EXPECT_EQ(std::string(ln._configName), std::string(255, 'n'));
    EXPECT_EQ(ln.decode(nullptr, 4), -1);
}

TEST(SaveDomainFile, TravelsAsLargeBody) {
    std::string file;
    for (int i = 0; i < 12000; ++i) file += "k=v&"[i % 4];
    CFLSaveDomainFileRequest m;
    fill(m, file);
    ASSERT_EQ(m.encode(), 0);
    // The encode step has to come first, since it fills the buffer that is attached here. The
    // content length is then set by hand to announce a body that travels apart from the head.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    m.contentLength = m.getLargeBodyLen();
    std::string head = serialized(m);
    EXPECT_EQ(head.find("POST http://10.0.0.2:7100/funSaveDomainFile HTTP/1.1\r\n"), 0u);

    CFLSaveDomainFileRequest* r = read_back<CFLSaveDomainFileRequest>(head);
    ASSERT_NE(r, nullptr);
    // The frame gave the receiver just the head, so the body is attached separately before it can
    // be decoded into fields.
    ASSERT_EQ(r->attachLargeBody(m.getLargeBody(), m.getLargeBodyLen()), 0);
    ASSERT_EQ(r->decode(r->getLargeBody(), r->getLargeBodyLen()), 0);
    EXPECT_STREQ(r->_configName, "N");
    ASSERT_EQ(r->getDataLen(), (uint32)file.size());
    EXPECT_EQ(std::string(r->getData(), file.size()), file);
    delete r;
}

template <class T>
void check_salt_answer(const char* op) {
    SCOPED_TRACE(op);
    T m;
    strcpy(m._salt, "ab");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch(op), xml_body("  <useless>ab</useless>\n")));
    T back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back._salt, "ab");
    std::string none = response_frame(kXml, asynch(op), std::string(kXmlDecl()) + "<body />\n");
    T missing;
    // A well-formed body without the salt element is refused with -1, whereas a good frame returns
    // the number of bytes used.
    EXPECT_EQ(missing.deserialize(&none[0], (int)none.size()), -1);
}

TEST(LanesAndDomainAnswers, SaltOnly) {
    check_salt_answer<CFL_FUN_WayResponse>("funConfigWay");
    check_salt_answer<CFLSaveDomainFileResponse>("funSaveDomainFile");
}

}  // namespace
