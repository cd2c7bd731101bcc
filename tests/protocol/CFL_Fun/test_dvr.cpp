// DVRs: the addDvr body inline and as the large body on both sides of the
// 8191-character limit, its JSON text read whole, its decode() results;
// the other requests and the session answers byte for byte; the head-only
// volume request. Bodies that carry "userpsw" are compared without being
// printed.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_Dvr.h"

namespace {

using namespace fun_cases;

// The pairs of a new request in the order they are written. The text ends in "&" because
// "jsonString=" follows it in each body, so the tests add that key themselves.
const char* const kEmptyPairs =
    "port=0&streamtype=0&model=&ip=&username=&userpsw=&provider=&id=&devtype=0&proxyPort=0&regid=&deviceThrid=&"
    "streammode=0&channelnum=0&loginType=0&spareip=&spareport=0&ConnType=0&useless=&HostURL=&SpareURL=&"
    "_combineStatus=0&_supportConnectivity=0&isMapping=0&onvifPort=0&rtspPort=0&ipcIp=&ipcPort=0&ipcSpareIp=&"
    "ipcSparePort=0&deviceSN=&needCheckDevSN=0&simulator=0&function=0&";

// A request with every pair filled (signed members as "%u").
std::unique_ptr<CFLAddDvrRequest> filledDvr() {
    // The texts are copied with strcpy, so each must fit its field. The signed -1 in _streamType
    // is chosen for its written form, 4294967295.
    std::unique_ptr<CFLAddDvrRequest> m(new CFLAddDvrRequest);
    m->_devPort = 8000;
    m->_streamType = -1;
    strcpy(m->_model, "m1");
    strcpy(m->_devIp, "10.0.0.2");
    strcpy(m->_userName, "admin");
    strcpy(m->_userPsw, "pw");
    strcpy(m->_provider, "pv");
    strcpy(m->_dvrId, "dvr1");
    m->_devType = 3;
    m->_proxyPort = 9000;
    strcpy(m->_registerId, "reg");
    strcpy(m->_deviceThird, "third");
    m->_streamMode = 1;
    m->_channelNum = 16;
    m->_loginType = 2;
    strcpy(m->_spareIp, "10.0.0.3");
    m->_sparePort = 8001;
    m->_connType = 1;
    strcpy(m->_salt, "abc");
    strcpy(m->_hosturl, "http://a");
    strcpy(m->_spareurl, "http://b");
    m->_combineStatus = 1;
    m->_supportConnectivity = 1;
    m->_isMapping = 1;
    m->_onvifPort = 80;
    m->_rtspPort = 554;
    strcpy(m->_ipcIp, "10.0.0.4");
    m->_ipcport = 37777;
    strcpy(m->_ipcspareIp, "10.0.0.5");
    m->_ipcspareport = 37778;
    strcpy(m->_deviceSN, "SN1");
    m->_needCheckDevSN = true;
    m->_simulator = 0;
    m->_function = 7;
    return m;
}
// Must match filledDvr() pair by pair. Its length counts as well: dvrOfLength() works out the size
// of the JSON text from it.
const char* const kFilledPairs =
    "port=8000&streamtype=4294967295&model=m1&ip=10.0.0.2&username=admin&userpsw=pw&provider=pv&id=dvr1&devtype=3&"
    "proxyPort=9000&regid=reg&deviceThrid=third&streammode=1&channelnum=16&loginType=2&spareip=10.0.0.3&"
    "spareport=8001&ConnType=1&useless=abc&HostURL=http://a&SpareURL=http://b&_combineStatus=1&"
    "_supportConnectivity=1&isMapping=1&onvifPort=80&rtspPort=554&ipcIp=10.0.0.4&ipcPort=37777&ipcSpareIp=10.0.0.5&"
    "ipcSparePort=37778&deviceSN=SN1&needCheckDevSN=1&simulator=0&function=7&";

// A null pointer gives an empty string, so a message without a JSON text can be compared like one
// with an empty text.
std::string text_of(const char* p, int n) { return p ? std::string(p, (size_t)n) : std::string(); }

// The body a request travels with: its large body when it has one, else its
// inline body.
std::string sent_body(CFLAddDvrRequest& m) {
    // Call serialize() first, since it attaches or drops the large body and sets contentLength.
    // The inline body is taken by that length.
    if (m.getLargeBody()) return text_of(m.getLargeBody(), m.getLargeBodyLen());
    return std::string(m.getBody(), (size_t)m.contentLength);
}

// decode() of a large body given in a buffer of exactly its length.
int decodeLarge(CFLAddDvrRequest& m, const std::string& body) {
    // decode() answers -2 when contentLength announces an inline body, so a short test body is
    // announced as 8192.
    m.contentLength = (int)body.size() < 8192 ? 8192 : (int)body.size();
    // A copy with no byte to spare, so that a memory checker notices a read behind the end.
    std::vector<char> exact(body.begin(), body.end());
    char none = 0;
    // data() of an empty vector may be null, and a null pointer is a case of its own for decode().
    // An empty body therefore gets the address of a real byte.
    return m.decode(exact.empty() ? &none : exact.data(), (int)exact.size());
}

TEST(AddDvr, BodyEndsInTheJsonTextAndReadsBack) {
    std::unique_ptr<CFLAddDvrRequest> filled = filledDvr();
    const char json[] = "{\"a\":\"x&y=z\",\"b\":1}";
    // The setter takes a char* that is not const, hence the cast. The text holds "&" and "=" on
    // purpose, as a reader that splits at each "&" would end it at "x".
    filled->setJsonString((char*)json, (int)strlen(json));
    std::string want = std::string(kFilledPairs) + "jsonString=" + json;

    CFLAddDvrRequest empty;
    EXPECT_TRUE(sameText(body_of(empty), std::string(kEmptyPairs) + "jsonString="))
        << "no text and length 0: an empty text, the key still written";

    std::string f = serialized(*filled);
    // With no destination set the URL is built from an empty address and port 0.
    EXPECT_TRUE(sameText(f, request_frame("http://:0/addDvr", kOctet, asynch("addDvr"), want)));
    // serialize() must not leave anything in the message that changes the next frame, such as a
    // pair written twice.
    EXPECT_TRUE(sameText(serialized(*filled), f)) << "a second serialize() gives the same frame";

    std::unique_ptr<CFLAddDvrRequest> back(read_back<CFLAddDvrRequest>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_streamType, -1);
    EXPECT_STREQ(back->_salt, "abc");
    EXPECT_TRUE(back->_needCheckDevSN);
    ASSERT_NE(back->getJsonString(), nullptr);
    EXPECT_EQ(std::string(back->getJsonString()), json) << "the JSON text holding \"&\" and \"=\" reads back whole";
    EXPECT_EQ(back->_jsonStringLen, (int)strlen(json));
    // Writing the request again after reading it covers the fields that are not checked one by one
    // above.
    EXPECT_TRUE(sameText(body_of(*back), want));
}

TEST(AddDvr, ReaderRules) {
    // The JSON text takes everything behind its key, so it has to be the last pair. In the final
    // case needCheckDevSN is part of the text and the flag stays false.
    struct Case {
        const char* name;
        std::string body;
        bool flag;
        const char* json;  // null: none held
    } cases[] = {
        {"a needCheckDevSN of 5 sets the flag", "needCheckDevSN=5&jsonString=j", true, "j"},
        {"the JSON text is trimmed", "jsonString= \t{} \r\n", false, "{}"},
        {"an empty JSON text", "needCheckDevSN=0&jsonString=", false, ""},
        {"no JSON key keeps none", "needCheckDevSN=1", true, nullptr},
        {"the JSON text runs to the end, keys and all", "jsonString=a&needCheckDevSN=1", false, "a&needCheckDevSN=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLAddDvrRequest m;
        ASSERT_GT(read_frame(m, request("addDvr", c.body)), 0);
        EXPECT_EQ(m._needCheckDevSN, c.flag);
        // No key and an empty value are different results: the first leaves a null pointer, the
        // second a text of length 0.
        if (c.json == nullptr) {
            EXPECT_EQ(m.getJsonString(), nullptr);
            EXPECT_EQ(m._jsonStringLen, 0);
        } else {
            ASSERT_NE(m.getJsonString(), nullptr);
            EXPECT_STREQ(m.getJsonString(), c.json);
            EXPECT_EQ(m._jsonStringLen, (int)strlen(c.json));
        }
    }

    CFLAddDvrRequest flag;
    // The flag is a bool, so the 5 is lost on reading. The "&" on both sides of the search text
    // makes sure that the whole pair is matched.
    ASSERT_GT(read_frame(flag, request("addDvr", "needCheckDevSN=5")), 0);
    EXPECT_NE(body_of(flag).find("&needCheckDevSN=1&"), std::string::npos) << "written back as 1";

    // Texts are cut at their widths; no pair is cut short of that.
    CFLAddDvrRequest cut;
    // The fields hold 15, 255 and 99 characters and a NUL. In each case the text is longer than
    // that, and the pair behind it is still found.
    ASSERT_GT(read_frame(cut, request("addDvr", "model=" + std::string(20, 'm') + "&regid=" + std::string(300, 'r') +
                                                    "&deviceThrid=" + std::string(120, 't'))),
              0);
    EXPECT_EQ(std::string(cut._model), std::string(15, 'm'));
    EXPECT_EQ(std::string(cut._registerId), std::string(255, 'r'));
    EXPECT_EQ(std::string(cut._deviceThird), std::string(99, 't'));

    std::string shortBody = request("addDvr", "port=1&jsonString=abc");
    // Drops two bytes of the body while the head still announces all of them, which gives -2.
    shortBody.resize(shortBody.size() - 2);
    CFLAddDvrRequest part;
    EXPECT_EQ(read_frame(part, shortBody), -2);
}

// The pairs of a new request and a JSON text that bring the body to n
// characters.
std::unique_ptr<CFLAddDvrRequest> dvrOfLength(size_t n) {
    std::unique_ptr<CFLAddDvrRequest> m = filledDvr();
    // n must be larger than the pairs and the key together. The subtraction is unsigned, so a
    // smaller n would wrap round to a huge size.
    std::string json(n - strlen(kFilledPairs) - strlen("jsonString="), 'j');
    json.front() = '{';
    // An "&" in the middle of the long text would split it if the reader did not take the text as
    // a whole. The braces at both ends make a lost first or last character show.
    json[json.size() / 2] = '&';
    json.back() = '}';
    m->setJsonString(&json[0], (int)json.size());
    return m;
}

TEST(AddDvr, InlineUpTo8191CharactersLargeBodyFrom8192) {
    // 8191: inline, read back from the frame.
    std::unique_ptr<CFLAddDvrRequest> in = dvrOfLength(8191);
    std::string f = serialized(*in);
    EXPECT_EQ(in->contentLength, 8191);
    EXPECT_EQ(in->getLargeBody(), nullptr);
    // Only checks that the inline body can be taken by its length; the comparison below goes by
    // the JSON text.
    std::string body = sent_body(*in);
    std::unique_ptr<CFLAddDvrRequest> inBack(read_back<CFLAddDvrRequest>(f));
    ASSERT_NE(inBack, nullptr);
    EXPECT_TRUE(sameText(text_of(inBack->getJsonString(), inBack->_jsonStringLen),
                         text_of(in->getJsonString(), in->_jsonStringLen)));

    // 8192: the head alone, an all-zero inline body, the whole text as the
    // large body.
    std::unique_ptr<CFLAddDvrRequest> large = dvrOfLength(8192);
    std::string head = serialized(*large);
    EXPECT_EQ(large->contentLength, 8192);
    // getLength() counts the body that follows, while the serialized frame is just the head. A
    // sender that uses one for the other would send too much or too little.
    EXPECT_EQ(large->getLength(), (int)head.size() + 8192) << "the head announces the bytes behind it";
    std::string zeros(8192, '\0');
    // The inline buffer must not hold the first part of the text, or a reader could take a cut
    // body for a whole one.
    EXPECT_EQ(std::string(large->getBody(), 8192), zeros);
    ASSERT_NE(large->getLargeBody(), nullptr);
    EXPECT_EQ(large->getLargeBodyLen(), 8192);
    std::string largeBody = sent_body(*large);
    // The large body starts with the same pairs as an inline one, so both ways of travel can be
    // read by the same rules.
    EXPECT_EQ(largeBody.rfind(kFilledPairs, 0), 0u);
    EXPECT_TRUE(sameText(largeBody.substr(strlen(kFilledPairs)),
                         "jsonString=" + text_of(large->getJsonString(), large->_jsonStringLen)));
    EXPECT_NE(head.find("Content-Length: 8192\r\n"), std::string::npos);

    std::unique_ptr<CFLAddDvrRequest> headBack(read_back<CFLAddDvrRequest>(head));
    ASSERT_NE(headBack, nullptr);
    EXPECT_EQ(headBack->_devPort, 0u) << "the head reads no body";
    // The head was read first, which set contentLength to 8192. decode() depends on that, and only
    // this call fills the fields.
    EXPECT_EQ(decodeLarge(*headBack, largeBody), 0);
    EXPECT_EQ(headBack->_devPort, 8000u);
    EXPECT_STREQ(headBack->_salt, "abc");
    EXPECT_TRUE(sameText(text_of(headBack->getJsonString(), headBack->_jsonStringLen),
                         text_of(large->getJsonString(), large->_jsonStringLen)));
    EXPECT_TRUE(sameText(serialized(*headBack), head));
    EXPECT_TRUE(sameText(sent_body(*headBack), largeBody)) << "the decoded request travels the same way";

    // A repeat that fits inline drops the large body the first one attached.
    large->setJsonString((char*)"{}", 2);
    std::string shrunk = serialized(*large);
    EXPECT_EQ(large->getLargeBody(), nullptr);
    EXPECT_EQ(large->getLargeBodyLen(), 0);
    EXPECT_EQ(large->contentLength, (int)(strlen(kFilledPairs) + strlen("jsonString={}")));
    EXPECT_EQ(large->getLength(), (int)shrunk.size());
}

TEST(AddDvr, DecodeResults) {
    CFLAddDvrRequest inlineFrame;
    // Set by hand in place of reading a head. Any length below 8192 means that the body was in the
    // frame and has already been read.
    inlineFrame.contentLength = 100;
    char body[] = "port=1";
    EXPECT_EQ(inlineFrame.decode(body, 6), -2) << "the frame announced an inline body";

    CFLAddDvrRequest m;
    m.contentLength = 8192;
    // A null pointer counts as no body and gives 0 even with a length of 10. A negative length and
    // one above 64 MiB give -1, and a length of 0 is accepted. This differs from the XML decoders
    // of the stream messages, which refuse null and empty input.
    EXPECT_EQ(m.decode(nullptr, 10), 0);
    EXPECT_EQ(m.decode(body, -1), -1);
    EXPECT_EQ(m.decode(body, 64 * 1024 * 1024 + 1), -1);
    EXPECT_EQ(m.decode(body, 0), 0);
    // None of the calls above stored anything, not even the two that returned 0.
    EXPECT_EQ(m._devPort, 0u);

    // Read within len: the bytes behind it are not part of the body.
    char unterminated[] = {'p', 'o', 'r', 't', '=', '1', '2'};
    // The six bytes are "port=1" with no NUL behind them, so the number has to end where the
    // length does.
    EXPECT_EQ(decodeLarge(m, std::string(unterminated, 6)), 0);
    EXPECT_EQ(m._devPort, 1u);
}

TEST(AddDvr, JsonTextSetterAndLengthChecks) {
    CFLAddDvrRequest m;
    EXPECT_EQ(m.setJsonString((char*)"{\"k\":1}", 7), 0);
    // The message's own text given back is copied before the old one goes.
    EXPECT_EQ(m.setJsonString(m.getJsonString() + 1, 5), 0);
    EXPECT_STREQ(m.getJsonString(), "\"k\":1");
    EXPECT_EQ(m._jsonStringLen, 5);

    // A length of 0 with a pointer that is not null stores an empty text. This is not the same as
    // having none.
    EXPECT_EQ(m.setJsonString((char*)"x", 0), 0);
    ASSERT_NE(m.getJsonString(), nullptr);
    EXPECT_STREQ(m.getJsonString(), "");
    // A negative length with a text and a length without a text both drop the held text. The
    // setter still returns 0, so its result does not tell whether a text is held.
    for (int len : {-1, 3}) {
        EXPECT_EQ(m.setJsonString(len < 0 ? (char*)"abc" : nullptr, len), 0);
        EXPECT_EQ(m.getJsonString(), nullptr);
        EXPECT_EQ(m._jsonStringLen, 0);
    }

    // A length without a text, or a negative one, is not sent.
    m._jsonStringLen = 4;
    EXPECT_EQ(m.serialize(), -1);
    // Brings back a valid text first, so that the next refusal is due to the negative length
    // alone.
    m.setJsonString((char*)"abcd", 4);
    m._jsonStringLen = -1;
    EXPECT_EQ(m.serialize(), -1);
}

TEST(Dvr, OtherRequestsBothWays) {
    const BodyCase cases[] = {
        {"deleteDvr",
         [] {
             auto* m = new CFLDeleteDvrRequest;
             m->_sessionId = 4294967295u;
             return m;
         },
         "id=4294967295"},
        {"timingDvr: the low 32 bits of the time",
         [] {
             auto* m = new CFLTimingDvrRequest;
             strcpy(m->_dvrId, "dvr1");
             // 0x100000005 is 4294967301, that is 4294967296 + 5, so the written time is 5.
             m->_dateTime = 0x100000005ull;
             strcpy(m->_salt, "s1");
             return m;
         },
         "id=dvr1&time=5&useless=s1"},
        {"timingDvr, empty", [] { return new CFLTimingDvrRequest; }, "id=&time=0&useless="},
    };
    expectBodiesBothWays(cases);

    CFLTimingDvrRequest wide;
    // Reading is wider than writing: 5000000000 does not fit in 32 bits and is still stored whole.
    // A time that was read may therefore be written back as a different number.
    ASSERT_GT(read_frame(wide, request("timingDvr", "time=5000000000&useless=abcdef")), 0);
    EXPECT_EQ(wide._dateTime, 5000000000ull) << "the whole value is read";
    // The salt is cut to the three characters that its field holds.
    EXPECT_STREQ(wide._salt, "abc");
}

TEST(Dvr, Answers) {
    // The delete answer carries only the salt, while the others carry a session number. A
    // proxyPort of -1 is written as 4294967295 and has to be read back into the signed field.
    const BodyCase cases[] = {
        {"addDvr",
         [] {
             auto* m = new CFLAddDvrResponse;
             m->_sessionId = 7;
             m->_proxyPort = -1;
             return m;
         },
         xml_body("  <session>7</session>\n  <proxyPort>4294967295</proxyPort>\n")},
        {"deleteDvr: the salt",
         [] {
             auto* m = new CFLDeleteDvrResponse;
             strcpy(m->_salt, "abc");
             return m;
         },
         xml_body("  <useless>abc</useless>\n")},
        {"addDvrVolume",
         [] {
             auto* m = new CFLAddDvrVolumeResponse;
             m->_sessionId = 8;
             return m;
         },
         xml_body("  <session>8</session>\n")},
        {"timingDvr",
         [] {
             auto* m = new CFLTimingDvrResponse;
             m->_sessionId = 9;
             return m;
         },
         xml_body("  <session>9</session>\n")},
    };
    expectBodiesBothWays(cases);

    CFLAddDvrResponse noPort;
    // A value that differs from the default, so that a reader which resets the port would be
    // noticed.
    noPort._proxyPort = 5;
    EXPECT_GT(read_frame(noPort, answer("addDvr", "  <session>1</session>\n")), 0);
    EXPECT_EQ(noPort._proxyPort, 5) << "an absent proxyPort keeps the field";
    CFLAddDvrResponse noSession;
    // The session is required, in contrast to the port: an answer with just a port is refused.
    EXPECT_EQ(read_frame(noSession, answer("addDvr", "  <proxyPort>1</proxyPort>\n")), -1);
    CFLTimingDvrResponse timing;
    EXPECT_EQ(read_frame(timing, answer("timingDvr", "")), -1);
    CFLAddDvrVolumeResponse volume;
    // Element names are matched with their case, so "Session" is not taken for "session".
    EXPECT_EQ(read_frame(volume, answer("addDvrVolume", "  <Session>1</Session>\n")), -1);
}

TEST(AddDvrVolume, HeadWithTheCallersBody) {
    CFLAddDvrVolumeRequest none;
    std::string f = serialized(none);
    EXPECT_EQ(f, request_frame("", "", asynch("addDvrVolume"), "")) << "empty URL, no Content-Type line, no body";

    CFLAddDvrVolumeRequest own;
    strcpy(own.url, "http://h:1/addDvrVolume");
    // The caller writes its text straight into the inline buffer and sets no length. The frame
    // announces the 7 characters all the same. Both this and the URL have to be in place before
    // serialize().
    strcpy(own.getBody(), "a=1&b=2");
    f = serialized(own);
    EXPECT_EQ(f, request_frame("http://h:1/addDvrVolume", "", asynch("addDvrVolume"), "a=1&b=2"));
    std::unique_ptr<CFLAddDvrVolumeRequest> back(read_back<CFLAddDvrVolumeRequest>(f));
    ASSERT_NE(back, nullptr);

    CFLAddDvrVolumeRequest large;
    std::string text(9000, 'v');
    // 9000 characters are above the inline limit, so the text is attached and the head goes out
    // alone.
    ASSERT_EQ(large.attachLargeBody(&text[0], (int)text.size()), 0);
    std::string head = serialized(large);
    EXPECT_EQ(large.contentLength, 9000);
    // The two spaces behind POST are the empty URL. There is no Content-Type line between the
    // length and the asynch line.
    EXPECT_EQ(head, "POST  HTTP/1.1\r\nContent-Length: 9000\r\n" + asynch("addDvrVolume") + "\r\n");
    int used = 0;
    // The general reader has to pick the message type from the head alone. It reports the size of
    // the head as used, which leaves the stream at the first byte of the body.
    std::unique_ptr<CFLMessage> fromHead(CFLMessage::createPDUFromStream(&head[0], (int)head.size(), used));
    ASSERT_NE(fromHead, nullptr);
    EXPECT_EQ(used, (int)head.size());

    std::string partial = request_frame("", "", asynch("addDvrVolume"), "abcdef");
    // 4 of the 6 announced bytes are left. Although this request does not interpret its body, the
    // reader still waits for all of it and returns -2.
    partial.resize(partial.size() - 2);
    CFLAddDvrVolumeRequest cut;
    EXPECT_EQ(read_frame(cut, partial), -2);
}

}  // namespace
