// ISCSI records and playback: the URL-form bodies, the playback document
// (encode/decode, carriage as the large body), the playback answer's reading
// order and the running-record document in the inline body.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_IscsiRecord.h"

namespace {

using namespace fun_cases;

bool same(const _BlockInfo& a, const _BlockInfo& b) { return memcmp(&a, &b, sizeof a) == 0; }

TEST(IscsiRecord, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"delete keeps its last \"&\"",
         [] {
             auto* m = new CFLDelISCSIRecordNotifyRequest;
             m->_streamId = 7;
             m->_beginTime = 100;
             m->_endTime = 200;
             return m;
         },
         "streamid=7&begintime=100&endtime=200&"},
        {"add",
         [] {
             auto* m = new CFLAddISCSIRecordNotifyRequest;
             strcpy(m->_deviceId, "dev");
             m->_channel = 1;
             m->_streamType = 2;
             m->_streamId = 3;
             m->_beginTime = 4;
             m->_endTime = 5;
             m->_totalSize = 4294967295u;
             strcpy(m->_diskuuId, "disk");
             strcpy(m->_filename, "/r/a.mp4");
             return m;
         },
         "id=dev&channelno=1&streamtype=2&streamid=3&begintime=4&endtime=5&filesize=4294967295&diskid=disk&"
         "filename=/r/a.mp4"},
        {"query running",
         [] {
             auto* m = new CFLQueryIscsiRunningRecordRequest;
             strcpy(m->_deviceId, "dev");
             m->_channel = 65535;
             m->_streamType = 1;
             return m;
         },
         "id=dev&channelno=65535&streamtype=1"},
        {"stop playback",
         [] {
             auto* m = new CFLStopIscsiPlaybackRequest;
             m->_sessionId = 12;
             return m;
         },
         "session=12"},
    };
    expectBodiesBothWays(cases);
}

TEST(IscsiRecord, AddRecordCutsAndNarrows) {
    CFLAddISCSIRecordNotifyRequest m;
    memset(m._filename, 'n', 250);
    std::string f = serialized(m);
    CFLAddISCSIRecordNotifyRequest in;
    ASSERT_GT(read_frame(in, f), 0);
    EXPECT_EQ(strlen(in._filename), 246u) << "the 256-byte pair line";

    CFLAddISCSIRecordNotifyRequest w;
    ASSERT_GT(read_frame(w, request("addIscsiRecord", "channelno=70000&streamtype=65537&id=" + std::string(80, 'i'))),
              0);
    EXPECT_EQ(w._channel, 4464);
    EXPECT_EQ(w._streamType, 1);
    EXPECT_EQ(strlen(w._deviceId), 63u);
}

TEST(IscsiPlayback, DocumentRoundTrip) {
    CFLIscsiPlaybackByTimeRequest m;
    m._streamId = 4294967295u;
    memset(m._cameraId, 'c', 63);
    m._streamType = 65535;
    m._beginTime = 10;
    m._endTime = 20;
    strcpy(m._diskuuid, "disk & <1>");
    m._totalsize = 30;
    m._blocInfoList.push_back(_BlockInfo{1, 2, 3, 4, 5, 0});
    m._blocInfoList.push_back(_BlockInfo{6, 7, 8, 2147483648u, 4294967295u, 1});
    m._blocInfoList.push_back(_BlockInfo{0, 0, 0, 0, 0, 0});
    std::string doc = encoded(m);
    EXPECT_EQ(m.contentType, 5);
    EXPECT_EQ(doc.rfind(std::string(kDecl) + "<xml><other id=\"4294967295\" cameraid=\"" + std::string(63, 'c') +
                            "\" begintime=\"10\" endtime=\"20\" streamtype=\"65535\" diskid=\"disk &amp; &lt;1>\" "
                            "size=\"30\"/><BLOCK><List id=\"1\" streamid=\"2\" recycleTimestamp=\"3\" "
                            "beginTimestamp=\"4\" endTimestamp=\"5\" isLocked=\"0\"/>",
                        0),
              0u)
        << doc;

    CFLIscsiPlaybackByTimeRequest in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._streamId, 4294967295u);
    EXPECT_EQ(strlen(in._cameraId), 63u) << "a 63-character id survives whole";
    EXPECT_EQ(in._streamType, 65535);
    EXPECT_EQ(in._endTime, 20u);
    EXPECT_STREQ(in._diskuuid, "disk & <1>");
    EXPECT_EQ(in._totalsize, 30u);
    ASSERT_EQ(in._blocInfoList.size(), 3u);
    auto a = m._blocInfoList.begin();
    for (const _BlockInfo& b : in._blocInfoList) EXPECT_TRUE(same(b, *a++));

    // A second decode appends the blocks again.
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._blocInfoList.size(), 6u);
}

TEST(IscsiPlayback, DecodeEdges) {
    CFLIscsiPlaybackByTimeRequest empty;
    std::string doc = encoded(empty);
    EXPECT_NE(doc.find("<BLOCK/>"), std::string::npos) << doc;
    CFLIscsiPlaybackByTimeRequest in;
    in._streamId = 9;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_TRUE(in._blocInfoList.empty());
    EXPECT_EQ(in._streamId, 0u);

    struct Case {
        const char* name;
        std::string doc;
        int result;
        size_t blocks;
    } cases[] = {
        {"no other: the stream fields stay", "<xml><BLOCK><List id='1'/><List id='2'/></BLOCK></xml>", 0, 2},
        {"no BLOCK, absent attributes stay", "<xml><other id='3'/></xml>", 0, 0},
        {"other items than List", "<xml><BLOCK><Item/><List id='1'/></BLOCK></xml>", 0, 1},
        {"no xml root", "<BLOCK><List id='1'/></BLOCK>", -1, 0},
        {"no document", "xml", -1, 0},
        {"cut document", doc.substr(0, doc.size() - 3), -1, 0},
        {"a NUL ends it", std::string("<xml/>\0<xml><BLOCK><List/></BLOCK></xml>", 40), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLIscsiPlaybackByTimeRequest m;
        m._streamId = 77;
        m._totalsize = 8;
        strcpy(m._cameraId, "cam");
        EXPECT_EQ(decode(m, c.doc), c.result);
        EXPECT_EQ(m._blocInfoList.size(), c.blocks);
        EXPECT_EQ(m._totalsize, 8u);
        EXPECT_STREQ(m._cameraId, "cam");
        if (c.doc.find("other") == std::string::npos) {
            EXPECT_EQ(m._streamId, 77u);
        }
    }

    CFLIscsiPlaybackByTimeRequest m;
    EXPECT_EQ(m.decode(nullptr, 5), -1);
    EXPECT_EQ(m.decode(&doc[0], -1), -1);
    m._streamId = 5;
    EXPECT_EQ(m.decode(&doc[0], 0), -1) << "an empty body is no document";
    EXPECT_EQ(m._streamId, 5u);
}

TEST(IscsiPlayback, TravelsAsTheLargeBody) {
    CFLIscsiPlaybackByTimeRequest m;
    strcpy(m._destIp, "10.0.0.2");
    m._destPort = 80;
    for (uint32 i = 0; i < 200; ++i) m._blocInfoList.push_back(_BlockInfo{i, i, i, i, i, i});
    std::string doc = encoded(m);
    ASSERT_GE(doc.size(), 8192u);
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    std::string head = serialized(m);
    EXPECT_EQ(head.rfind("POST http://10.0.0.2:80/issciTimePlayback HTTP/1.1\r\nContent-Length: " +
                             std::to_string(doc.size()) + "\r\nContent-Type: application/octet-stream\r\n",
                         0),
              0u)
        << head;

    // The receiver takes the head, then decodes the body that came apart.
    CFLIscsiPlaybackByTimeRequest in;
    EXPECT_EQ(read_frame(in, head), (int)head.size());
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_EQ(in._blocInfoList.size(), 200u);

    // A short inline body is -2 in this shape.
    std::string small = request("issciTimePlayback", "<xml/>");
    EXPECT_EQ(read_frame(in, small.substr(0, small.size() - 2)), -2);
}

TEST(IscsiPlayback, AnswerWritesInOrderAndReadsTokenFirst) {
    CFLIscsiPlaybackByTimeResponse m;
    m._sessionId = 1;
    m._prot = 2;
    strcpy(m._url, "rtsp://h/p");
    m._token = -1;
    const std::string all =
        "  <session>1</session>\n  <prot>2</prot>\n  <url>rtsp://h/p</url>\n"
        "  <token>4294967295</token>\n";
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("issciTimePlayback"), xml_body(all)));
    CFLIscsiPlaybackByTimeResponse in;
    ASSERT_GT(read_frame(in, serialized(m)), 0);
    EXPECT_EQ(in._token, -1);
    EXPECT_EQ(in._prot, 2);
    EXPECT_STREQ(in._url, "rtsp://h/p");
    EXPECT_EQ(in._sessionId, 1u);

    // Each element is required; those before it in reading order are set.
    struct Case {
        const char* missing;
        bool tokenSet;
    } cases[] = {{"session", true}, {"prot", true}, {"url", true}, {"token", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        std::string children = all;
        size_t at = children.find(std::string("  <") + c.missing + ">");
        children.erase(at, children.find('\n', at) + 1 - at);
        CFLIscsiPlaybackByTimeResponse r;
        EXPECT_EQ(read_frame(r, response_frame(kXml, asynch("issciTimePlayback"), xml_body(children))), -1);
        EXPECT_EQ(r._token, c.tokenSet ? -1 : 0);
    }

    // An element without text keeps its field.
    CFLIscsiPlaybackByTimeResponse k;
    k._prot = 9;
    std::string noProt = "  <session>1</session>\n  <prot></prot>\n  <url>u</url>\n  <token>300</token>\n";
    ASSERT_GT(read_frame(k, response_frame(kXml, asynch("issciTimePlayback"), xml_body(noProt))), 0);
    EXPECT_EQ(k._prot, 9);
    EXPECT_EQ(k._token, 300);
}

_IscsiRecordInfo record(const char* dev, uint16 channel) {
    _IscsiRecordInfo r{};
    strcpy(r._deviceId, dev);
    r._channel = channel;
    r._streamType = 1;
    r._streamId = 2;
    r._beginTime = 3;
    r._endTime = 4;
    strcpy(r._diskuuid, "u");
    strcpy(r._filename, "f");
    r._totalsize = 4294967295u;
    return r;
}

TEST(IscsiRunningRecords, DocumentInTheInlineBody) {
    CFLQueryIscsiRunningRecordResponse m;
    m._count = 5;  // travels as set
    m._iscsiRunningRecordInfoList.push_back(record("d1", 65535));
    m._iscsiRunningRecordInfoList.push_back(record("d2", 0));
    const std::string doc = std::string(kDecl) +
                            "<ISCSI count=\"5\"><ISCSIList devid=\"d1\" channelno=\"65535\" streamtype=\"1\" "
                            "streamid=\"2\" begintime=\"3\" endtime=\"4\" diskuuid=\"u\" filename=\"f\" "
                            "totalsize=\"4294967295\"/><ISCSIList devid=\"d2\" channelno=\"0\" streamtype=\"1\" "
                            "streamid=\"2\" begintime=\"3\" endtime=\"4\" diskuuid=\"u\" filename=\"f\" "
                            "totalsize=\"4294967295\"/></ISCSI>";
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("queryIscsiRunningRecord"), doc));

    CFLQueryIscsiRunningRecordResponse in;
    std::string f = serialized(m);
    ASSERT_EQ(read_frame(in, f), (int)f.size());
    EXPECT_EQ(in._count, 5);
    ASSERT_EQ(in._iscsiRunningRecordInfoList.size(), 2u);
    EXPECT_STREQ(in._iscsiRunningRecordInfoList.front()._deviceId, "d1");
    EXPECT_EQ(in._iscsiRunningRecordInfoList.front()._channel, 65535);
    EXPECT_EQ(in._iscsiRunningRecordInfoList.back()._totalsize, 4294967295u);
    // The list is never emptied by a reading.
    ASSERT_GT(read_frame(in, f), 0);
    EXPECT_EQ(in._iscsiRunningRecordInfoList.size(), 4u);
}

TEST(IscsiRunningRecords, ReaderEdges) {
    const std::string longName(300, 'n');
    struct Case {
        const char* name;
        std::string body;
        bool accepted;
        size_t records;
        int count;
    } cases[] = {
        {"no records", "<ISCSI count='3'/>", true, 0, 3},
        {"no count: it stays", "<ISCSI><ISCSIList/></ISCSI>", true, 1, 9},
        {"negative count", "<ISCSI count='-1'><ISCSIList devid='a'/></ISCSI>", true, 1, -1},
        {"texts cut to their fields", "<ISCSI><ISCSIList filename='" + longName + "' channelno='70000'/></ISCSI>", true,
         1, 9},
        {"no ISCSI root", "<Other/>", false, 0, 9},
        {"no document", "ISCSI", false, 0, 9},
        {"empty body", "", false, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFLQueryIscsiRunningRecordResponse m;
        m._count = 9;
        std::string f = response_frame(kXml, asynch("queryIscsiRunningRecord"), c.body);
        int r = read_frame(m, f);
        EXPECT_EQ(r, c.accepted ? (int)f.size() : -1);
        EXPECT_EQ(m._iscsiRunningRecordInfoList.size(), c.records);
        EXPECT_EQ(m._count, c.count);
        if (c.records == 1 && c.body.find("filename") != std::string::npos) {
            EXPECT_EQ(strlen(m._iscsiRunningRecordInfoList.front()._filename), 255u);
            EXPECT_EQ(m._iscsiRunningRecordInfoList.front()._channel, 4464);
        }
    }
    // A body shorter than it announces.
    CFLQueryIscsiRunningRecordResponse m;
    std::string f = response_frame(kXml, asynch("queryIscsiRunningRecord"), "<ISCSI/>");
    EXPECT_EQ(read_frame(m, f.substr(0, f.size() - 1)), -1);
}

TEST(IscsiRunningRecords, ListOverTheInlineBodyIsRefused) {
    CFLQueryIscsiRunningRecordResponse m;
    for (int i = 0; i < 40; ++i) m._iscsiRunningRecordInfoList.push_back(record("device", 1));
    for (_IscsiRecordInfo& r : m._iscsiRunningRecordInfoList) memset(r._filename, 'f', 200);
    m.setBody("previous", 8);
    EXPECT_EQ(m.serialize(), -1) << "a document over 8191 bytes is not sent cut";
    EXPECT_STREQ(m.getBody(), "previous");

    // What fits goes out whole and reads back whole.
    m._iscsiRunningRecordInfoList.resize(20);
    ASSERT_EQ(m.serialize(), 0);
    CFLQueryIscsiRunningRecordResponse in;
    ASSERT_GT(read_frame(in, serialized(m)), 0);
    EXPECT_EQ(in._iscsiRunningRecordInfoList.size(), 20u);
}

TEST(IscsiRecord, SaltAnswersNeedUseless) {
    std::unique_ptr<CFLMessage> answers[] = {
        std::unique_ptr<CFLMessage>(new CFLDelISCSIRecordNotifyResponse),
        std::unique_ptr<CFLMessage>(new CFLAddISCSIRecordNotifyResponse),
        std::unique_ptr<CFLMessage>(new CFLStopIscsiPlaybackResponse),
    };
    for (auto& m : answers) {
        SCOPED_TRACE(typeid(*m).name());
        std::string none = response_frame(kXml, asynch("x"), xml_body(""));
        EXPECT_EQ(m->deserialize(&none[0], (int)none.size()), -1);
        std::string salt = response_frame(kXml, asynch("x"), xml_body("  <useless>abcd</useless>\n"));
        EXPECT_GT(m->deserialize(&salt[0], (int)salt.size()), 0);
        EXPECT_STREQ(m->_salt, "abc");
    }
}

}  // namespace
