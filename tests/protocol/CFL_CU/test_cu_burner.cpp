// Disc burner messages with URL-form requests: burner control and disc
// state, burn settings, burner notifications, the logo picture, the disc
// record parameters and the USB disk check.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_BurnerNotify.h"
#include "protocol/CFL_CU/CFL_CU_BurnerSettings.h"
#include "protocol/CFL_CU/CFL_CU_CheckUdisk.h"
#include "protocol/CFL_CU/CFL_CU_DevBurner.h"
#include "protocol/CFL_CU/CFL_CU_DiskRecordParam.h"
#include "protocol/CFL_CU/CFL_CU_DownLoadLogoPic.h"
#include "protocol/CFL_CU/CFL_CU_UploadFileBurned.h"
#include "support/messages.h"

namespace {

// Writes each request and checks its whole frame; reads the frame back
// through message creation and checks that the copy writes the same frame
// again, so every field travelled both ways.
TEST(BurnerRequests, FramesBothWays) {
    // The length matters for the disk-id case further down: it expects 124 of these characters in
    // the body, and with the three of "id=" that makes a pair of 127 characters.
    const std::string id127(127, 'u');
    // Each row pairs a factory with the exact body its request must write. The request line and
    // the header values are not in the row; the loop derives them from the message's own operation
    // name.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
        bool secret;  // the body holds a password: never printed
    } cases[] = {
        {"new control request", req<CFLCUControlDevBurnerRequest>(),
         "_deviceId=&_controlType=0&_channelMask=0&_emMode=0&_emPack=0&_burntype=1&_startTime=0&_endTime=-1&"
         "_burnerMask=0",
         false},
        {"negative numbers and a time above 2^32",
         req<CFLCUControlDevBurnerRequest>([](CFLCUControlDevBurnerRequest& m) {
             // Signed 32-bit fields travel as their unsigned bit pattern: -1 is written as
             // 4294967295 here, and -2 in _emPack as 4294967294.
             strcpy(m._deviceId, "dev1");
             m._controlType = -1;
             // The lowest 32-bit value has just the top bit set, so the body must show it as
             // 2147483648, without a minus sign.
             m._burnerMask = INT32_MIN;
             m._emPack = -2;
             // The two times are 64 bits wide and keep their sign in the text, unlike the 32-bit
             // fields. 5000000000 lies above 4294967296, so a detour through 32 bits would change
             // it.
             m._startTime = 5000000000LL;
             m._endTime = -5000000000LL;
         }),
         "_deviceId=dev1&_controlType=4294967295&_channelMask=0&_emMode=0&_emPack=4294967294&_burntype=1&"
         "_startTime=5000000000&_endTime=-5000000000&_burnerMask=2147483648",
         false},
        {"disc state request", req<CFLCUGetDevBurnerCDStateRequest>([](CFLCUGetDevBurnerCDStateRequest& m) {
             strcpy(m._deviceId, "dev");
             m._burnerId = 4294967295u;
         }),
         "_deviceId=dev&_burnerId=4294967295", false},
        {"new format request", req<CFLCUSetBurnRecordFormatRequest>(), "id=&format=&reserved=", false},
        {"new status request", req<CFLCUSetBurnRecordStatusRequest>(),
         "deviceId=&burnerName=&status=&totalSpace=0&remainSpace=0&remainTime=0&burnErrCode=4294967295&reserved=",
         false},
        {"full configuration", req<CFLCUSetBurnerFullConfigRequest>([](CFLCUSetBurnerFullConfigRequest& m) {
             // Fills 63 characters without writing a terminator. The expected body ends the id
             // after exactly 63, so the byte behind them has to be zero already when the request
             // is created.
             memset(m._deviceId, 'i', 63);
             m._burnerId = 7;
             m._isEnable = true;
             m._lowerLimit = 3;
             strcpy(m._reserve, "r");
         }),
         "id=" + std::string(63, 'i') + "&burnerId=7&isEnable=1&lowerLimit=3&reserve=r", false},
        {"upload status",
         req<CFLCUNotifyUploadFileBurnedStatusRequest>([](CFLCUNotifyUploadFileBurnedStatusRequest& m) {
             strcpy(m._deviceId, "d");
             m._burnerId = 1;
             strcpy(m._burnerName, "b");
             m._status = 2;
             m._totalSize = 3;
             m._sendSize = 4;
         }),
         "id=d&burnerId=1&burnerName=b&status=2&totalSize=3&sendSize=4", false},
        {"data check", req<CFLCUNotifyBurnerDataCheckStatusRequest>([](CFLCUNotifyBurnerDataCheckStatusRequest& m) {
             strcpy(m._status, "ok");
             // A negative percent follows the same unsigned rule as the control request. The
             // fields not set here still appear in the body as empty pairs, so the key list is
             // constant.
             m._percent = -1;
         }),
         "deviceId=&status=ok&percent=4294967295&reserved=", false},
        {"disk id of 127 characters: 124 travel",
         req<CFLCUCheckUdiskIdRequest>([&id127](CFLCUCheckUdiskIdRequest& m) { strcpy(m._uDiskId, id127.c_str()); }),
         "id=" + id127.substr(0, 124), false},
        {"disc record parameters", req<CFLCUDiskRecordParamRequest>([](CFLCUDiskRecordParamRequest& m) {
             // The body carries both a password and the -1 of _expectTime as 4294967295. The
             // secret flag at the end of this row keeps a failing comparison from printing it.
             strcpy(m._devId, "d");
             strcpy(m._password, "not-a-real-one");
             m._expectTime = -1;
             m._multiBurnerDataCheckSpeed = 9;
             m._dbOper = 2;
         }),
         "_devId=d&_password=not-a-real-one&_expectTime=4294967295&_dataCheckOsdEn=0&_multiBurnerDataCheck=0&"
         "_multiBurnerDataCheckSpeed=9&_appendFile=0&_dbOper=2",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factory returns a raw pointer from new, so the unique_ptr takes ownership and frees
        // the request at the end of each round, also when an ASSERT leaves the test early.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        std::string op = op_name(*m);
        // The operation name serves twice, as the path of the request line and as the argument of
        // asynch(), so both places in the frame must agree on it.
        std::string want = request_frame("http://h:1/" + op, kOctet, asynch(op), c.body);
        std::string f = serialized(*m);
        // EXPECT_EQ would print both frames on a failure. Comparing inside EXPECT_TRUE reduces the
        // output to a bool and the message, which keeps the password out of the test log.
        if (c.secret)
            EXPECT_TRUE(f == want) << "frame differs (not printed: it holds a password)";
        else
            EXPECT_EQ(f, want);

        // Receives the number of bytes that message creation consumed. It has to equal the whole
        // frame; a smaller number would leave bytes behind to be taken for the start of the next
        // message.
        int used = 0;
        std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(used, (int)f.size());
        // The factory returns the common base class, while the destination fields set below are
        // reached through the request type. The cast also proves that the frame was recognised as
        // a request.
        CFLMessageRequest* b = dynamic_cast<CFLMessageRequest*>(back.get());
        ASSERT_NE(b, nullptr);
        strcpy(b->_destIp, "h");
        b->_destPort = 1;
        // This check runs for the password row too, so it compares inside EXPECT_TRUE and prints
        // neither frame.
        EXPECT_TRUE(serialized(*b) == f) << "the copy writes another frame";
    }
}

TEST(BurnerRequests, LogoRequestIsAGetWithItsPairInTheClearedBody) {
    CFLCUDownLoadLogoPicRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The 21 bytes are the text without its terminator. The frame expected below holds the
    // m_lastUpdateTime pair alone, so serialize() has to discard what was in the body before.
    m.setBody("left over by the host", 21);
    EXPECT_EQ(serialized(m), request_frame("http://h:1/DownLoadLogoPic?", kOctet, asynch("DownLoadLogoPic"),
                                           "m_lastUpdateTime=0", "GET"));
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the round trip fails if
    // the time passes through a signed field or is printed as one.
    m.m_lastUpdateTime = 4000000000u;
    std::string f = serialized(m);
    // The test owns the object that read_back() returns and deletes it at the end. The ASSERT in
    // between prevents a null dereference when the frame was not recognised.
    CFLCUDownLoadLogoPicRequest* r = read_back<CFLCUDownLoadLogoPicRequest>(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_lastUpdateTime, 4000000000u);
    delete r;
}

// Wraps a body in a complete request frame for m's own operation and feeds it to m. It returns
// what deserialize() returns, which is above 0 on success and negative on refusal. The message is
// not reset first, so fields set by the caller or by an earlier call show whether a key was
// absent.
template <class T>
int read_body(T& m, const std::string& body) {
    std::string op = op_name(m);
    std::string f = request_frame("http://h:1/" + op, kOctet, asynch(op), body);
    return m.deserialize(&f[0], (int)f.size());
}

TEST(BurnerRequests, ReadersCutTrimAndSplit) {
    const std::string s70(70, 'x'), s40(40, 'y'), s1100(1100, 'z');

    CFLCUControlDevBurnerRequest c;
    // 77 differs from the -1 that a new request holds, so the later check can tell an untouched
    // field from one put back to its default.
    c._endTime = 77;
    // Blanks around key and value are dropped before the value is cut: 70 characters arrive and 63
    // stay. The unsigned text 4294967295 turns back into -1, and the start time needs more than 32
    // bits.
    ASSERT_GT(read_body(c, " _deviceId = " + s70 + " &_controlType=4294967295&_startTime=-9000000000"), 0);
    EXPECT_EQ(std::string(c._deviceId), s70.substr(0, 63));
    EXPECT_EQ(c._controlType, -1);
    EXPECT_EQ(c._startTime, -9000000000LL);
    EXPECT_EQ(c._endTime, 77) << "an absent key leaves its field";
    CFLCUControlDevBurnerRequest amp;
    // The empty piece between the two "&" ends the reading, so _controlType in front of it becomes
    // 5 while _emMode behind it keeps its initial 0.
    ASSERT_GT(read_body(amp, "_controlType=5&&_emMode=3"), 0);
    EXPECT_EQ(amp._controlType, 5);
    EXPECT_EQ(amp._emMode, 0) << "two \"&\" in a row end the walk";

    CFLCUSetBurnRecordFormatRequest fmt;
    // This class keeps 31 characters of the id, where the control request above keeps 63. The
    // limits belong to each class and cannot be carried over from one to another.
    ASSERT_GT(read_body(fmt, "id=" + s40 + "&format=iso&reserve=" + s40), 0);
    EXPECT_EQ(std::string(fmt._deviceId), s40.substr(0, 31));
    EXPECT_STREQ(fmt._format, "iso");
    EXPECT_STREQ(fmt._reserve, "") << "\"reserve\" is not this request's key";
    // Reads into the same object again, now with the right key. 1100 characters arrive and 1023
    // stay.
    ASSERT_GT(read_body(fmt, "reserved=" + s1100), 0);
    EXPECT_EQ(std::string(fmt._reserve), s1100.substr(0, 1023));

    CFLCUSetBurnerFullConfigRequest full;
    // Here the key is "reserve" and "reserved" is ignored, the reverse of the format request. The
    // 40-character id also survives whole. Any change to key names has to respect this difference
    // between the classes.
    ASSERT_GT(read_body(full, "id=" + s40 + "&isEnable=7&reserved=x"), 0);
    EXPECT_EQ(std::string(full._deviceId), s40);
    // The 7 collapses to true on reading, so the number itself is lost and the request writes 1
    // when it is serialized again.
    EXPECT_TRUE(full._isEnable);
    EXPECT_STREQ(full._reserve, "");
    EXPECT_NE(serialized(full).find("&isEnable=1&"), std::string::npos) << "written back as 1";

    CFLCUSetBurnRecordStatusRequest status;
    // _burnErrCode is missing from the body and keeps its initial value, all 32 bits set, rather
    // than becoming 0.
    ASSERT_GT(read_body(status, "deviceId=d&totalSpace=10"), 0);
    EXPECT_EQ(status._burnErrCode, 4294967295u);
    EXPECT_EQ(status._totalSpace, 10u);

    CFLCUNotifyBurnerDataCheckStatusRequest check;
    // Values are not escaped, so a reserve text that contains "&" is split there. The later
    // deviceId then overwrites the earlier one: "a" is read first and "two" remains.
    ASSERT_GT(read_body(check, "deviceId=a&reserved=one&deviceId=two&percent=4294967295"), 0);
    EXPECT_STREQ(check._reserve, "one");
    EXPECT_STREQ(check._deviceId, "two") << "the text behind the \"&\" reads as further pairs";
    EXPECT_EQ(check._percent, -1);

    CFLCUDiskRecordParamRequest disk;
    ASSERT_GT(read_body(disk, "_password=" + s40 + "&_appendFile=1"), 0);
    EXPECT_EQ(strlen(disk._password), 31u);
    // Compared as a bool for the same reason as the secret row in the frame test. EXPECT_STREQ
    // would print the field. 31 of the 40 characters stay.
    EXPECT_TRUE(memcmp(disk._password, s40.data(), 31) == 0) << "password differs (not printed)";
    EXPECT_EQ(disk._appendFile, 1);

    // A body shorter than its Content-Length is not read.
    CFLCUCheckUdiskIdRequest udisk;
    // The body has 6 characters. Removing the last one after the frame is built leaves the
    // announced length at 6 with 5 present, and deserialize() refuses the frame before it touches
    // the id.
    std::string f = request_frame("http://h:1/cuCheckUdisk", kOctet, asynch("cuCheckUdisk"), "id=abc");
    f.pop_back();
    EXPECT_EQ(udisk.deserialize(&f[0], (int)f.size()), -1);
    EXPECT_STREQ(udisk._uDiskId, "");
}

// The thirteen elements of a disc-state answer; "skip" leaves one out and
// "empty" writes one without text.
std::string cd_state_body(const char* skip = nullptr, const char* empty = nullptr) {
    // The order counts: each element gets its position as its value, so _burnerState is 2, _emMode
    // 12 and _emPack 13, and the tests rely on these numbers.
    const char* names[] = {"_burnerId",    "_burnerState", "_romType",    "_operateType", "_processState",
                           "_startTime",   "_elapseTime",  "_totalSpace", "_remainSpace", "_burned",
                           "_channelMask", "_emMode",      "_emPack"};
    std::string s;
    int i = 1;
    for (const char* n : names) {
        // The counter advances before the skip test, so leaving out one element does not shift the
        // values of those behind it.
        std::string v = std::to_string(i++);
        if (skip && strcmp(n, skip) == 0) continue;
        if (empty && strcmp(n, empty) == 0)
            s += std::string("  <") + n + " />\n";
        else
            s += std::string("  <") + n + ">" + v + "</" + n + ">\n";
    }
    return xml_body(s);
}

TEST(BurnerAnswers, DiscStateBothWaysAndMissingElements) {
    CFLCUGetDevBurnerCDStateResponse m;
    m._burnerId = 1;
    m._burnerState = 2;
    m._romType = 3;
    m._operateType = 4;
    m._processState = 5;
    m._startTime = 6;
    m._elapseTime = 7;
    m._totalSpace = 8;
    m._remainSpace = 9;
    m._burned = 10;
    m._channelMask = 11;
    m._emMode = 12;
    m._emPack = 13;
    // The fields were set to 1 through 13 in document order, so two swapped elements in the writer
    // would show up as a difference in the frame.
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("CU_GetDevBurnerCDState"), cd_state_body()));
    // The XML answers use the same unsigned text as the URL-form bodies: -2 is written as
    // 4294967294 and has to come back as -2.
    m._burnerState = -2;
    std::string f = serialized(m);
    EXPECT_NE(f.find("<_burnerState>4294967294</_burnerState>"), std::string::npos);
    CFLCUGetDevBurnerCDStateResponse back;
    ASSERT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(back._burnerState, -2);
    EXPECT_EQ(back._emPack, 13);

    // The two rows separate a missing element from an empty one. Without _emPack the answer is
    // refused with -1; with an empty _emPack it is accepted and the field keeps its old value.
    struct {
        std::string body;
        int ok;
        int32 emPack;
    } cases[] = {
        {cd_state_body("_emPack"), 0, 99},
        {cd_state_body(nullptr, "_emPack"), 1, 99},
    };
    for (auto& c : cases) {
        CFLCUGetDevBurnerCDStateResponse in;
        // 99 lies outside the values 1 to 13 of the body, so finding it afterwards proves that
        // nothing was written to the field.
        in._emPack = 99;
        std::string fr = response_frame(kXml, asynch("CU_GetDevBurnerCDState"), c.body);
        int got = in.deserialize(&fr[0], (int)fr.size());
        EXPECT_EQ(got, c.ok ? (int)fr.size() : -1) << c.body;
        EXPECT_EQ(in._emMode, 12) << "the fields before stay read";
        EXPECT_EQ(in._emPack, c.emPack);
    }
    CFLCUGetDevBurnerCDStateResponse early;
    // With the third element missing, the second has been read and holds 2, while the fourth stays
    // at 0. A caller that gets -1 therefore holds a partly filled answer.
    std::string fr = response_frame(kXml, asynch("CU_GetDevBurnerCDState"), cd_state_body("_romType"));
    EXPECT_EQ(early.deserialize(&fr[0], (int)fr.size()), -1);
    EXPECT_EQ(early._burnerState, 2);
    EXPECT_EQ(early._operateType, 0) << "a missing element stops the reading";
}

TEST(BurnerAnswers, UdiskStatus) {
    CFLCUCheckUdiskIdResponse m;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame(kXml, asynch("cuCheckUdisk"), xml_body("  <status>4294967295</status>\n")));
    // An element without text counts as present and leaves the field alone. A wrong element name
    // or a body that is not closed fails, and the preset 5 remains in both cases.
    struct {
        std::string body;
        int ok;
        int32 status;
    } cases[] = {
        {xml_body("  <status>4294967295</status>\n"), 1, -1},
        {xml_body("  <status></status>\n"), 1, 5},
        {xml_body("  <state>1</state>\n"), 0, 5},
        {"<body><status>1</status>", 0, 5},
    };
    for (auto& c : cases) {
        CFLCUCheckUdiskIdResponse in;
        in._status = 5;
        std::string fr = response_frame(kXml, asynch("cuCheckUdisk"), c.body);
        EXPECT_EQ(in.deserialize(&fr[0], (int)fr.size()), c.ok ? (int)fr.size() : -1) << c.body;
        EXPECT_EQ(in._status, c.status) << c.body;
    }
}

TEST(BurnerAnswers, SaltAnswersNeedTheirElement) {
    // The makers cover answers whose body is the single element "useless", filled from _salt. The
    // operation name is taken from each object, so one loop serves all of them.
    std::function<CFLMessageResponse*()> makers[] = {
        [] { return new CFLCUControlDevBurnerResponse; },
        [] { return new CFLCUSetBurnRecordFormatResponse; },
        [] { return new CFLCUSetBurnRecordStatusResponse; },
        [] { return new CFLCUSetBurnerFullConfigResponse; },
        [] { return new CFLCUUploadFileBurnedResponse; },
        [] { return new CFLCUNotifyUploadFileBurnedStatusResponse; },
        [] { return new CFLCUNotifyBurnerDataCheckStatusResponse; },
    };
    for (auto& make : makers) {
        std::unique_ptr<CFLMessageResponse> m(make());
        std::string op = op_name(*m);
        SCOPED_TRACE(op);
        // The salt is set once and has to survive both readings below: the refused one, and the
        // accepted one whose element is empty.
        strcpy(m->_salt, "abc");
        EXPECT_EQ(serialized(*m), response_frame(kXml, asynch(op), xml_body("  <useless>abc</useless>\n")));
        std::string none = response_frame(kXml, asynch(op), std::string(kXmlDecl()) + "<body />\n");
        EXPECT_EQ(m->deserialize(&none[0], (int)none.size()), -1);
        std::string empty = response_frame(kXml, asynch(op), xml_body("  <useless />\n"));
        EXPECT_EQ(m->deserialize(&empty[0], (int)empty.size()), (int)empty.size());
        EXPECT_STREQ(m->_salt, "abc");
    }
}

TEST(BurnerAnswers, HeadOnlyAnswers) {
    // The logo answer carries what the host put into the frame.
    CFLCUDownLoadLogoPicResponse logo;
    // The expected frame carries the kOctet content type for this value. The body is passed with
    // its length, so no terminator is counted.
    logo.contentType = 5;
    logo.setBody("PNG", 3);
    EXPECT_EQ(serialized(logo), response_frame(kOctet, asynch("DownLoadLogoPic"), "PNG"));
    // The head announces 9000 bytes and none follow. The answer is accepted with the head alone,
    // and the result is the size of the head.
    std::string large = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n" + asynch("DownLoadLogoPic") + "\r\n";
    CFLCUDownLoadLogoPicResponse in;
    EXPECT_EQ(in.deserialize(&large[0], (int)large.size()), (int)large.size());
    // Here 3 of 10 announced bytes are present and the result is -2, not the -1 of the disc record
    // answer below. Callers have to tell the two codes apart.
    std::string partial = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + asynch("DownLoadLogoPic") + "\r\nabc";
    EXPECT_EQ(in.deserialize(&partial[0], (int)partial.size()), -2);

    CFLCUDiskRecordParamResponse disk;
    // This answer writes neither a content type nor a body, yet it accepts a frame that brings a
    // body and counts those bytes as used.
    EXPECT_EQ(serialized(disk), response_frame("", asynch("CU_DiskRecordParam"), ""));
    std::string withBody = response_frame(kXml, asynch("CU_DiskRecordParam"), "<body/>");
    EXPECT_EQ(disk.deserialize(&withBody[0], (int)withBody.size()), (int)withBody.size());
    std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + asynch("CU_DiskRecordParam") + "\r\nabc";
    EXPECT_EQ(disk.deserialize(&cut[0], (int)cut.size()), -1);
}

}  // namespace
