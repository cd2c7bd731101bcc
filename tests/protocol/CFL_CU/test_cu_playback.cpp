// Playback messages: a record file (UrlHelper request), a time range and an
// iSCSI time range (URL-form requests), their stops, and the start answers
// that share the stream fields.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_IscsiPlayBack.h"
#include "protocol/CFL_CU/CFL_CU_PlayBack.h"
#include "cu_messages.h"

namespace {

using namespace cutest;

// Compares the body a request writes with the expected text, then has the frame read back where
// its text allows it. The long strings check that full fields are neither cut nor run into the
// next key.
TEST(PlaybackRequests, FramesBothWays) {
    const std::string f511(511, 'f'), c63(63, 'c'), d127(127, 'd');
    struct Case {
        const char* what;
        // Returns a new message that the caller owns; the loop below hands it to a unique_ptr.
        // Some of the lambdas capture the strings above by reference, so they must run while those
        // strings are alive.
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new file request", req<CFLCUStartPlayBackRequest>(),
         "id=0&source=0&ssId=0&handle=0&diskid=&cameraid=&filename=&nvrId=&playbackMode=0&bBackupRecord=0&"
         "beginTimestamp=0&endTimestamp=0&hostIp=&busitype=0&isNewMedia=0&videoOnLowerPlatform=0"},
        {"file request: signed fields signed, full texts",
         req<CFLCUStartPlayBackRequest>([&](CFLCUStartPlayBackRequest& m) {
             m._userId = 4294967295u;
             // The largest value the source field keeps; a larger one loses its upper bits, as the
             // 300 in the conversion test shows.
             m._source = 255;
             m._ssId = 2;
             m._handle = 3;
             strcpy(m._disk, "disk1");
             strcpy(m._cameraId, c63.c_str());
             strcpy(m._filename, f511.c_str());
             strcpy(m.m_nvrId, "nvr");
             m._playbackMode = 4;
             m._bBackupRecord = true;
             // The largest unsigned 64-bit value, 18446744073709551615. It would come out as -1 if
             // it were written signed.
             m._beginTimestamp = UINT64_MAX;
             m._endTimestamp = 5000000000ULL;
             strcpy(m._hostIp, "1.2.3.4");
             m.m_busiType = 6;
             // Written as "-1" in this request. The time request writes the same value in its
             // field of the same name as 4294967295, so the two writers cannot be swapped.
             m._isNewMedia = -1;
             m._videoOnLowerPlatform = -2;
         }),
         "id=4294967295&source=255&ssId=2&handle=3&diskid=disk1&cameraid=" + c63 + "&filename=" + f511 +
             "&nvrId=nvr&playbackMode=4&bBackupRecord=1&beginTimestamp=18446744073709551615&"
             "endTimestamp=5000000000&hostIp=1.2.3.4&busitype=6&isNewMedia=-1&videoOnLowerPlatform=-2"},
        {"new time request", req<CFLCUTimePlayRequest>(),
         "id=0&source=0&cameraid=&endtime=0&streamtype=0&recordType=0&begintime=0&nvrId=&bBackupRecord=0&hostIp=&"
         "busitype=0&videoOnLowerPlatform=0&isNewMedia=0"},
        {"time request: -1 as its unsigned value", req<CFLCUTimePlayRequest>([&](CFLCUTimePlayRequest& m) {
             m._userId = 1;
             m._source = 200;
             strcpy(m._cameraId, c63.c_str());
             // Start and end differ because the body puts endtime ahead of begintime. With equal
             // values an exchange of the two would go unnoticed.
             m._startTime = 10;
             m._endTime = 20;
             m._streamType = 1;
             m._recordType = 2;
             strcpy(m.m_nvrId, "n");
             m._bBackupRecord = true;
             strcpy(m._hostIp, "h");
             m.m_busiType = 3;
             m._videoOnLowerPlatform = 1;
             m._isNewMedia = -1;
         }),
         "id=1&source=200&cameraid=" + c63 +
             "&endtime=20&streamtype=1&recordType=2&begintime=10&nvrId=n&bBackupRecord=1&hostIp=h&busitype=3&"
             "videoOnLowerPlatform=1&isNewMedia=4294967295"},
        {"iSCSI request", req<CFLCUIscsiPlaybackByTimeRequest>([&](CFLCUIscsiPlaybackByTimeRequest& m) {
             m._streamId = 9;
             strcpy(m._cameraId, "cam");
             // The largest value of a 16-bit field; the conversion test shows 70000 wrapping in
             // it.
             m._streamType = 65535;
             m._beginTime = 1;
             m._endTime = 4294967295u;
             strcpy(m._diskuuid, d127.c_str());
             m._totalsize = 7;
         }),
         "id=9&cameraid=cam&begintime=1&endtime=4294967295&streamtype=65535&size=7&diskid=" + d127},
        {"stop", req<CFLCUStopPlayBackRequest>([&](CFLCUStopPlayBackRequest& m) {
             m._sessionId = 4294967295u;
             strcpy(m._szCameraId, c63.c_str());
         }),
         "session=4294967295&cameraId=" + c63},
        {"iSCSI stop carries the salt last", req<CFLCUStopIscsiPlayBackRequest>([](CFLCUStopIscsiPlayBackRequest& m) {
             m._sessionId = 5;
             // The salt is written without escaping, so the body reads "useless=s&t". A reader
             // would end the salt at the "&" and take "t" for another pair.
             strcpy(m._salt, "s&t");
         }),
         "session=5&useless=s&t"},
        {"new iSCSI stop", req<CFLCUStopIscsiPlayBackRequest>(), "session=0&useless="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // An "&" in the salt reads as a separator: that frame is not read back.
        expect_request_both_ways(*m, c.body, strchr(m->_salt, '&') == nullptr);
    }
}

// UrlHelper reads an absent key as empty and does not trim; the URL-form
// readers leave the field and trim.
TEST(PlaybackRequests, AbsentKeysAndConversions) {
    // The same kinds of input go through both families of readers, so that their differences stand
    // side by side. Fields are filled beforehand wherever the question is whether an absent key
    // clears them.
    CFLCUStartPlayBackRequest file;
    strcpy(file.m_nvrId, "held");
    file._handle = 8;
    // 300 is 256 + 44, so the 8-bit source keeps 44. Any non-zero number such as -1 sets the flag,
    // and 4294967295 wraps to -1 in the signed field. The last pair, "a=b=c", has two separators
    // and does not make the read fail.
    ASSERT_GT(read_request(file,
                           "id=1&source=300&bBackupRecord=-1&isNewMedia=4294967295& hostIp=x&"
                           "endTimestamp=18446744073709551615&a=b=c"),
              0);
    EXPECT_STREQ(file.m_nvrId, "") << "an absent key empties the field";
    EXPECT_EQ(file._handle, 0u);
    EXPECT_EQ(file._source, 44) << "the low 8 bits of 300";
    EXPECT_TRUE(file._bBackupRecord);
    EXPECT_EQ(file._isNewMedia, -1);
    EXPECT_EQ(file._endTimestamp, UINT64_MAX);
    EXPECT_STREQ(file._hostIp, "") << "\" hostIp\" is another key";

    CFLCUTimePlayRequest time;
    strcpy(time.m_nvrId, "held");
    // The blanks around "isNewMedia" and its value are trimmed, so the key matches and 4294967295
    // gives -1. In the UrlHelper request above, the blank before hostIp made it a different key.
    ASSERT_GT(read_request(time, "source=300& isNewMedia = 4294967295 &bBackupRecord=2&videoOnLowerPlatform=-1"), 0);
    EXPECT_STREQ(time.m_nvrId, "held") << "an absent key leaves the field";
    EXPECT_EQ(time._source, 44);
    EXPECT_EQ(time._isNewMedia, -1);
    EXPECT_EQ(time._videoOnLowerPlatform, -1);
    EXPECT_TRUE(time._bBackupRecord);

    CFLCUIscsiPlaybackByTimeRequest iscsi;
    // 70000 wraps to 4464 in 16 bits, the 200 letters are cut to the 127 that fit before the
    // terminator, and -1 becomes 4294967295 in the unsigned size.
    ASSERT_GT(read_request(iscsi, "streamtype=70000&diskid=" + std::string(200, 'd') + "&size=-1"), 0);
    EXPECT_EQ(iscsi._streamType, 70000 - 65536) << "the low 16 bits";
    EXPECT_EQ(iscsi._totalsize, 4294967295u);
    EXPECT_EQ(std::string(iscsi._diskuuid), std::string(127, 'd'));

    CFLCUStopPlayBackRequest stop;
    // Keys are compared with case. The playback requests spell this key "cameraid", but the stop
    // request knows only "cameraId".
    ASSERT_GT(read_request(stop, "session=3&cameraid=lower"), 0);
    EXPECT_EQ(stop._sessionId, 3u);
    EXPECT_STREQ(stop._szCameraId, "") << "only \"cameraId\" fills the camera";

    CFLCUStopIscsiPlayBackRequest salted;
    // The salt field holds three characters and a terminator, so the fourth letter is dropped and
    // the read still succeeds.
    ASSERT_GT(read_request(salted, "session=4&useless=abcd"), 0);
    EXPECT_EQ(salted._sessionId, 4u);
    EXPECT_STREQ(salted._salt, "abc");
}

// ---- start answers ----

struct Stream {
    // These defaults sit at the edges of their types and match the literal values in
    // stream_elements(), so a change here needs the same change there. The token -1, for instance,
    // appears there as 4294967295.
    std::string url = "rtsp://p/1";
    uint32 session = 4294967295u;
    unsigned char prot = 255;
    int32 token = -1;
};

// A template because the start answers are filled through equal field names. The URL is copied
// without a check, so it must fit the message's field; 1023 characters is the longest used here.
template <class T>
void fill_stream(T& m, const Stream& s = Stream()) {
    strcpy(m._url, s.url.c_str());
    m._sessionId = s.session;
    m._prot = s.prot;
    m._token = s.token;
}

// Builds the shared elements in the order the answers write them, which differs from the order
// they are read in. "skip" names one element to leave out, and the empty default leaves out none.
std::string stream_elements(const std::string& skip = "", const std::string& url = "rtsp://p/1") {
    std::string s;
    if (skip != "session") s += el("session", "4294967295");
    if (skip != "prot") s += el("prot", "255");
    if (skip != "url") s += el("url", url);
    if (skip != "token") s += el("token", "4294967295");
    return s;
}

// Compares the frame of an answer as a whole and then reads it back into a new object, so a value
// that is written and read wrongly in the same way still fails on the text.
TEST(PlaybackAnswers, StartAnswersBothWays) {
    const std::string url1023(1023, 'u');

    CFLCUStartPlayBackResponse file;
    fill_stream(file);
    // Signed in the object but written unsigned, as 4294967295, and expected to come back as -1.
    file._isMinRoute = -1;
    std::string f = serialized(file);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuStartPlayBack"),
                                xml_body(stream_elements() + el("isMinRoute", "4294967295"))));
    // read_back returns an object the caller must free, or null on failure, hence the check before
    // its fields are used.
    std::unique_ptr<CFLCUStartPlayBackResponse> fb(read_back<CFLCUStartPlayBackResponse>(f));
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->_token, -1);
    EXPECT_EQ(fb->_prot, 255);
    EXPECT_EQ(fb->_sessionId, 4294967295u);
    EXPECT_EQ(fb->_isMinRoute, -1);
    EXPECT_STREQ(fb->_url, "rtsp://p/1");

    CFLCUTimePlayResponse time;
    Stream s;
    s.url = url1023;
    fill_stream(time, s);
    // Three different values, so that an exchange between the flags would show.
    time._isFromDeviceGetStream = 1;
    time._isMinRoute = 2;
    time._isDirectMedia = 3;
    f = serialized(time);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuStartTimePlayback"),
                                xml_body(stream_elements("", url1023) + el("isFromDeviceGetStream", "1") +
                                         el("isMinRoute", "2") + el("isDirectMedia", "3"))));
    std::unique_ptr<CFLCUTimePlayResponse> tb(read_back<CFLCUTimePlayResponse>(f));
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(std::string(tb->_url), url1023);
    EXPECT_EQ(tb->_isFromDeviceGetStream, 1);
    EXPECT_EQ(tb->_isMinRoute, 2);
    EXPECT_EQ(tb->_isDirectMedia, 3);

    CFLCUIscsiPlaybackByTimeResponse iscsi;
    fill_stream(iscsi);
    f = serialized(iscsi);
    // The iSCSI answer has only the shared elements and no flags behind them.
    EXPECT_EQ(f, response_frame(kXml, asynch("cuIssciTimePlayback"), xml_body(stream_elements())));
    std::unique_ptr<CFLCUIscsiPlaybackByTimeResponse> ib(read_back<CFLCUIscsiPlaybackByTimeResponse>(f));
    ASSERT_NE(ib, nullptr);
    EXPECT_EQ(ib->_token, -1);
}

// The readers take token, url, prot, session (required) in this order, then
// the optional flags.
TEST(PlaybackAnswers, RequiredAndOptionalElements) {
    CFLCUStartPlayBackResponse noSession;
    // A missing required element returns -1 but does not undo what was read before it. After a
    // failure the object is partly filled and must not be used as a whole answer.
    EXPECT_EQ(read_answer(noSession, xml_body(stream_elements("session"))), -1);
    EXPECT_EQ(noSession._token, -1);
    EXPECT_STREQ(noSession._url, "rtsp://p/1");
    EXPECT_EQ(noSession._prot, 255) << "the fields read before it are set";
    EXPECT_EQ(noSession._sessionId, 0u);

    CFLCUIscsiPlaybackByTimeResponse noToken;
    EXPECT_EQ(read_answer(noToken, xml_body(stream_elements("token"))), -1);
    EXPECT_EQ(noToken._url[0], 0) << "token is read first";

    CFLCUStartPlayBackResponse noFlag;
    // 7 is neither a default nor a value in the text, so finding it afterwards proves that the
    // reader did not touch the field.
    noFlag._isMinRoute = 7;
    EXPECT_GT(read_answer(noFlag, xml_body(stream_elements())), 0);
    EXPECT_EQ(noFlag._isMinRoute, 7);

    CFLCUTimePlayResponse noFlags;
    noFlags._isFromDeviceGetStream = noFlags._isMinRoute = noFlags._isDirectMedia = 7;
    // Only the last flag is present. It is still found with the two before it absent, and its 0 is
    // stored like any other value.
    EXPECT_GT(read_answer(noFlags, xml_body(stream_elements() + el("isDirectMedia", "0"))), 0);
    EXPECT_EQ(noFlags._isFromDeviceGetStream, 7);
    EXPECT_EQ(noFlags._isMinRoute, 7);
    EXPECT_EQ(noFlags._isDirectMedia, 0);

    // A long URL is cut to 1023; a token that is no number reads 0; an empty
    // element leaves its field.
    CFLCUTimePlayResponse cut;
    // Set beforehand because "<prot />" counts as present, so the read goes on, but it holds no
    // text to store and the 9 remains.
    cut._prot = 9;
    std::string body =
        xml_body(el("session", "1") + "  <prot />\n" + el("url", std::string(1500, 'u')) + el("token", "x"));
    EXPECT_GT(read_answer(cut, body), 0);
    EXPECT_EQ(std::string(cut._url), std::string(1023, 'u'));
    EXPECT_EQ(cut._prot, 9);
    EXPECT_EQ(cut._token, 0);

    CFLCUIscsiPlaybackByTimeResponse bad;
    // Text that is not well-formed XML and a document with another root are refused with the same
    // -1.
    EXPECT_EQ(read_answer(bad, "<body><token>1</body>"), -1);
    EXPECT_EQ(read_answer(bad, "<?xml version=\"1.0\" ?>\n<other />\n"), -1) << "no \"body\"";
}

TEST(PlaybackAnswers, StopAnswersCarryTheSalt) {
    CFLCUStopPlayBackResponse stop;
    // The "<" must be escaped in the XML, which makes the written text longer than the field it
    // came from.
    strcpy(stop._salt, "a<");
    EXPECT_EQ(serialized(stop), response_frame(kXml, asynch("cuStopPlayBack"), xml_body(el("useless", "a&lt;"))));
    CFLCUStopIscsiPlayBackResponse iscsi;
    // An empty salt is written as an opening and a closing tag, not as one self-closing tag, and
    // the comparison is exact to the byte.
    EXPECT_EQ(serialized(iscsi),
              response_frame(kXml, asynch("cuStopIscsiPlayback"), xml_body("  <useless></useless>\n")));

    // The salt is set first to show that a body without the element succeeds and leaves the field
    // as it was.
    strcpy(iscsi._salt, "zz");
    EXPECT_GT(read_answer(iscsi, xml_body("")), 0) << "\"useless\" is optional";
    EXPECT_STREQ(iscsi._salt, "zz");
    EXPECT_GT(read_answer(stop, xml_body(el("useless", "abcd"))), 0);
    EXPECT_STREQ(stop._salt, "abc");
    EXPECT_EQ(read_answer(stop, "<useless>x</useless>"), -1) << "no \"body\"";
}

}  // namespace
