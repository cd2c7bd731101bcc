// Car-information streams: "cuStartCarInfo" and "cuStopCarInfo".
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_CU_CarInfo.h"
#include "protocol/CFL_PCSPTS/CFL_CU_StopCarInfo.h"
#include "support/frames.h"

namespace {

// The text with every occurrence of secret replaced, for assertion output.
std::string hidden(std::string s, const std::string& secret) {
    // The search goes on from the place just replaced, so secret must not be empty and must not
    // occur in "<hidden>", or the loop would find it again without end.
    for (size_t p = s.find(secret); p != std::string::npos; p = s.find(secret, p))
        s.replace(p, secret.size(), "<hidden>");
    return s;
}

// The address and port are fixed here, so a message compared with this frame must set the same
// _destIp and _destPort.
std::string start_request(const std::string& body) {
    return request_frame("http://10.1.1.1:8000/cuStartCarInfo", kOctet, asynch("cuStartCarInfo"), body);
}

TEST(CarInfoRequest, BodiesWithAndWithoutTheOptionalText) {
    // msg1 is written only when the extra text is not empty. The "=" inside "hello=x" stays in the
    // value, so the reader must split a pair at its first "=". The type is printed as unsigned, so
    // -1 goes out as 4294967295 and is read back as -1.
    struct Case {
        const char* extra;
        int type;
        const char* body;
    } cases[] = {
        {"", 2, "cameraid=cam1&type=2&streamtype=1"},
        {"hello=x", 2, "cameraid=cam1&type=2&streamtype=1&msg1=hello=x"},
        {"", -1, "cameraid=cam1&type=4294967295&streamtype=1"},
    };
    for (const Case& c : cases) {
        CFLCUCarInfoRequest m;
        strcpy(m._destIp, "10.1.1.1");
        m._destPort = 8000;
        strcpy(m._cameraId, "cam1");
        m._type = c.type;
        m._subStream = 1;
        strcpy(m._extraData, c.extra);
        std::string f = serialized(m);
        EXPECT_EQ(f, start_request(c.body));
        EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";

        CFLCUCarInfoRequest* r = read_back<CFLCUCarInfoRequest>(f);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->_cameraId, "cam1");
        EXPECT_EQ(r->_type, c.type);
        EXPECT_EQ(r->_subStream, 1);
        EXPECT_STREQ(r->_extraData, c.extra);
        delete r;
    }
}

TEST(CarInfoRequest, LongTextIsCutByTheLineAndByThePairBuffer) {
    CFLCUCarInfoRequest m;
    std::string extra(300, 'x');
    // The 300 characters fit the field itself; the cuts happen later. Writing keeps 186 of them,
    // which with "msg1=" makes 191 characters. Reading keeps 122 of those, a pair of 127
    // characters.
    strcpy(m._extraData, extra.c_str());
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://:0/cuStartCarInfo", kOctet, asynch("cuStartCarInfo"),
                               "cameraid=&type=0&streamtype=0&msg1=" + std::string(186, 'x')));
    CFLCUCarInfoRequest* r = read_back<CFLCUCarInfoRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->_extraData), std::string(122, 'x'));
    delete r;

    // An absent key leaves its field; a short body gives -1.
    CFLCUCarInfoRequest keep;
    strcpy(keep._cameraId, "old");
    // Only type is present. The reader assigns the keys it meets and touches no others, so a
    // reused message keeps old values.
    std::string f2 = start_request("type=5");
    EXPECT_EQ(keep.deserialize(&f2[0], (int)f2.size()), (int)f2.size());
    EXPECT_STREQ(keep._cameraId, "old");
    EXPECT_EQ(keep._type, 5);
    // The missing last byte is the 5 itself; the head still announces the full length, so the body
    // counts as incomplete.
    std::string cut = f2.substr(0, f2.size() - 1);
    CFLCUCarInfoRequest shortBody;
    EXPECT_EQ(shortBody.deserialize(&cut[0], (int)cut.size()), -1);
}

// The fourteen elements stand in the order the response writes them, because the test below
// compares the whole frame. with_element() relies on each one having its own line with two leading
// spaces.
const char* kFilledXml =
    "  <ip>10.0.0.1</ip>\n"
    "  <port>554</port>\n"
    "  <rate>4294967295</rate>\n"
    "  <type>2</type>\n"
    "  <stum>4294967295</stum>\n"
    "  <protocol>1</protocol>\n"
    "  <stumport>4294967294</stumport>\n"
    "  <model>7</model>\n"
    "  <manufacturer>9</manufacturer>\n"
    "  <session>11</session>\n"
    "  <token>12</token>\n"
    "  <url>rtsp://h/a?x=1&amp;y=&lt;2&gt;</url>\n"
    "  <username>user</username>\n"
    "  <password>pw-test</password>\n";

TEST(CarInfoResponse, WidenedNumbersAndEscapedTextsBothWays) {
    CFLCUCarInfoResponse m;
    // Negative values are widened to 32 bits and written unsigned: -1 becomes 4294967295 and -2
    // becomes 4294967294. Reading narrows them to the field again, which restores the sign.
    m._rate = -1;
    m._proto = 1;
    strcpy(m._ip, "10.0.0.1");
    m._port = 554;
    m._stun = -1;
    m._stunPort = -2;
    strcpy(m._rtspUrl, "rtsp://h/a?x=1&y=<2>");
    m._type = 2;
    m._manufacturer = 9;
    m._model = 7;
    strcpy(m._userName, "user");
    strcpy(m._password, "pw-test");
    m._sessionId = 11;
    m._token = 12;
    std::string f = serialized(m);
    std::string want = response_frame(kXml, asynch("cuStartCarInfo"), xml_body(kFilledXml));
    // This comparison shows where the frames differ without printing the password. The next one
    // checks the real bytes, and EXPECT_TRUE reports only true or false.
    EXPECT_EQ(hidden(f, "pw-test"), hidden(want, "pw-test"));
    EXPECT_TRUE(f == want);

    CFLCUCarInfoResponse* r = read_back<CFLCUCarInfoResponse>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_rate, -1);
    EXPECT_EQ(r->_stun, -1);
    EXPECT_EQ(r->_stunPort, -2);
    EXPECT_EQ(r->_proto, 1);
    EXPECT_EQ(r->_port, 554);
    EXPECT_EQ(r->_type, 2);
    EXPECT_EQ(r->_manufacturer, 9);
    EXPECT_EQ(r->_model, 7);
    EXPECT_EQ(r->_sessionId, 11u);
    EXPECT_EQ(r->_token, 12u);
    EXPECT_STREQ(r->_ip, "10.0.0.1");
    EXPECT_STREQ(r->_rtspUrl, "rtsp://h/a?x=1&y=<2>");
    EXPECT_STREQ(r->_userName, "user");
    // EXPECT_STREQ would print both strings on a failure, so the result of strcmp is tested
    // instead.
    EXPECT_TRUE(strcmp(r->_password, "pw-test") == 0);
    delete r;
}

std::string with_element(const std::string& xml, const std::string& name, const std::string& line) {
    std::string s = xml;
    // The element must be in the text: if find() returns npos, replace() throws std::out_of_range.
    // The length e - p + 1 takes the newline along, so an empty line removes the element without
    // leaving a blank one.
    size_t p = s.find("  <" + name + ">");
    size_t e = s.find('\n', p);
    s.replace(p, e - p + 1, line);
    return s;
}

TEST(CarInfoResponse, RequiredElementsNarrowingAndEmptyElements) {
    // Without "password" the reading fails, after the other thirteen.
    std::string f = response_frame(kXml, asynch("cuStartCarInfo"), xml_body(with_element(kFilledXml, "password", "")));
    CFLCUCarInfoResponse noPassword;
    // The fields are stored as they are read, so a caller that gets -1 still finds the elements
    // before the password in the message.
    EXPECT_EQ(noPassword.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_STREQ(noPassword._userName, "user");
    EXPECT_EQ(noPassword._token, 12u);

    // An empty "ip" leaves the field; numbers are cut to their field's width.
    std::string xml = with_element(kFilledXml, "ip", "  <ip></ip>\n");
    // 65537 is 65536 + 1, so a 16-bit field keeps 1. In the same way 257 is 256 + 1 and leaves 1
    // in the 8-bit _stun.
    xml = with_element(xml, "rate", "  <rate>65537</rate>\n");
    xml = with_element(xml, "stum", "  <stum>257</stum>\n");
    f = response_frame(kXml, asynch("cuStartCarInfo"), xml_body(xml));
    CFLCUCarInfoResponse r;
    strcpy(r._ip, "before");
    EXPECT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(r._ip, "before");
    EXPECT_EQ(r._rate, 1);
    EXPECT_EQ(r._stun, 1);
}

// The salt travels under the key "useless" in both directions: as a pair in the request and as an
// XML element in the response.
TEST(StopCarInfo, RequestAndResponseCarryTheSalt) {
    CFLCUStopCarInfoRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    m._sessionId = 5;
    strcpy(m._salt, "ab");
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/cuStopCarInfo", kOctet, asynch("cuStopCarInfo"),
                               "session=5&useless=ab"));
    CFLCUStopCarInfoRequest* r = read_back<CFLCUStopCarInfoRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_sessionId, 5u);
    EXPECT_STREQ(r->_salt, "ab");
    delete r;

    // The keys come in the reverse of the order in which they are written, so the reader goes by
    // name. Of the ten salt characters three are kept.
    std::string longSalt =
        request_frame("http://h:1/cuStopCarInfo", kOctet, asynch("cuStopCarInfo"), "useless=0123456789&session=9");
    r = read_back<CFLCUStopCarInfoRequest>(longSalt);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->_salt, "012");
    EXPECT_EQ(r->_sessionId, 9u);
    CFLMessageResponse* res = r->createResponse(200, "OK");
    ASSERT_NE(dynamic_cast<CFLCUStopCarInfoResponse*>(res), nullptr);
    // A new response starts with an empty salt and does not take over the one from its request, so
    // the code that answers has to set it.
    EXPECT_STREQ(res->_salt, "");
    strcpy(res->_salt, "xyz");
    std::string rf = serialized(*res);
    EXPECT_EQ(rf, response_frame(kXml, asynch("cuStopCarInfo", 0, "UnKnown"), xml_body("  <useless>xyz</useless>\n")));
    delete res;
    delete r;

    // An empty "useless" keeps the salt; a missing one gives -1.
    std::string empty = response_frame(kXml, asynch("cuStopCarInfo"), xml_body("  <useless></useless>\n"));
    CFLCUStopCarInfoResponse keep;
    strcpy(keep._salt, "k");
    EXPECT_EQ(keep.deserialize(&empty[0], (int)empty.size()), (int)empty.size());
    EXPECT_STREQ(keep._salt, "k");
    // The element is required even though it may be empty: its absence fails the whole read.
    std::string none = response_frame(kXml, asynch("cuStopCarInfo"), xml_body(""));
    CFLCUStopCarInfoResponse missing;
    EXPECT_EQ(missing.deserialize(&none[0], (int)none.size()), -1);
}

}  // namespace
