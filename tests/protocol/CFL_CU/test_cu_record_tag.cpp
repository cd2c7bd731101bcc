// Record tags: the three URL-form requests, the tag document the query answer
// builds apart from the frame, the operate answer and the empty case answer.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "cu_frames.h"
#include "protocol/CFL_CU/CFL_CU_RecordTag.h"
#include "support/encoded.h"

namespace {

using namespace cu_test;

// Builds a tag whose other fields are zero, for use as input and as expected result. readStat is
// -1 and not 0 because that is what decoding gives when the attribute is absent. The camera text
// is copied with strcpy, so it must fit cameraId together with its terminator.
Query_Record_Tag_Result tag(uint32 id, const char* camera) {
    Query_Record_Tag_Result t{};
    t.tagid = id;
    strcpy(t.cameraId, camera);
    t.readStat = -1;
    return t;
}

// Compares field by field, as the bytes behind a text's terminator and any padding need not agree.
// A field added to the structure has to be added here as well, or a round trip that loses it would
// still pass.
bool same(const Query_Record_Tag_Result& a, const Query_Record_Tag_Result& b) {
    return a.tagid == b.tagid && strcmp(a.cameraId, b.cameraId) == 0 && a.source == b.source &&
           a.tagtime == b.tagtime && a.endtime == b.endtime && strcmp(a.subject, b.subject) == 0 &&
           strcmp(a.content, b.content) == 0 && a.ownerid == b.ownerid && a.ownertime == b.ownertime &&
           strcmp(a.picURL, b.picURL) == 0 && a.readStat == b.readStat && a.begintime == b.begintime;
}

}  // namespace

TEST(RecordTag, RequestsBothWays) {
    const FrameCase cases[] = {
        {"new query", req<CFLCUQueryRecordTagRequest>(), kOctet,
         "cameraid=&begintime=0&endtime=0&source=0&owner=0&readstat=4294967295&subject="},
        {"query", req<CFLCUQueryRecordTagRequest>([](CFLCUQueryRecordTagRequest& m) {
             strcpy(m._cameraId, "cam");
             // The query writes its times as unsigned 64-bit text. The owner id of -2 below
             // becomes 4294967294, its unsigned 32-bit form.
             m._beginTime = 18446744073709551615ull;
             m._endTime = 1500000000000ull;
             m._source = PLATFORM_RECORD;
             m._ownerId = -2;
             m._readStat = 1;
             strcpy(m._subject, "s");
         }),
         kOctet,
         "cameraid=cam&begintime=18446744073709551615&endtime=1500000000000&source=2&owner=4294967294&readstat=1"
         "&subject=s"},
        {"new operation", req<CFLCUOperateRecordTagRequest>(), kOctet,
         "operationType=0&id=0&cameraid=&source=0&time=0&begintime=0&endtime=0&subject=&content=&owner=0"
         "&ownerTime=0&roomId=0&channelname=&readstat=0&ownername=&codeName=&trialRoom=&url="},
        {"operation", req<CFLCUOperateRecordTagRequest>([](CFLCUOperateRecordTagRequest& m) {
             m._operateType = OPERATE_MODIFY_READSTAT;
             m._tagid = 4294967295u;
             strcpy(m._cameraId, "c");
             m._source = OPERATE_DEVICE_RECORD;
             m._tagtime = 1500000000000ull;
             // The same bits that the query writes as 18446744073709551615 go out as -1 here,
             // since this request writes the begin time as signed.
             m._begintime = 18446744073709551615ull;
             m._endtime = 3;
             strcpy(m._subject, "su");
             strcpy(m._content, "co");
             m._ownerid = 5;
             m._ownertime = 6;
             m._roomId = 7;
             strcpy(m._chnName, "ch");
             m._readStat = -1;
             strcpy(m._ownerUserName, "on");
             strcpy(m._codeName, "cn");
             strcpy(m._trialRoom, "tr");
             // memset adds no terminator, so the text ends at a zero the constructor left in the
             // field. All 1023 characters go out in one pair.
             memset(m._picURL, 'u', 1023);
         }),
         kOctet,
         "operationType=4&id=4294967295&cameraid=c&source=1&time=1500000000000&begintime=-1&endtime=3&subject=su"
         "&content=co&owner=5&ownerTime=6&roomId=7&channelname=ch&readstat=4294967295&ownername=on&codeName=cn"
         "&trialRoom=tr&url=" +
             std::string(1023, 'u')},
        {"new case operation", req<CFLCUKelpOperateRecordTagRequest>(), kOctet,
         "_operateType=0&_trialseq=0&_tagtime=0&_caseid=&_depCode=&_content="},
        {"case operation", req<CFLCUKelpOperateRecordTagRequest>([](CFLCUKelpOperateRecordTagRequest& m) {
             m._operateType = 9;
             m._trialseq = 8;
             // Signed text again: this value is 2 below 2^64 and is written as -2.
             m._tagtime = 18446744073709551614ull;
             strcpy(m._caseid, "case");
             memset(m._content, 'c', 255);
             strcpy(m._depCode, "dep");
         }),
         kOctet, "_operateType=9&_trialseq=8&_tagtime=-2&_caseid=case&_depCode=dep&_content=" + std::string(255, 'c')},
    };
    check_frames_both_ways(cases);
}

TEST(RecordTag, RequestReadings) {
    // The enumerations take 0 when the body has no pair of theirs; other
    // fields keep what they held.
    CFLCUQueryRecordTagRequest query;
    // Starting from values other than 0 shows the difference: the absent source is reset, the
    // absent owner keeps its 3. The second body has two pairs for the source, and 1 gives way to
    // 2.
    query._source = PLATFORM_RECORD;
    query._ownerId = 3;
    ASSERT_GT(read_body(query, "cameraid=c&subject=" + std::string(200, 's'), kOctet), 0);
    EXPECT_EQ(query._source, UNKOWN_TYPE);
    EXPECT_EQ(query._ownerId, 3);
    EXPECT_EQ(std::string(query._subject), std::string(127, 's'));
    ASSERT_GT(read_body(query, "source=1&source=2", kOctet), 0);
    EXPECT_EQ(query._source, PLATFORM_RECORD) << "the last pair counts";

    CFLCUOperateRecordTagRequest op;
    // Both enumerations start out set so that their reset shows, while roomId keeps its 4. The
    // time of -5 becomes 18446744073709551611 in the unsigned field.
    op._operateType = OPERATE_DELETE;
    op._source = OPERATE_PLATFORM_RECORD;
    op._roomId = 4;
    ASSERT_GT(read_body(op, "id=1&time=-5", kOctet), 0);
    EXPECT_EQ(op._operateType, UNKOWN_OPERATE_TYPE);
    EXPECT_EQ(op._source, UNKOWN_OPERATE_RESOURCE);
    EXPECT_EQ(op._roomId, 4u);
    EXPECT_EQ(op._tagtime, (uint64)-5) << "a signed time reads back to its bits";
}

TEST(RecordTag, TagDocumentBothWays) {
    CFLCUQueryRecordTagResponse m;
    // The camera text holds characters that must be escaped inside an attribute, as does the "&"
    // of the picture URL below. Unescaped, the quote would end the value early and the others
    // would make the XML malformed.
    Query_Record_Tag_Result full = tag(4294967295u, "cam&<\"");
    full.source = PLATFORM_RECORD;
    full.tagtime = 18446744073709551615ull;
    full.begintime = 1;
    full.endtime = 2;
    strcpy(full.subject, "su");
    strcpy(full.content, "co");
    full.ownerid = 3;
    full.ownertime = 4;
    strcpy(full.picURL, "http://p?a=1&b=2");
    full.readStat = 1;
    m._queryRecordTagResult.push_back(full);
    m._queryRecordTagResult.push_back(tag(7, ""));
    // The elements stand side by side with no root around them, one to a line, and zero or empty
    // fields are written too. The largest tag time is unsigned text here, unlike the operation
    // request's begin time.
    EXPECT_EQ(encoded(m),
              "<RecordTag tagid=\"4294967295\" cameraId=\"cam&amp;&lt;&quot;\" source=\"2\" "
              "tagtime=\"18446744073709551615\" begintime=\"1\" endtime=\"2\" subject=\"su\" content=\"co\" "
              "ownerid=\"3\" ownertime=\"4\" picURL=\"http://p?a=1&amp;b=2\" readstat=\"1\" />\n"
              "<RecordTag tagid=\"7\" cameraId=\"\" source=\"0\" tagtime=\"0\" begintime=\"0\" endtime=\"0\" "
              "subject=\"\" content=\"\" ownerid=\"0\" ownertime=\"0\" picURL=\"\" readstat=\"-1\" />\n");
    // A NUL follows the text but is not counted in the length.
    EXPECT_EQ(m._encodebuf[m._encodelen], 0);

    CFLCUQueryRecordTagResponse back;
    // The list starts with more tags than the document has, so any leftovers would show in the
    // size.
    back._queryRecordTagResult.assign(5, tag(1, "old"));
    ASSERT_EQ(back.decode(m._encodebuf, m._encodelen), 0);
    ASSERT_EQ(back._queryRecordTagResult.size(), 2u) << "the list is replaced";
    EXPECT_TRUE(same(back._queryRecordTagResult.front(), full)) << "every field, bit for bit";
    EXPECT_TRUE(same(back._queryRecordTagResult.back(), tag(7, "")));
    EXPECT_EQ(back._encodebuf, nullptr) << "decode() leaves the text alone";
    EXPECT_EQ(encoded(back), encoded(m));

    // No tags: an empty text, which reads back as none.
    CFLCUQueryRecordTagResponse none;
    // Encoding no tags still gives a buffer, and the read back relies on it: decode() accepts an
    // empty text but refuses the null pointer passed in the next test.
    EXPECT_EQ(encoded(none), "");
    ASSERT_NE(none._encodebuf, nullptr);
    EXPECT_EQ(none.decode(none._encodebuf, none._encodelen), 0);
    // Length 0 with a real buffer counts as an empty document, so the two tags held are dropped.
    EXPECT_EQ(back.decode(m._encodebuf, 0), 0);
    EXPECT_TRUE(back._queryRecordTagResult.empty());
}

TEST(RecordTag, TagDocumentReadings) {
    // The row with other elements counts 2 because the tag inside Y is not at the top level. In
    // the broken row neither the old tags nor the complete first one remain: a failed parse leaves
    // the list empty.
    struct Case {
        const char* what;
        std::string doc;
        int result;
        size_t tags;
    } cases[] = {
        {"blank", " \n\t", 0, 0},
        {"other elements skipped", "<X/><RecordTag/><Y><RecordTag/></Y><RecordTag/>", 0, 2},
        {"broken", "<RecordTag tagid='1'/><RecordTag tagid=", -1, 0},
        {"no XML", "tags", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryRecordTagResponse m;
        m._queryRecordTagResult.assign(3, tag(1, "old"));
        EXPECT_EQ(decode_exact(m, c.doc), c.result);
        EXPECT_EQ(m._queryRecordTagResult.size(), c.tags);
    }

    CFLCUQueryRecordTagResponse m;
    ASSERT_EQ(decode_exact(m, "<RecordTag tagid='5' subject='" + std::string(200, 's') + "' picURL='" +
                                  std::string(2000, 'p') + "'/>"),
              0);
    // The reference points into the list and holds until a later decode replaces the tags, so its
    // checks come before the calls below.
    const Query_Record_Tag_Result& t = m._queryRecordTagResult.front();
    EXPECT_EQ(t.readStat, -1) << "no readstat: unread";
    EXPECT_EQ(t.source, UNKOWN_TYPE);
    EXPECT_EQ(std::string(t.subject), std::string(127, 's'));
    EXPECT_EQ(std::string(t.picURL), std::string(1023, 'p'));

    // Refused calls change nothing; the length ends the text.
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    std::string two = "<RecordTag/><RecordTag/>";
    EXPECT_EQ(m.decode(&two[0], -1), -1);
    EXPECT_EQ(m._queryRecordTagResult.size(), 1u);
    // 12 is the length of the first element, so the second one is not seen.
    EXPECT_EQ(m.decode(&two[0], 12), 0);
    EXPECT_EQ(m._queryRecordTagResult.size(), 1u);
}

TEST(RecordTag, QueryAnswerIsTheHeadAlone) {
    CFLCUQueryRecordTagResponse m;
    m._queryRecordTagResult.push_back(tag(1, "c"));
    // encoded() also leaves the document in the message's own buffer, which is then attached, so
    // it has to run first. The comparison further down stops at the head's size and does not judge
    // what may follow it.
    std::string text = encoded(m);
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(text.size()) +
                             "\r\nContent-Type: text/xml\r\n" + asynch("queryRecordTag") + "\r\n";
    EXPECT_EQ(serialized(m).substr(0, head.size()), head);

    // 12 bytes are there and 30 are declared.
    std::string cut = frame_for(m, "<RecordTag/>", kXml, 30);
    EXPECT_EQ(m.deserialize(&cut[0], (int)cut.size()), -2) << "a body that has not fully arrived";
}

TEST(RecordTag, OperateAnswer) {
    CFLCUOperateRecordTagResponse m;
    m._tagid = 4294967295u;
    m._operateType = OPERATE_DELETE;
    m._result = 1;
    check_both_ways(m, frame_for(m,
                                 xml_body("  <id>4294967295</id>\n  <operationType>3</operationType>\n"
                                          "  <result>1</result>\n"),
                                 kXml));

    // The tag id shows how far a read got: the rows without a result or an operation are refused,
    // yet the id of 5 is already stored. An element that is present but empty is enough to be
    // accepted; an empty id leaves the held 9, while an empty operation gives UNKOWN_OPERATE_TYPE.
    struct Case {
        const char* what;
        std::string elements;
        int ok;
        uint32 tagid;
        OSTREL_OPERATE_TYPE operation;
    } cases[] = {
        {"no result", "<id>5</id><operationType>2</operationType>", 0, 5, OPERATE_ADD},
        {"operation without text", "<id>5</id><operationType/><result>0</result>", 1, 5, UNKOWN_OPERATE_TYPE},
        {"no operation", "<id>5</id><result>0</result>", 0, 5, OPERATE_ADD},
        {"id without text", "<id></id><operationType>4</operationType><result/>", 1, 9, OPERATE_MODIFY_READSTAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUOperateRecordTagResponse r;
        // No row sends an id of 9, so finding 9 afterwards means the field was not touched.
        r._tagid = 9;
        r._operateType = OPERATE_ADD;
        int got = read_body(r, xml_body(c.elements), kXml);
        if (c.ok)
            EXPECT_GT(got, 0);
        else
            EXPECT_EQ(got, -1);
        EXPECT_EQ(r._tagid, c.tagid);
        EXPECT_EQ(r._operateType, c.operation);
    }
}

TEST(RecordTag, CaseAnswerHasNoBody) {
    CFLCUKelpOperateRecordTagResponse m;
    check_both_ways(m, frame_for(m, "", ""));
    // Even with nothing to carry, the head states a length of 0 outright.
    EXPECT_NE(serialized(m).find("Content-Length: 0\r\n"), std::string::npos);
}
