// Talk and snapshots: the four request bodies byte for byte and back with
// their line and pair-buffer cuts, the talk answers' required elements and
// defaults, and the snapshot record both ways, with its error results and a
// picture that lies in the reply's own copy. Bodies that carry "userpsw" are
// compared without being printed.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_TalkSnap.h"

namespace {

using namespace fun_cases;

// Covers the fields of a new message that are not zero, proType 2 and snapType 1, along with the
// filled bodies. Negative numbers are written as unsigned bits, so -1 becomes 4294967295.
TEST(TalkSnap, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"startTalk, new: proType 2", [] { return new CFLStartTalkRequest; },
         "cameraid=&devport=0&devip=&username=&userpsw=&autiotype=0&provider=&devtype=0&talkMode=0&type=0&"
         "channelno=0&url=&audiobit=0&auSampleRate=0&channelnum=0&loginType=0&proType=2&strChannelList=&token=0"},
        {"startTalk, filled",
         [] {
             auto* m = new CFLStartTalkRequest;
             strcpy(m->_deviceId, "cam1");
             m->_devPort = 37777;
             strcpy(m->_devIp, "10.0.0.2");
             strcpy(m->_userName, "admin");
             strcpy(m->_userPsw, "pw");
             m->_audioType = 1;
             strcpy(m->_provider, "pv");
             m->_devType = 2;
             m->_nMode = 1;
             m->_talkType = -1;
             m->_channel = 3;
             // The URL holds a "=" of its own and is written unescaped, so the reader must split
             // the pair at the first "=" and leave the second one in the value.
             strcpy(m->_rtspUrl, "rtsp://h/a?b=c");
             m->_audioBit = 16;
             m->_sampleRate = 16000;
             m->_nchannelNum = 4;
             m->_loginType = 1;
             m->_proType = 1;
             strcpy(m->strChannelList, "1,2,3");
             m->_token = 4294967295u;
             return m;
         },
         "cameraid=cam1&devport=37777&devip=10.0.0.2&username=admin&userpsw=pw&autiotype=1&provider=pv&devtype=2&"
         "talkMode=1&type=4294967295&channelno=3&url=rtsp://h/a?b=c&audiobit=16&auSampleRate=16000&channelnum=4&"
         "loginType=1&proType=1&strChannelList=1,2,3&token=4294967295"},
        {"stopTalk",
         [] {
             auto* m = new CFLStopTalkRequest;
             strcpy(m->_deviceId, "cam1");
             m->_sessionId = 5;
             m->_talkType = 1;
             m->_channel = -1;
             return m;
         },
         "cameraid=cam1&session=5&type=1&channelno=4294967295"},
        {"startSnap, new: snapType 1", [] { return new CFLSnapRequest; },
         "cameraid=&snapType=1&snapStorePath=&snapPixel=0"},
        {"startSnap, a store path of 176 characters travels whole",
         [] {
             auto* m = new CFLSnapRequest;
             strcpy(m->_cameraId, "cam1");
             // The longest path that fits: "snapStorePath=" takes 14 characters, the path 176 and
             // the "&" one, which makes 191 and leaves the last of the 192 bytes for the
             // terminator. memset writes no terminator, so the path relies on the zeroed field
             // behind it.
             memset(m->_storePath, 'p', 176);
             m->_snapPixel = 2;
             return m;
         },
         "cameraid=cam1&snapType=1&snapStorePath=" + std::string(176, 'p') + "&snapPixel=2"},
        {"TaskStartSnap",
         [] {
             auto* m = new CFLStartSnapTaskRequest;
             strcpy(m->_cameraId, "cam1");
             strcpy(m->_storePath, "/s");
             m->_reserved = -1;
             m->_beginTime = 1;
             m->_endTime = 2;
             m->_interval = 3;
             m->_snapPixel = 4;
             return m;
         },
         "cameraid=cam1&snapStorePath=/s&reserved=4294967295&begintime=1&endtime=2&interval=3&snapPixel=4"},
    };
    expectBodiesBothWays(cases, Bodies::Hidden);
}

TEST(TalkSnap, LineAndPairBufferCuts) {
    // A store path of 177 characters loses its last one to the 192-byte line
    // (the "&" stays), in both snapshot requests.
    CFLSnapRequest snap;
    // The path field holds more than a line can carry. Of the 200 characters 176 are sent, and the
    // separator must survive the cut or snapPixel would run into the path.
    memset(snap._storePath, 'p', 200);
    EXPECT_EQ(body_of(snap), "cameraid=&snapType=1&snapStorePath=" + std::string(176, 'p') + "&snapPixel=0");
    CFLStartSnapTaskRequest task;
    memset(task._storePath, 'p', 255);
    EXPECT_NE(body_of(task).find("snapStorePath=" + std::string(176, 'p') + "&reserved=0&"), std::string::npos);

    // A channel list is written whole but read up to 2032 characters.
    CFLStartTalkRequest talk;
    // The limits of writer and reader differ. On reading, "strChannelList=" takes 15 characters,
    // so 2032 characters of the list and a terminator make up 2048 bytes; the last 8 of the 2040
    // are dropped.
    memset(talk.strChannelList, 'c', 2040);
    std::string f = serialized(talk);
    ASSERT_NE(f.find("strChannelList=" + std::string(2040, 'c') + "&token=0"), std::string::npos);
    CFLStartTalkRequest back;
    ASSERT_GT(back.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_EQ(std::string(back.strChannelList), std::string(2032, 'c'));
    EXPECT_EQ(back._token, 0u) << "the next pair is still read";

    // stopTalk's 128-byte pair buffer cuts a long device id.
    CFLStopTalkRequest stop;
    // Two cuts act in turn. The pair buffer has room for "cameraid=" and 118 characters, then the
    // device id keeps 63 of those. The reader must still skip the rest of the long pair to find
    // session=3.
    ASSERT_GT(read_frame(stop, request("stopTalk", "cameraid=" + std::string(200, 'd') + "&session=3")), 0);
    EXPECT_EQ(std::string(stop._deviceId), std::string(63, 'd'));
    EXPECT_EQ(stop._sessionId, 3u);
}

// The audio bit 8, the sample rate 8000 and proType 2 are not set here; they come from the new
// message and are written like set values. Comparing the body of the message read back with the
// same text covers all twelve elements at once.
TEST(TalkSnap, TalkAnswers) {
    CFLStartTalkResponse full;
    strcpy(full._deviceId, "cam1");
    strcpy(full._rtspUrl, "rtsp://h/t");
    full._token = 1;
    full._sessionId = 2;
    full._audioType = -1;
    full._talkType = 3;
    full._channel = 4;
    strcpy(full._registerAddr, "10.0.0.9:5060");
    strcpy(full._md5Token, "m5");
    const std::string doc = xml_body(
        "  <token>1</token>\n  <session>2</session>\n  <autiotype>4294967295</autiotype>\n"
        "  <cameraid>cam1</cameraid>\n  <url>rtsp://h/t</url>\n  <audiobit>8</audiobit>\n"
        "  <auSampleRate>8000</auSampleRate>\n  <type>3</type>\n  <channelno>4</channelno>\n"
        "  <proType>2</proType>\n  <_registerAddr>10.0.0.9:5060</_registerAddr>\n  <_md5Token>m5</_md5Token>\n");
    EXPECT_EQ(body_of(full), doc);
    std::string f = serialized(full);
    std::unique_ptr<CFLStartTalkResponse> back(read_back<CFLStartTalkResponse>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(body_of(*back), doc);

    // The five elements a startTalk answer is accepted with. The type, the channel and the others
    // may be missing, and the fields checked below then keep the values of a new message.
    const std::string required =
        "  <token>1</token>\n  <session>2</session>\n  <autiotype>3</autiotype>\n"
        "  <cameraid>c</cameraid>\n  <url>u</url>\n";
    CFLStartTalkResponse defaults;
    ASSERT_GT(read_frame(defaults, answer("startTalk", required + "  <registerAddr>r</registerAddr>\n")), 0);
    EXPECT_EQ(defaults._audioBit, 8);
    EXPECT_EQ(defaults._sampleRate, 8000u);
    EXPECT_EQ(defaults._proType, 2);
    EXPECT_STREQ(defaults._registerAddr, "") << "only \"_registerAddr\" is read";
    CFLStartTalkResponse noUrl;
    // Cutting the text at "<url>" removes just the last required element, so the refusal can be
    // laid to the URL alone.
    EXPECT_EQ(read_frame(noUrl, answer("startTalk", required.substr(0, required.find("  <url>")))), -1);

    CFLStopTalkResponse stop;
    strcpy(stop._deviceId, "cam1");
    strcpy(stop._salt, "abc");
    const std::string stopDoc = xml_body("  <cameraid>cam1</cameraid>\n  <useless>abc</useless>\n");
    EXPECT_EQ(body_of(stop), stopDoc);
    CFLStopTalkResponse stopBack;
    // The salt keeps three characters, so "abcdef" is read as "abc".
    ASSERT_GT(read_frame(stopBack, answer("stopTalk", "  <cameraid>c</cameraid>\n  <useless>abcdef</useless>\n")), 0);
    EXPECT_STREQ(stopBack._salt, "abc");
    CFLStopTalkResponse noId;
    EXPECT_EQ(read_frame(noId, answer("stopTalk", "  <useless>xyz</useless>\n")), -1);
    EXPECT_STREQ(noId._salt, "") << "refused before the salt is read";
    CFLStopTalkResponse noSalt;
    // A device id alone is not enough: the salt element is required as well.
    EXPECT_EQ(read_frame(noSalt, answer("stopTalk", "  <cameraid>c</cameraid>\n")), -1);

    CFLStartSnapTaskResponse task;
    EXPECT_EQ(read_frame(task, answer("TaskStartSnap", "")), -1);
    // The message refused above is used again, and the salt element is all this answer needs to be
    // accepted.
    EXPECT_GT(read_frame(task, answer("TaskStartSnap", "  <useless>s</useless>\n")), 0);
}

// Takes ints because a value such as 0xFF in a braced list of char would be a narrowing error
// where char is signed. Appending byte by byte keeps the zeros, which a string literal would end
// at.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += (char)v;
    return s;
}

// decode() of a record given in a buffer of exactly its length.
int decodeRecord(CFLSnapResponse& m, const std::string& rec) {
    // The heap block has no spare bytes, so a read past the record can be caught by a memory
    // checker. An empty vector may return a null pointer, which decode() refuses for another
    // reason, so an empty record gets the address of a real byte.
    std::vector<char> exact(rec.begin(), rec.end());
    char none = 0;
    return m.decode(exact.empty() ? &none : exact.data(), (int)exact.size());
}

// A record is four 32-bit numbers, low byte first, and then the picture. The first number is 12,
// the size of the three that follow: type, format and picture length. encode() writes the length
// as set even when no picture follows, so length 5 without data gives a 16-byte record that
// decode() answers with -4.
TEST(SnapRecord, EncodedAndDecoded) {
    struct Case {
        const char* name;
        int32 type;
        uint32 format;
        int32 len;
        const char* picture;  // null: no picture data
        std::string record;
        int decoded;  // what decode() of the record gives
    } cases[] = {
        {"a 3-byte picture", 1, 1, 3, "ABC", bytes({0x0C, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}) + "ABC", 0},
        {"no picture data, a length set", 2, 0xFFFFFFFF, 5, nullptr,
         bytes({0x0C, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0}), -4},
        {"no picture", 0, 1, 0, nullptr, bytes({0x0C, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), 0},
        {"a negative length, written as set", -1, 1, -2, "XY",
         bytes({0x0C, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLSnapResponse out;
        out._snapType = c.type;
        out._format = c.format;
        out._pictureLen = c.len;
        // The cast drops const to fit the field; the literal behind it must not be written through
        // this pointer.
        out._pictureData = (char*)c.picture;
        ASSERT_EQ(out.encode(), 0);
        EXPECT_EQ(std::string(out.getEncodeBuf(), (size_t)out.getEncodeLen()), c.record);

        CFLSnapResponse in;
        EXPECT_EQ(decodeRecord(in, c.record), c.decoded);
        // Holds for the -4 case too: the record is copied and the numbers are read before the
        // picture length is found to be too large, so a failed decode still leaves them filled.
        EXPECT_EQ(in.getEncodeLen(), (int)c.record.size());
        EXPECT_EQ(in._snapType, c.type);
        EXPECT_EQ(in._format, c.format);
        EXPECT_EQ(in._pictureLen, c.len);
        if (c.decoded == 0 && c.len > 0) {
            // The picture must lie 16 bytes into the message's own copy. The buffer that
            // decodeRecord() passed in is already freed here, so a pointer into it would dangle.
            // The assertion stops the test before such a pointer is read.
            ASSERT_EQ(in._pictureData, in.getEncodeBuf() + 16);
            EXPECT_EQ(std::string(in._pictureData, (size_t)in._pictureLen), c.picture);
        } else {
            EXPECT_EQ(in._pictureData, nullptr);
        }
    }
}

// The header length is checked against the record: 4 + 13 is 17, more than the 16 bytes given,
// hence -3. A header that fits is not enough: 4 + 11 equals the 15 bytes given, but the four
// numbers need 16, hence -2. In the -4 case the picture claims 10 bytes where 4 follow.
TEST(SnapRecord, DecodeErrors) {
    const std::string header12 = bytes({0x0C, 0, 0, 0});
    struct Case {
        const char* name;
        std::string record;
        int result;
    } cases[] = {
        {"3 bytes", bytes({1, 2, 3}), -2},
        {"a header length beyond the record", bytes({13, 0, 0, 0}) + std::string(12, '\0'), -3},
        {"a picture length beyond the record", header12 + bytes({1, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0}) + "ABCD", -4},
        {"4 bytes whose header fits", bytes({0, 0, 0, 0}), -2},
        {"15 bytes whose header fits", bytes({11, 0, 0, 0}) + std::string(11, '\x7F'), -2},
        {"a negative header length", bytes({0xFF, 0xFF, 0xFF, 0xFF}) + std::string(12, '\0'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLSnapResponse m;
        // A leftover pointer from earlier use. Once decode() has accepted its arguments it must
        // clear this pointer, also when the record is then refused, or the caller would take the
        // old picture for a new one.
        m._pictureData = (char*)"stale";
        EXPECT_EQ(decodeRecord(m, c.record), c.result);
        EXPECT_EQ(m._pictureData, nullptr);
        EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), c.record) << "the copy stays";
    }

    CFLSnapResponse none;
    char one = 0;
    // Serves as a recognizable pointer. Refused arguments must leave it as it is, unlike a bad
    // record, which clears it, and no copy may be made, so the encode buffer is still null.
    none._pictureData = &one;
    EXPECT_EQ(none.decode(nullptr, 16), -1);
    EXPECT_EQ(none.decode(&one, 0), -1);
    EXPECT_EQ(none.decode(&one, -5), -1);
    EXPECT_EQ(none._pictureData, &one) << "-1 changes nothing";
    EXPECT_EQ(none.getEncodeBuf(), nullptr);
}

TEST(SnapRecord, PictureInTheRepliesOwnCopy) {
    const std::string rec = bytes({0x0C, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0}) + "PICT";
    CFLSnapResponse m;
    ASSERT_EQ(decodeRecord(m, rec), 0);
    // Re-encoding moves the picture into the new record.
    ASSERT_EQ(m.encode(), 0);
    // The picture being encoded lies in the buffer that encode() replaces, so its bytes must be
    // copied before the old buffer goes. The pointer then has to follow into the new one, as
    // checked next.
    EXPECT_EQ(std::string(m.getEncodeBuf(), (size_t)m.getEncodeLen()), rec);
    ASSERT_EQ(m._pictureData, m.getEncodeBuf() + 16);
    // A length raised past the copy reads only what the copy holds.
    m._pictureLen = 6;
    // The copy holds 4 picture bytes, and 6 are now asked for. The missing two are filled with
    // zeros instead of being read from behind the buffer.
    ASSERT_EQ(m.encode(), 0);
    EXPECT_EQ(std::string(m.getEncodeBuf() + 16, 6), std::string("PICT\0\0", 6));
    // The reply's own record given back to decode().
    m._pictureLen = 4;
    ASSERT_EQ(m.encode(), 0);
    // Input and destination are the same buffer here, so the record must be copied before the old
    // one is released; the picture is then read from the copy that results.
    EXPECT_EQ(m.decode(m.getEncodeBuf(), m.getEncodeLen()), 0);
    EXPECT_EQ(std::string(m._pictureData, 4), "PICT");
}

TEST(SnapRecord, AnswerFrames) {
    // A record attached as the large body is announced by its length.
    CFLSnapResponse m;
    const char pic[] = "ABC";
    m._pictureData = (char*)pic;
    m._pictureLen = 3;
    ASSERT_EQ(m.encode(), 0);
    // The record must be encoded before it is attached, since encode() creates the buffer whose
    // address and length are handed over.
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    m.contentType = 5;
    std::string head = serialized(m);
    // The 16 bytes of numbers and the 3 of the picture make 19, the same length the head
    // announces.
    EXPECT_EQ(m.contentLength, 19);
    // rfind with position 0 can match at the start alone, so this checks how the head begins and
    // leaves the later header lines open.
    EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\nContent-Length: 19\r\nContent-Type: application/octet-stream\r\n", 0), 0u);

    std::string big = response_frame(kOctet, asynch("startSnap"), "");
    big.replace(big.find("Content-Length: 0"), 17, "Content-Length: 9000");
    CFLSnapResponse head9000;
    // Returning the head's size tells the caller where the head ends although none of the 9000
    // bytes has come.
    EXPECT_EQ(read_frame(head9000, big), (int)big.size()) << "the record follows as the large body";

    std::string part = response_frame(kOctet, asynch("startSnap"), std::string(100, 'r'));
    // Drops half of the 100 body bytes while the head still announces them all. A body this short
    // belongs in the frame itself, so the reader reports -2 instead of accepting the head alone.
    part.resize(part.size() - 50);
    CFLSnapResponse partial;
    EXPECT_EQ(read_frame(partial, part), -2);
}

}  // namespace
