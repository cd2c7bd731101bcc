// Talk and broadcast: starting and stopping a talk or a broadcast, their
// answers, and the head-only talk log.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_Talk.h"
#include "protocol/CFL_CU/CFL_CU_TalkLog.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// Each pair becomes one line: two spaces of indent, the text between an opening and a closing tag,
// and a newline, in the order given. The text goes in as it stands, so a caller that expects an
// ampersand in the XML has to pass its escaped form.
std::string els(std::initializer_list<std::pair<const char*, std::string>> list) {
    std::string s;
    for (const auto& e : list) s += std::string("  <") + e.first + ">" + e.second + "</" + e.first + ">\n";
    return s;
}

// Every frame these classes write, then read back through message creation
// into a copy that writes the same frame again: every field travelled both
// ways.
TEST(Talk, FramesBothWays) {
    // These texts have to come back whole, so they sit at the last length that fits:
    // RequestReaders shows _deviceId of a stop request cutting 80 characters down to 63.
    const std::string c63(63, 'c'), s63(63, 's'), t63(63, 't'), u1023(1023, 'u');
    // make builds a new message and hands over a raw pointer, which the loop below takes into a
    // unique_ptr. An empty ctype stands for a frame without a content type.
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new start talk", req<CFLCUStartTalkRequest>(), kOctet,
         "cameraid=&autiotype=0&talkMode=0&type=0&audiobit=0&auSampleRate=0&channelno=0&source=&channelnum=0&"
         "strChannelList=&target="},
        {"start talk, -1 and full-width texts", req<CFLCUStartTalkRequest>([&](CFLCUStartTalkRequest& m) {
             strcpy(m._deviceId, c63.c_str());
             // Signed fields go out as unsigned 32-bit decimals, so -1 is written as 4294967295,
             // which is 2 to the 32nd minus 1. The unsigned _sampleRate below reaches the same
             // digits with its own largest value.
             m._audioType = -1;
             m._nMode = 1;
             m._talkType = 2;
             m._audioBit = 16;
             m._sampleRate = 4294967295u;
             m._channel = -1;
             strcpy(m._sourceId, s63.c_str());
             m._nchannelNum = 3;
             strcpy(m.strChannelList, "1,2,3");
             strcpy(m._targetId, t63.c_str());
         }),
         kOctet,
         "cameraid=" + c63 +
             "&autiotype=4294967295&talkMode=1&type=2&audiobit=16&auSampleRate=4294967295&"
             "channelno=4294967295&source=" +
             s63 + "&channelnum=3&strChannelList=1,2,3&target=" + t63},
        {"new stop talk", req<CFLCUStopTalkRequest>(), kOctet,
         "cameraid=&session=0&type=0&channelno=0&source=&target="},
        {"stop talk", req<CFLCUStopTalkRequest>([&](CFLCUStopTalkRequest& m) {
             strcpy(m._deviceId, "d");
             m._sessionId = 4294967295u;
             m._talkType = -1;
             m._channel = 7;
             strcpy(m._sourceId, s63.c_str());
             strcpy(m._targetId, t63.c_str());
         }),
         kOctet, "cameraid=d&session=4294967295&type=4294967295&channelno=7&source=" + s63 + "&target=" + t63},
        {"new start broadcast", req<CFLCUStartBroadCastRequest>(), kOctet,
         "autiotype=0&audiobit=0&auSampleRate=0&source=&target="},
        {"start broadcast", req<CFLCUStartBroadCastRequest>([](CFLCUStartBroadCastRequest& m) {
             m._audioType = -1;
             m._audioBit = 8;
             m._sampleRate = 16000;
             // The blank is still a blank in the expected body: these pairs are written without
             // percent-encoding.
             strcpy(m._sourceId, "a b");
             strcpy(m._targetId, "x");
         }),
         kOctet, "autiotype=4294967295&audiobit=8&auSampleRate=16000&source=a b&target=x"},
        {"new stop broadcast: its session is \"sessionId\"", req<CFLCUStopBroadCastRequest>(), kOctet,
         "sessionId=0&source=&target="},
        {"stop broadcast", req<CFLCUStopBroadCastRequest>([](CFLCUStopBroadCastRequest& m) {
             m._sessionId = 4294967295u;
             strcpy(m._sourceId, "s");
             strcpy(m._targetId, "t");
         }),
         kOctet, "sessionId=4294967295&source=s&target=t"},
        {"new talk answer: the defaults", res<CFLCUStartTalkResponse>(), kXml,
         xml_body(els({{"token", "0"},
                       {"autiotype", "0"},
                       {"session", "0"},
                       {"url", ""},
                       {"audiobit", "8"},
                       {"auSampleRate", "8000"},
                       {"proType", "2"}}))},
        {"talk answer", res<CFLCUStartTalkResponse>([&](CFLCUStartTalkResponse& m) {
             strcpy(m._rtspUrl, u1023.c_str());
             m._token = 4294967295u;
             m._sessionId = 9;
             m._audioType = -1;
             m._audioBit = 16;
             m._sampleRate = 44100;
             // Written as 4294967294, 2 to the 32nd minus 2, which tells it apart from the -1 in
             // _audioType.
             m._proType = -2;
         }),
         kXml,
         xml_body(els({{"token", "4294967295"},
                       {"autiotype", "4294967295"},
                       {"session", "9"},
                       {"url", u1023},
                       {"audiobit", "16"},
                       {"auSampleRate", "44100"},
                       {"proType", "4294967294"}}))},
        {"new broadcast answer: no proType", res<CFLCUStartBroadCastResponse>(), kXml,
         xml_body(els({{"token", "0"},
                       {"autiotype", "0"},
                       {"session", "0"},
                       {"url", ""},
                       {"audiobit", "8"},
                       {"auSampleRate", "8000"}}))},
        {"broadcast answer, an escaped URL", res<CFLCUStartBroadCastResponse>([](CFLCUStartBroadCastResponse& m) {
             // In XML the ampersand has to leave as an entity, or a reader would take it for the
             // start of one. els does not escape, so the expected url below is spelled in its
             // escaped form.
             strcpy(m._rtspUrl, "rtsp://m/a?b=1&c=2");
             m._token = 1;
             m._sessionId = 4294967295u;
             m._audioType = 3;
             m._audioBit = -1;
             m._sampleRate = 8000;
         }),
         kXml,
         xml_body(els({{"token", "1"},
                       {"autiotype", "3"},
                       {"session", "4294967295"},
                       {"url", "rtsp://m/a?b=1&amp;c=2"},
                       {"audiobit", "4294967295"},
                       {"auSampleRate", "8000"}}))},
        {"stop talk answer", res<CFLCUStopTalkResponse>(), kXml, xml_body(els({{"useless", ""}}))},
        {"stop broadcast answer",
         res<CFLCUStopBroadCastResponse>([](CFLCUStopBroadCastResponse& m) { strcpy(m._salt, "abc"); }), kXml,
         xml_body(els({{"useless", "abc"}}))},
        {"talk log request: no content type, no body", req<CFLCU_TalkLogRequest>(), "", ""},
        {"talk log answer", res<CFLCU_TalkLogResponse>(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        // The expected frame is built from the same message that is then written, so a row has to
        // give just its body and content type.
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

// The channel list is written whole with its "&" before "target", whatever
// its length; the receiver's 128-byte pair buffer keeps 112 characters of it
// and still reads "target" whole.
TEST(Talk, ChannelListWrittenWholeReadThroughItsPairBuffer) {
    // Both lengths lie above the 112 characters the receiver keeps, so both read back alike. The
    // larger one, 2047 characters and a terminator, takes 2048 bytes in strChannelList.
    for (size_t n : {200u, 2047u}) {
        SCOPED_TRACE(n);
        CFLCUStartTalkRequest m;
        strcpy(m._destIp, "h");
        m._destPort = 1;
        std::string list(n, '7');
        strcpy(m.strChannelList, list.c_str());
        strcpy(m._targetId, std::string(63, 't').c_str());
        std::string f = serialized(m);
        // Looking for the list joined to the pair behind it proves that nothing was cut or slipped
        // in between, without spelling out the rest of the frame.
        EXPECT_NE(f.find("&strChannelList=" + list + "&target=" + std::string(63, 't')), std::string::npos);

        std::unique_ptr<CFLCUStartTalkRequest> back(read_back<CFLCUStartTalkRequest>(f));
        ASSERT_NE(back, nullptr);
        // The 128-byte buffer holds 127 characters and a terminator. The key with its equals sign
        // takes 15 of them, which leaves 127 - 15 = 112 for the value.
        EXPECT_EQ(std::string(back->strChannelList), std::string(112, '7'));
        EXPECT_EQ(std::string(back->_targetId), std::string(63, 't'));
    }
}

// The bodies are read into objects the test already holds, so a field can be set beforehand and
// seen to survive. read_body gives a positive result for a body that was taken and -1 for one that
// has not fully arrived.
TEST(Talk, RequestReaders) {
    // Trimmed pairs, the low bits of "-1", texts cut at their widths, absent
    // keys left as they were, the other request's session key ignored.
    CFLCUStopTalkRequest stop;
    stop._channel = 5;
    EXPECT_GT(
        read_body(stop, " cameraid = " + std::string(80, 'c') + " &session=-1&sessionId=3&source=s&target=t", kOctet),
        0);
    // The blanks go before the cut: had the leading one still counted, only 62 of the 80
    // characters would remain.
    EXPECT_EQ(std::string(stop._deviceId), std::string(63, 'c'));
    // The text -1 wraps to the largest unsigned value, and the sessionId=3 behind it must not
    // overwrite that.
    EXPECT_EQ(stop._sessionId, 4294967295u);
    EXPECT_EQ(stop._channel, 5);
    EXPECT_STREQ(stop._sourceId, "s");
    EXPECT_STREQ(stop._targetId, "t");

    // The mirror of the case above: here sessionId is the key that counts, so the 3 under session
    // is passed over and the 4 is taken.
    CFLCUStopBroadCastRequest bc;
    EXPECT_GT(read_body(bc, "session=3&sessionId=4&target=t", kOctet), 0);
    EXPECT_EQ(bc._sessionId, 4u);

    // A body shorter than its Content-Length has not fully arrived.
    CFLCUStartBroadCastRequest start;
    EXPECT_EQ(read_body(start, "autiotype=1", kOctet, 50), -1);
}

// The start answers need "token", "autiotype", "session" and "url"; the
// three optional elements keep what the fields held (the defaults in a new
// answer) when they are missing or empty.
TEST(Talk, StartAnswerReaders) {
    // token comes as a large unsigned number and autiotype as a signed one, so a single body shows
    // both spellings reaching their fields.
    const std::string required = els({{"token", "4294967295"}, {"autiotype", "-1"}, {"session", "5"}, {"url", "u"}});
    {
        CFLCUStartTalkResponse m;
        ASSERT_GT(read_body(m, xml_body(required), kXml), 0);
        EXPECT_EQ(m._token, 4294967295u);
        EXPECT_EQ(m._audioType, -1);
        EXPECT_EQ(m._sessionId, 5u);
        EXPECT_STREQ(m._rtspUrl, "u");
        EXPECT_EQ(m._audioBit, 8);
        EXPECT_EQ(m._sampleRate, 8000u);
        EXPECT_EQ(m._proType, 2);
    }
    {
        CFLCUStartBroadCastResponse m;
        // 16 differs from the default of 8, so a reader that fell back to the default would be
        // told apart from one that leaves the field alone.
        m._audioBit = 16;
        // The empty audiobit is written by hand as a self-closed element, because els puts out an
        // opening and a closing tag.
        ASSERT_GT(read_body(m, xml_body(required + "  <audiobit />\n" + els({{"auSampleRate", "16000"}})), kXml), 0);
        EXPECT_EQ(m._audioBit, 16) << "an element without text leaves its field";
        EXPECT_EQ(m._sampleRate, 16000u);
    }

    // Without one required element: -1, the elements before it read.
    struct Case {
        const char* missing;
        bool tokenRead;
    } cases[] = {{"token", false}, {"autiotype", true}, {"session", true}, {"url", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        std::string body;
        for (const char* name : {"token", "autiotype", "session", "url"})
            if (strcmp(name, c.missing) != 0) body += els({{name, "7"}});
        CFLCUStartTalkResponse talk;
        EXPECT_EQ(read_body(talk, xml_body(body), kXml), -1);
        // token is read first. If it is the missing one, _token keeps its initial 0; if a later
        // element is missing, the 7 is already stored when the reader gives up, so a -1 does not
        // mean an untouched message.
        EXPECT_EQ(talk._token, c.tokenRead ? 7u : 0u);
        CFLCUStartBroadCastResponse bc;
        EXPECT_EQ(read_body(bc, xml_body(body), kXml), -1);
    }
    CFLCUStartTalkResponse broken;
    // The body element is never closed, so the document does not parse; its readable token cannot
    // save it.
    EXPECT_EQ(read_body(broken, "<body><token>1</body>", kXml), -1);
}

TEST(Talk, StopAnswersNeedTheSalt) {
    CFLCUStopTalkResponse talk;
    // The element must be there, though it may be empty: FramesBothWays reads back an answer whose
    // useless element has no text.
    EXPECT_EQ(read_body(talk, xml_body(""), kXml), -1);
    EXPECT_GT(read_body(talk, xml_body(els({{"useless", "abcd"}})), kXml), 0);
    // _salt keeps three characters, so the fourth of abcd is dropped.
    EXPECT_STREQ(talk._salt, "abc");
    CFLCUStopBroadCastResponse bc;
    EXPECT_EQ(read_body(bc, xml_body(els({{"other", "x"}})), kXml), -1);
}

// The talk log's head carries whatever body the host put into the frame.
TEST(Talk, TalkLogCarriesTheHostsBody) {
    CFLCU_TalkLogRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The text is put straight into the message's own body buffer; no setter is called before the
    // frame is written.
    strcpy(m.getBody(), "note");
    EXPECT_EQ(serialized(m), frame_for(m, "note", ""));
    CFLCU_TalkLogRequest r;
    // Four characters have come and ten are announced.
    EXPECT_EQ(read_body(r, "note", "", 10), -1) << "a body that has not fully arrived";
}

}  // namespace
