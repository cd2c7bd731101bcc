// Device streams and video sharing: the three list documents both ways, the
// decoders' guards, the heads that carry the documents and the salt
// messages.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_DevStreamShare.h"

namespace {

using namespace fun_cases;
typedef CFLFunShareVideoRequest::_video Video;

// The braces zero the whole entry before the fields are set. strcpy does not check the width, so
// dev must fit in devid, which holds 63 characters and a NUL as the cut below shows.
_StreamInfo stream(uint32 id, const char* dev, uint32 channel, uint32 type) {
    _StreamInfo s{};
    s.streamId = id;
    strcpy(s.devid, dev);
    s.channelno = channel;
    s.streamType = type;
    return s;
}

// devid is compared as text up to its NUL. Comparing the raw bytes of the structs would also count
// padding and whatever lies behind the NUL.
bool same(const _StreamInfo& a, const _StreamInfo& b) {
    return a.streamId == b.streamId && strcmp(a.devid, b.devid) == 0 && a.channelno == b.channelno &&
           a.streamType == b.streamType;
}

// Must stay in step with fillThree(), entry by entry. Between them the entries cover zeros, an "&"
// that needs escaping, the largest 32-bit values and an empty devid.
const std::string kThreeLists =
    "<List streamid=\"1\" devid=\"d1\" channelno=\"0\" streamtype=\"0\"/>"
    "<List streamid=\"2\" devid=\"d&amp;2\" channelno=\"4294967295\" streamtype=\"1\"/>"
    "<List streamid=\"4294967295\" devid=\"\" channelno=\"7\" streamtype=\"2\"/>";

// Appends and does not clear, so the list has to be empty beforehand if exactly three entries are
// wanted.
void fillThree(StreamInfoList& l) {
    l.push_back(stream(1, "d1", 0, 0));
    l.push_back(stream(2, "d&2", 4294967295u, 1));
    l.push_back(stream(4294967295u, "", 7, 2));
}

// A template, so that the answer and the notice, which both have a _streamInfoList, can share it.
// copies is the number of times the document was decoded into the same message.
template <class M>
void expectThree(const M& m, size_t copies) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(m._streamInfoList.size(), 3 * copies);
    StreamInfoList want;
    fillThree(want);
    auto w = want.begin();
    for (const _StreamInfo& s : m._streamInfoList) {
        EXPECT_TRUE(same(s, *w));
        // Starts over after the third entry, so with copies = 2 entries four to six are compared
        // with the same three again.
        if (++w == want.end()) w = want.begin();
    }
}

TEST(DevStream, AnswerDocumentBothWays) {
    CFLGetDevStreamInfoResponse m;
    // An empty list still gives a document, with STREAM as an empty element, and the decoder
    // accepts it with 0 and no entries.
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<STREAM/>");
    CFLGetDevStreamInfoResponse none;
    ASSERT_EQ(decode(none, encoded(m)), 0);
    EXPECT_TRUE(none._streamInfoList.empty());

    fillThree(m._streamInfoList);
    std::string doc = encoded(m);
    EXPECT_EQ(doc, std::string(kDecl) + "<STREAM>" + kThreeLists + "</STREAM>");
    CFLGetDevStreamInfoResponse in;
    ASSERT_EQ(decode(in, doc), 0);
    expectThree(in, 1);
    // Decoding adds to the list without clearing it, so the same document read twice gives six
    // entries. A caller that reuses a message has to empty the list itself.
    ASSERT_EQ(decode(in, doc), 0);
    expectThree(in, 2);
    // The wrong root is refused before the list is touched: the six entries from the two decodes
    // are still there.
    EXPECT_EQ(decode(in, "<xml><STREAM/></xml>"), -1) << "STREAM is the root";
    EXPECT_EQ(in._streamInfoList.size(), 6u);

    CFLGetDevStreamInfoResponse cut;
    // An entry with nothing but a devid is accepted, and its 80 characters are cut to the 63 that
    // fit in front of the NUL.
    ASSERT_EQ(decode(cut, "<STREAM><List devid=\"" + std::string(80, 'd') + "\"/></STREAM>"), 0);
    ASSERT_EQ(cut._streamInfoList.size(), 1u);
    EXPECT_EQ(std::string(cut._streamInfoList.front().devid), std::string(63, 'd'));
}

TEST(DevStream, NoticeDocumentBothWays) {
    CFLDevStreamInfoNotifyRequest m;
    // The notice wraps STREAM in an xml root and puts the device id into a sibling element in
    // front of it. Both are written even when there is nothing to tell.
    EXPECT_EQ(encoded(m), std::string(kDecl) + "<xml><other devid=\"\"/><STREAM/></xml>");
    strcpy(m._devid, "dev7");
    fillThree(m._streamInfoList);
    std::string doc = encoded(m);
    EXPECT_EQ(doc, std::string(kDecl) + "<xml><other devid=\"dev7\"/><STREAM>" + kThreeLists + "</STREAM></xml>");
    CFLDevStreamInfoNotifyRequest in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_STREQ(in._devid, "dev7");
    expectThree(in, 1);
    ASSERT_EQ(decode(in, doc), 0);
    expectThree(in, 2);

    // "other" and "STREAM" are each optional, while the xml root is not. A List directly below xml
    // is not counted, as entries are taken from STREAM only. A null devid marks the case whose
    // text is cut.
    struct Case {
        const char* name;
        std::string doc;
        int result;
        const char* devid;  // from "held"
        size_t entries;
    } cases[] = {
        {"empty list", "<xml><other devid=\"x\"/><STREAM/></xml>", 0, "x", 0},
        {"without other", "<xml><STREAM><List/></STREAM></xml>", 0, "held", 1},
        {"without STREAM", "<xml><other devid=\"x\"/><List/></xml>", 0, "x", 0},
        {"long devid", "<xml><other devid=\"" + std::string(80, 'v') + "\"/></xml>", 0, nullptr, 0},
        {"no xml root", "<STREAM><List/></STREAM>", -1, "held", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLDevStreamInfoNotifyRequest n;
        // Set beforehand so that a missing "other" shows as "held", while an "other" that is there
        // replaces it.
        strcpy(n._devid, "held");
        EXPECT_EQ(decode(n, c.doc), c.result);
        if (c.devid)
            EXPECT_STREQ(n._devid, c.devid);
        else
            EXPECT_EQ(std::string(n._devid), std::string(63, 'v'));
        EXPECT_EQ(n._streamInfoList.size(), c.entries);
    }
}

// _subStream and _isMobile are the same for each video. The -1 is there for its written form,
// mobile="4294967295", which has to come back as -1.
Video video(const char* id, int32 type, uint64 plan, uint64 playback) {
    Video v{};
    strcpy(v._cameraId, id);
    v._type = type;
    v._subStream = 1;
    v._isMobile = -1;
    v._planID = plan;
    v._playbacktime = playback;
    return v;
}

TEST(ShareVideo, DocumentBothWays) {
    CFLFunShareVideoRequest m;
    std::string empty = encoded(m);
    CFLFunShareVideoRequest none;
    ASSERT_EQ(decode(none, empty), 0);
    EXPECT_TRUE(none._videoList.empty());
    // Message and Name are written even when empty. The decoder refuses a document without Name,
    // so leaving an empty one out would make the message unreadable to its own reader.
    EXPECT_EQ(empty, std::string(kDecl) + "<Video><Message></Message><Name></Name></Video>");

    strcpy(m._message, "look");
    strcpy(m._name, "n1");
    // 9223372036854775808 is one more than a signed 64-bit number can hold, and
    // 18446744073709551615 is the largest unsigned one. Writing or reading either through a signed
    // type would change it.
    m._videoList.push_back(video("cam1", 1, 9223372036854775808ull, 18446744073709551615ull));
    m._videoList.push_back(video("cam2", -1, 0, 5));
    m._videoList.push_back(video("cam3", 2, 1, 2));
    std::string doc = encoded(m);
    // rfind() with position 0 asks whether the document starts with this text. Only the first
    // video is compared as text; the other two are checked by reading them back.
    EXPECT_EQ(doc.rfind(std::string(kDecl) + "<Video><Message>look</Message><Name>n1</Name>"
                                             "<VideoList id=\"cam1\" type=\"1\" subStream=\"1\" mobile=\"4294967295\">"
                                             "<planID>9223372036854775808</planID>"
                                             "<playbackTime>18446744073709551615</playbackTime></VideoList>",
                        0),
              0u)
        << doc;

    CFLFunShareVideoRequest in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_STREQ(in._message, "look");
    EXPECT_STREQ(in._name, "n1");
    ASSERT_EQ(in._videoList.size(), 3u);
    // Walks the source list in step with the decoded one. The size check just before is an ASSERT,
    // so w cannot run past the end of the three source entries.
    auto w = m._videoList.begin();
    for (const Video& v : in._videoList) {
        EXPECT_STREQ(v._cameraId, w->_cameraId);
        EXPECT_EQ(v._type, w->_type);
        EXPECT_EQ(v._subStream, w->_subStream);
        EXPECT_EQ(v._isMobile, w->_isMobile);
        EXPECT_EQ(v._planID, w->_planID);
        EXPECT_EQ(v._playbacktime, w->_playbacktime);
        ++w;
    }
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._videoList.size(), 6u) << "a decode appends";

    CFLFunShareVideoRequest odd;
    // One document with every text too long for its field: 300 characters are cut to 255 and 80 to
    // 63, and none of this is an error. The numbers that are absent read as 0.
    ASSERT_EQ(decode(odd, "<Video><Message>" + std::string(300, 'm') + "</Message><Name>" + std::string(80, 'n') +
                              "</Name><VideoList id=\"" + std::string(80, 'c') + "\" type=\"7\"/></Video>"),
              0);
    EXPECT_EQ(strlen(odd._message), 255u);
    EXPECT_EQ(strlen(odd._name), 63u);
    ASSERT_EQ(odd._videoList.size(), 1u);
    EXPECT_EQ(strlen(odd._videoList.front()._cameraId), 63u);
    EXPECT_EQ(odd._videoList.front()._type, 7);
    EXPECT_EQ(odd._videoList.front()._planID, 0u) << "no planID";
    EXPECT_EQ(odd._videoList.front()._playbacktime, 0u) << "no playbackTime";

    CFLFunShareVideoRequest noName;
    // Message, Name and the videos are read in this order, and a missing Name stops the decoder
    // with -1. Message is already stored by then and the list is not reached, so a caller must not
    // use the message after a refusal.
    EXPECT_EQ(decode(noName, "<Video><Message>x</Message><VideoList/></Video>"), -1);
    EXPECT_STREQ(noName._message, "x") << "what was read before stays";
    EXPECT_TRUE(noName._videoList.empty());
}

// The guards every document decoder shares.
TEST(DevStreamShare, DecodersRefuseWhatTheyCannotRead) {
    // Each call decodes into a new temporary message, so no result depends on what an earlier call
    // left behind.
    std::function<int(char*, int)> decoders[] = {
        [](char* b, int n) { return CFLGetDevStreamInfoResponse().decode(b, n); },
        [](char* b, int n) { return CFLDevStreamInfoNotifyRequest().decode(b, n); },
        [](char* b, int n) { return CFLFunShareVideoRequest().decode(b, n); },
    };
    // Arrays and not string literals, because decode() takes a char* that is not const.
    char doc[] = "<STREAM/>";
    char garbage[] = "<STREAM><List";
    for (auto& d : decoders) {
        EXPECT_EQ(d(nullptr, 5), -1);
        EXPECT_EQ(d(doc, -1), -1);
        // The array has 10 bytes while the length claims 67108865. The length has to be refused
        // before the text is looked at, or the decoder would read far behind the array.
        EXPECT_EQ(d(doc, 64 * 1024 * 1024 + 1), -1) << "above the 64 MiB cap, nothing read";
        EXPECT_EQ(d(garbage, (int)strlen(garbage)), -1);
        EXPECT_EQ(d(doc, 0), -1) << "an empty body is no document";
    }
}

TEST(DevStreamShare, EncodeKeepsOnlyTheLastBuffer) {
    CFLGetDevStreamInfoResponse m;
    // encoded() hands back a string of its own, so first stays valid when the second encode
    // replaces the buffer in the message.
    std::string first = encoded(m);
    m._streamInfoList.push_back(stream(1, "d", 2, 3));
    std::string second = encoded(m);
    EXPECT_NE(first, second);
    // The kept buffer ends in a NUL, and the length does not count it.
    EXPECT_EQ(m._encodelen, (int)strlen(m._encodebuf));
    EXPECT_EQ(std::string(m._encodebuf), second);
}

TEST(DevStreamShare, DocumentsTravelBehindTheirHeads) {
    CFLGetDevStreamInfoResponse answer;
    // An entry takes at least 64 characters here, so 200 of them give more than 12800. That is
    // well above the 8192 from which a body travels apart from its head.
    for (uint32 i = 0; i < 200; ++i) answer._streamInfoList.push_back(stream(i, "device", i, 1));
    std::string doc = encoded(answer);
    ASSERT_GE(doc.size(), 8192u);
    // encode() only fills the buffer. The document has to be attached before serialize(), since
    // the head takes its Content-Length from the attached body.
    ASSERT_EQ(answer.attachLargeBody(answer._encodebuf, answer._encodelen), 0);
    std::string head = serialized(answer);
    std::string expected = response_frame(kXml, asynch("getDevStream"), "");
    // The 17 is the length of "Content-Length: 0". The expected head is that of an empty frame
    // with only this number replaced.
    expected.replace(expected.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(doc.size()));
    EXPECT_EQ(head, expected);
    CFLGetDevStreamInfoResponse in;
    // The reader is content with the head although no body follows. The document then goes to
    // decode() in a separate call, as it does for a receiver that collects it on its own.
    EXPECT_EQ(read_frame(in, head), (int)head.size());
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._streamInfoList.size(), 200u);

    CFLDevStreamInfoNotifyRequest notice;
    // The notice builds its URL from the destination address and port. The share request is given
    // an address as well and still writes an empty URL.
    strcpy(notice._destIp, "10.1.1.1");
    notice._destPort = 8000;
    EXPECT_EQ(serialized(notice),
              request_frame("http://10.1.1.1:8000/devStreamNotify", kOctet, asynch("devStreamNotify"), ""));
    CFLFunShareVideoRequest share;
    strcpy(share._destIp, "10.1.1.1");
    EXPECT_EQ(serialized(share), request_frame("", kXml, asynch("funShareVideo"), "")) << "no URL of its own";

    // A small document in the frame: the head reads alone, short gives -2.
    std::string small = encoded(share);
    ASSERT_EQ(share.attachLargeBody(share._encodebuf, share._encodelen), 0);
    std::string written = serialized(share);
    // The last small.size() bytes of the frame are overwritten with the document, so the check
    // does not depend on what serialize() put in the place of the body.
    std::string f = written.substr(0, written.size() - small.size()) + small;
    CFLFunShareVideoRequest shareIn;
    EXPECT_EQ(read_frame(shareIn, f), (int)f.size());
    // Reading the frame only stores the body. The fields are filled by this second call, which
    // takes the text and its length from the message.
    EXPECT_EQ(shareIn.decode(shareIn.getBody(), shareIn.getBodyLen()), 0);
    CFLFunShareVideoRequest shortBody;
    EXPECT_EQ(read_frame(shortBody, f.substr(0, f.size() - 1)), -2);
}

TEST(DevStreamShare, SaltMessagesNeedUseless) {
    CFLGetDevStreamInfoRequest req;
    // The salt field is narrow: another test in this directory shows that a longer text is cut to
    // three characters, so strcpy must get no more than that.
    strcpy(req._salt, "ab");
    std::string doc = xml_body("  <useless>ab</useless>\n");
    EXPECT_EQ(serialized(req), request_frame("", kXml, asynch("getDevStream"), doc)) << "the caller's URL";
    CFLGetDevStreamInfoRequest reqIn;
    EXPECT_GT(read_frame(reqIn, serialized(req)), 0);
    EXPECT_STREQ(reqIn._salt, "ab");
    // reqIn still holds "ab" from the read before. An old salt does not make up for a missing
    // element.
    EXPECT_EQ(read_frame(reqIn, request_frame("", kXml, asynch("getDevStream"), xml_body(""))), -1);

    struct Case {
        const char* op;
        // Called twice for each case, once for the message that is written and once for the one
        // that is read.
        std::function<CFLMessage*()> make;
    } cases[] = {
        {"devStreamNotify", [] { return new CFLDevStreamInfoNotifyResponse; }},
        {"funShareVideo", [] { return new CFLFunShareVideoResponse; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessage> m(c.make());
        strcpy(m->_salt, "xy");
        EXPECT_EQ(serialized(*m), answer(c.op, "  <useless>xy</useless>\n"));
        std::unique_ptr<CFLMessage> in(c.make());
        EXPECT_GT(read_frame(*in, serialized(*m)), 0);
        EXPECT_STREQ(in->_salt, "xy");
        // The same message was read successfully just before, so the refusal comes from the
        // missing element alone.
        EXPECT_EQ(read_frame(*in, answer(c.op, "")), -1);
    }
}

}  // namespace
