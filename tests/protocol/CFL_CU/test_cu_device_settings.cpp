// Device settings and control: stream settings set and queried, the reset
// command, the control state and the time synchronisation.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_DeviceControl.h"
#include "protocol/CFL_CU/CFL_CU_DeviceSetting.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// Writes each message and checks the whole frame; reads it back through
// message creation, and the copy writes the same frame again.
TEST(DeviceSettings, FramesBothWays) {
    // These are the longest ids the tested fields take: 63 characters for the device and camera
    // ids of the stream setting, 31 for the names in the time synchronisation.
    const std::string id63(63, 'd'), id31(31, 'u');
    // Requests and answers share one table, so the factory returns their common base. The body is
    // the exact text expected on the wire, with its pairs or elements in the writer's order.
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* url;  // after "http://h:1/"; null: the operation name
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new stream setting", req<CFLCUDeviceSetRequest>(), nullptr, kOctet,
         "clientid=0&channelno=0&extend=0&stream=0&size=0&quality=0&rate=0&cameraid=&devid="},
        {"stream setting", req<CFLCUDeviceSetRequest>([](CFLCUDeviceSetRequest& m) {
             m._clientId = 5;
             m._channelId = 2;
             m._stream = 1;
             m._size = 3;
             m._quality = 4;
             m._frameRate = 25;
             strcpy(m._cameraId, "c1");
             strcpy(m._deviceId, "d1");
         }),
         nullptr, kOctet, "clientid=5&channelno=2&extend=0&stream=1&size=3&quality=4&rate=25&cameraid=c1&devid=d1"},
        {"full ids and negative numbers", req<CFLCUDeviceSetRequest>([&id63](CFLCUDeviceSetRequest& m) {
             // Signed fields go out as unsigned 32-bit numbers in these requests: -1 becomes
             // 4294967295 and INT32_MIN becomes 2147483648. The frame rate 255 is the largest
             // value its eight bits can hold.
             m._clientId = 4294967295u;
             m._channelId = -1;
             m._extend = INT32_MIN;
             m._frameRate = 255;
             strcpy(m._cameraId, id63.c_str());
             strcpy(m._deviceId, id63.c_str());
         }),
         nullptr, kOctet,
         "clientid=4294967295&channelno=4294967295&extend=2147483648&stream=0&size=0&quality=0&rate=255&cameraid=" +
             id63 + "&devid=" + id63},
        {"settings query", req<CFLCUQueryDeviceSettingRequest>([](CFLCUQueryDeviceSettingRequest& m) {
             m._clientId = 5;
             m._channelId = -2;
             m._extend = 7;
             strcpy(m._cameraId, "c1");
             strcpy(m._deviceId, "d1");
         }),
         nullptr, kOctet, "clientid=5&channelno=4294967294&extend=7&cameraid=c1&devid=d1"},
        {"reset", req<CFLCUResetDeviceRequest>([](CFLCUResetDeviceRequest& m) {
             strcpy(m._deviceId, "d1");
             m._channel = -1;
             m._cmd = 3;
         }),
         nullptr, kOctet, "id=d1&channelno=4294967295&command=3"},
        {"control state", req<CFLCUControlDevStateRequest>([](CFLCUControlDevStateRequest& m) {
             // The keys of this request carry a leading underscore, unlike the "devid" and "id" of
             // its neighbours; RequestReaders below shows that a key without it is not recognised.
             strcpy(m._deviceId, "D1");
             m._control = 2;
         }),
         nullptr, kOctet, "_deviceId=D1&_control=2"},
        {"new time sync", req<CFLCUSyncTimeRequest>(), "CU_SyncTime?", kOctet,
         "flag1=0&userId=0&devid=&devip=&username=&"},
        {"time sync", req<CFLCUSyncTimeRequest>([&id31](CFLCUSyncTimeRequest& m) {
             // This request differs from the others in two ways that the frame must keep: its
             // operation name is followed by "?" in the URL, and its body ends with an "&" after
             // the last pair.
             m.m_flag = 1;
             m.m_userId = 7;
             strcpy(m.m_deviceId, "d1");
             strcpy(m.m_devIP, "10.0.0.1");
             strcpy(m.m_userName, id31.c_str());
         }),
         "CU_SyncTime?", kOctet, "flag1=1&userId=7&devid=d1&devip=10.0.0.1&username=" + id31 + "&"},
        {"new stream answer", res<CFLCUDeviceSetResponse>(), nullptr, kXml,
         xml_body("  <clientname></clientname>\n  <level>0</level>\n  <useless></useless>\n")},
        {"stream answer", res<CFLCUDeviceSetResponse>([](CFLCUDeviceSetResponse& m) {
             // Markup characters in the name must be escaped on writing and restored on reading,
             // or the name would break the document around it.
             strcpy(m._clientName, "op<1>");
             m._clientLevel = 255;
             strcpy(m._salt, "abc");
         }),
         nullptr, kXml,
         xml_body("  <clientname>op&lt;1&gt;</clientname>\n  <level>255</level>\n  <useless>abc</useless>\n")},
        {"settings answer", res<CFLCUQueryDeviceSettingResponse>([](CFLCUQueryDeviceSettingResponse& m) {
             m._frameRate = 25;
             m._quality = 4;
             m._size = 3;
             m._stream = 1;
         }),
         nullptr, kXml,
         xml_body("  <rate>25</rate>\n  <quality>4</quality>\n  <size>3</size>\n  <stream>1</stream>\n")},
        {"time answer", res<CFLCUSyncTimeResponse>([](CFLCUSyncTimeResponse& m) { m.m_serverTime = 4000000000u; }),
         nullptr, kXml, xml_body("  <time>4000000000</time>\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        // The length -1 lets the frame announce the real size of the body. A row without a URL
        // passes an empty string, which stands for the operation name.
        check_both_ways(*m, frame_for(*m, c.body, c.ctype, -1, c.url ? c.url : ""));
    }
}

TEST(DeviceSettings, RequestReaders) {
    CFLCUDeviceSetRequest set;
    set._extend = 9;
    // Numbers too wide for their field lose the upper bits: 300 is 256 + 44 and leaves 44, and 257
    // leaves 1. 4294967295 wraps to -1 in the signed channel, and the 70-character id is cut to
    // 63.
    ASSERT_GT(read_body(set, "rate=300&size=257&channelno=4294967295&cameraid=" + std::string(70, 'c'), kOctet), 0);
    EXPECT_EQ(set._frameRate, 44) << "the low 8 bits";
    EXPECT_EQ(set._size, 1);
    EXPECT_EQ(set._channelId, -1);
    EXPECT_EQ(strlen(set._cameraId), 63u);
    EXPECT_EQ(set._extend, 9) << "an absent key leaves its field";

    CFLCUControlDevStateRequest ctl;
    // The first key lacks the underscore, so the device id stays empty, while 4294967294 is 2 less
    // than 2 to the 32nd and reads as -2.
    ASSERT_GT(read_body(ctl, "deviceId=D1&_control=4294967294", kOctet), 0);
    EXPECT_STREQ(ctl._deviceId, "") << "the key has its underscore";
    EXPECT_EQ(ctl._control, -2);

    CFLCUSyncTimeRequest sync;
    // The 40-character device id is cut to 31 here, a shorter limit than the 63 of the stream
    // setting.
    ASSERT_GT(read_body(sync, "flag1=1&userId=7&devid=" + std::string(40, 'd') + "&username=u&", kOctet), 0);
    EXPECT_EQ(sync.m_flag, 1);
    EXPECT_EQ(sync.m_userId, 7u);
    EXPECT_EQ(strlen(sync.m_deviceId), 31u);
    EXPECT_STREQ(sync.m_userName, "u") << "the trailing \"&\" reads as nothing";

    // The body "flag1=2" has 7 characters but 8 are announced, so it counts as incomplete.
    std::string f = frame_for(sync, "flag1=2", kOctet, 8);
    EXPECT_EQ(sync.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

// The stream answer on the client-name base: optional name and level, the
// salt required, the inline body read also for an announced large body.
TEST(DeviceSettings, StreamAnswerElementsAndShape) {
    // The last three members are the field values expected after the read, whether or not it
    // succeeded.
    struct Case {
        std::string body;
        int contentLength;  // -1: the body's
        int result;         // 1: the bytes used
        const char* name;
        uint8 level;
        const char* salt;
    } cases[] = {
        {xml_body("  <clientname>op</clientname>\n  <level>300</level>\n  <useless>wxyz</useless>\n"), -1, 1, "op", 44,
         "wxy"},
        {xml_body("  <useless>s</useless>\n"), -1, 1, "held", 9, "s"},
        {xml_body("  <clientname />\n  <level></level>\n  <useless />\n"), -1, 1, "held", 9, "old"},
        {xml_body("  <clientname>new</clientname>\n  <level>1</level>\n"), -1, -1, "new", 1, "old"},
        {xml_body("  <useless>s</useless>\n"), 9000, 1, "held", 9, "s"},
        {xml_body("  <useless>s</useless>\n"), 500, -2, "held", 9, "old"},
        {"<body><useless>s</useless>", -1, -1, "held", 9, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + " / " + std::to_string(c.contentLength));
        CFLCUDeviceSetResponse m;
        // All three fields start with known values, so every row shows which of them the reader
        // replaced. Where the salt is missing, the name "new" and level 1 are already stored when
        // the read fails with -1: a failed read can leave the message partly updated.
        strcpy(m._clientName, "held");
        m._clientLevel = 9;
        strcpy(m._salt, "old");
        std::string f = frame_for(m, c.body, kXml, c.contentLength);
        // The announced length decides the outcome for the same short body: 9000 is read from what
        // is there, while 500 is taken as a body still arriving and gives -2 with no field
        // changed. A document that does not parse gives -1, also without changes.
        int got = m.deserialize(&f[0], (int)f.size());
        EXPECT_EQ(got, c.result == 1 ? (int)f.size() : c.result);
        EXPECT_STREQ(m._clientName, c.name);
        // Level 300 arrives as 44, the low eight bits. The salt keeps three characters, so "wxyz"
        // becomes "wxy".
        EXPECT_EQ(m._clientLevel, c.level);
        EXPECT_STREQ(m._salt, c.salt);
    }
}

TEST(DeviceSettings, SettingsAnswerNeedsEveryElement) {
    CFLCUQueryDeviceSettingResponse m;
    m._size = 7;
    // The elements are read in the order rate, quality, size, stream. With the size missing, the
    // first two are already stored, and the stream is not reached although the body has it.
    EXPECT_EQ(read_body(m, xml_body("  <rate>300</rate>\n  <quality>4</quality>\n  <stream>1</stream>\n"), kXml), -1);
    EXPECT_EQ(m._frameRate, 44);
    EXPECT_EQ(m._quality, 4);
    EXPECT_EQ(m._size, 7);
    EXPECT_EQ(m._stream, 0) << "reading stops at the missing element";

    // An element that is present but empty satisfies the reader, unlike a missing one, so the
    // stream after it is read and the size keeps the 7 from above.
    std::string all = xml_body("  <rate>1</rate>\n  <quality>2</quality>\n  <size></size>\n  <stream>4</stream>\n");
    EXPECT_GT(read_body(m, all, kXml, 9000), 0) << "read also when a large body is announced";
    EXPECT_EQ(m._size, 7) << "an element without text leaves its field";
    EXPECT_EQ(m._stream, 4);
    // One byte more than the body holds is announced, and this answer reports -2 for it, where the
    // requests above report -1 for a short body.
    EXPECT_EQ(read_body(m, all, kXml, (int)all.size() + 1), -2);
}

// An announced large body whose 8192 inline bytes hold no terminator is read
// within them.
TEST(DeviceSettings, FullInlineBodyWithoutTerminator) {
    // Spaces after the closing tag fill the document up to exactly 8192 bytes, so no free byte
    // follows it inside the inline part. A reader that looked for a terminator would run past the
    // end.
    std::string doc = xml_body("  <rate>1</rate>\n  <quality>2</quality>\n  <size>3</size>\n  <stream>4</stream>\n");
    std::string body = doc + std::string(8192 - doc.size(), ' ');
    CFLCUQueryDeviceSettingResponse q;
    EXPECT_GT(read_body(q, body, kXml, 9000), 0);
    EXPECT_EQ(q._stream, 4);

    // The same limit for the answer with the salt, this time filled up with line ends.
    std::string salt = xml_body("  <useless>z</useless>\n");
    CFLCUDeviceSetResponse s;
    EXPECT_GT(read_body(s, salt + std::string(8192 - salt.size(), '\n'), kXml, 9000), 0);
    EXPECT_STREQ(s._salt, "z");
}

TEST(DeviceSettings, SaltAnswers) {
    const std::string none = std::string(kXmlDecl()) + "<body />\n";
    CFLCUResetDeviceResponse reset;
    // The salt is set before the read so that the check after it can show an answer without the
    // element leaves it alone.
    strcpy(reset._salt, "ab");
    EXPECT_EQ(serialized(reset), response_frame(kXml, asynch("cuResetDevice"), xml_body("  <useless>ab</useless>\n")));
    EXPECT_GT(read_body(reset, none, kXml), 0) << "optional in the reset answer";
    EXPECT_STREQ(reset._salt, "ab");

    CFLCUControlDevStateResponse control;
    // The same empty body that the reset answer accepts is refused here, so the two readers cannot
    // be exchanged.
    EXPECT_EQ(read_body(control, none, kXml), -1) << "required in the control answer";
    EXPECT_GT(read_body(control, xml_body("  <useless>q</useless>\n"), kXml), 0);
    EXPECT_STREQ(control._salt, "q");

    CFLCUSyncTimeResponse time;
    time.m_serverTime = 5;
    EXPECT_EQ(read_body(time, none, kXml), -1);
    // The time is unsigned, so the largest 32-bit value must come back as it is and not as -1.
    EXPECT_GT(read_body(time, xml_body("  <time>4294967295</time>\n"), kXml), 0);
    EXPECT_EQ(time.m_serverTime, 4294967295u);
}

}  // namespace
