// Recording control and record status: recording started and stopped, the
// record status of the days (one camera, or many through a document), and
// whether a camera is recording.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "CTCXml.h"
#include "protocol/CFL_CU/CFL_CU_RecordControl.h"
#include "protocol/CFL_CU/CFL_CU_RecordStatus.h"
#include "cu_frames.h"
#include "support/encoded.h"

namespace {

using namespace cu_test;

// Requests are key-value text and answers are XML, and both print negative numbers as unsigned, so
// -3 becomes 4294967293. The new start row pins defaults that are not zero: stream type 1 and
// recTime 43200. The start request's key is "streamtype" and the stop request's is "streamType";
// both spellings belong to the wire text.
TEST(RecordStatus, FramesBothWays) {
    const std::string id63(63, 'd');
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        const char* ctype;
        std::string body;
    } cases[] = {
        {"new start", req<CFLCUStartRecordRequest>(), kOctet, "channelno=0&devid=&streamtype=1&recTime=43200"},
        {"start", req<CFLCUStartRecordRequest>([&id63](CFLCUStartRecordRequest& m) {
             strcpy(m._devId, id63.c_str());
             m._channel = -1;
             m._streamType = 2;
             m._recTime = -3;
         }),
         kOctet, "channelno=4294967295&devid=" + id63 + "&streamtype=2&recTime=4294967293"},
        {"new stop", req<CFLCUStopRecordRequest>(), kOctet, "channelno=0&devid=&streamType=1"},
        {"stop", req<CFLCUStopRecordRequest>([](CFLCUStopRecordRequest& m) {
             strcpy(m._devId, "d1");
             m._channel = 4;
             m._streamType = -1;
         }),
         kOctet, "channelno=4&devid=d1&streamType=4294967295"},
        {"new status", req<CFLCUGetRecordStatusRequest>(), kOctet, "id=&channelno=0&type=0&data=&bBackupRecord=0&"},
        {"status", req<CFLCUGetRecordStatusRequest>([&id63](CFLCUGetRecordStatusRequest& m) {
             m._type = -1;
             strcpy(m._deviceId, id63.c_str());
             m._channel = 2;
             // Nine characters are the most the reader keeps, so this date survives the round
             // trip. Its key is "data".
             strcpy(m._date, "202401011");
             m._bBackupRecord = true;
         }),
         kOctet, "id=" + id63 + "&channelno=2&type=4294967295&data=202401011&bBackupRecord=1&"},
        {"new query", req<CFLCUQueryRecordStatusRequest>(), kOctet, "id=0&cameraid="},
        {"query", req<CFLCUQueryRecordStatusRequest>([](CFLCUQueryRecordStatusRequest& m) {
             m._id = -1;
             strcpy(m._cameraId, "c1");
         }),
         kOctet, "id=4294967295&cameraid=c1"},
        {"new start answer", res<CFLCUStartRecordResponse>(), kXml, xml_body("  <id>0</id>\n  <curTime>0</curTime>\n")},
        {"start answer", res<CFLCUStartRecordResponse>([](CFLCUStartRecordResponse& m) {
             // The id needs the full unsigned 64 bits and 5000000000 does not fit in 32, so a
             // narrower type in the writer or the reader would change the text.
             m._planId = UINT64_MAX;
             m._curTime = 5000000000;
         }),
         kXml, xml_body("  <id>18446744073709551615</id>\n  <curTime>5000000000</curTime>\n")},
        {"stop answer, a negative time", res<CFLCUStopRecordResponse>([](CFLCUStopRecordResponse& m) {
             // Only the top bit is set, a value that would print as negative if taken as signed.
             // The time of -1 is written as unsigned, and reading it must bring back the same
             // bits.
             m._planId = 1ull << 63;
             m._curTime = -1;
         }),
         kXml, xml_body("  <id>9223372036854775808</id>\n  <curTime>18446744073709551615</curTime>\n")},
        {"status answer",
         res<CFLCUGetRecordStatusResponse>([](CFLCUGetRecordStatusResponse& m) { strcpy(m._days, "0101"); }), kXml,
         xml_body("  <day>0101</day>\n")},
        {"new status plus answer", res<CFLCUGetRecordStatusPlusResponse>(), kXml, xml_body("  <day></day>\n")},
        {"recording answer", res<CFLCUQueryRecordStatusResponse>([](CFLCUQueryRecordStatusResponse& m) {
             // The status is a 32-bit number in the text: -1 gives 4294967295, not the 64-bit
             // maximum that the stop answer's time gives.
             m._recording = -1;
             m._beginTime = 5000000000u;
         }),
         kXml, xml_body("  <recordingStatus>4294967295</recordingStatus>\n  <begintime>5000000000</begintime>\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        check_both_ways(*m, frame_for(*m, c.body, c.ctype));
    }
    // Its body has the same form as the plain status answer's, so the operation name is checked
    // apart.
    CFLCUGetRecordStatusPlusResponse plus;
    EXPECT_EQ(op_name(plus), "cuGetRecordStatusPlus");
}

TEST(RecordStatus, RequestReaders) {
    CFLCUStopRecordRequest stop;
    // The 3 outlasts the read because the body's lower-case "streamtype" is not this request's
    // key. The channel shows that the pair after the unknown one is still read.
    stop._streamType = 3;
    ASSERT_GT(read_body(stop, "streamtype=2&channelno=-2", kOctet), 0);
    EXPECT_EQ(stop._streamType, 3) << "the stop request's key has a capital T";
    EXPECT_EQ(stop._channel, -2);

    CFLCUGetRecordStatusRequest status;
    strcpy(status._deviceId, "held");
    ASSERT_GT(read_body(status, "data=" + std::string(12, '9') + "&bBackupRecord=5&", kOctet), 0);
    EXPECT_STREQ(status._date, "999999999");
    EXPECT_TRUE(status._bBackupRecord);
    EXPECT_STREQ(status._deviceId, "held") << "an absent key leaves its field";

    CFLCUStartRecordRequest start;
    ASSERT_GT(read_body(start, "devid=" + std::string(70, 'd') + "&recTime=60", kOctet), 0);
    EXPECT_EQ(strlen(start._devId), 63u);
    EXPECT_EQ(start._recTime, 60);
    EXPECT_EQ(start._streamType, 1);

    CFLCUQueryRecordStatusRequest query;
    ASSERT_GT(read_body(query, "id=7&cameraid=" + std::string(70, 'c'), kOctet), 0);
    EXPECT_EQ(query._id, 7);
    EXPECT_EQ(strlen(query._cameraId), 63u);
    // One missing byte is enough for the refusal: 5 are declared and 4 follow.
    std::string f = frame_for(query, "id=1", kOctet, 5);
    EXPECT_EQ(query.deserialize(&f[0], (int)f.size()), -1) << "a short body";
}

TEST(RecordStatus, AnswerReaders) {
    CFLCUStartRecordResponse start;
    // The 9 must outlast two reads. The first body has a curTime of 5 but no id, and the check
    // after the second read still finds 9, so a document without an id is refused before its time
    // is stored.
    start._curTime = 9;
    EXPECT_EQ(read_body(start, xml_body("  <curTime>5</curTime>\n"), kXml), -1) << "\"id\" is required";
    EXPECT_GT(read_body(start, xml_body("  <id>18446744073709551615</id>\n"), kXml), 0);
    EXPECT_EQ(start._planId, UINT64_MAX);
    EXPECT_EQ(start._curTime, 9) << "\"curTime\" is optional";
    EXPECT_GT(read_body(start, xml_body("  <id>1</id>\n  <curTime>-5</curTime>\n"), kXml), 0);
    EXPECT_EQ(start._curTime, -5);

    CFLCUGetRecordStatusResponse days;
    // "day" is optional, so a document without it is accepted and the held text stays. A text of
    // 200 characters is cut to 127, while an unclosed document is refused.
    strcpy(days._days, "held");
    EXPECT_GT(read_body(days, xml_body(""), kXml), 0);
    EXPECT_STREQ(days._days, "held");
    EXPECT_GT(read_body(days, xml_body("  <day>" + std::string(200, '1') + "</day>\n"), kXml), 0);
    EXPECT_EQ(strlen(days._days), 127u);
    EXPECT_EQ(read_body(days, "<body><day>", kXml), -1);

    CFLCUQueryRecordStatusResponse rec;
    // A refused document can leave a partly changed message: the recording status is stored before
    // begintime is found missing. After a -1 the caller cannot count on the old field values.
    rec._beginTime = 3;
    EXPECT_EQ(read_body(rec, xml_body("  <recordingStatus>4294967295</recordingStatus>\n"), kXml), -1);
    EXPECT_EQ(rec._recording, -1) << "read before the missing element";
    EXPECT_EQ(rec._beginTime, 3u);
}

// ---- the status plus request ----

// Decodes exactly the bytes of text (a buffer of that size, nothing behind).
int decode(CFLCUGetRecordStatusPlusRequest& m, const std::string& text) {
    // The copy has no terminator, so decode() has to stop by its length; a read beyond it would
    // leave the allocation.
    std::vector<char> buf(text.begin(), text.end());
    // data() of an empty vector may or may not be null, so the null pointer is passed explicitly.
    return m.decode(buf.empty() ? nullptr : buf.data(), (int)buf.size());
}

TEST(RecordStatusPlus, DocumentRoundTrip) {
    CFLCUGetRecordStatusPlusRequest m;
    m._type = 1;
    strcpy(m._date, "2024-01");
    m._camaraIDList = {"A", "B", std::string(70, 'c')};
    std::string doc = encoded(m);

    // The root "Record" with its attributes and one "list" per camera.
    CTCXml x;
    x.loadString(doc);
    // The attribute getters read the element entered last, so the root's attributes are checked
    // before going into "list", and that step lands on the first camera.
    x.enter("Record");
    EXPECT_EQ(x.get_int32_attr("type"), 1);
    EXPECT_EQ(x.get_string_attr("day"), "2024-01");
    EXPECT_EQ(x.get_int32_attr("count"), 3);
    x.enter("list");
    EXPECT_EQ(x.get_string_attr("camaraID"), "A");
    x.leave();

    CFLCUGetRecordStatusPlusRequest back;
    // The held id shows that decode() adds to the list without clearing it, so a message decoded
    // twice gathers the ids of both documents.
    back._camaraIDList = {"held"};
    ASSERT_EQ(decode(back, doc), 0);
    EXPECT_EQ(back._type, 1);
    EXPECT_STREQ(back._date, "2024-01");
    EXPECT_EQ(back._camaraIDList, (std::list<std::string>{"held", "A", "B", std::string(63, 'c')}))
        << "appended in order, an id cut to 63 characters";

    // No cameras: count 0 and no "list"; decoding it keeps the list.
    CFLCUGetRecordStatusPlusRequest none;
    none._type = -1;
    std::string empty = encoded(none);
    EXPECT_NE(empty.find("count=\"0\""), std::string::npos);
    EXPECT_EQ(empty.find("<list"), std::string::npos);
    ASSERT_EQ(decode(back, empty), 0);
    EXPECT_EQ(back._type, -1);
    EXPECT_EQ(back._camaraIDList.size(), 4u);

    // The "day" keeps 9 characters; "count" is not read.
    ASSERT_EQ(
        decode(back, "<Record type=\"4294967295\" day=\"2024-01-011\" count=\"9\"><list camaraID=\"Z\"/></Record>"), 0);
    EXPECT_STREQ(back._date, "2024-01-0");
    // The unsigned spelling of the type reads as -1. The declared count of 9 has no effect: one
    // "list" is there, so the size goes from 4 to 5.
    EXPECT_EQ(back._type, -1);
    EXPECT_EQ(back._camaraIDList.back(), "Z");
    EXPECT_EQ(back._camaraIDList.size(), 5u);
}

TEST(RecordStatusPlus, DecodeRefusesAndReadsWithinItsLength) {
    CFLCUGetRecordStatusPlusRequest src;
    src._camaraIDList = {"A"};
    std::string doc = encoded(src);

    // A len of -2 stands for the whole text because -1 is itself a case. In the last two rows the
    // junk behind the length or the NUL would break the parse if it were read.
    struct Case {
        const char* what;
        std::string text;
        int len;  // -2: the text's length
        int result;
        size_t ids;
    } cases[] = {
        {"no XML", "not xml", -2, -1, 0},
        {"no Record", "<Other/>", -2, -1, 0},
        {"cut short", doc.substr(0, doc.size() - 3), -2, -1, 0},
        {"empty: no document", "", -2, -1, 0},
        {"negative length", doc, -1, -1, 0},
        {"within its length", doc + "<junk", (int)doc.size(), 0, 1},
        {"an earlier NUL", doc + std::string(1, '\0') + "<junk", -2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUGetRecordStatusPlusRequest m;
        std::vector<char> buf(c.text.begin(), c.text.end());
        // The extra byte stands where a terminator might otherwise be. In the empty row it also
        // gives the buffer a real address, so the refusal there comes from length 0 and not from a
        // null pointer.
        buf.push_back('x');  // nothing at or past len may be read as text
        int len = c.len == -2 ? (int)c.text.size() : c.len;
        EXPECT_EQ(m.decode(buf.data(), len), c.result);
        EXPECT_EQ(m._camaraIDList.size(), c.ids);
    }
    CFLCUGetRecordStatusPlusRequest m;
    EXPECT_EQ(m.decode(nullptr, 5), -1);
}

// A document the helper refuses to print (over 10485760 characters) leaves
// the earlier encoding as it was.
TEST(RecordStatusPlus, FailedEncodeKeepsTheEarlierBuffer) {
    CFLCUGetRecordStatusPlusRequest m;
    m._camaraIDList = {"A"};
    ASSERT_EQ(m.encode(), 0);
    // Pointer and text are both kept: the pointer would differ if a new buffer replaced the old
    // one, the text would differ if the old one were overwritten.
    char* before = m._encodebuf;
    std::string text(m._encodebuf, (size_t)m._encodelen);
    // 180000 ids of 63 characters are 11340000 characters before any markup, which is above the
    // limit.
    m._camaraIDList.assign(180000, std::string(63, 'i'));
    EXPECT_EQ(m.encode(), -1);
    EXPECT_EQ(m._encodebuf, before);
    EXPECT_EQ(std::string(m._encodebuf, (size_t)m._encodelen), text);
}

// The head alone: content type 1, no URL, Content-Length of the attached
// document; read in the large-2 shape without reading a body.
TEST(RecordStatusPlus, Head) {
    CFLCUGetRecordStatusPlusRequest m;
    m._camaraIDList = {"A", "B"};
    // encode() must come first, as it fills the buffer and length that are then attached; the head
    // serialized afterwards carries that length.
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m._encodebuf, m._encodelen), 0);
    // The frame buffer holds the head; the sender puts the document behind it.
    std::string f = serialized(m);
    f = f.substr(0, f.find("\r\n\r\n") + 4);
    // The empty URL leaves two spaces after POST.
    std::string want = "POST  HTTP/1.1\r\nContent-Length: " + std::to_string(m._encodelen) +
                       "\r\nContent-Type: text/xml\r\n" + asynch("cuGetRecordStatusPlus") + "\r\n";
    EXPECT_EQ(f, want);

    CFLCUGetRecordStatusPlusRequest r;
    std::string doc(m._encodebuf, (size_t)m._encodelen);
    // Head and document are joined as a receiver would get them. Reading then takes two steps:
    // deserialize() locates the body, and decode() fills the list from it.
    std::string frame = f + doc;
    EXPECT_EQ(r.deserialize(&frame[0], (int)frame.size()), (int)frame.size());
    EXPECT_TRUE(r._camaraIDList.empty()) << "deserialize reads no body";
    ASSERT_EQ(decode(r, std::string(r.getBody(), (size_t)r.getBodyLen())), 0);
    EXPECT_EQ(r._camaraIDList.size(), 2u);

    // 50 bytes are present both times: with 9000 declared the frame is accepted as it stands, with
    // 100 it counts as incomplete.
    std::string big = frame_for(r, std::string(50, 'x'), kXml, 9000);
    EXPECT_EQ(r.deserialize(&big[0], (int)big.size()), (int)big.size());
    std::string shortBody = frame_for(r, std::string(50, 'x'), kXml, 100);
    EXPECT_EQ(r.deserialize(&shortBody[0], (int)shortBody.size()), -2);
}

}  // namespace
