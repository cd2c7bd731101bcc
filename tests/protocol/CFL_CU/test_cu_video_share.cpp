// Video sharing and video lock: the shared-video document, the camera and
// RTSP shares, the lock and its notice.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_ShareVideo.h"
#include "protocol/CFL_CU/CFL_CU_VideoLock.h"
#include "protocol/CFL_CU/CFL_CU_VideoShare.h"
#include "cu_frames.h"
#include "support/encoded.h"

namespace {

using namespace cu_test;

// Table of messages whose bodies are key=value text. A row's factory builds the message, frame_for
// wraps the expected body in that message's head, and check_both_ways tests writing and reading
// against it. The body is given as one whole text, so the order of the keys counts, and so do keys
// whose field is empty or 0: a new message still writes them.
TEST(VideoShare, UrlHelperFramesBothWays) {
    // 1023 characters are the longest text these ID fields take, with one place left for the
    // terminator. Two different letters are used so that swapped fields could not pass for each
    // other.
    const std::string a1023(1023, 'a'), b1023(1023, 'b');
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"new camera share", req<CFLCU_VideoShareRequest>(),
         "_operateCode=0&_fromCameraID=&_toCameraID=&_rtspUrl=&_shareCameraID="},
        {"camera share", req<CFLCU_VideoShareRequest>([&](CFLCU_VideoShareRequest& m) {
             m._operateCode = -1;
             strcpy(m._fromCameraID, a1023.c_str());
             strcpy(m._toCameraID, "to");
             strcpy(m._rtspUrl, "rtsp://m/1");
             strcpy(m._shareCameraID, b1023.c_str());
         }),
         "_operateCode=-1&_fromCameraID=" + a1023 + "&_toCameraID=to&_rtspUrl=rtsp://m/1&_shareCameraID=" + b1023},
        {"new camera share answer", res<CFLCU_VideoShareResponse>(), "_fromCameraID=&_toCameraID="},
        {"camera share answer", res<CFLCU_VideoShareResponse>([&](CFLCU_VideoShareResponse& m) {
             strcpy(m._fromCameraID, "f");
             strcpy(m._toCameraID, b1023.c_str());
         }),
         "_fromCameraID=f&_toCameraID=" + b1023},
        {"new RTSP share", req<CFLShareRtspUrlRequest>(),
         "_operateCode=0&_fromCameraID=&_toCameraID=&_rtspUrl=&_shareCameraID=&_token=0&_grade=0&_sessionId=0"},
        {"RTSP share: tokens above 2^31 read back through the integer getter",
         req<CFLShareRtspUrlRequest>([](CFLShareRtspUrlRequest& m) {
             m._operateCode = 2;
             strcpy(m._fromCameraID, "f");
             strcpy(m._toCameraID, "t");
             strcpy(m._rtspUrl, "rtsp://m/2");
             strcpy(m._shareCameraID, "s");
             // 4294967295 is 2^32 - 1 and is written as unsigned decimal, while the signed _grade
             // below goes out as "-1". Changing the signedness of either conversion changes the
             // text on the wire.
             m._token = 4294967295u;
             m._grade = -1;
             // 2147483648 is 2^31, one more than a signed 32-bit integer holds. A reader that
             // stopped at the signed maximum would give 2147483647 here and fail.
             m._sessionId = 2147483648u;
         }),
         "_operateCode=2&_fromCameraID=f&_toCameraID=t&_rtspUrl=rtsp://m/2&_shareCameraID=s&_token=4294967295&"
         "_grade=-1&_sessionId=2147483648"},
        {"new RTSP share answer", res<CFLShareRtspUrlResponse>(),
         "_fromCameraID=&_toCameraID=&_sessionId=0&_operateCode=0"},
        {"RTSP share answer", res<CFLShareRtspUrlResponse>([](CFLShareRtspUrlResponse& m) {
             strcpy(m._fromCameraID, "f");
             strcpy(m._toCameraID, "t");
             m._sessionId = 4294967295u;
             m._operateCode = -2;
         }),
         "_fromCameraID=f&_toCameraID=t&_sessionId=4294967295&_operateCode=-2"},
        {"new lock", req<CFLCU_VideoLockRequest>(), "cameraId=&opratorType=0"},
        {"lock status query", req<CFLCU_VideoLockRequest>([](CFLCU_VideoLockRequest& m) {
             strcpy(m.cameraId, "cam");
             // The enumerator travels as its number, here 5, so renumbering the commands would
             // change what a peer receives.
             m.opratorType = cmd_query_lock_status;
         }),
         "cameraId=cam&opratorType=5"},
        {"lock notice, a command no table names", req<CFLVideoLockNotifyRequest>([](CFLVideoLockNotifyRequest& m) {
             strcpy(m.cameraId, std::string(63, 'c').c_str());
             // The cast number is written and read back unchanged, so neither direction checks the
             // command against a list of known ones. Code that switches on opratorType after a
             // read has to expect such values.
             m.opratorType = (Command)-1;
             strcpy(m.strMsg, "locked by a");
         }),
         "cameraId=" + std::string(63, 'c') + "&opratorType=-1&strMsg=locked by a"},
        {"new lock notice", req<CFLVideoLockNotifyRequest>(), "cameraId=&opratorType=0&strMsg="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, kOctet));
    }
}

// A key missing from a UrlHelper body gives 0 or the empty text, whatever
// the field held; texts are cut at their widths.
TEST(VideoShare, UrlHelperReadersClearWhatIsMissing) {
    CFLCU_VideoShareResponse answer;
    strcpy(answer._toCameraID, "held");
    ASSERT_GT(read_body(answer, "_fromCameraID=" + std::string(1100, 'f'), kOctet), 0);
    EXPECT_EQ(std::string(answer._fromCameraID), std::string(1023, 'f'));
    EXPECT_STREQ(answer._toCameraID, "");

    CFLShareRtspUrlRequest rtsp;
    rtsp._token = 5;
    rtsp._grade = 6;
    strcpy(rtsp._rtspUrl, "held");
    // "-1" read into the unsigned _sessionId wraps to 2^32 - 1 = 4294967295. The two keys come in
    // another order than the writer's, so fields are found by name and not by position.
    ASSERT_GT(read_body(rtsp, "_sessionId=-1&_operateCode=3", kOctet), 0);
    EXPECT_EQ(rtsp._sessionId, 4294967295u);
    EXPECT_EQ(rtsp._operateCode, 3);
    EXPECT_EQ(rtsp._token, 0u);
    EXPECT_EQ(rtsp._grade, 0);
    EXPECT_STREQ(rtsp._rtspUrl, "");

    CFLVideoLockNotifyRequest notice;
    notice.opratorType = cmd_lock;
    // "strMsg=a=b" yields the key "strMsg=a" with the value "b", so strMsg counts as missing.
    // opratorType is missing as well and drops from cmd_lock to 0, which is cmd_unknown.
    ASSERT_GT(read_body(notice, "cameraId=" + std::string(70, 'c') + "&strMsg=a=b", kOctet), 0);
    EXPECT_EQ(std::string(notice.cameraId), std::string(63, 'c'));
    EXPECT_EQ(notice.opratorType, cmd_unknown);
    EXPECT_STREQ(notice.strMsg, "") << "a pair splits at its last \"=\": \"strMsg=a\" is another key";

    CFLCU_VideoLockRequest lock;
    // The last argument is the announced length: 40 bytes are promised and 10 are there, so the
    // reader returns -1 instead of parsing the part it has.
    EXPECT_EQ(read_body(lock, "cameraId=c", kOctet, 40), -1) << "a body that has not fully arrived";
}

TEST(VideoShare, LockAnswersAreTheHeadAlone) {
    std::unique_ptr<CFLMessage> answers[] = {std::unique_ptr<CFLMessage>(new CFLCU_VideoLockResponse),
                                             std::unique_ptr<CFLMessage>(new CFLVideoLockNotifyResponse)};
    for (auto& owned : answers) {
        CFLMessage* m = owned.get();
        check_both_ways(*m, frame_for(*m, "", ""));
        // The body means nothing to these two classes, yet 3 bytes where 10 are announced are
        // still refused: the length check does not depend on whether a class reads its body.
        EXPECT_EQ(read_body(*m, "abc", "", 10), -1);
    }
}

// ---- shareVideo ----

typedef CFLCUShareVideoRequest::_video Video;

Video video(const char* id, int32 type, int32 sub, int32 mobile, uint64 plan, uint64 time) {
    // The empty braces zero the whole record, including the part of _cameraId behind the text.
    // strcpy checks no length, so id may have at most 63 characters.
    Video v{};
    strcpy(v._cameraId, id);
    v._type = type;
    v._subStream = sub;
    v._isMobile = mobile;
    v._planID = plan;
    v._playbacktime = time;
    return v;
}

// Compares field by field and not with memcmp, because padding and the bytes behind the end of the
// ID may differ between equal records. EXPECT lets one call report several differing fields.
void expect_same(const Video& a, const Video& b) {
    EXPECT_STREQ(a._cameraId, b._cameraId);
    EXPECT_EQ(a._type, b._type);
    EXPECT_EQ(a._subStream, b._subStream);
    EXPECT_EQ(a._isMobile, b._isMobile);
    EXPECT_EQ(a._planID, b._planID);
    EXPECT_EQ(a._playbacktime, b._playbacktime);
}

// Decodes exactly the bytes of text: a buffer of that size, no NUL behind.
int decode(CFLCUShareVideoRequest& m, const std::string& text) {
    std::vector<char> buf(text.begin(), text.end());
    // data() of an empty vector may be null, and decode refuses a null pointer as such. Passing a
    // real byte with length 0 makes the empty-text case test the length and not the pointer.
    char none = 'x';
    return m.decode(buf.empty() ? &none : buf.data(), (int)buf.size());
}

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Two videos and two users: the document, its head, the frame read back
// through message creation and the document decoded from the received body.
TEST(ShareVideo, DocumentThroughTheFrame) {
    CFLCUShareVideoRequest m;
    // The plan number is 2^64 - 1, the largest there is; the next record uses 2^63, the first
    // value a signed 64-bit integer cannot hold. Both must come out as unsigned decimal, just as
    // type -1 comes out as 4294967295.
    m._videoList.push_back(video("cam&1", -1, 1, 0, 18446744073709551615ull, 5));
    m._videoList.push_back(video("cam2", 2, 0, 1, 1ull << 63, 0));
    m._userId = {7, -1};
    strcpy(m._message, "look <here>");
    strcpy(m._name, "share");
    // encoded() also leaves the document in _encodebuf and _encodelen, which attachLargeBody takes
    // below, so encoding has to come first. Video and userId stand side by side at the top level;
    // neither encloses the other.
    std::string doc = encoded(m);
    EXPECT_EQ(doc, std::string(kDecl) +
                       "<Video><Message>look &lt;here&gt;</Message><Name>share</Name>"
                       "<VideoList id=\"cam&amp;1\" type=\"4294967295\" subStream=\"1\" mobile=\"0\">"
                       "<planID>18446744073709551615</planID><playbackTime>5</playbackTime></VideoList>"
                       "<VideoList id=\"cam2\" type=\"2\" subStream=\"0\" mobile=\"1\">"
                       "<planID>9223372036854775808</planID><playbackTime>0</playbackTime></VideoList></Video>"
                       "<userId><userIdList id=\"7\"/><userIdList id=\"4294967295\"/></userId>");

    // The head alone: content type 1, no URL, Content-Length of the attached
    // document; the frame buffer holds the head and the sender puts the
    // document behind it.
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    std::string head = serialized(m);
    // Adding 4 keeps the blank line that closes the head and drops whatever the buffer holds
    // behind it. Without that marker, npos + 4 wraps to 3 and the comparison below fails on a
    // three-character text.
    head = head.substr(0, head.find("\r\n\r\n") + 4);
    EXPECT_EQ(head, "POST  HTTP/1.1\r\nContent-Length: " + std::to_string(doc.size()) +
                        "\r\nContent-Type: text/xml\r\n" + asynch("shareVideo") + "\r\n");
    std::unique_ptr<CFLCUShareVideoRequest> back(read_back<CFLCUShareVideoRequest>(head + doc));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->_videoList.empty()) << "deserialize reads no body";
    // The body is copied by its length and not up to a NUL, so decode gets just the received
    // bytes. This separate call is what fills the fields.
    ASSERT_EQ(decode(*back, std::string(back->getBody(), (size_t)back->getBodyLen())), 0);
    EXPECT_STREQ(back->_message, "look <here>");
    EXPECT_STREQ(back->_name, "share");
    ASSERT_EQ(back->_videoList.size(), 2u);
    expect_same(back->_videoList.front(), m._videoList.front());
    expect_same(back->_videoList.back(), m._videoList.back());
    EXPECT_EQ(back->_userId, (std::list<int32>{7, -1}));

    // A second decode appends to both lists.
    ASSERT_EQ(decode(*back, doc), 0);
    EXPECT_EQ(back->_videoList.size(), 4u);
    EXPECT_EQ(back->_userId.size(), 4u);

    // Large-2: a short body below 8192 bytes is -2, a large one is not checked.
    std::string shortBody = frame_for(*back, std::string(50, 'x'), kXml, 100);
    EXPECT_EQ(back->deserialize(&shortBody[0], (int)shortBody.size()), -2);
    std::string big = frame_for(*back, std::string(50, 'x'), kXml, 9000);
    EXPECT_EQ(back->deserialize(&big[0], (int)big.size()), (int)big.size());
}

TEST(ShareVideo, EmptyRequestAndEncodeTwice) {
    // Message, Name and userId are written even with nothing in them, and they have to be: decode
    // returns -1 for a document that lacks Name or userId.
    CFLCUShareVideoRequest m;
    std::string empty = encoded(m);
    EXPECT_EQ(empty, std::string(kDecl) + "<Video><Message></Message><Name></Name></Video><userId/>");
    CFLCUShareVideoRequest back;
    strcpy(back._name, "held");
    ASSERT_EQ(decode(back, empty), 0);
    EXPECT_TRUE(back._videoList.empty());
    EXPECT_TRUE(back._userId.empty());
    EXPECT_STREQ(back._name, "");

    // The second encode replaces the first buffer.
    m._userId = {1};
    std::string second = encoded(m);
    EXPECT_NE(second, empty);
    // This reads _encodebuf up to its first NUL, so the encoder must end the buffer with one.
    EXPECT_EQ(std::string(m._encodebuf), second);
}

// Peer documents: missing parts, cut texts, and texts read within their
// length only (the buffer holds exactly len bytes, no terminator).
TEST(ShareVideo, DecodeOfPeerDocuments) {
    const std::string users = "<userId><userIdList id='3'/></userId>";
    const std::string texts = "<Message>m</Message><Name>n</Name>";
    struct Case {
        const char* what;
        std::string text;
        int result;
        // The counts are checked for failing rows too, because decode stores while it reads: the
        // row without userId returns -1 and still leaves one video in the list.
        size_t videos, ids;
    } cases[] = {
        {"no Video", users, -1, 0, 0},
        {"no userId: the videos read stay", "<Video>" + texts + "<VideoList id='a'/></Video>", -1, 1, 0},
        {"no Name", "<Video><Message>m</Message></Video>" + users, -1, 0, 0},
        {"not XML", "<Video>", -1, 0, 0},
        {"empty text: no document", "", -1, 0, 0},
        {"userId first", users + "<Video>" + texts + "</Video>", 0, 0, 1},
        {"other elements skipped", "<Video>" + texts + "<X/><VideoList/><VideoList/></Video>" + users, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUShareVideoRequest m;
        EXPECT_EQ(decode(m, c.text), c.result);
        EXPECT_EQ(m._videoList.size(), c.videos);
        EXPECT_EQ(m._userId.size(), c.ids);
    }

    // A record without its 64-bit values has 0 for both; texts are cut at
    // their widths.
    CFLCUShareVideoRequest m;
    // The signed text '-1' is accepted beside the unsigned form the encoder writes. 'x' is no
    // number and gives 0, and 4294967296 is 2^32, whose low 32 bits are 0.
    ASSERT_EQ(decode(m, "<Video><Message>" + std::string(300, 'm') + "</Message><Name>" + std::string(70, 'n') +
                            "</Name><VideoList id='" + std::string(80, 'i') +
                            "' type='-1' subStream='x' mobile='4294967296'/></Video>" + users),
              0);
    EXPECT_EQ(std::string(m._message), std::string(255, 'm'));
    EXPECT_EQ(std::string(m._name), std::string(63, 'n'));
    ASSERT_EQ(m._videoList.size(), 1u);
    expect_same(m._videoList.front(), video(std::string(63, 'i').c_str(), -1, 0, 0, 0, 0));

    // Nothing at or past len is read: a valid document cut one byte short
    // does not parse, and an earlier NUL ends the text.
    CFLCUShareVideoRequest src;
    src._userId = {1};
    std::string doc = encoded(src);
    CFLCUShareVideoRequest cut;
    // The byte dropped is the ">" of the closing userId tag, the smallest cut that leaves the
    // document unfinished.
    EXPECT_EQ(decode(cut, doc.substr(0, doc.size() - 1)), -1);
    CFLCUShareVideoRequest nul;
    // A NUL inside a literal would end the text there, so it is added as a one-character string.
    // len covers the NUL and "<junk"; parsing stops at the NUL, before len is reached.
    EXPECT_EQ(decode(nul, doc + std::string(1, '\0') + "<junk"), 0);
    EXPECT_EQ(nul._userId.size(), 1u);
    CFLCUShareVideoRequest refused;
    // Pointer and length are checked apart: null is refused with a positive length, and a negative
    // length is refused with a valid pointer.
    EXPECT_EQ(refused.decode(nullptr, 5), -1);
    EXPECT_EQ(refused.decode(&doc[0], -1), -1);
}

TEST(ShareVideo, AnswerNeedsTheSalt) {
    CFLCUShareVideoResponse m;
    // The element must be present but may be empty: a new answer writes it without text and that
    // frame reads back, while a body without it gives -1.
    check_both_ways(m, frame_for(m, xml_body("  <useless></useless>\n"), kXml));
    EXPECT_EQ(read_body(m, xml_body(""), kXml), -1);
    EXPECT_GT(read_body(m, xml_body("  <useless>ab</useless>\n"), kXml), 0);
    EXPECT_STREQ(m._salt, "ab");
}

}  // namespace
