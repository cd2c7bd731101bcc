// The connection to a device-management server, the device's server, device
// grants with their channel texts and their cancellation, and the file-server
// settings: bodies both ways, the answers' required elements, and the FTP
// answer's long url and password.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_ConnectToDMS.h"
#include "protocol/CFL_CU/CFL_CU_DeviceGrant.h"
#include "protocol/CFL_CU/CFL_CU_QueryFTPConfig.h"

namespace {

using namespace cu_test;

// The pairs of a new grant request before its four channel texts.
std::string grant_body(const std::string& ptz, const std::string& config, const std::string& alarm,
                       const std::string& video) {
    // The arguments follow the order of the channel texts in the body. The status right has no
    // channel text of its own, so "statusRight" is followed directly by "videoRight".
    return "id=&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0&ptzChannel=" + ptz +
           "&configRight=0&configChannel=" + config + "&alarmRight=0&alarmChannel=" + alarm +
           "&statusRight=0&videoRight=0&videoChannel=" + video;
}

TEST(DmsGrant, FramesBothWays) {
    // The rows mix message classes, so each one holds a function that makes its message and hands
    // it back through the common base CFLMessage.
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"connect", req<CFLCUConnectToDMSRequest>([](CFLCUConnectToDMSRequest& m) {
             m._clientId = 9;
             m._sendDevStatus = 1;
             strcpy(m._clientName, "cu1");
             m._token = 77;
         }),
         kOctet, "clientid=9&extend=0&sendDevStatus=1&clientname=cu1&token=77"},
        {"connect, signed fields as %u", req<CFLCUConnectToDMSRequest>([](CFLCUConnectToDMSRequest& m) {
             // Negative values wrap modulo 4294967296: -1 gives 4294967295, -2 gives 4294967294
             // and INT32_MIN gives 2147483648.
             m._clientId = -1;
             m._extend = -2;
             m._token = INT32_MIN;
         }),
         kOctet, "clientid=4294967295&extend=4294967294&sendDevStatus=0&clientname=&token=2147483648"},
        {"connect answer",
         res<CFLCUConnectToDMSResponse>([](CFLCUConnectToDMSResponse& m) { m._sessionId = 4000000000u; }), kXml,
         xml_body("  <session>4000000000</session>\n")},
        {"device's server", req<CFLCUGetDevDmsRequest>([](CFLCUGetDevDmsRequest& m) {
             m._userId = 3;
             strcpy(m._device, "dev 1");
             m._reserved = 8;
         }),
         kOctet, "id=3&devid=dev 1&reserved=8"},
        {"device's server answer", res<CFLCUGetDevDmsResponse>([](CFLCUGetDevDmsResponse& m) {
             strcpy(m._dmsId, "15");
             strcpy(m._dmsAddr, "10.0.0.1:9000");
         }),
         kXml, xml_body("  <dmsId>15</dmsId>\n  <dmsAddr>10.0.0.1:9000</dmsAddr>\n")},
        {"new grant", req<CFLCUDeviceGrantRequest>(), kOctet, grant_body("0", "0", "0", "0")},
        {"grant", req<CFLCUDeviceGrantRequest>([](CFLCUDeviceGrantRequest& m) {
             strcpy(m._dvrId, "d1");
             m._clientId = 5;
             m._controlLevel = 2;
             m._ptzRight = m._configRight = m._alarmRight = m._statusRight = m._videoRight = 1;
             // A channel text has one digit per channel from channel 0 and ends at the last one
             // set, so channels 0 and 2 give "101". An array with nothing set gives a single "0",
             // as the alarm text does here.
             m._ptzChannel[0] = m._ptzChannel[2] = 1;
             // Any non-zero entry is written as "1", so 200 in channel 1 gives "01" and the value
             // itself is lost.
             m._configChannel[1] = 200;
             m._videoChannel[0] = 1;
         }),
         kOctet,
         "id=d1&reserved=0&diskspace=0&diskfailed=0&clientid=5&level=2&ptzRight=1&ptzChannel=101&configRight=1&"
         "configChannel=01&alarmRight=1&alarmChannel=0&statusRight=1&videoRight=1&videoChannel=1"},
        {"grant answer", res<CFLCUDeviceGrantResponse>([](CFLCUDeviceGrantResponse& m) {
             m._sessionId = 1;
             m._port = 554;
             m._token = 2;
             strcpy(m._ip, "10.0.0.1");
             // The second address and port travel as "devip" and "devport", ahead of "ip1" and
             // "port1", so the element names do not follow the field numbers.
             strcpy(m._ip2, "10.0.0.2");
             // Above 65535 on purpose: this port is wider than 16 bits and must be written whole,
             // unlike _port, which keeps only its low 16 bits when read.
             m._port2 = 70000;
             strcpy(m._ip3, "h3");
             m._port4 = 65535;
         }),
         kXml,
         xml_body("  <session>1</session>\n  <port>554</port>\n  <token>2</token>\n  <ip>10.0.0.1</ip>\n"
                  "  <devip>10.0.0.2</devip>\n  <devport>70000</devport>\n  <ip1></ip1>\n  <port1>0</port1>\n"
                  "  <ip3>h3</ip3>\n  <port3>0</port3>\n  <ip4></ip4>\n  <port4>65535</port4>\n")},
        {"cancel", req<CFLCUCancelGrantRequest>([](CFLCUCancelGrantRequest& m) { m._sessionId = 12; }), kOctet,
         "session=12"},
        {"cancel answer", res<CFLCUCancelGrantResponse>([](CFLCUCancelGrantResponse& m) { strcpy(m._salt, "s1"); }),
         kXml, xml_body("  <useless>s1</useless>\n")},
        {"file server for talk records",
         req<CFLCUQueryFTPConfigRequest>([](CFLCUQueryFTPConfigRequest& m) { m._ftpType = FTPTYPE_TALK_RECORD; }),
         kOctet, "picType=6"},
        {"new file server answer", res<CFLCUQueryFTPConfigResponse>(), kOctet, "url=&username=&userpsw=&picType=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // make() returns a new message that the caller must delete, hence the unique_ptr.
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
}

TEST(DmsGrant, ChannelTexts) {
    // 2048 is the length of the ptz, config and video arrays; the alarm array has 256 entries, so
    // its full text is built separately.
    const std::string all(2048, '1');
    // Only the last video channel: 2047 "0" and a "1".
    const std::string last = std::string(2047, '0') + "1";
    // These rows cover both ends of the text length: every channel set, and only the last one set,
    // where all the zeros before it must be written. In the sparse row, ptz channels 0 and 3 give
    // "1001".
    struct Case {
        const char* what;
        std::function<void(CFLCUDeviceGrantRequest&)> fill;
        std::string body;
    } cases[] = {
        {"all channels of every array",
         [](CFLCUDeviceGrantRequest& m) {
             // The four arrays get different non-zero values, 1 to 4, yet each is expected as a
             // run of "1": the text carries only set or not set.
             memset(m._ptzChannel, 1, sizeof m._ptzChannel);
             memset(m._configChannel, 2, sizeof m._configChannel);
             memset(m._alarmChannel, 3, sizeof m._alarmChannel);
             memset(m._videoChannel, 4, sizeof m._videoChannel);
         },
         grant_body(all, all, std::string(256, '1'), all)},
        {"sparse", [](CFLCUDeviceGrantRequest& m) { m._ptzChannel[0] = m._ptzChannel[3] = m._alarmChannel[255] = 1; },
         grant_body("1001", "0", std::string(255, '0') + "1", "0")},
        {"only the last video channel", [](CFLCUDeviceGrantRequest& m) { m._videoChannel[2047] = 1; },
         grant_body("0", "0", "0", last)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(req<CFLCUDeviceGrantRequest>(c.fill)());
        check_both_ways(*m, frame_for(*m, c.body, kOctet));
    }

    // Every array back from a body with all channels set: each entry 1.
    std::string full = grant_body(all, all, std::string(256, '1'), all);
    // Reading starts from a new request whose arrays are clear, so each 1 found below was put
    // there by the reader.
    CFLCUDeviceGrantRequest back;
    ASSERT_GT(read_body(back, full, kOctet), 0);
    for (int i = 0; i < 2048; ++i)
        ASSERT_TRUE(back._ptzChannel[i] == 1 && back._configChannel[i] == 1 && back._videoChannel[i] == 1) << i;
    for (int i = 0; i < 256; ++i) ASSERT_EQ(back._alarmChannel[i], 1) << i;
}

TEST(DmsGrant, GrantRequestReader) {
    CFLCUDeviceGrantRequest m;
    // 7 is a value the reader does not store, which sets entries it wrote as 0 or 1 apart from
    // those it did not touch.
    memset(m._ptzChannel, 7, sizeof m._ptzChannel);
    memset(m._alarmChannel, 7, sizeof m._alarmChannel);
    memset(m._videoChannel, 7, sizeof m._videoChannel);
    // The keys come in another order than the writer uses, and some are left out; the reader finds
    // each by name. "diskspace" ends up in _diskFull, whose name differs from its key.
    ASSERT_GT(read_body(m,
                        "ptzChannel=1x0&alarmChannel=" + std::string(300, '1') +
                            "&level=258&diskspace=4294967295&id=" + std::string(70, 'd') + "&reserved=-1",
                        kOctet),
              0);
    // "1x0" fills three entries. The "x" counts as set, so it is not only the digit "1" that does,
    // and the fourth entry keeps its 7.
    EXPECT_EQ(std::vector<int>(m._ptzChannel, m._ptzChannel + 4), (std::vector<int>{1, 1, 0, 7}));
    EXPECT_EQ(m._ptzChannel[2047], 7) << "channels past the text keep their values";
    // The text has 300 digits for 256 entries; the last 44 must be dropped and not written past
    // the end of the array.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(m._alarmChannel[i], 1) << "a longer text stops at the array";
    // 258 is 256 + 2, so 2 remains. The next line follows the same rule: 4294967295 leaves 255.
    EXPECT_EQ(m._controlLevel, 2) << "the low 8 bits";
    EXPECT_EQ(m._diskFull, 255);
    EXPECT_EQ(std::string(m._dvrId), std::string(63, 'd'));
    // "-1" in the text is accepted for this unsigned field and wraps to its largest value.
    EXPECT_EQ(m._reserved, 4294967295u);
    EXPECT_EQ(m._videoChannel[0], 7) << "an absent key leaves its array";
    EXPECT_EQ(m._videoChannel[2047], 7);
}

TEST(DmsGrant, Answers) {
    // These five and "devport" must be present; the numbered addresses and ports after them may be
    // missing.
    const std::string required =
        "  <session>5</session>\n  <port>70000</port>\n  <token>6</token>\n  <ip>i</ip>\n  <devip>d</devip>\n";
    // port2 is the value expected in _port2 afterwards, where 9 means the reader left the starting
    // value alone. An empty "devport" satisfies the check for presence but stores nothing.
    struct Case {
        const char* what;
        std::string children;
        int ok;
        uint32 port2;
    } cases[] = {
        {"the required elements only", required + "  <devport>8</devport>\n", 1, 8},
        {"no devport", required + "  <ip1>x</ip1>\n  <port1>1</port1>\n", 0, 9},
        {"devport without text", required + "  <devport />\n", 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUDeviceGrantResponse m;
        // These values must survive every row. In two rows their elements are absent; in the row
        // without "devport" the reader stops there, before it reaches the "ip1" and "port1" that
        // were sent.
        strcpy(m._ip1, "kept");
        m._port1 = 11;
        strcpy(m._ip4, "kept too");
        m._port2 = 9;
        EXPECT_EQ(read_body(m, xml_body(c.children), kXml) > 0, c.ok == 1);
        EXPECT_EQ(m._sessionId, 5u) << "the elements before a missing one are read";
        // 70000 - 65536 = 4464.
        EXPECT_EQ(m._port, 4464) << "a port keeps its low 16 bits";
        EXPECT_STREQ(m._ip2, "d");
        EXPECT_EQ(m._port2, c.port2);
        EXPECT_STREQ(m._ip1, "kept");
        EXPECT_EQ(m._port1, 11);
        EXPECT_STREQ(m._ip4, "kept too");
    }

    CFLCUGetDevDmsResponse dms;
    strcpy(dms._dmsAddr, "old");
    // Both elements are needed. A failed read is not rolled back: the id has already been replaced
    // when the missing address is noticed, so a caller must not use the fields after -1.
    EXPECT_EQ(read_body(dms, xml_body("  <dmsId>" + std::string(20, '7') + "</dmsId>\n"), kXml), -1);
    EXPECT_EQ(std::string(dms._dmsId), std::string(15, '7')) << "read before the missing dmsAddr, cut at 15";
    EXPECT_STREQ(dms._dmsAddr, "old");

    CFLCUConnectToDMSResponse connect;
    EXPECT_EQ(read_body(connect, xml_body("  <useless>a</useless>\n"), kXml), -1) << "session is required";
    CFLCUCancelGrantResponse cancel;
    EXPECT_EQ(read_body(cancel, xml_body(""), kXml), -1) << "useless is required";
}

// The FTP answer carries a password: its frames are compared without
// printing them.
TEST(DmsGrant, FtpAnswer) {
    // With the NUL this fills 1024 bytes, far more than the id fields of the other messages take.
    const std::string url(1023, 'u');
    CFLCUQueryFTPConfigResponse m;
    strcpy(m._url, url.c_str());
    strcpy(m._user, "ftp user");
    strcpy(m._pwd, "not-a-real-secret");
    // Goes out as its number, 71, under the key "picType".
    m._ftpType = FTPTYPE_CASE_FILE_P;
    const std::string body = "url=" + url + "&username=ftp user&userpsw=not-a-real-secret&picType=71";
    std::string f = serialized(m);
    EXPECT_TRUE(f == frame_for(m, body, kOctet)) << "every pair whole, the 1023-character url included";
    // Serializing must not change the message or add to the earlier output, or a second send would
    // differ from the first.
    EXPECT_TRUE(serialized(m) == f) << "a repeat gives the same frame";

    int used = 0;
    // The frame alone decides which class is created. The caller owns the result, and "used"
    // receives the number of bytes taken from the stream, here the entire frame.
    std::unique_ptr<CFLMessage> back(CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used));
    CFLCUQueryFTPConfigResponse* b = dynamic_cast<CFLCUQueryFTPConfigResponse*>(back.get());
    // The cast gives null when no message came back or when it is of another class, so the test
    // has to stop before the fields are read.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(used, (int)f.size());
    EXPECT_EQ(std::string(b->_url), url);
    EXPECT_STREQ(b->_user, "ftp user");
    // strcmp inside EXPECT_TRUE keeps both passwords out of the failure output, which EXPECT_STREQ
    // would print.
    EXPECT_TRUE(strcmp(b->_pwd, m._pwd) == 0) << "the password differs";
    EXPECT_EQ(b->_ftpType, FTPTYPE_CASE_FILE_P);
}

TEST(DmsGrant, FtpReaders) {
    // A body without "picType" sets the kind to 0, in the request and the
    // answer; other absent keys keep their fields.
    CFLCUQueryFTPConfigRequest q;
    // Starts at a kind other than 0, so that the reset caused by the missing key can be seen.
    q._ftpType = FTPTYPE_AUDIO_FILE;
    ASSERT_GT(read_body(q, "x=1", kOctet), 0);
    EXPECT_EQ(q._ftpType, UNKOWN_FTPTYPE);
    ASSERT_GT(read_body(q, "picType=4294967295", kOctet), 0);
    // The number is stored without a range check: 4294967295 turns into -1, which code that
    // switches on the kind has to expect.
    EXPECT_EQ((int)q._ftpType, -1) << "any number a peer sends is kept";

    CFLCUQueryFTPConfigResponse a;
    a._ftpType = FTPTYPE_ALARM_IMAGE;
    strcpy(a._user, "kept");
    ASSERT_GT(read_body(a, "url=ftp://h/p", kOctet), 0);
    EXPECT_EQ(a._ftpType, UNKOWN_FTPTYPE);
    EXPECT_STREQ(a._user, "kept");
    // The colon and slashes are taken as they stand, matching a writer that does not escape
    // values.
    EXPECT_STREQ(a._url, "ftp://h/p");

    // Large-2, read on: a short body below 8192 bytes gives -2; one that
    // announces a large body is read from what arrived inline.
    CFLCUQueryFTPConfigResponse s;
    // 9 characters have arrived of the 40 announced, so the reader asks to be called again instead
    // of failing with -1.
    EXPECT_EQ(read_body(s, "picType=6", kOctet, 40), -2);
    CFLCUQueryFTPConfigResponse big;
    // The announced 9000 is past the 8192 limit, so the 20 characters present are parsed at once
    // and the call succeeds without the rest.
    EXPECT_GT(read_body(big, "picType=6&username=u", kOctet, 9000), 0);
    EXPECT_EQ(big._ftpType, FTPTYPE_TALK_RECORD);
    EXPECT_STREQ(big._user, "u");
}

}  // namespace
