// Video tags: saving a tag and its answer, the tag search, and the bare heads
// of the tag-type and log-point requests.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/CFL_CU/CFL_CU_VideoTag.h"
#include "cu_frames.h"

namespace {

using namespace cu_test;

// The rows mix content types, so each carries its own beside the body: kOctet for key=value text,
// kXml for answers with elements, and the empty text for answers that are a head alone.
TEST(VideoTag, FramesBothWays) {
    // These are the longest texts the fields hold without being cut. The three comments use
    // different digits so that an exchange of two of them would show.
    const std::string id63(63, 'd'), subject127(127, 's'), text255(255, 't'), c1(255, '1'), c2(255, '2'), c3(255, '3'),
        key127(127, 'k');
    const FrameCase cases[] = {
        {"new save", req<CFLCUSaveVideoTagRequest>(), kOctet,
         "type=0&id=0&department=&devid=&cameraid=&tagTypeId=0&source=0&recordType=0&videoTime=0&createTime=0&"
         "userId=0&modifyTime=0&modifyUser=0&subject=&content=&comment1=&comment2=&comment3="},
        {"save, full widths and -1", req<CFLCUSaveVideoTagRequest>([&](CFLCUSaveVideoTagRequest& m) {
             // Signed fields are written here as unsigned decimal: -1 becomes 4294967295, and the
             // tag type -2 further down becomes 2^32 - 2 = 4294967294. The share requests write
             // "-1" instead, so the two families cannot share one number writer.
             m._operateType = -1;
             m._tagId = 5;
             strcpy(m._departmentId, id63.c_str());
             strcpy(m._deviceId, id63.c_str());
             strcpy(m._cameraId, "cam 1");
             m._source = 1;
             m._recordType = 2;
             // All 64 bits are set, which fails if the value passes through a signed type. The
             // creation time on the next line is above 2^32 and fails if it is cut to 32 bits.
             m._videoTime = UINT64_MAX;
             m._createTime = 1700000000123ull;
             m._createUserId = 4294967295u;
             m._modifyTime = 1;
             m._modifyUserId = 3;
             strcpy(m._notesSubject, subject127.c_str());
             strcpy(m._notesContent, text255.c_str());
             strcpy(m._comments1, c1.c_str());
             strcpy(m._comments2, c2.c_str());
             strcpy(m._comments3, c3.c_str());
             m._tagTypeId = -2;
         }),
         kOctet,
         "type=4294967295&id=5&department=" + id63 + "&devid=" + id63 +
             "&cameraid=cam 1&tagTypeId=4294967294&source=1&recordType=2&videoTime=18446744073709551615&"
             "createTime=1700000000123&userId=4294967295&modifyTime=1&modifyUser=3&subject=" +
             subject127 + "&content=" + text255 + "&comment1=" + c1 + "&comment2=" + c2 + "&comment3=" + c3},
        {"new save answer", res<CFLCUSaveVideoTagResponse>(), kXml,
         xml_body("  <result>0</result>\n  <id>0</id>\n  <type>0</type>\n")},
        {"save answer", res<CFLCUSaveVideoTagResponse>([](CFLCUSaveVideoTagResponse& m) {
             m._result = -1;
             m._tagId = 12;
             m._operateType = 2;
         }),
         kXml, xml_body("  <result>4294967295</result>\n  <id>12</id>\n  <type>2</type>\n")},
        {"new search", req<CFLCUQueryVideoTagRequest>(), kOctet,
         "type=0&department=&devid=&cameraid=&tagTypeId=0&source=0&recordType=0&begintime=0&endtime=0&"
         "begintime2=0&endtime2=0&userId=0&keywords="},
        {"search", req<CFLCUQueryVideoTagRequest>([&](CFLCUQueryVideoTagRequest& m) {
             strcpy(m._departmentId, "dep");
             strcpy(m._deviceId, id63.c_str());
             strcpy(m._cameraId, id63.c_str());
             m._tagTypeId = -1;
             m._operateType = 1;
             m._source = 2;
             m._recordType = 3;
             // The bounds on the video time travel as begintime and endtime, those on the tag time
             // as begintime2 and endtime2. Four different values make a mixed-up pair visible.
             m._searchStartVideoTime = 10;
             m._searchEndVideoTime = UINT64_MAX;
             m._searchStartTagTime = 20;
             m._searchEndTagTime = 30;
             m._loginUserId = 8;
             strcpy(m._searchKeyWord, key127.c_str());
         }),
         kOctet,
         "type=1&department=dep&devid=" + id63 + "&cameraid=" + id63 +
             "&tagTypeId=4294967295&source=2&recordType=3&begintime=10&endtime=18446744073709551615&begintime2=20&"
             "endtime2=30&userId=8&keywords=" +
             key127},
        {"search answer, the host's list", res<CFLCUQueryVideoTagResponse>([](CFLCUQueryVideoTagResponse& m) {
             // The class composes no body of its own: the caller sets both the content type, where
             // 5 gives kOctet, and the bytes. The length 4 leaves out the terminator.
             m.contentType = 5;
             m.setBody("tags", 4);
         }),
         kOctet, "tags"},
        {"tag type answer", res<CFLCUQueryVideoTagTypeResponse>(), "", ""},
        {"log point answer", res<CFLCuQueryLotPointsResponse>(), "", ""},
    };
    check_frames_both_ways(cases);
}

TEST(VideoTag, Readers) {
    CFLCUSaveVideoTagRequest save;
    save._source = 4;
    // A signed field takes either form: 4294967295 wraps to -1, and "-3" is read as it stands. For
    // the 64-bit videoTime, "-1" wraps to 2^64 - 1.
    ASSERT_GT(read_body(save, "subject=" + std::string(200, 's') + "&type=4294967295&videoTime=-1&id=-3", kOctet), 0);
    EXPECT_EQ(save._notesSubject, std::string(127, 's'));
    EXPECT_EQ(save._operateType, -1);
    EXPECT_EQ(save._tagId, -3);
    EXPECT_EQ(save._videoTime, UINT64_MAX);
    EXPECT_EQ(save._source, 4) << "an absent key leaves its field";

    CFLCUQueryVideoTagRequest search;
    // 9 and 8 differ from the 5 and 6 sent below, so a lookup that compared just the front of a
    // key would overwrite them and be noticed.
    search._searchStartVideoTime = 9;
    search._searchEndVideoTime = 8;
    ASSERT_GT(read_body(search, "begintime2=5&endtime2=6&keywords=" + std::string(200, 'k'), kOctet), 0);
    EXPECT_EQ(search._searchStartTagTime, 5u);
    EXPECT_EQ(search._searchEndTagTime, 6u);
    EXPECT_EQ(search._searchStartVideoTime, 9u) << "\"begintime2\" is another key";
    EXPECT_EQ(search._searchEndVideoTime, 8u);
    EXPECT_EQ(search._searchKeyWord, std::string(127, 'k'));
}

TEST(VideoTag, SaveAnswerReader) {
    CFLCUSaveVideoTagResponse m;
    m._operateType = 7;
    // The elements are stored as they are found, so a failed read leaves a mixture: the result and
    // ID are new while the type still holds 7. Callers should not use the fields after -1.
    EXPECT_EQ(read_body(m, xml_body("  <result>4294967295</result>\n  <id>12</id>\n"), kXml), -1)
        << "\"type\" is required";
    EXPECT_EQ(m._result, -1) << "read before the missing element";
    EXPECT_EQ(m._tagId, 12);
    EXPECT_EQ(m._operateType, 7);
    // Presence and content are separate matters: the empty id satisfies the requirement and the
    // read succeeds, but 12 from the previous read remains.
    EXPECT_GT(read_body(m, xml_body("  <result>1</result>\n  <id></id>\n  <type>3</type>\n"), kXml), 0);
    EXPECT_EQ(m._tagId, 12) << "an element without text leaves its field";
    EXPECT_EQ(m._operateType, 3);
    EXPECT_EQ(read_body(m, xml_body("  <useless>abc</useless>\n"), kXml), -1);
}

// The tag-type and log-point requests write no URL, body or content type:
// the frame still reaches its class through the "CFL_Asynch" line. A URL the
// sender sets that would break the first line is refused.
TEST(VideoTag, BareRequestHeads) {
    struct {
        std::function<CFLMessage*()> make;
        const char* op;
    } cases[] = {
        {req<CFLCUQueryVideoTagTypeRequest>(), "cuQueryVideoTagType"},
        {req<CFLCuQueryLotPointsRequest>(), "cuQueryLogPoints"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessage> m(c.make());
        std::string f = serialized(*m);
        EXPECT_EQ(f, request_frame("", "", asynch(c.op), ""));
        // Reading back as the base class ties the helper to no particular class. The typeid
        // comparison then shows that the operation name alone led to the right one.
        std::unique_ptr<CFLMessage> back(read_back<CFLMessage>(f));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(typeid(*back), typeid(*m));
        EXPECT_EQ(serialized(*back), f);

        // The factory returns the base class, while url belongs to CFLMessageRequest. r is a
        // second pointer to the object m owns and must not be deleted.
        CFLMessageRequest* r = dynamic_cast<CFLMessageRequest*>(m.get());
        // Blanks separate the parts of the first line and CR LF ends it, so a blank in the URL
        // would add a part and a line break would start a new header. Tab and 0x7f stand for
        // control characters below and above the printable range.
        for (const char* url : {"http://h:1/x\r\nX-Evil: 1", "http://h:1/a b", "http://h:1/\t", "http://h:1/\x7f"}) {
            strcpy(r->url, url);
            EXPECT_EQ(m->serialize(), -1) << "a URL with a blank or a control character";
        }
        strcpy(r->url, "http://h:1/points");
        // The same object is written after four refusals, so a refused URL leaves no lasting error
        // behind.
        EXPECT_EQ(m->serialize(), 0);
    }
}

}  // namespace
