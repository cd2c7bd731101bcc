// Live video messages: asking for and stopping a camera's stream, the
// device stream type, and the monitor plan upload with its two-step body.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_DeviceStreamType.h"
#include "protocol/CFL_CU/CFL_CU_UploadMonitor.h"
#include "protocol/CFL_CU/CFL_CU_Video.h"
#include "cu_messages.h"
#include "support/encoded.h"

namespace {

using namespace cutest;

// Each request's whole frame, then the frame read back through message
// creation writes the same frame again: every field travelled both ways.
TEST(LiveVideoRequests, FramesBothWays) {
    // With its NUL each text takes 64 bytes. The strcpy calls below check no bounds, so a longer
    // text here would run past a 64-byte field instead of failing an expectation.
    const std::string c63(63, 'c'), h63(63, 'h');
    struct Case {
        const char* what;
        // A factory rather than a message, so each case is built when the loop reaches it. The
        // caller owns the returned pointer.
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"video request with only the camera",
         req<CFLCUVideoRequest>([](CFLCUVideoRequest& m) { strcpy(m._cameraId, "cam1"); }),
         "cameraid=cam1&type=0&mobile=0&planId=0&_trackID=701&isMinRoute=0&hostIp=&busitype=0&streamtype=0&"
         "isNewMedia=0"},
        {"full-width texts, -1 and the 64-bit plan", req<CFLCUVideoRequest>([&](CFLCUVideoRequest& m) {
             strcpy(m._cameraId, c63.c_str());
             strcpy(m._hostIp, h63.c_str());
             // Signed fields are printed as unsigned 32-bit numbers, so -1 goes out as 4294967295
             // and must come back as -1.
             m._type = -1;
             m._subStream = 1;
             m._isMobile = 1;
             // 2^64-1 does not fit a signed 64-bit number, so a signed conversion in either
             // direction would change it.
             m._planID = UINT64_MAX;
             m._trackID = -1;
             m._isMinRoute = 2;
             m._busiType = 3;
             m._isNewMedia = -1;
             // The text goes out raw, with its space and "=" unescaped. The first case leaves this
             // field empty and its body has no "msg1" at all, so the key is written for a
             // non-empty text.
             strcpy(m._extraData, "a b=c");
         }),
         "cameraid=" + c63 +
             "&type=4294967295&mobile=1&planId=18446744073709551615&_trackID=4294967295&"
             "isMinRoute=2&hostIp=" +
             h63 + "&busitype=3&streamtype=1&isNewMedia=4294967295&msg1=a b=c"},
        {"stop video", req<CFLCUStopVideoRequest>([&](CFLCUStopVideoRequest& m) {
             m._sessionId = 4294967295u;
             // Larger than 2^32, so cutting the plan to 32 bits would show. The session beside it
             // is the largest 32-bit value.
             m._planId = 5000000000ULL;
             strcpy(m._szCameraId, c63.c_str());
         }),
         "planId=5000000000&session=4294967295&cameraId=" + c63},
        {"new stop video", req<CFLCUStopVideoRequest>(), "planId=0&session=0&cameraId="},
        {"stream type", req<CFLCUGetDeviceStreamTypeRequest>([&](CFLCUGetDeviceStreamTypeRequest& m) {
             strcpy(m._deviceId, c63.c_str());
         }),
         "id=" + c63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes over the message from the factory, so it is freed even when an expectation fails.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }
}

TEST(LiveVideoRequests, ExtraTextIsCutByTheLineAndTheReader) {
    CFLCUVideoRequest m;
    // memset writes no terminator: the text ends at the zero byte that the new message already has
    // behind these 1023 characters.
    memset(m._extraData, 'x', 1023);
    std::string f = serialized(m);
    std::string tail = "&isNewMedia=0&msg1=" + std::string(186, 'x');
    // Without this check a short frame would make the subtraction below wrap round, and substr
    // would throw instead of reporting a failed test.
    ASSERT_GE(f.size(), tail.size());
    EXPECT_EQ(f.substr(f.size() - tail.size()), tail) << "186 characters travel";

    std::unique_ptr<CFLCUVideoRequest> back(read_back<CFLCUVideoRequest>(f));
    ASSERT_NE(back, nullptr);
    // The pair's 128 bytes hold "msg1=" (5), the value (122) and a closing NUL (1). The reader
    // therefore keeps less than the 186 characters the writer sends.
    EXPECT_EQ(std::string(back->_extraData), std::string(122, 'x')) << "a 128-byte pair keeps 122";
    EXPECT_EQ(back->_trackID, 701);

    // Read: trimmed pairs, the low bits of -1, absent keys left alone.
    CFLCUVideoRequest r;
    r._busiType = 9;
    // "trackID=6" comes last on purpose: if it were taken for the same key, it would overwrite the
    // 5. "type" arrives here as "-1", while the writer prints 4294967295; both forms must read as
    // -1.
    ASSERT_GT(read_request(r, " cameraid = c &type=-1&planId=18446744073709551615&_trackID=5&trackID=6"), 0);
    EXPECT_STREQ(r._cameraId, "c");
    EXPECT_EQ(r._type, -1);
    EXPECT_EQ(r._planID, UINT64_MAX);
    EXPECT_EQ(r._trackID, 5) << "only \"_trackID\" is the request's key";
    EXPECT_EQ(r._busiType, 9);
}

// The answer's body as the writer prints it, with one element left out or
// written empty.
std::string video_answer_body(const std::string& skip = "", const std::string& empty = "",
                              const std::string& url = "rtsp://m/1") {
    // The order matters, because the whole frame is compared as one string. The values are those
    // of fill_answer as they appear on the wire, so the two must be changed together.
    const std::pair<const char*, std::string> els[] = {
        {"ip", "10.0.0.1"},     {"port", "4294967295"}, {"rate", "25"},          {"type", "4294967294"},
        {"stum", "4294967295"}, {"protocol", "1"},      {"stumport", "3478"},    {"session", "4294967295"},
        {"token", "77"},        {"url", url},           {"model", "4294967295"}, {"manufacturer", "3"},
        {"username", "admin"},  {"password", "p&w"},    {"trackID", "701"},      {"isFromDeviceGetStream", "1"},
        {"isMinRoute", "0"},    {"isDirectMedia", "1"}, {"domainType", "2"},
    };
    std::string s;
    for (const auto& e : els) {
        // The default "" equals no element name, so by default nothing is skipped; the same holds
        // for the empty argument.
        if (skip == e.first) continue;
        if (empty == e.first)
            s += std::string("  <") + e.first + " />\n";
        else
            s += el(e.first, e.first == std::string("password") ? "p&amp;w" : e.second);
    }
    return xml_body(s);
}

// Sets the fields that video_answer_body prints. Negative values appear there as unsigned: -1 as
// 4294967295 and -2 as 4294967294. Giving the type -2 keeps it distinct from the port, so a mix-up
// of the two would show.
void fill_answer(CFLCUVideoResponse& m, const std::string& url = "rtsp://m/1") {
    strcpy(m._ip, "10.0.0.1");
    m._port = -1;
    m._rate = 25;
    m._type = -2;
    m._stun = -1;
    m._proto = 1;
    m._stunPort = 3478;
    m._sessionId = 4294967295u;
    m._token = 77;
    strcpy(m._rtspUrl, url.c_str());
    m._model = -1;
    m._manufacturer = 3;
    strcpy(m._userName, "admin");
    strcpy(m._password, "p&w");
    m._trackID = 701;
    m._isFromDeviceGetStream = 1;
    m._isMinRoute = 0;
    m._isDirectMedia = 1;
    m._domainType = 2;
}

TEST(LiveVideoAnswers, VideoAnswerBothWays) {
    const std::string url1023(1023, 'u');
    // The second round uses a 1023-character URL, which with its NUL fills 1024 bytes, to show
    // that neither writing nor reading shortens it.
    for (const std::string& url : {std::string("rtsp://m/1"), url1023}) {
        CFLCUVideoResponse m;
        fill_answer(m, url);
        std::string f = serialized(m);
        // The body holds the password: compared, never printed.
        EXPECT_TRUE(f == response_frame(kXml, asynch("cuRequestVideo"), video_answer_body("", "", url)))
            << "frame differs (not printed: it holds a password)";

        std::unique_ptr<CFLCUVideoResponse> back(read_back<CFLCUVideoResponse>(f));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->_port, -1);
        EXPECT_EQ(back->_type, -2);
        EXPECT_EQ(back->_stun, -1);
        EXPECT_EQ(back->_model, -1);
        EXPECT_EQ(back->_sessionId, 4294967295u);
        EXPECT_EQ(std::string(back->_rtspUrl), url) << "a URL of up to 1023 characters travels whole";
        EXPECT_TRUE(strcmp(back->_password, "p&w") == 0) << "password differs (not printed)";
        EXPECT_EQ(back->_domainType, 2);
    }
}

TEST(LiveVideoAnswers, RequiredAndOptionalElements) {
    // Without "password": -1, and "port" to "username" (read before it) are set.
    CFLCUVideoResponse m;
    // The body carries 701, so a 5 that survives proves that reading stopped before this element.
    m._trackID = 5;
    EXPECT_EQ(read_answer(m, video_answer_body("password")), -1);
    EXPECT_EQ(m._port, -1);
    EXPECT_STREQ(m._ip, "10.0.0.1");
    EXPECT_STREQ(m._userName, "admin");
    EXPECT_EQ(m._password[0], 0);
    EXPECT_EQ(m._trackID, 5) << "read after the missing element";

    // "ip" is read after "token": a body without it still fills "port".."token".
    CFLCUVideoResponse noIp;
    EXPECT_EQ(read_answer(noIp, video_answer_body("ip")), -1);
    EXPECT_EQ(noIp._token, 77u);
    // The body does hold a URL, so the empty field shows that "url" is read after "ip". The
    // reading order is thus not the written one, where "ip" comes first, and it decides which
    // fields a refused answer leaves changed.
    EXPECT_EQ(noIp._rtspUrl[0], 0);

    for (const char* opt : {"trackID", "isFromDeviceGetStream", "isMinRoute", "isDirectMedia", "domainType"}) {
        SCOPED_TRACE(opt);
        CFLCUVideoResponse o;
        // 9 is none of the values the body gives these five elements (701, 1, 0, 1, 2), so a 9
        // afterwards means that the field was not touched.
        o._trackID = o._isFromDeviceGetStream = o._isMinRoute = o._isDirectMedia = o._domainType = 9;
        EXPECT_GT(read_answer(o, video_answer_body(opt)), 0);
        // Picks the field that belongs to the omitted element. The last branch has no test of its
        // own, so a name added to the list above needs a branch here or it would check
        // _domainType.
        int32 kept = !strcmp(opt, "trackID")                 ? o._trackID
                     : !strcmp(opt, "isFromDeviceGetStream") ? o._isFromDeviceGetStream
                     : !strcmp(opt, "isMinRoute")            ? o._isMinRoute
                     : !strcmp(opt, "isDirectMedia")         ? o._isDirectMedia
                                                             : o._domainType;
        EXPECT_EQ(kept, 9);
    }

    CFLCUVideoResponse e;
    e._rate = 12;
    // The body has "<rate />" in place of 25. The element counts as present, so the answer is
    // accepted.
    EXPECT_GT(read_answer(e, video_answer_body("", "rate")), 0);
    EXPECT_EQ(e._rate, 12) << "an element without text leaves its field";
}

TEST(LiveVideoAnswers, SaltAndStreamTypeAnswers) {
    CFLCUStopVideoResponse stop;
    strcpy(stop._salt, "ab");
    std::string f = serialized(stop);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuStopVideo"), xml_body(el("useless", "ab"))));
    CFLCUUploadMonitorResponse up;
    // An empty salt still writes its element, as an opening and a closing tag with nothing between
    // them.
    EXPECT_EQ(serialized(up), response_frame(kXml, asynch("cuUploadMonitorPlay"), xml_body("  <useless></useless>\n")));

    CFLCUStopVideoResponse s2;
    strcpy(s2._salt, "zz");
    EXPECT_GT(read_answer(s2, xml_body("")), 0) << "\"useless\" is optional";
    EXPECT_STREQ(s2._salt, "zz");
    CFLCUUploadMonitorResponse u2;
    EXPECT_GT(read_answer(u2, xml_body(el("useless", "abcd"))), 0);
    // Four characters arrive and three are kept: a longer salt is cut, and the answer is still
    // accepted.
    EXPECT_STREQ(u2._salt, "abc");

    CFLCUGetDeviceStreamTypeResponse t;
    t._streamType = -1;
    f = serialized(t);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuGetDeviceStreamType"), xml_body(el("streamtype", "4294967295"))));
    std::unique_ptr<CFLCUGetDeviceStreamTypeResponse> back(read_back<CFLCUGetDeviceStreamTypeResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->_streamType, -1);
    CFLCUGetDeviceStreamTypeResponse none;
    EXPECT_EQ(read_answer(none, xml_body("")), -1) << "\"streamtype\" is required";
}

// ---- the monitor plan upload ----

TEST(MonitorPlan, Encode) {
    CFLCUUploadMonitorRequest m;
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encode_buffer(m), "id=0&xml=");
    EXPECT_EQ(m.getEncodeLen(), 9);
    // The 9 bytes of "id=0&xml=" and these 1015 make 1024, the smallest buffer allowed for a plan
    // of length 0. Reading further would leave the guaranteed size.
    EXPECT_EQ(std::string(m.getEncodeBuf() + 9, 1015), std::string(1015, '\0'))
        << "a zeroed buffer of at least the plan's length + 1024 bytes";

    // The plan holds "&", "=" and quotes, and encode copies them unescaped. That can be read back
    // because "xml" is written last and its value runs to the end.
    const std::string plan = "<plan a=\"1&2\">x=y</plan>";
    m.setXml(plan.data(), (unsigned)plan.size());
    m._userId = 4294967295u;
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encode_buffer(m), "id=4294967295&xml=" + plan);

    // A length without a plan is refused and the encoded body stays.
    CFLCUUploadMonitorRequest bad;
    bad._len = 5;
    EXPECT_EQ(bad.encode(), -1);
    EXPECT_EQ(bad.getEncodeBuf(), nullptr);
    // Same refusal on a message that already has an encoded body: the earlier body must survive
    // the failed call.
    m._len = 5;
    char* kept = m._data;
    m._data = nullptr;
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(encode_buffer(m), "id=4294967295&xml=" + plan);
    // Plan pointer and length go back together, so that the message holds its own buffer again
    // before setXml replaces it.
    m._data = kept;
    m._len = (uint32)plan.size();

    // The plan is a text: it ends at its first NUL.
    m.setXml("ab\0cd", 5);
    // The stored length counts all five bytes given, the NUL included, while encode stops at the
    // NUL and writes two. The stored length is therefore not always the length that travels.
    EXPECT_EQ(m.getXmlLen(), 5u);
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(encode_buffer(m), "id=4294967295&xml=ab");
}

// An exact-size heap copy of text, so that ASan catches a read or write past
// its length.
std::unique_ptr<char[]> exact(const std::string& text) {
    // An empty text still gets one byte to point at. No terminator is added, so decode has to go
    // by the length it is given.
    std::unique_ptr<char[]> p(new char[text.size() ? text.size() : 1]);
    memcpy(p.get(), text.data(), text.size());
    return p;
}

// The expected texts show the rule: the text is cut at its first "&" unless that is the first
// character, then each part at its first "=", with a NUL written over each separator. So "id=4"
// becomes "id", NUL, "4", while "&id=3&xml=q" stays one part whose key "&id" matches nothing,
// leaving the id at 0.
TEST(MonitorPlan, DecodeSplitsTheCallersTextInPlace) {
    struct Case {
        const char* what;
        std::string text;
        uint32 id;
        std::string plan;
        std::string after;  // the caller's text afterwards ('|' for NUL)
    } cases[] = {
        {"id first: the plan keeps its \"&\" and \"=\"", "id=7&xml=<a b=\"1\">&amp;</a>&c=d", 7,
         "<a b=\"1\">&amp;</a>&c=d", "id|7|xml|<a b=\"1\">&amp;</a>&c=d"},
        {"xml first: the plan ends at the first \"&\"", "xml=<a>x</a>&id=8", 8, "<a>x</a>", "xml|<a>x</a>|id|8"},
        {"keys trimmed, values not", " id =9& xml = v ", 9, " v ", " id |9| xml | v "},
        {"an \"&\" at the start makes one part", "&id=3&xml=q", 0, "", "&id|3&xml=q"},
        {"no \"xml\": an empty plan", "id=4", 4, "", "id|4"},
        {"no \"=\" anywhere", "junk", 0, "", "junk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUUploadMonitorRequest m;
        // An earlier plan and encoded body are in place, so the checks also show that decode
        // replaces the plan, even by an empty one, and keeps the encoded body.
        m.setXml("old", 3);
        ASSERT_EQ(m.encode(), 0);
        std::string enc = encode_buffer(m);
        std::unique_ptr<char[]> t = exact(c.text);
        ASSERT_EQ(m.decode(t.get(), (int)c.text.size()), 0);
        EXPECT_EQ(m._userId, c.id);
        ASSERT_NE(m.getXml(), nullptr);
        EXPECT_EQ(std::string(m.getXml()), c.plan);
        EXPECT_EQ(m.getXmlLen(), (uint32)c.plan.size());
        // Built with an explicit length, because the text now has NULs inside and would otherwise
        // end at the first one.
        std::string after(t.get(), c.text.size());
        for (char& ch : after)
            if (ch == 0) ch = '|';
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(encode_buffer(m), enc) << "the encoded body is left alone";
    }
}

TEST(MonitorPlan, DecodeStaysInsideItsLengthAndRefusesBadArguments) {
    // Bytes behind len are neither read nor written.
    std::string text = "id=7&xml=abc";
    CFLCUUploadMonitorRequest m;
    // Six bytes are "id=7&x": the second part has no "=", so there is no "xml" key and the plan is
    // empty. The "=" right behind the length must not be used.
    ASSERT_EQ(m.decode(&text[0], 6), 0);
    EXPECT_EQ(m._userId, 7u);
    EXPECT_STREQ(m.getXml(), "");
    EXPECT_EQ(text.substr(5), "xml=abc");
    CFLCUUploadMonitorRequest m2;
    // The first call left the bytes from index 5 on unchanged, so these seven still read
    // "xml=abc".
    ASSERT_EQ(m2.decode(&text[5], 7), 0);
    EXPECT_STREQ(m2.getXml(), "abc");

    // len 0: an empty plan; null and negative lengths change nothing.
    CFLCUUploadMonitorRequest z;
    z.setXml("keep", 4);
    z._userId = 3;
    char none = 'x';
    EXPECT_EQ(z.decode(nullptr, 4), -1);
    EXPECT_EQ(z.decode(&none, -1), -1);
    EXPECT_STREQ(z.getXml(), "keep");
    EXPECT_EQ(z._userId, 3u);
    // Unlike the refused calls, this one succeeds and replaces "keep" by an empty text that is not
    // null. The id stays 3, since no "id" key was read.
    EXPECT_EQ(z.decode(&none, 0), 0);
    EXPECT_EQ(none, 'x');
    ASSERT_NE(z.getXml(), nullptr);
    EXPECT_EQ(z.getXmlLen(), 0u);
    EXPECT_EQ(z._userId, 3u);
}

TEST(MonitorPlan, OwnBuffersGivenBack) {
    CFLCUUploadMonitorRequest m;
    const std::string body = "id=5&xml=<p>1</p>";
    m.setXml(body.data(), (unsigned)body.size());
    // The input is the message's own plan buffer. Freeing or overwriting it before the new plan
    // has been copied out would make decode read lost bytes.
    ASSERT_EQ(m.decode(m.getXml(), (int)m.getXmlLen()), 0);
    EXPECT_EQ(m._userId, 5u);
    EXPECT_STREQ(m.getXml(), "<p>1</p>");

    // The source lies inside the buffer being replaced: index 3 of "<p>1</p>" is "1", and two
    // characters from there give "1<". setXml has to copy before it lets go of the old plan.
    m.setXml(m.getXml() + 3, 2);
    EXPECT_STREQ(m.getXml(), "1<");
    m.setXml(m.getXml(), m.getXmlLen());
    EXPECT_STREQ(m.getXml(), "1<");
    // A null plan drops the given length too. Keeping the 3 would leave a length without a plan,
    // which encode refuses.
    m.setXml(nullptr, 3);
    EXPECT_EQ(m.getXml(), nullptr);
    EXPECT_EQ(m.getXmlLen(), 0u);

    m.setXml("<q/>", 4);
    m._userId = 6;
    ASSERT_EQ(m.encode(), 0);
    // Here the input is the message's own encoded body. decode cuts its input in place, so encode
    // must run again before that body can be used as a whole.
    ASSERT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(m._userId, 6u);
    EXPECT_STREQ(m.getXml(), "<q/>");
}

TEST(MonitorPlan, HeadAndLargeBodyShape) {
    CFLCUUploadMonitorRequest m;
    EXPECT_EQ(serialized(m), request_frame("", "", asynch("cuUploadMonitorPlay"), ""))
        << "no URL and no content type of its own";

    m.setXml("<plan/>", 7);
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // The head announces the attached body, which the sender puts behind it.
    std::string want = request_frame("", "", asynch("cuUploadMonitorPlay"), "id=0&xml=<plan/>");
    // 16 is the length of "id=0&xml=<plan/>": 9 for the keys and the id, 7 for the plan. A
    // different plan above needs a different number here.
    std::string attachedHead = want.substr(0, want.size() - 16);
    EXPECT_EQ(serialized(m).substr(0, attachedHead.size()), attachedHead);

    // Large-2: Content-Length 9000 is taken without reading the body; a
    // short inline body gives -2.
    std::string big = "POST  HTTP/1.1\r\nContent-Length: 9000\r\n" + asynch("cuUploadMonitorPlay") + "\r\n";
    size_t head = big.size();
    big += std::string(9000, 'b');
    CFLCUUploadMonitorRequest r;
    // The result is the head plus 8192 although all 9000 body bytes are in the buffer, so it is
    // not the full size of the message.
    EXPECT_EQ(r.deserialize(&big[0], (int)big.size()), (int)(head + 8192));
    std::string shortBody = request_frame("", "", asynch("cuUploadMonitorPlay"), "id=1&xml=abc");
    // Drops the last body byte while Content-Length still counts it, which leaves the body one
    // byte short.
    shortBody.pop_back();
    EXPECT_EQ(r.deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

}  // namespace
