// Camera operations, the lens focus pair and the on-screen display.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_CameraOperation.h"
#include "protocol/CFL_CU/CFL_CU_FocuseControl.h"
#include "protocol/CFL_CU/CFL_CU_OSD.h"

namespace {

using namespace cu_test;

TEST(CameraLensOsd, FramesBothWays) {
    const std::string id63(63, 'd');
    // The factories return the common base class, so requests and answers share one table. A row
    // gives the content type and the body; both are empty for answers that consist of a head
    // alone.
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new camera operation", req<CFLCUCameraOperationRequest>(), kOctet,
         "clientid=0&operation=0&id=&cameraid=&channelno=0&type=0&step=0&extend=0&stop=0&sn="},
        {"camera operation", req<CFLCUCameraOperationRequest>([&id63](CFLCUCameraOperationRequest& m) {
             m._clientId = 3;
             strcpy(m._deviceId, id63.c_str());
             // The field is 8 bits wide, and 255 is its largest value. The reader test below shows
             // that larger numbers lose their upper bits.
             m._clientOperation = 255;
             m._value = 7;
             m._step = 4;
             // The channel and the extend value are signed 32-bit numbers written as unsigned
             // text, so -1 becomes 4294967295 and -2 becomes 4294967294.
             m._channelId = -1;
             strcpy(m._cameraId, "c");
             m._stop = 1;
             m._extend = -2;
             strcpy(m._sn, id63.c_str());
         }),
         kOctet,
         "clientid=3&operation=255&id=" + id63 +
             "&cameraid=c&channelno=4294967295&type=7&step=4&extend=4294967294&stop=1&sn=" + id63},
        {"camera operation answer", res<CFLCUCameraOperationResponse>([](CFLCUCameraOperationResponse& m) {
             // In an XML body "&" has to be escaped as "&amp;" and read back as one character. The
             // URL-form requests do not escape their values.
             strcpy(m._clientName, "a&b");
             m._clientLevel = 2;
         }),
         kXml, xml_body("  <clientname>a&amp;b</clientname>\n  <level>2</level>\n  <useless></useless>\n")},
        {"new focus value query", req<CFLCUGetFocuseControlValueRequest>(), kOctet, "id=&channelno=0&"},
        {"focus value query", req<CFLCUGetFocuseControlValueRequest>([](CFLCUGetFocuseControlValueRequest& m) {
             strcpy(m._deviceId, "d1");
             // -3 travels as 4294967293. The focus bodies also end with "&" behind the last pair,
             // and that character is part of the expected frame.
             m._channel = -3;
         }),
         kOctet, "id=d1&channelno=4294967293&"},
        {"new focus control", req<CFLCUFocuseControlRequest>(), kOctet,
         "focuseControl=0&id=&focus=0.000000&zoom=0.000000&channelno=0&type=0&"},
        {"focus control", req<CFLCUFocuseControlRequest>([](CFLCUFocuseControlRequest& m) {
             strcpy(m._deviceId, "d1");
             m._focuseControl = -1;
             // Floats are written with six decimals. 2.25 and -1.5 are exact in binary, so they
             // come back unchanged and the second frame can equal the first.
             m._zoom = 2.25f;
             m._focus = -1.5f;
             m._channel = 4;
             m._type = 5;
         }),
         kOctet, "focuseControl=4294967295&id=d1&focus=-1.500000&zoom=2.250000&channelno=4&type=5&"},
        {"focus value", res<CFLCUGetFocuseControlValueResponse>([](CFLCUGetFocuseControlValueResponse& m) {
             strcpy(m._deviceId, "d1");
             m._zoom = 1.5f;
             m._focus = 0.125f;
             m._channel = -1;
             m._statue = 2;
         }),
         kXml,
         xml_body("  <id>d1</id>\n  <zoom>1.500000</zoom>\n  <focus>0.125000</focus>\n"
                  "  <channelno>4294967295</channelno>\n  <statue>2</statue>\n")},
        {"focus control answer", res<CFLCUFocuseControlResponse>(), "", ""},
        {"new OSD operation", req<CFLCUOSDOperationRequest>(), kOctet, "type=0&tgID=0&name=&msgtype=0&content=&memo="},
        {"OSD operation", req<CFLCUOSDOperationRequest>([](CFLCUOSDOperationRequest& m) {
             m.type = -1;
             m.msgTmpID = 4000000000u;
             m.msgName = "n";
             m.msgType = 2;
             // The blank is sent as it is, with no percent code in its place.
             m.msgContent = "hello world";
             m.msgMemo = "m";
         }),
         kOctet, "type=4294967295&tgID=4000000000&name=n&msgtype=2&content=hello world&memo=m"},
        {"OSD operation answer", res<CFLCUOSDOperationResponse>(), "", ""},
        {"OSD changed", req<CFLCUNotifyOSDChangedRequest>(), kOctet, ""},
        {"OSD changed answer", res<CFLCUNotifyOSDChangedResponse>(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(CameraLensOsd, RequestReaders) {
    CFLCUCameraOperationRequest op;
    op._stop = 6;
    // 513 is 2 * 256 + 1, so 1 remains in the 8-bit field. In the same way -1 has all bits set and
    // reads as 255. The serial text is cut from 70 to 63 characters.
    ASSERT_GT(read_body(op, "operation=513&type=-1&sn=" + std::string(70, 's'), kOctet), 0);
    EXPECT_EQ(op._clientOperation, 1) << "the low 8 bits";
    EXPECT_EQ(op._value, 255);
    EXPECT_EQ(strlen(op._sn), 63u);
    EXPECT_EQ(op._stop, 6) << "an absent key leaves its field";

    struct Case {
        const char* body;
        float focus, zoom;
    } cases[] = {{"focus=1.5&zoom=-2", 1.5f, -2.0f}, {"focus=abc&zoom= 3.25 ", 0.0f, 3.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUFocuseControlRequest f;
        ASSERT_GT(read_body(f, c.body, kOctet), 0);
        EXPECT_EQ(f._focus, c.focus);
        EXPECT_EQ(f._zoom, c.zoom);
    }

    CFLCUGetFocuseControlValueRequest v;
    // "id=d1&" has 6 characters and 9 are announced, so the request is refused.
    std::string fr = frame_for(v, "id=d1&", kOctet, 9);
    EXPECT_EQ(v.deserialize(&fr[0], (int)fr.size()), -1) << "a short body";
}

TEST(CameraLensOsd, FocusValueAnswerElements) {
    // The rows show which elements are needed. A missing id is tolerated, but without focus or
    // channelno the answer is refused. Reading follows the document order, so a missing focus
    // leaves zoom at 2 and the channel still at its preset 7.
    struct Case {
        std::string children;
        bool ok;
        const char* id;
        float zoom, focus;
        int32 channel, statue;
    } cases[] = {
        {"  <zoom>2</zoom>\n  <focus>3</focus>\n  <channelno>4</channelno>\n  <statue>5</statue>\n", true, "old", 2, 3,
         4, 5},
        {"  <id>" + std::string(70, 'i') + "</id>\n  <zoom>2</zoom>\n  <focus>3</focus>\n", false,
         "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", 2, 3, 7, 7},
        {"  <zoom>2</zoom>\n  <channelno>4</channelno>\n  <statue>5</statue>\n", false, "old", 2, 7, 7, 7},
        {"  <zoom />\n  <focus>3</focus>\n  <channelno>-1</channelno>\n  <statue>4294967295</statue>\n", true, "old", 7,
         3, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        CFLCUGetFocuseControlValueResponse m;
        strcpy(m._deviceId, "old");
        // The preset 7 occurs in none of the bodies. Finding it afterwards means that the element
        // was empty, was missing or was not reached.
        m._zoom = m._focus = 7;
        m._channel = m._statue = 7;
        EXPECT_EQ(read_body(m, xml_body(c.children), kXml) > 0, c.ok);
        EXPECT_STREQ(m._deviceId, c.id);
        EXPECT_EQ(m._zoom, c.zoom);
        EXPECT_EQ(m._focus, c.focus);
        EXPECT_EQ(m._channel, c.channel);
        EXPECT_EQ(m._statue, c.statue);
    }
}

TEST(CameraLensOsd, CameraOperationAnswerNeedsTheSalt) {
    CFLCUCameraOperationResponse m;
    // The name and the level are stored although the answer is refused for its missing "useless"
    // element. 257 keeps its low 8 bits and becomes 1.
    EXPECT_EQ(read_body(m, xml_body("  <clientname>op</clientname>\n  <level>257</level>\n"), kXml), -1);
    EXPECT_STREQ(m._clientName, "op");
    EXPECT_EQ(m._clientLevel, 1);
    // The salt element alone is enough, even without text, so the name and the level are optional.
    EXPECT_GT(read_body(m, xml_body("  <useless />\n"), kXml), 0);
}

// Pairs before "memo" travel whole; "memo" is cut at 1023 characters with
// its key; the reader's 1024-byte pair buffer keeps 1015 characters of
// "content".
TEST(CameraLensOsd, OsdTextsLongerThanTheLine) {
    // Both texts are longer than the limits. "memo=" has 5 characters, which leaves 1018 for the
    // text; "content=" has 8, which leaves 1015 on the reading side.
    const std::string content(2000, 'c'), memo(1100, 'm');
    CFLCUOSDOperationRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    m.msgName = "n";
    m.msgContent = content;
    m.msgMemo = memo;
    // The content stands here in full with 2000 characters because the writer does not cut it. The
    // loss happens when the frame is read, as the comparison below shows.
    std::string body = "type=0&tgID=0&name=n&msgtype=0&content=" + content + "&memo=" + memo.substr(0, 1018);
    std::string f = serialized(m);
    EXPECT_EQ(f, frame_for(m, body, kOctet));

    std::unique_ptr<CFLCUOSDOperationRequest> back(read_back<CFLCUOSDOperationRequest>(f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->msgContent, content.substr(0, 1015));
    EXPECT_EQ(back->msgMemo, memo.substr(0, 1018)) << "the memo as it travelled";

    // A content of 8200 characters no longer fits the inline body. serialize() then fails with -1
    // instead of sending a shortened text.
    m.msgContent = std::string(8200, 'c');
    EXPECT_EQ(m.serialize(), -1) << "a body beyond the inline body is not sent";
}

// The head-only classes carry a body the host supplies untouched and read
// none.
TEST(CameraLensOsd, HeadOnlyBodies) {
    CFLCUOSDOperationResponse a;
    // The text is written straight into the message's own body buffer, with no length set. The
    // frame still has to carry all of it, without a content type.
    strcpy(a.getBody(), "host text");
    EXPECT_EQ(serialized(a), response_frame("", asynch("CU_OSD_Operation"), "host text"));

    CFLCUNotifyOSDChangedRequest r;
    // The pair is not interpreted, but its bytes count as used, so the result is the size of the
    // whole frame.
    std::string f = frame_for(r, "anything=1", kOctet);
    EXPECT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    // Ignoring the content does not lift the length check: 3 of 10 announced bytes are present,
    // and the result is -1.
    f = frame_for(r, "any", kOctet, 10);
    EXPECT_EQ(r.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

}  // namespace
