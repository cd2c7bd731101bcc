// Vehicle and face alarms: "cuMfAlarm" and "CU_FaceRecognitionAlarm".
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_PCSPTS/CFL_CU_FaceRecognitionAlarm.h"
#include "protocol/CFL_PCSPTS/CFL_CU_MfAlarm.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

// Checks the two alarm messages and the pair walker with its raw tail key. The "cuMfAlarm" request
// is written and read as an ordinary form body. The face alarm's pairs and JSON text are built by
// encode and parsed by decode, separately from the HTTP frame; its JSON comes last and may itself
// hold "&" and "=". The tests therefore follow that text through encoding, decoding and encoding
// again, along with its announced length. The final test calls the walker directly with and
// without a raw key.
TEST(MfAlarmRequest, NewAndFilledBodies) {
    CFLCUMfAlarmRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/cuMfAlarm", kOctet, asynch("cuMfAlarm"),
                               "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&mfAlarmMsg1=0&"
                               "mfAlarmMsg2=0&omtype=0&message="));

    CFLCUMfAlarmRequest full;
    strcpy(full._destIp, "10.1.1.1");
    full._destPort = 8000;
    full._type = 255;
    full._status = 1;
    full._channel = 7;
    full._alarmLevel = 2;
    // Above 2147483647, so the time must be handled as unsigned all the way to the body and back.
    full._alarmTime = 4000000000u;
    full._deviceType = 6;
    strcpy(full._deviceId, "dev");
    // Sent as 4294967295 and read back as -1.
    full._nDevMfMsg1 = -1;
    full._nDevMfMsg2 = 9;
    full._omType = 3;
    // The value holds an "=" of its own and must come back whole, so here the key ends at the
    // first "=", unlike in the traffic-flow subscription.
    strcpy(full._message, "a=b c");
    f = serialized(full);
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/cuMfAlarm", kOctet, asynch("cuMfAlarm"),
                               "type=255&status=1&channelno=7&alarmLevel=2&alarmTime=4000000000&devtype=6&id=dev&"
                               "mfAlarmMsg1=4294967295&mfAlarmMsg2=9&omtype=3&message=a=b c"));
    EXPECT_EQ(serialized(full), f) << "a second serialize writes the same frame";

    CFLCUMfAlarmRequest r;
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(r._type, 255);
    EXPECT_EQ(r._status, 1);
    EXPECT_EQ(r._channel, 7);
    EXPECT_EQ(r._alarmLevel, 2);
    EXPECT_EQ(r._alarmTime, 4000000000u);
    EXPECT_EQ(r._deviceType, 6);
    EXPECT_STREQ(r._deviceId, "dev");
    EXPECT_EQ(r._nDevMfMsg1, -1);
    EXPECT_EQ(r._nDevMfMsg2, 9);
    EXPECT_EQ(r._omType, 3);
    EXPECT_STREQ(r._message, "a=b c");

    // The 8-bit fields keep the low 8 bits; absent keys keep their values.
    std::string g = request_frame("http://h:1/cuMfAlarm", kOctet, asynch("cuMfAlarm"), "channelno=256&omtype=258");
    CFLCUMfAlarmRequest n;
    strcpy(n._deviceId, "kept");
    ASSERT_EQ(n.deserialize(&g[0], (int)g.size()), (int)g.size());
    EXPECT_EQ(n._channel, 0);
    EXPECT_EQ(n._omType, 2);
    EXPECT_STREQ(n._deviceId, "kept");
}

// Sets the pairs but not the JSON, which a test adds through setJsonData. The texts are copied
// unchecked, so the caller must keep them within the fields.
void fill(CFLCUFaceRecognitionAlarmRequest& m, const std::string& id, const std::string& ip, const std::string& ipy) {
    strcpy(m.m_deviceId, id.c_str());
    strcpy(m.m_ptsIp, ip.c_str());
    strcpy(m.m_ptsIpy, ipy.c_str());
    m.m_picPort = 80;
    m.m_picPorty = 81;
    m.m_type = 3;
    m.m_channel = 2;
    m.m_status = 1;
}

TEST(FaceAlarmRequest, EncodeAndDecodeKeepTheRawJson) {
    CFLCUFaceRecognitionAlarmRequest m;
    fill(m, "dev1", "1.2.3.4", "5.6.7.8");
    // "&" and "=" inside the JSON would break it up if it were split like the other pairs.
    const char* json = "{\"a\":\"x&y=z\",\"b\":[1,2]}";
    m.setJsonData(json, (unsigned)strlen(json));
    std::string body = encoded(m);
    EXPECT_EQ(body, "id=dev1&ptsIp=1.2.3.4&ptsIpy=5.6.7.8&picPort=80&picPorty=81&type=3&channelno=2&status=1&jsonLen=" +
                        std::to_string(strlen(json)) + "&jsonData=" + json);

    CFLCUFaceRecognitionAlarmRequest r;
    // decode takes a writable buffer, so it gets a copy and body stays as the reference for the
    // comparisons below.
    std::string copy = body;
    ASSERT_EQ(r.decode(&copy[0], (int)copy.size()), 0);
    EXPECT_STREQ(r.m_deviceId, "dev1");
    EXPECT_STREQ(r.m_ptsIp, "1.2.3.4");
    EXPECT_STREQ(r.m_ptsIpy, "5.6.7.8");
    EXPECT_EQ(r.m_picPort, 80);
    EXPECT_EQ(r.m_picPorty, 81);
    EXPECT_EQ(r.m_type, 3);
    EXPECT_EQ(r.m_channel, 2);
    EXPECT_EQ(r.m_status, 1);
    EXPECT_EQ(r.m_jsonLen, strlen(json));
    EXPECT_STREQ(r.m_jsonData, json);
    // After decode the length includes the terminator, while after encode it is the body size
    // alone. Code that sends the buffer has to know which of the two calls filled it.
    EXPECT_EQ(r.getEncodeLen(), (int)body.size() + 1) << "the received copy and its terminator";
    EXPECT_EQ(std::string(r.getEncodeBuf(), body.size()), body);

    // Encoding the received request again gives the same body.
    EXPECT_EQ(encoded(r), body);
}

TEST(FaceAlarmRequest, LongJsonAndLongPairsAreCarriedWhole) {
    struct Case {
        size_t idLen, ipLen, jsonLen;
    } cases[] = {
        {20, 13, 5000},  // pairs within the room the format leaves them
        {63, 63, 300},   // pairs of about 250 characters: the JSON is not cut
    };
    for (const Case& c : cases) {
        CFLCUFaceRecognitionAlarmRequest m;
        fill(m, std::string(c.idLen, 'd'), std::string(c.ipLen, '1'), std::string(c.ipLen, '2'));
        std::string json(c.jsonLen, 'j');
        // Separators are put inside the filler text so that a reader splitting the JSON would
        // shorten it.
        json[10] = '&';
        json[20] = '=';
        m.setJsonData(json.data(), (unsigned)json.size());
        std::string body = encoded(m);
        ASSERT_GE(body.size(), json.size());
        // The 9 is the length of "jsonData=", so this compares the whole tail of the body, key
        // included.
        EXPECT_EQ(body.substr(body.size() - json.size() - 9), "jsonData=" + json) << c.idLen;
        EXPECT_EQ(m.getEncodeLen(), (int)body.size());

        CFLCUFaceRecognitionAlarmRequest r;
        ASSERT_EQ(r.decode(&body[0], (int)body.size()), 0);
        EXPECT_EQ(std::string(r.m_jsonData), json);
        EXPECT_EQ(std::string(r.m_deviceId), std::string(c.idLen, 'd'));
    }
}

TEST(FaceAlarmRequest, EncodeWithoutJson) {
    CFLCUFaceRecognitionAlarmRequest m;
    EXPECT_EQ(encoded(m), "id=&ptsIp=&ptsIpy=&picPort=0&picPorty=0&type=0&channelno=0&status=0&jsonLen=0&jsonData=");

    // A length without a text is refused and changes nothing.
    char* before = m.getEncodeBuf();
    m.m_jsonLen = 5;
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(m.getEncodeBuf(), before);

    // A text holding a NUL ends there; setting null clears the text.
    m.setJsonData("ab\0cd", 5);
    // The stored length stays 5 as passed in, although only the two characters before the NUL
    // reach the body.
    EXPECT_EQ(m.m_jsonLen, 5u);
    std::string body = encoded(m);
    EXPECT_EQ(body.substr(body.size() - 11), "jsonData=ab") << body;
    // The length 3 is ignored when the text is null, so no length without a text remains for
    // encode to refuse.
    m.setJsonData(nullptr, 3);
    EXPECT_EQ(m.m_jsonData, nullptr);
    EXPECT_EQ(m.m_jsonLen, 0u);
}

TEST(FaceAlarmRequest, DecodeEdges) {
    CFLCUFaceRecognitionAlarmRequest r;
    EXPECT_EQ(r.decode(nullptr, 3), -1);
    char none[1] = {0};
    EXPECT_EQ(r.decode(none, -1), -1);
    EXPECT_EQ(r.m_jsonData, nullptr) << "a refused decode changes nothing";

    // An empty body is valid, unlike a null pointer or a negative length. It leaves an allocated
    // empty text in place of null, and an encode length of 1 for the terminator alone.
    ASSERT_EQ(r.decode(none, 0), 0);
    ASSERT_NE(r.m_jsonData, nullptr);
    EXPECT_STREQ(r.m_jsonData, "");
    EXPECT_EQ(r.m_jsonLen, 0u);
    EXPECT_EQ(r.getEncodeLen(), 1);

    // Keys are trimmed, values are not; "jsonData" takes the rest of the
    // body wherever it stands, and "jsonLen" is at most its length.
    std::string body = " id =dev & jsonLen=99&jsonData= {\"k\":1}&type=5&status=2";
    CFLCUFaceRecognitionAlarmRequest s;
    // Preset to show that "type=5" is not read as a pair: it stands after "jsonData=" and belongs
    // to the JSON text.
    s.m_type = 7;
    ASSERT_EQ(s.decode(&body[0], (int)body.size()), 0);
    EXPECT_STREQ(s.m_deviceId, "dev ");
    // The announced 99 is lowered to what arrived: 8 characters for the JSON with its leading
    // space, 7 for "&type=5" and 9 for "&status=2".
    EXPECT_EQ(s.m_jsonLen, 24u);
    EXPECT_STREQ(s.m_jsonData, " {\"k\":1}&type=5&status=2");
    EXPECT_EQ(s.m_type, 7);

    // A device id holding "&" does not cost the JSON text.
    CFLCUFaceRecognitionAlarmRequest m;
    // The id is not escaped, so the reader sees "id=a" and a stray "b" without "=", and only the
    // id is shortened.
    fill(m, "a&b", "1", "2");
    m.setJsonData("{}", 2);
    std::string sent = encoded(m);
    CFLCUFaceRecognitionAlarmRequest t;
    ASSERT_EQ(t.decode(&sent[0], (int)sent.size()), 0);
    EXPECT_STREQ(t.m_jsonData, "{}");
    EXPECT_EQ(t.m_jsonLen, 2u);
    EXPECT_STREQ(t.m_deviceId, "a");
}

// "jsonLen" announces the JSON text: it reads as the smaller of what it
// says and the text received.
TEST(FaceAlarmRequest, AnnouncedLengthCutToTheTextReceived) {
    struct Case {
        const char* body;
        uint32 len;
        const char* json;
    } cases[] = {
        {"jsonLen=99&jsonData={}", 2, "{}"},
        {"jsonLen=1&jsonData={}", 1, "{}"},
        {"jsonLen=4294967295&jsonData=abc", 3, "abc"},
        {"jsonLen=5", 0, ""},
        {"jsonData={}", 0, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string body = c.body;
        CFLCUFaceRecognitionAlarmRequest m;
        ASSERT_EQ(m.decode(&body[0], (int)body.size()), 0);
        EXPECT_EQ(m.m_jsonLen, c.len);
        EXPECT_STREQ(m.m_jsonData, c.json);
    }
}

TEST(FaceAlarmRequest, HeadOnlyFramesAndLargeShape) {
    CFLCUFaceRecognitionAlarmRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    // Serializing without a previous encode gives a frame with an empty body, not the pairs with
    // default values.
    std::string f = serialized(m);
    EXPECT_EQ(f, request_frame("http://10.1.1.1:8000/CU_FaceRecognitionAlarm", kOctet,
                               asynch("CU_FaceRecognitionAlarm"), ""));

    // A body that arrives inline is decoded from the received request.
    CFLCUFaceRecognitionAlarmRequest src;
    fill(src, "dev", "1.1.1.1", "2.2.2.2");
    src.setJsonData("{\"x\":\"&\"}", 9);
    std::string body = encoded(src);
    std::string frame =
        request_frame("http://h:1/CU_FaceRecognitionAlarm", kOctet, asynch("CU_FaceRecognitionAlarm"), body);
    int used = 0;
    CFLMessage* msg = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    CFLCUFaceRecognitionAlarmRequest* r = dynamic_cast<CFLCUFaceRecognitionAlarmRequest*>(msg);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(used, (int)frame.size());
    // The received frame's body is passed to decode as a separate step, and that call fills the
    // fields checked next.
    ASSERT_EQ(r->decode(r->getBody(), r->getBodyLen()), 0);
    EXPECT_STREQ(r->m_jsonData, "{\"x\":\"&\"}");
    EXPECT_STREQ(r->m_deviceId, "dev");
    delete r;

    // Content-Length 500 with 200 bytes: -2; 9000: the head's byte count.
    std::string head = "POST http://h:1/CU_FaceRecognitionAlarm HTTP/1.1\r\nContent-Length: ";
    // The leading "\r\n" closes the Content-Length line and the last one ends the head, so the
    // frame without body bytes is exactly as long as its head.
    std::string rest = "\r\nContent-Type: application/octet-stream\r\n" + asynch("CU_FaceRecognitionAlarm") + "\r\n";
    std::string partial = head + "500" + rest + std::string(200, 'b');
    CFLCUFaceRecognitionAlarmRequest p;
    // An incomplete body gives -2 here, while the traffic-flow request answers -1 to one; callers
    // must not treat the two codes alike.
    EXPECT_EQ(p.deserialize(&partial[0], (int)partial.size()), -2);
    std::string large = head + "9000" + rest;
    CFLCUFaceRecognitionAlarmRequest q;
    // With 9000 announced the missing body is no error: the head alone is accepted and its size
    // returned.
    EXPECT_EQ(q.deserialize(&large[0], (int)large.size()), (int)large.size());
}

TEST(FaceAlarmResponse, SaltOnlyAndRequired) {
    CFLCUFaceRecognitionAlarmResponse m;
    strcpy(m._salt, "abc");
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame("text/xml", asynch("CU_FaceRecognitionAlarm"), xml_body("  <useless>abc</useless>\n")));
    CFLCUFaceRecognitionAlarmResponse back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back._salt, "abc");
    // The XML is well formed but lacks "useless", which is required even though its text may be
    // empty.
    std::string none = response_frame("text/xml", asynch("CU_FaceRecognitionAlarm"), xml_body("  <x/>\n"));
    CFLCUFaceRecognitionAlarmResponse missing;
    EXPECT_EQ(missing.deserialize(&none[0], (int)none.size()), -1);

    CFLCUMfAlarmResponse mf;
    std::string g = serialized(mf);
    EXPECT_EQ(g, response_frame("text/xml", asynch("cuMfAlarm"), xml_body("  <useless></useless>\n")));
}

// The walker's raw tail: the value of its key runs to the end of the text.
TEST(PairWalker, RawTailKeyTakesTheRestOfTheText) {
    std::vector<std::pair<std::string, std::string>> got;
    // Copies key and value into strings, so the results can be checked after the walk has ended.
    auto collect = [&got](const char* k, const char* v) { got.emplace_back(k, v); };
    const char text[] = "a=1& data = x&y=z &b=2";
    // The buffer size of 8 is smaller than the 10-character tail, which must still arrive whole.
    // Both trims the space after "=" but leaves the spaces inside the tail.
    cfl::walkPairs(text, (int)strlen(text), 8, collect, cfl::PairTrim::Both, "data");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(std::string("a"), std::string("1")));
    EXPECT_EQ(got[1], std::make_pair(std::string("data"), std::string("x&y=z &b=2"))) << "not cut by the pair buffer";

    got.clear();
    // KeyOnly still finds "data" despite the spaces around it, but the value keeps its leading
    // space.
    cfl::walkPairs(text, (int)strlen(text), 0, collect, cfl::PairTrim::KeyOnly, "data");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].second, " x&y=z &b=2");

    got.clear();
    cfl::walkPairs(text, (int)strlen(text), 0, collect);
    // The four are "a=1", " data = x", "y=z " and "b=2".
    EXPECT_EQ(got.size(), 4u) << "without a raw key every pair is split";
}

}  // namespace
