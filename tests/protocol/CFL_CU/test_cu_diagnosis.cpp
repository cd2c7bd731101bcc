// Video-quality diagnosis: the record queries (ids, counts, records and the
// stop), the real-time diagnosis alarm and the diagnosis service's alarm:
// their URL-form and UrlHelper requests both ways, the record documents, and
// the head-only frames that carry them.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_QueryDiagnosis.h"
#include "protocol/CFL_CU/CFL_CU_RealVideoDiagnosisAlarm.h"
#include "protocol/CFL_CU/CFL_CU_VqdsAlarm.h"
#include "protocol/CFL_CU/cu_messages.h"
#include "support/encoded.h"

namespace {

using namespace cutest;

// The shared records keep the layout hosts compiled against.
static_assert(sizeof(_VideoDetectionResult) == 272 && offsetof(_VideoDetectionResult, _duration) == 268,
              "_VideoDetectionResult layout");
// The offsets fit a 4-byte id followed by four texts of 260 bytes: 4 + 4 * 260 = 1044. The stream
// type 12 bytes later leaves room for three 4-byte values from _startTime on. A field inserted or
// widened in front of either offset stops the build here.
static_assert(offsetof(_DiagnosisInfo, _startTime) == 1044 && offsetof(_DiagnosisInfo, _videoStreamType) == 1056,
              "_DiagnosisInfo layout");
// Both sizes are a 4-byte number plus a 260-byte text, 264 in all, but the order differs:
// _DiagnosisCount is initialised text first, _DiagnosisId number first, which puts its text at
// offset 4.
static_assert(sizeof(_DiagnosisCount) == 264 && sizeof(_DiagnosisId) == 264 && offsetof(_DiagnosisId, _planName) == 4,
              "_DiagnosisCount and _DiagnosisId layout");

// The documents below are compared as whole strings, and this text has no line break at its end:
// the root element has to follow the declaration directly.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// ---- the requests ----

TEST(DiagnosisRequests, FramesBothWays) {
    // Each length is the longest text its field takes, one less than the room needed with the
    // terminator: 31 for the id of the records query, 63 for the other ids, 259 for the type,
    // device and plan texts. One character more in a strcpy below would write past the field.
    const std::string id31(31, 'i'), id63(63, 'd'), text259(259, 't');
    // A row pairs a message with the exact body it must write. make() hands out a raw pointer that
    // the loop has to own, and the setup lambdas capture the texts above by reference, so the
    // table cannot outlive this function.
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new info", req<CFLCUQueryDiagnosisInfoRequest>(), "id=&count=0&beginNum=0&diagType="},
        {"info", req<CFLCUQueryDiagnosisInfoRequest>([&](CFLCUQueryDiagnosisInfoRequest& m) {
             strcpy(m._devId, id31.c_str());
             // The largest 32-bit value shows that the count is written unsigned; through a signed
             // conversion it would come out as -1.
             m._queryCount = 4294967295u;
             m._beginNumber = 7;
             strcpy(m._diagnosisType, text259.c_str());
         }),
         "id=" + id31 + "&count=4294967295&beginNum=7&diagType=" + text259},
        {"new count", req<CFLCUQueryDiagnosisCountRequest>(),
         "id=&diagnosisId=0&diagDeviceId=&startTime=0&endtime=0&channelno=4294967295&diagType="},
        {"count", req<CFLCUQueryDiagnosisCountRequest>([&](CFLCUQueryDiagnosisCountRequest& m) {
             strcpy(m._devId, id63.c_str());
             m._diagnosisId = 9;
             strcpy(m._diagDeviceID, text259.c_str());
             m._startTime = 100;
             // 4000000000 lies above 2147483647, the largest signed 32-bit value, so a signed
             // conversion of the time would show as a negative number.
             m._endTime = 4000000000u;
             // The channel is signed but written unsigned: a new request holds -1, which is why
             // the row before this one expects channelno=4294967295. A channel of 2 looks the same
             // either way.
             m._videoChannel = 2;
             // The plan name has no key of its own; it travels as "diagType".
             strcpy(m._planName, "plan");
         }),
         "id=" + id63 + "&diagnosisId=9&diagDeviceId=" + text259 +
             "&startTime=100&endtime=4000000000&channelno=2&diagType=plan"},
        {"new id", req<CFLCUQueryDiagnosisIdRequest>(), "id="},
        {"id",
         req<CFLCUQueryDiagnosisIdRequest>([&](CFLCUQueryDiagnosisIdRequest& m) { strcpy(m._devId, id63.c_str()); }),
         "id=" + id63},
        {"stop", req<CFLCUStopQueryDiagnosisInfoRequest>([](CFLCUStopQueryDiagnosisInfoRequest& m) {
             strcpy(m._devId, "dev");
         }),
         "id=dev"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's factory allocates the message; this pointer frees it at the end of each pass,
        // also when a check fails.
        std::unique_ptr<CFLMessageRequest> m(c.make());
        // The pairs go behind what the body holds, so the copy starts empty.
        expect_request_both_ways(*m, c.body, true, CopyBody::Emptied);
    }
}

// The pairs go behind the host's text; a repeat replaces only its own.
TEST(DiagnosisRequests, PairsFollowTheHostText) {
    CFLCUQueryDiagnosisIdRequest m;
    strcpy(m._devId, "d");
    // The host ends its text with "&" itself. serialize() puts no separator between that text and
    // its own pairs, so without it the result would run together as "x=1id=d".
    strcpy(m.getBody(), "x=1&");
    ASSERT_EQ(m.serialize(), 0);
    // The second call is the point of the test. If it appended again, the id pair would stand
    // there twice; because it replaces what the first call wrote, the body stays "x=1&" plus
    // "id=d", 4 + 4 = 8 characters, and contentLength agrees.
    ASSERT_EQ(m.serialize(), 0);
    EXPECT_STREQ(m.getBody(), "x=1&id=d");
    EXPECT_EQ(m.contentLength, 8);
}

// The four messages are reused from read to read. A key that a body lacks leaves its field as it
// was, so a later check can see a value from an earlier body unless the field is set or read again
// first.
TEST(DiagnosisRequests, Readers) {
    CFLCUQueryDiagnosisInfoRequest info;
    CFLCUQueryDiagnosisCountRequest count;
    CFLCUQueryDiagnosisIdRequest id;
    CFLCUStopQueryDiagnosisInfoRequest stop;

    // "diagType" names a different field in the two query requests.
    ASSERT_GT(read_request(info, "diagType=t&count=3&beginNum=4"), 0);
    EXPECT_STREQ(info._diagnosisType, "t");
    EXPECT_EQ(info._queryCount, 3u);
    EXPECT_EQ(info._beginNumber, 4u);
    // The keys come in another order than serialize() writes them, so the reader has to go by name
    // and not by position.
    ASSERT_GT(read_request(count, "diagType=p&channelno=4294967295&endtime=5&diagDeviceId = dd "), 0);
    EXPECT_STREQ(count._planName, "p");
    // 4294967295 is 2^32 - 1 and wraps to -1 in the signed 32-bit channel, the reverse of what the
    // writer does with -1.
    EXPECT_EQ(count._videoChannel, -1);
    EXPECT_EQ(count._endTime, 5u);
    EXPECT_STREQ(count._diagDeviceID, "dd") << "key and value are trimmed";

    // An id of 40 characters: 31 in the records query, whole elsewhere; one
    // of 70 is cut to 63.
    const std::string id40(40, 'a'), id70(70, 'b');
    // 40 lies between the two limits, 31 and 63, so this one length tells the short id field from
    // the wide ones.
    ASSERT_GT(read_request(info, "id=" + id40), 0);
    EXPECT_EQ(std::string(info._devId), id40.substr(0, 31));
    // devId points into the message that m refers to, so after each read it shows the new text
    // without another lookup. The messages have to outlive the table.
    struct Wide {
        CFLMessageRequest& m;
        const char* devId;
    } wide[] = {{count, count._devId}, {id, id._devId}, {stop, stop._devId}};
    for (const Wide& w : wide) {
        SCOPED_TRACE(op_name(w.m));
        ASSERT_GT(read_request(w.m, "id=" + id40), 0);
        EXPECT_EQ(std::string(w.devId), id40);
        // The longer id goes into the same message as the shorter one before, so this also checks
        // that the old text is overwritten.
        ASSERT_GT(read_request(w.m, "id=" + id70), 0);
        EXPECT_EQ(std::string(w.devId), id70.substr(0, 63));
    }

    // Pair buffers of 1024 and 128 bytes: the pair is cut before it is
    // trimmed, so blanks in front of a value push its end out.
    const std::string blanks120(120, ' '), blanks1010(1010, ' ');
    // "id=" and the blanks take 3 + 120 = 123 characters. A 128-byte buffer holds 127 and the
    // terminator, which leaves 4 for the value: "abcd". Trimming then removes the blanks, but the
    // lost end does not come back.
    ASSERT_GT(read_request(id, "id=" + blanks120 + "abcdefgh"), 0);
    EXPECT_STREQ(id._devId, "abcd") << "127 characters of the pair";
    // The same body in the count query, whose pair buffer has 1024 bytes: all 131 characters fit
    // and the value survives whole.
    ASSERT_GT(read_request(count, "id=" + blanks120 + "abcdefgh"), 0);
    EXPECT_STREQ(count._devId, "abcdefgh");
    // "diagType=" and the blanks take 9 + 1010 = 1019 characters, so 4 of the value fit before the
    // limit of 1023.
    ASSERT_GT(read_request(info, "diagType=" + blanks1010 + "wxyz0123"), 0);
    EXPECT_STREQ(info._diagnosisType, "wxyz") << "1023 characters of the pair";

    // A pair without "=" changes nothing; an empty pair ends the walk.
    info._queryCount = 9;
    // Traced: "count" has no "=" and is skipped, "id=1" is stored, and the empty pair between the
    // two "&" stops the walk before "count=2". The 9 set above therefore has to survive, while the
    // id changes.
    ASSERT_GT(read_request(info, "count&id=1&&count=2"), 0);
    EXPECT_STREQ(info._devId, "1");
    EXPECT_EQ(info._queryCount, 9u);

    std::string shortBody = request_frame("http://h:1/cuQueryDiagId", kOctet, asynch("cuQueryDiagId"), "id=1");
    // Old and new text are both 17 characters long, so only the digit changes. The head now
    // announces 9 bytes while the 4 of "id=1" are present.
    shortBody.replace(shortBody.find("Content-Length: 4"), 17, "Content-Length: 9");
    // This request needs its body complete before it reads the pairs, so a short one gives -1. The
    // messages that travel as a head alone answer -2 in that case, see HeadFrames.
    EXPECT_EQ(id.deserialize(&shortBody[0], (int)shortBody.size()), -1);
}

// ---- the record documents ----

_DiagnosisInfo record(int id, int results) {
    // Value-initialised, so the texts and numbers start as zero and two records built with the
    // same arguments compare equal.
    _DiagnosisInfo d{};
    d._diagnosisID = id;
    // "&" and "<" cannot stand raw in an XML attribute. Having them in each record makes the
    // encoder escape and the decoder unescape in the round trips too.
    strcpy(d._project, "p&<");
    strcpy(d._task, "t");
    strcpy(d._profile, "f");
    strcpy(d._deviceID, "dev");
    d._startTime = 4294967295u;
    d._endTime = 2;
    d._videoChannel = -1;
    d._videoStreamType = 1;
    // Each result differs from its neighbours, so a swapped or repeated one is noticed: result 0
    // is type0, 0, 0 and result 1 is type1, -1, 10. With results at 0 the list stays empty.
    for (int i = 0; i < results; ++i) {
        _VideoDetectionResult r{};
        snprintf(r._type, sizeof r._type, "type%d", i);
        // A state above the signed range and, on the next line, a value that is zero or negative:
        // mixing up signed and unsigned conversion breaks one of the two.
        r._state = 4000000000u;
        r._value = -i;
        r._duration = i * 10;
        d._videoDetectionResult.push_back(r);
    }
    return d;
}

// Compares field by field. A comparison of the raw bytes would include the list's own pointers and
// whatever lies behind each text's terminator, and would tell equal records apart.
bool same(const _DiagnosisInfo& a, const _DiagnosisInfo& b) {
    // strcmp gives 0 for equal texts, so a non-zero result counts as a difference. The list sizes
    // are compared here as well, which keeps the index into b within range in the loop below.
    if (a._diagnosisID != b._diagnosisID || strcmp(a._project, b._project) || strcmp(a._task, b._task) ||
        strcmp(a._profile, b._profile) || strcmp(a._deviceID, b._deviceID) || a._startTime != b._startTime ||
        a._endTime != b._endTime || a._videoChannel != b._videoChannel || a._videoStreamType != b._videoStreamType ||
        a._videoDetectionResult.size() != b._videoDetectionResult.size())
        return false;
    for (size_t i = 0; i < a._videoDetectionResult.size(); ++i) {
        const _VideoDetectionResult &x = a._videoDetectionResult[i], &y = b._videoDetectionResult[i];
        if (strcmp(x._type, y._type) || x._state != y._state || x._value != y._value || x._duration != y._duration)
            return false;
    }
    return true;
}

// Decodes exactly the bytes of text (a buffer of that size, nothing behind).
template <class M>
int decode(M& m, const std::string& text) {
    // A std::string has a terminator behind its last character and would hide a read one byte too
    // far. The vector has none. It is gone when this function returns, so what the callers check
    // afterwards must be held by the message.
    std::vector<char> buf(text.begin(), text.end());
    // For an empty text the pointer is null by choice, because data() of an empty vector may be
    // null or not.
    return m.decode(buf.empty() ? nullptr : buf.data(), (int)buf.size());
}

TEST(DiagnosisDocuments, WrittenAsTheRowsSay) {
    CFLCUQueryDiagnosisInfoResponse info;
    // Id -1 is written signed while the start time 4294967295 is written unsigned. The two "count"
    // attributes are separate: the root's gives the records, the one in each record gives its
    // results.
    info._diagnosisInfo.push_back(record(-1, 1));
    EXPECT_EQ(encoded(info, Encoded::CountedNul),
              std::string(kDecl) +
                  "<DiagnosisInfo count=\"1\"><Diagnosis diagnosisID=\"-1\" project=\"p&amp;&lt;\" "
                  "task=\"t\" profile=\"f\" deviceID=\"dev\" startTime=\"4294967295\" endTime=\"2\" "
                  "videoChannel=\"-1\" videoStreamType=\"1\" count=\"1\"><VideoDetection type=\"type0\" "
                  "state=\"4000000000\" value=\"0\" duration=\"0\"/></Diagnosis></DiagnosisInfo>");

    CFLCUQueryDiagnosisCountResponse count;
    count._diagnosisCount.push_back(_DiagnosisCount{"blur", 4294967295u});
    EXPECT_EQ(encoded(count, Encoded::CountedNul),
              std::string(kDecl) +
                  "<DiagnosisCountInfo count=\"1\"><DiagnosisCount type=\"blur\" count=\"4294967295\"/>"
                  "</DiagnosisCountInfo>");

    CFLCUQueryDiagnosisIdResponse ids;
    // An empty list is a valid document and not an error: the root closes itself and says count 0,
    // which decode() of the records answer accepts too.
    EXPECT_EQ(encoded(ids, Encoded::CountedNul), std::string(kDecl) + "<DiagnosisIdInfo count=\"0\"/>")
        << "an empty list";
    // The same message is encoded a second time with one record added; the new text has to take
    // the place of the empty document.
    ids._diagnosisId.push_back(_DiagnosisId{3000000000u, "plan"});
    EXPECT_EQ(encoded(ids, Encoded::CountedNul),
              std::string(kDecl) +
                  "<DiagnosisIdInfo count=\"1\"><DiagnosisId id=\"3000000000\" planName=\"plan\"/>"
                  "</DiagnosisIdInfo>");
}

TEST(DiagnosisDocuments, RoundTripReplacesTheList) {
    CFLCUQueryDiagnosisInfoResponse out;
    // The record in the middle has no results and stands between two that have some, so results
    // that leak from one record into the next make same() fail.
    out._diagnosisInfo = {record(1, 2), record(2, 0), record(3, 1)};
    std::string doc = encoded(out, Encoded::CountedNul);
    CFLCUQueryDiagnosisInfoResponse in;
    // This record has an id and a number of results that the document does not contain, so a
    // decoder that appended would end with 4 records instead of 3.
    in._diagnosisInfo.push_back(record(9, 3));
    ASSERT_EQ(decode(in, doc), 0);
    ASSERT_EQ(in._diagnosisInfo.size(), 3u) << "the held record is replaced";
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(same(in._diagnosisInfo[i], out._diagnosisInfo[i])) << i;
    EXPECT_EQ(in.GetEncodeBuf(), nullptr) << "decode() leaves _data";

    CFLCUQueryDiagnosisCountResponse counts;
    counts._diagnosisCount = {{"a", 1}, {"b", 2}};
    std::string countDoc = encoded(counts, Encoded::CountedNul);
    // The document is decoded into the message that wrote it. With the list emptied first, the two
    // records checked below can come from the document alone.
    counts._diagnosisCount.clear();
    ASSERT_EQ(decode(counts, countDoc), 0);
    ASSERT_EQ(counts._diagnosisCount.size(), 2u);
    EXPECT_STREQ(counts._diagnosisCount[1]._type, "b");
    EXPECT_EQ(counts._diagnosisCount[1]._count, 2u);

    CFLCUQueryDiagnosisIdResponse ids;
    ids._diagnosisId = {{4294967295u, "x"}};
    std::string idDoc = encoded(ids, Encoded::CountedNul);
    ids._diagnosisId.clear();
    ASSERT_EQ(decode(ids, idDoc), 0);
    ASSERT_EQ(ids._diagnosisId.size(), 1u);
    EXPECT_EQ(ids._diagnosisId[0]._diagnosisId, 4294967295u);
}

// What a received document reads as: the counts only decide whether records
// (and results) are read; texts are cut to 259 characters.
TEST(DiagnosisDocuments, CountsGateAndTextsAreCut) {
    // 300 is above the 259 characters a text field takes, so both a record's text and a result's
    // text get cut.
    const std::string t300(300, 'x');
    // A nonzero count is a gate and not a limit: count 1 with three records reads all three. If it
    // is nonzero and no child is there, decode() gives -2. In the row with count 2 the first
    // record announces no results and is kept; the second announces one, has none and is not
    // added, which leaves 1 record.
    struct Case {
        const char* what;
        std::string doc;
        int result;
        size_t records;
        size_t results;  // of the first record
    } cases[] = {
        {"empty list", std::string(kDecl) + "<DiagnosisInfo count=\"0\"/>", 0, 0, 0},
        {"count 0 with records", "<DiagnosisInfo count='0'><Diagnosis/><Diagnosis/></DiagnosisInfo>", 0, 0, 0},
        {"count 1, three records", "<DiagnosisInfo count='1'><Diagnosis/><Diagnosis/><Diagnosis/></DiagnosisInfo>", 0,
         3, 0},
        {"a record's count 0 with results",
         "<DiagnosisInfo count='1'><Diagnosis count='0'><VideoDetection/><VideoDetection/></Diagnosis></DiagnosisInfo>",
         0, 1, 0},
        {"a record's count 1, two results",
         "<DiagnosisInfo count='1'><Diagnosis count='1'><VideoDetection/><VideoDetection/></Diagnosis></DiagnosisInfo>",
         0, 1, 2},
        {"300-character texts",
         "<DiagnosisInfo count='1'><Diagnosis project='" + t300 + "' count='1'><VideoDetection type='" + t300 +
             "'/></Diagnosis></DiagnosisInfo>",
         0, 1, 1},
        {"count 1, no record", "<DiagnosisInfo count='1'/>", -2, 0, 0},
        {"results announced, none there", "<DiagnosisInfo count='2'><Diagnosis/><Diagnosis count='1'/></DiagnosisInfo>",
         -2, 1, 0},
        {"no root", "<Other count='1'/>", -2, 0, 0},
        {"not XML", "count=1", -2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLCUQueryDiagnosisInfoResponse m;
        // The held record tells a failed parse from a refused call: here it must be gone even when
        // the result is -2, while a call refused with -1 leaves the list alone.
        m._diagnosisInfo.push_back(record(9, 1));
        // decode() prints a line when it fails. The capture has to be ended before the next one
        // starts, so nothing between here and GetCapturedStdout() may leave the loop; that is why
        // the result is checked with EXPECT and not ASSERT.
        testing::internal::CaptureStdout();
        EXPECT_EQ(decode(m, c.doc), c.result);
        std::string line = testing::internal::GetCapturedStdout();
        // rfind with position 0 matches at the very start or not at all, so this is a "starts
        // with" test. The error text behind the prefix is left open. A successful decode has to
        // print nothing.
        if (c.result == -2)
            EXPECT_EQ(line.rfind("decode failed, err=", 0), 0u) << line;
        else
            EXPECT_EQ(line, "");
        ASSERT_EQ(m._diagnosisInfo.size(), c.records) << "the held record is never kept";
        // Without a record, index 0 below would be out of range.
        if (c.records == 0) continue;
        const _DiagnosisInfo& first = m._diagnosisInfo[0];
        EXPECT_EQ(first._videoDetectionResult.size(), c.results);
        // The rows without the long text give no project attribute, and a missing attribute reads
        // as an empty text, hence 0.
        EXPECT_EQ(strlen(first._project), c.doc.find(t300) != std::string::npos ? 259u : 0u);
        // Among the rows that leave a record, only the one with the long texts has exactly one
        // result, so the type length is checked there.
        if (c.results == 1) {
            EXPECT_EQ(strlen(first._videoDetectionResult[0]._type), 259u);
        }
    }
}

TEST(DiagnosisDocuments, DecodeRefusesAndReadsWithinItsSize) {
    CFLCUQueryDiagnosisIdResponse src;
    src._diagnosisId = {{1, "a"}};
    std::string doc = encoded(src, Encoded::CountedNul);

    CFLCUQueryDiagnosisIdResponse m;
    // Two held records against one in the document: the size alone shows later whether the list
    // was kept or replaced.
    m._diagnosisId = {{7, "held"}, {8, "held"}};
    // A null pointer, a size of 0 and a negative size are turned away before the list is emptied.
    // They give -1, which a caller can tell from -2 for a text that does not parse.
    EXPECT_EQ(m.decode(nullptr, 10), -1);
    EXPECT_EQ(m.decode(&doc[0], 0), -1);
    EXPECT_EQ(m.decode(&doc[0], -1), -1);
    EXPECT_EQ(m._diagnosisId.size(), 2u) << "a refused call keeps the records";

    // The text ends at its size or at an earlier NUL; nothing behind is read.
    std::vector<char> cut(doc.begin(), doc.end());
    testing::internal::CaptureStdout();
    // The buffer still holds the complete document; only the size leaves out the last three
    // characters, "fo>". A decoder that went by the buffer's content would succeed here.
    EXPECT_EQ(m.decode(cut.data(), (int)cut.size() - 3), -2);
    testing::internal::GetCapturedStdout();
    // The NUL is added as a one-character string because a literal with "\0" in it would end
    // there. "<junk" is no valid XML, so reading on behind the NUL would make the parse fail.
    std::string withNul = doc + std::string(1, '\0') + "<junk";
    ASSERT_EQ(decode(m, withNul), 0);
    ASSERT_EQ(m._diagnosisId.size(), 1u);
    EXPECT_EQ(m._diagnosisId[0]._diagnosisId, 1u);
}

TEST(DiagnosisDocuments, EncodeReplacesItsBufferOnlyOnSuccess) {
    CFLCUQueryDiagnosisIdResponse m;
    m._diagnosisId = {{1, "a"}};
    ASSERT_EQ(m.encode(), 0);
    uint32 firstLen = m.GetEncodeBufLen();
    // The second document has one record more, so a larger length and the new plan name show that
    // the first text is not handed out again.
    m._diagnosisId.push_back({2, "b"});
    ASSERT_EQ(m.encode(), 0);
    EXPECT_GT(m.GetEncodeBufLen(), firstLen);
    // The length counts the terminator: the last counted character is the NUL. Code that sends
    // GetEncodeBufLen() bytes sends it too.
    EXPECT_EQ(m.GetEncodeBuf()[m.GetEncodeBufLen() - 1], '\0');
    EXPECT_NE(std::string(m.GetEncodeBuf()).find("planName=\"b\""), std::string::npos);

    // Past the document class's save limit (10 MiB) the earlier text stays.
    char* before = m.GetEncodeBuf();
    // A copy of the characters. The pointer alone could not show whether the text behind it was
    // changed.
    std::string text = before;
    _DiagnosisId big{};
    // 259 of the 260 bytes are filled; the last one stays zero from the initialisation above and
    // ends the text.
    memset(big._planName, 'n', 259);
    // Each record becomes 259 characters of name and 33 of markup, 292 in all, so 40000 of them
    // make 11,680,000 characters, more than the 10,485,760 allowed. The names alone, 10,360,000,
    // would not pass the limit.
    m._diagnosisId.assign(40000, big);
    EXPECT_EQ(m.encode(), -1);
    // Same address and same characters: a failed encode() must not free or overwrite the text,
    // because a caller may still hold the pointer.
    EXPECT_EQ(m.GetEncodeBuf(), before);
    EXPECT_EQ(std::string(m.GetEncodeBuf()), text);
    EXPECT_EQ(m.GetEncodeBufLen(), text.size() + 1);
}

// The query answers and the alarm request are the head alone: no URL or
// content type of their own, Content-Length the attached document's; read in
// the large-2 shape without reading a body.
TEST(DiagnosisDocuments, HeadFrames) {
    CFLCUQueryDiagnosisInfoResponse res;
    res._diagnosisInfo.push_back(record(1, 1));
    // encode() comes first, since it makes the buffer that is attached next. The attached length
    // includes the terminator, so Content-Length is one more than the text has characters.
    ASSERT_EQ(res.encode(), 0);
    ASSERT_EQ(res.attachLargeBody(res.GetEncodeBuf(), (int)res.GetEncodeBufLen()), 0);
    std::string f = serialized(res);
    // The 4 characters of the blank line stay in the comparison, so a further header line after
    // the last expected one would be noticed.
    std::string head = f.substr(0, f.find("\r\n\r\n") + 4);
    EXPECT_EQ(head, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(res.GetEncodeBufLen()) + "\r\n" +
                        asynch("cuQueryDiagInfo") + "\r\n");

    CFLCURealVideoDiagnosisAlarmRequest alarm;
    ASSERT_EQ(alarm.encode(), 0);
    ASSERT_EQ(alarm.attachLargeBody(alarm.GetEncodeBuf(), (int)alarm.GetEncodeBufLen()), 0);
    f = serialized(alarm);
    head = f.substr(0, f.find("\r\n\r\n") + 4);
    // The two blanks after POST are the empty URL between them.
    EXPECT_EQ(head, "POST  HTTP/1.1\r\nContent-Length: " + std::to_string(alarm.GetEncodeBufLen()) + "\r\n" +
                        asynch("cuRealVideoDiagAlarm") + "\r\n");

    // An inline document is there for decode(); deserialize() reads none.
    std::string doc(res.GetEncodeBuf());
    // The document is rebuilt as a plain string, so the inline body has no terminator and its
    // length is one less than the attached one.
    std::string inlineFrame = response_frame("", asynch("cuQueryDiagInfo"), doc);
    CFLCUQueryDiagnosisInfoResponse in;
    // The whole frame counts as used although no record was read. The body stays in the message,
    // and the host calls decode() on it as a second step.
    EXPECT_EQ(in.deserialize(&inlineFrame[0], (int)inlineFrame.size()), (int)inlineFrame.size());
    EXPECT_TRUE(in._diagnosisInfo.empty());
    ASSERT_EQ(in.decode(in.getBody(), in.getBodyLen()), 0);
    EXPECT_EQ(in._diagnosisInfo.size(), 1u);

    struct Case {
        // 9000 announces a large body that travels apart from the head, so the call succeeds with
        // what is there. The other length is small enough to travel inline, and its last 10 bytes
        // are not there yet.
        int contentLength;
        int result;  // -1: the frame's length
    } cases[] = {{9000, -1}, {(int)doc.size() + 10, -2}};
    for (const Case& c : cases) {
        std::string g = inlineFrame;
        // The answer and the request carry the same document, so one search text serves both
        // frames.
        std::string from = "Content-Length: " + std::to_string(doc.size());
        g.replace(g.find(from), from.size(), "Content-Length: " + std::to_string(c.contentLength));
        // In the table -1 only marks "the length of the frame", which differs between the answer
        // and the request; it is not a return value expected here.
        int want = c.result == -1 ? (int)g.size() : c.result;
        EXPECT_EQ(in.deserialize(&g[0], (int)g.size()), want) << c.contentLength;
        CFLCURealVideoDiagnosisAlarmRequest a;
        std::string r = request_frame("", "", asynch("cuRealVideoDiagAlarm"), doc);
        r.replace(r.find(from), from.size(), "Content-Length: " + std::to_string(c.contentLength));
        EXPECT_EQ(a.deserialize(&r[0], (int)r.size()), c.result == -1 ? (int)r.size() : c.result) << c.contentLength;
    }
}

// ---- the real-time diagnosis alarm ----

TEST(DiagnosisAlarm, RoundTripAppendsResults) {
    CFLCURealVideoDiagnosisAlarmRequest out;
    strcpy(out._devId, "camera-1");
    out._occurTime = 3000000000u;
    out._diagnosisInfo = record(-5, 2);
    std::string doc = encoded(out, Encoded::CountedNul);
    // Only the start is compared: it fixes that devId and occurTime come before the attributes of
    // the record. The rest of the document is covered by the decode below.
    EXPECT_EQ(doc.rfind(std::string(kDecl) + "<DiagnosisInfo devId=\"camera-1\" occurTime=\"3000000000\" "
                                             "diagnosisID=\"-5\" project=",
                        0),
              0u)
        << doc;

    CFLCURealVideoDiagnosisAlarmRequest in;
    ASSERT_EQ(decode(in, doc), 0);
    EXPECT_STREQ(in._devId, "camera-1");
    EXPECT_EQ(in._occurTime, 3000000000u);
    EXPECT_TRUE(same(in._diagnosisInfo, out._diagnosisInfo));
    ASSERT_EQ(decode(in, doc), 0);
    // 2 results from the first pass and 2 from the second; index 2 is the first of the second pass
    // and so "type0" again. The other fields are overwritten. A host that reuses the message has
    // to clear the results itself, unlike with the records answer.
    ASSERT_EQ(in._diagnosisInfo._videoDetectionResult.size(), 4u) << "decoding again appends the results";
    EXPECT_STREQ(in._diagnosisInfo._videoDetectionResult[2]._type, "type0");
    EXPECT_EQ(in.GetEncodeBuf(), nullptr);

    // No results: count 0 and no child.
    CFLCURealVideoDiagnosisAlarmRequest none;
    doc = encoded(none, Encoded::CountedNul);
    // The closing "/>" right behind the count shows that the root has no children at all.
    EXPECT_NE(doc.find("count=\"0\"/>"), std::string::npos) << doc;
    EXPECT_EQ(doc.find("VideoDetection"), std::string::npos);
    // encode() again replaces the text.
    none._diagnosisInfo._videoDetectionResult.push_back(_VideoDetectionResult{"x", 1, 2, 3});
    EXPECT_NE(encoded(none, Encoded::CountedNul).find("<VideoDetection type=\"x\""), std::string::npos);
}

TEST(DiagnosisAlarm, Decoding) {
    const std::string id40(40, 'd'), t300(300, 't');
    CFLCURealVideoDiagnosisAlarmRequest m;
    ASSERT_EQ(decode(m, "<DiagnosisInfo devId='" + id40 + "' task='" + t300 +
                            "' count='0'><VideoDetection/><VideoDetection/></DiagnosisInfo>"),
              0);
    // The device id of the alarm takes 31 characters, as in the records query, and the task text
    // 259.
    EXPECT_EQ(std::string(m._devId), id40.substr(0, 31));
    EXPECT_EQ(std::string(m._diagnosisInfo._task), t300.substr(0, 259));
    EXPECT_TRUE(m._diagnosisInfo._videoDetectionResult.empty()) << "count 0 reads no result";

    // Results announced but missing: -2, with what came before read.
    testing::internal::CaptureStdout();
    // The attributes are stored before the results are looked for, so a return of -2 does not mean
    // the message is unchanged: devId and occurTime already hold the new values.
    EXPECT_EQ(decode(m, "<DiagnosisInfo devId='z' occurTime='4' count='1'/>"), -2);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("decode failed, err=", 0), 0u);
    EXPECT_STREQ(m._devId, "z");
    EXPECT_EQ(m._occurTime, 4u);

    testing::internal::CaptureStdout();
    // With another root nothing is stored, and the two refused calls after it change nothing
    // either; the "z" at the end checks all three together.
    EXPECT_EQ(decode(m, "<Other/>"), -2);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.decode(nullptr, 3), -1);
    // Any pointer that is not null serves here, since a size of 0 is refused whatever it points
    // to.
    EXPECT_EQ(m.decode(m._devId, 0), -1);
    EXPECT_STREQ(m._devId, "z");
}

// ---- the diagnosis service's alarm and the answers ----

TEST(VqdsAlarm, FramesBothWays) {
    const std::string id63(63, 'v');
    struct Case {
        const char* what;
        std::function<CFLMessageRequest*()> make;
        std::string body;
    } cases[] = {
        {"new", req<CFLVqdsAlarmRequest>(), "channel=0&deviceId=&type=0&status=0&alarmTime=0&deviceType=0"},
        {"filled", req<CFLVqdsAlarmRequest>([&id63](CFLVqdsAlarmRequest& m) {
             // Channel and status are written with their sign here, unlike "channelno" of the
             // count query, which turns -1 into 4294967295. The alarm time is unsigned.
             m._channel = -5;
             strcpy(m._deviceId, id63.c_str());
             m._type = 2147483647;
             m._status = -1;
             m._alarmTime = 3000000000u;
             m._deviceType = 7;
         }),
         "channel=-5&deviceId=" + id63 + "&type=2147483647&status=-1&alarmTime=3000000000&deviceType=7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessageRequest> m(c.make());
        expect_request_both_ways(*m, c.body);
    }

    CFLVqdsAlarmRequest r;
    // Both fields are set beforehand: the type has no key in the body and must be reset, the
    // device id has one and must be overwritten. This reader differs from the query requests,
    // which leave a field alone when its key is missing.
    r._type = 9;
    strcpy(r._deviceId, "held");
    ASSERT_GT(read_request(r, "deviceId=" + std::string(70, 'x') + "&alarmTime=4294967295"), 0);
    EXPECT_EQ(strlen(r._deviceId), 63u);
    EXPECT_EQ(r._alarmTime, 4294967295u);
    EXPECT_EQ(r._type, 0) << "an absent key reads as 0";
}

TEST(DiagnosisAnswers, SaltAndHeadFrames) {
    CFLCUStopQueryDiagnosisInfoResponse stop;
    strcpy(stop._salt, "abc");
    // The salt travels in the element "useless".
    EXPECT_EQ(serialized(stop), response_frame(kXml, asynch("cuStopQueryDiagInfo"), xml_body(el("useless", "abc"))));
    CFLCURealVideoDiagnosisAlarmResponse alarm;
    // The element is written even for an empty salt, because the reader fails without it.
    EXPECT_EQ(serialized(alarm), response_frame(kXml, asynch("cuRealVideoDiagAlarm"), xml_body(el("useless", ""))));
    strcpy(alarm._salt, "xy");
    // The blanks around the element and its self-closed form are accepted. The element is found,
    // so the call succeeds, but its empty text does not replace the "xy" set before.
    EXPECT_GT(read_answer(alarm, xml_body("  <useless />\n")), 0);
    EXPECT_STREQ(alarm._salt, "xy") << "an empty salt keeps the old one";
    EXPECT_GT(read_answer(alarm, xml_body(el("useless", "123456"))), 0);
    // The field takes three characters and the rest is dropped without an error.
    EXPECT_STREQ(alarm._salt, "123");
    EXPECT_EQ(read_answer(alarm, xml_body("")), -1) << "\"useless\" is required";

    CFLVqdsAlarmResponse vqds;
    // This answer has neither a content type nor a body, so it carries no salt.
    EXPECT_EQ(serialized(vqds), response_frame("", asynch("CU_VqdsAlarm"), ""));
}

}  // namespace
