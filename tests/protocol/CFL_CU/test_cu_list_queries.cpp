// Diagnosis results and reports, the VQD channel list, people counts, meter
// readings and PE data: the UrlHelper pairs of every request and count
// answer, the head-only answers and the pugixml list documents.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "protocol/CFL_CU/CFL_CU_GetChnDiagResult.h"
#include "protocol/CFL_CU/CFL_CU_GetDiagReport.h"
#include "protocol/CFL_CU/CFL_CU_GetMeterStatus.h"
#include "protocol/CFL_CU/CFL_CU_GetPeData.h"
#include "protocol/CFL_CU/CFL_CU_GetPeDataCount.h"
#include "protocol/CFL_CU/CFL_CU_GetPeopleCount.h"
#include "protocol/CFL_CU/CFL_CU_GetVqdChnList.h"
#include "protocol/CFL_CU/CFL_CU_ReportPeopleCount.h"
#include "cu_frames.h"

// Records compare field by field (the test's own view of equality).
using ChnResult = CFLCUGetChnDiagResultDataResponse::DB_VqdChnDiagResult;
using ChnInfo = CFLCUGetVqdChnListResponse::DB_VqdChnInfo;
using ReportEntry = CFLCUGetDiagReportDataResponse::DB_DiagReportInfo;

// These operators stand outside the unnamed namespace below on purpose. The vector comparisons
// call them from inside std, where they are found through the namespace of the record types and
// would not be found in the unnamed one.
bool operator==(const ChnResult& a, const ChnResult& b) {
    return a.loss == b.loss && a.highbright == b.highbright && a.lowbright == b.lowbright && a.clarify == b.clarify &&
           a.constract == b.constract && a.color == b.color && a.diagTime == b.diagTime;
}
bool operator==(const ChnInfo& a, const ChnInfo& b) {
    return a.cameraId == b.cameraId && a.loss == b.loss && a.highbright == b.highbright && a.lowbright == b.lowbright &&
           a.clarify == b.clarify && a.constract == b.constract && a.color == b.color && a.diagTime == b.diagTime;
}
bool operator==(const ReportEntry& a, const ReportEntry& b) { return a.item == b.item && a.cameraId == b.cameraId; }
// All six fields are compared, so a reader that mixes up the two times or the two counts fails the
// list comparison.
bool operator==(const PeopleCount& a, const PeopleCount& b) {
    return a.begin_time == b.begin_time && a.end_time == b.end_time && a.count_in_ship == b.count_in_ship &&
           a.count_out_ship == b.count_out_ship && a.memo == b.memo && a.department_code == b.department_code;
}
// The device code is compared up to its terminator, so bytes behind it do not matter. The floats
// are compared exactly, which demands that a printed reading parses back to the same value.
bool operator==(const MeterStatus& a, const MeterStatus& b) {
    return strcmp(a.devCode, b.devCode) == 0 && a.unitSeq == b.unitSeq && a.channelSeq == b.channelSeq &&
           a.gas == b.gas && a.flow == b.flow && a.tempreature == b.tempreature && a.pressure == b.pressure &&
           a.dailyValue == b.dailyValue && a.date == b.date;
}
// The three texts are char arrays, for which == would compare addresses; strcmp() compares what
// they hold.
bool operator==(const PeData& a, const PeData& b) {
    return strcmp(a.devCode, b.devCode) == 0 && a.unitSeq == b.unitSeq && a.channelSeq == b.channelSeq &&
           a.type == b.type && a.value == b.value && strcmp(a.picUrl, b.picUrl) == 0 && a.dataStatus == b.dataStatus &&
           a.date == b.date && strcmp(a.pointName, b.pointName) == 0;
}

namespace {

using namespace cu_test;

// The line that stands before the root in the encoded documents. It is kept apart so that the
// expected texts below show the elements alone.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// The first value that a signed 32-bit time cannot hold. The cast comes before the shift because
// shifting a plain int this far would overflow.
const int64_t k2p31 = (int64_t)1 << 31;
// The low 32 bits are all zero, so a time cut to 32 bits becomes 0 while a full 64-bit time keeps
// its value.
const int64_t k2p32 = (int64_t)1 << 32;

// ---- UrlHelper bodies ----

TEST(ListQueryPairs, FramesBothWays) {
    // A row is a name, a maker for the message, the content type and the exact body. Rows marked
    // "new" pin the defaults, which differ between messages: the PE data requests start with -1
    // for _type and _channelSeq, not 0.
    FrameCase cases[] = {
        {"new chn result count", req<CFLCUGetChnDiagResultCountRequest>(), kOctet, "cameraId=&beginDate=0&endDate=0"},
        {"chn result count, time edges",
         req<CFLCUGetChnDiagResultCountRequest>([](CFLCUGetChnDiagResultCountRequest& m) {
             // The blank travels as it is; these bodies are not percent-encoded.
             m._cameraId = "cam 1";
             m._beginDate = k2p31 - 1;
             // The diagnosis times travel as signed 32-bit numbers, so 2147483648 is sent as
             // -2147483648, one step above the largest value in the field before it.
             m._endDate = k2p31;
         }),
         kOctet, "cameraId=cam 1&beginDate=2147483647&endDate=-2147483648"},
        {"chn result count answer, new", res<CFLCUGetChnDiagResultCountResponse>(), "", "count=0&querySession=0"},
        {"chn result count answer", res<CFLCUGetChnDiagResultCountResponse>([](CFLCUGetChnDiagResultCountResponse& m) {
             m._count = 12;
             m._querySession = -1;
         }),
         "", "count=12&querySession=-1"},
        {"chn result page", req<CFLCUGetChnDiagResultDataRequest>([](CFLCUGetChnDiagResultDataRequest& m) {
             m._querySession = 3;
             m._startIndex = -20;
             m._count = 10;
         }),
         kOctet, "querySession=3&startIndex=-20&count=10"},
        {"chn result stop", req<CFLCUStopGetChnDiagResultRequest>([](CFLCUStopGetChnDiagResultRequest& m) {
             m._querySession = 2147483647;
         }),
         kOctet, "querySession=2147483647"},
        {"vqd channel list, empty code", req<CFLCUGetVqdChnListRequest>(), kOctet, "orgCode="},
        {"vqd channel list", req<CFLCUGetVqdChnListRequest>([](CFLCUGetVqdChnListRequest& m) { m._orgCode = "org.1"; }),
         kOctet, "orgCode=org.1"},
        {"report count",
         req<CFLCUGetDiagReportCountRequest>([](CFLCUGetDiagReportCountRequest& m) { m._orgCode = "o"; }), kOctet,
         "orgCode=o"},
        {"report count answer", res<CFLCUGetDiagReportCountResponse>([](CFLCUGetDiagReportCountResponse& m) {
             // The count is signed on the wire too, and a negative one is passed on without being
             // clamped.
             m._count = -5;
             m._querySession = 9;
         }),
         "", "count=-5&querySession=9"},
        {"new report page", req<CFLCUGetDiagReportDataRequest>(), kOctet, "querySession=0&startIndex=0&count=0"},
        {"report stop",
         req<CFLCUStopGetDiagReportRequest>([](CFLCUStopGetDiagReportRequest& m) { m._querySession = 4; }), kOctet,
         "querySession=4"},
        {"people count query", req<CFLCUGetPeopleCountRequest>([](CFLCUGetPeopleCountRequest& m) {
             // The text goes out unchanged, with its blank and colons, and the shorter form below
             // is not completed to a full time.
             m._begin_time = "2024-01-01 00:00:00";
             m._end_time = "2024-01-02";
         }),
         kOctet, "_begin_time=2024-01-01 00:00:00&_end_time=2024-01-02"},
        {"people count report, empty texts", req<CFLCUReportPeopleCountRequest>([](CFLCUReportPeopleCountRequest& m) {
             // With just the counts set, the text keys are still sent, with nothing behind their
             // "=".
             m._count_in_ship = 3;
             m._count_out_ship = 2;
         }),
         kOctet, "_begin_time=&_count_in_ship=3&_count_out_ship=2&_end_time=&_memo=&_department_code="},
        {"people count report", req<CFLCUReportPeopleCountRequest>([](CFLCUReportPeopleCountRequest& m) {
             m._begin_time = "b";
             m._end_time = "e";
             m._count_in_ship = -1;
             m._memo = "m";
             m._department_code = "d";
         }),
         kOctet, "_begin_time=b&_count_in_ship=-1&_count_out_ship=0&_end_time=e&_memo=m&_department_code=d"},
        {"meter start, keys in alphabetical order",
         req<CFLCUStartGetMeterStatusRequest>([](CFLCUStartGetMeterStatusRequest& m) {
             // The fields are set in one order and expected in another: "_beginDate" comes first
             // and "_unitSeq" last. The PE data requests further down keep a fixed order of their
             // own.
             strcpy(m._devCode, "dev");
             m._unitSeq = 1;
             m._channelSeq = -2;
             // Unlike the diagnosis times, this one travels in 64 bits: 4294967296 + 5 is sent as
             // 4294967301, not as 5.
             m._beginDate = k2p32 + 5;
             m._endDate = -1;
             m._param = 3;
         }),
         kOctet, "_beginDate=4294967301&_channelSeq=-2&_devCode=dev&_endDate=-1&_param=3&_unitSeq=1"},
        {"meter start answer", res<CFLCUStartGetMeterStatusResponse>([](CFLCUStartGetMeterStatusResponse& m) {
             m._querySession = 8;
             m._count = 100;
         }),
         kOctet, "_count=100&_querySession=8"},
        {"meter fetch", req<CFLCUGetMeterStatusRequest>([](CFLCUGetMeterStatusRequest& m) {
             m._querySession = 1;
             m._startIndex = 2;
             m._count = 3;
         }),
         kOctet, "_count=3&_querySession=1&_startIndex=2"},
        {"meter stop",
         req<CFLCUStopGetMeterStatusRequest>([](CFLCUStopGetMeterStatusRequest& m) { m._querySession = -7; }), kOctet,
         "_querySession=-7"},
        {"new PE data count", req<CFLCUGetPeDataCountRequest>(), kOctet,
         "_type=-1&_devCode=&_unitSeq=0&_channelSeq=-1&_beginDate=0&_endDate=0"},
        {"new PE data", req<CFLCUGetPeDataRequest>(), kOctet,
         "_type=-1&_devCode=&_unitSeq=0&_channelSeq=-1&_beginDate=0&_endDate=0&_startIndex=0&_count=0"},
        {"PE data, the widest count", req<CFLCUGetPeDataRequest>([](CFLCUGetPeDataRequest& m) {
             m._type = 2;
             // 63 characters and the terminator are also what the reader keeps of a longer code,
             // so this text survives the way back whole.
             strcpy(m._devCode, std::string(63, 'd').c_str());
             m._unitSeq = 4;
             m._channelSeq = 5;
             // Below the range of 32 bits, and with the next line the largest 64-bit value, so a
             // narrower conversion at either end would change the text.
             m._beginDate = -k2p32;
             m._endDate = INT64_MAX;
             m._startIndex = 6;
             // The count is unsigned here, so the largest 32-bit value is sent as 4294967295 and
             // not as -1.
             m._count = 4294967295u;
         }),
         kOctet,
         "_type=2&_devCode=" + std::string(63, 'd') +
             "&_unitSeq=4&_channelSeq=5&_beginDate=-4294967296&_endDate=9223372036854775807&_startIndex=6"
             "&_count=4294967295"},
        {"PE data count answer",
         res<CFLCUGetPeDataCountResponse>([](CFLCUGetPeDataCountResponse& m) { m._count = -1; }), kOctet, "_count=-1"},
    };
    check_frames_both_ways(cases);
}

// The diagnosis times keep their low 32 bits, and the highest of these becomes the sign.
// 2147483648 therefore reads as -2147483648, and 4294967296, whose low bits are zero, as 0.
TEST(ListQueryPairs, LowTimeBitsReadSignExtended) {
    CFLCUGetChnDiagResultCountRequest m;
    ASSERT_GT(read_body(m, "cameraId=c&beginDate=2147483648&endDate=4294967296", kOctet), 0);
    EXPECT_EQ(m._beginDate, -k2p31);
    EXPECT_EQ(m._endDate, 0);
    // Set so that the next read has something to overwrite: its body has no "endDate", and the
    // field must not keep the 5.
    m._endDate = 5;
    ASSERT_GT(read_body(m, "beginDate=-1", kOctet), 0);
    EXPECT_EQ(m._beginDate, -1);
    EXPECT_EQ(m._endDate, 0) << "an absent key reads 0";
    // The first read had stored "c"; the second body lacks the key, and that empties the text as
    // well.
    EXPECT_EQ(m._cameraId, "");

    // A time of 2^32 travels as 0.
    CFLCUGetChnDiagResultCountRequest out;
    out._beginDate = k2p32;
    // The sum loses its 2^32 part and leaves 2^31 in the low bits, which is sent as -2147483648.
    out._endDate = k2p32 + k2p31;
    strcpy(out._destIp, "h");
    EXPECT_NE(serialized(out).find("beginDate=0&endDate=-2147483648"), std::string::npos);
}

// These readers assign their fields on each read, whether or not the key is there, so a message
// used again takes nothing over from the body before it.
TEST(ListQueryPairs, ReadersTakeWhatIsThere) {
    // Absent keys give 0 or empty, so the -1 defaults do not survive.
    CFLCUGetPeDataRequest pe;
    strcpy(pe._devCode, "held");
    ASSERT_GT(read_body(pe, "_count=7&_devCode=" + std::string(100, 'x'), kOctet), 0);
    EXPECT_EQ(pe._type, 0);
    EXPECT_EQ(pe._channelSeq, 0);
    EXPECT_EQ(pe._count, 7u);
    // The 100 characters sent are cut to 63, which leaves room for the terminator.
    EXPECT_EQ(std::string(pe._devCode), std::string(63, 'x'));

    // "&" splits a text; "=" moves the split to the last "=".
    CFLCUReportPeopleCountRequest report;
    report._memo = "held";
    // Two texts that break the pair form. "a&b" ends at the "&", and "b" becomes a pair without a
    // value. "_end_time=x=y" is split at its last "=", so the value "y" belongs to a key nobody
    // asks for.
    ASSERT_GT(read_body(report, "_begin_time=a&b&_end_time=x=y&_count_out_ship=-3", kOctet), 0);
    EXPECT_EQ(report._begin_time, "a");
    EXPECT_EQ(report._end_time, "") << "the key became \"_end_time=x\"";
    EXPECT_EQ(report._memo, "");
    EXPECT_EQ(report._count_out_ship, -3);

    CFLCUGetDiagReportCountResponse count;
    count._querySession = 4;
    // The session is missing from this body, so the 4 set above has to give way to 0.
    ASSERT_GT(read_body(count, "count=2", ""), 0);
    EXPECT_EQ(count._count, 2);
    EXPECT_EQ(count._querySession, 0);

    CFLCUStartGetMeterStatusRequest start;
    strcpy(start._devCode, "held");
    // The largest unsigned 64-bit number wraps to -1. The second time needs more than 32 bits and
    // must arrive undiminished, unlike the diagnosis times.
    ASSERT_GT(read_body(start, "_beginDate=18446744073709551615&_endDate=4294967296", kOctet), 0);
    EXPECT_STREQ(start._devCode, "");
    EXPECT_EQ(start._beginDate, -1);
    EXPECT_EQ(start._endDate, k2p32);
}

TEST(ListQueryPairs, ShortBodiesAndLargeAnnouncements) {
    // The 8.138/8.139 readers need the whole announced body; the others also
    // read the inline part of a frame that announces a large body.
    CFLCUGetVqdChnListRequest plain;
    // The body has 9 characters. An announcement of 20 makes it short, and one of 9000 lies over
    // the inline limit; this reader gives -1 for both.
    EXPECT_EQ(read_body(plain, "orgCode=a", kOctet, 20), -1);
    EXPECT_EQ(read_body(plain, "orgCode=a", kOctet, 9000), -1);
    CFLCUGetPeDataCountResponse large;
    // An announcement that would fit inline has to be met in full by this reader too. Only one
    // above the limit lets it work with the part that is there.
    EXPECT_EQ(read_body(large, "_count=1", kOctet, 20), -1);
    std::string f = frame_for(large, "_count=3", kOctet, 9000);
    // The whole frame counts as used, and the pair in its inline part has been read although most
    // of the announced 9000 bytes are absent.
    EXPECT_EQ(large.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(large._count, 3);
}

// Finds the exact border of the inline body: 8191 characters are sent, and with one more
// serialize() gives -1. The value's length is derived from the target, so the rows hold whatever
// their keys are.
TEST(ListQueryPairs, ABodyOverTheInlineLimitIsRefused) {
    struct Case {
        const char* what;
        std::function<CFLMessage*(const std::string&)> make;
        // Characters of the body that are not the tested value. For the camera id these are 9 + 22
        // = 31, so a value of 8160 still fits and one of 8161 does not.
        size_t keyLen;
    } cases[] = {
        {"camera id",
         [](const std::string& v) {
             // The maker gives up ownership; the loop below takes the message into a unique_ptr.
             auto* m = new CFLCUGetChnDiagResultCountRequest;
             m->_cameraId = v;
             return m;
         },
         strlen("cameraId=") + strlen("&beginDate=0&endDate=0")},
        {"organisation code",
         [](const std::string& v) {
             auto* m = new CFLCUGetDiagReportCountRequest;
             m->_orgCode = v;
             return m;
         },
         strlen("orgCode=")},
        {"time text",
         [](const std::string& v) {
             auto* m = new CFLCUGetPeopleCountRequest;
             m->_begin_time = v;
             return m;
         },
         strlen("_begin_time=&_end_time=")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> fits(c.make(std::string(8191 - c.keyLen, 'v')));
        std::string frame = serialized(*fits);
        EXPECT_NE(frame.find("Content-Length: 8191\r\n"), std::string::npos);
        std::unique_ptr<CFLMessage> over(c.make(std::string(8192 - c.keyLen, 'v')));
        // The refusal shows in the result of serialize(), so a caller has to check it before
        // sending.
        EXPECT_EQ(over->serialize(), -1);
    }
}

// ---- head-only answers ----

TEST(ListQueryHeads, ContentTypesAndShapes) {
    struct Case {
        const char* what;
        std::function<CFLMessage*()> make;
        // The expected content type. An empty one is what the VQD list answer has as long as its
        // contentType field is not set; the row after it sets the field and expects a type.
        const char* ctype;
        int shortBody;  // what a body shorter than Content-Length gives
        int large;      // what a head announcing 20000 bytes gives (0: the bytes used)
    } cases[] = {
        {"chn results", res<CFLCUGetChnDiagResultDataResponse>(), kXml, -1, 0},
        {"vqd list, type kept", res<CFLCUGetVqdChnListResponse>(), "", -1, 0},
        {"vqd list, the layer's type",
         res<CFLCUGetVqdChnListResponse>([](CFLCUGetVqdChnListResponse& m) { m.contentType = 5; }), kOctet, -1, 0},
        {"chn result stop", res<CFLCUStopGetChnDiagResultResponse>(), "", -1, -1},
        {"report data", res<CFLCUGetDiagReportDataResponse>(), kXml, -1, 0},
        {"report stop", res<CFLCUStopGetDiagReportResponse>(), "", -1, -1},
        {"people counts", res<CFLCUGetPeopleCountResponse>(), kXml, -1, 0},
        {"people count report", res<CFLCUReportPeopleCountResponse>(), kOctet, -1, 0},
        {"meter readings", res<CFLCUGetMeterStatusResponse>(), kXml, -1, 0},
        {"meter stop", res<CFLCUStopGetMeterStatusResponse>(), kOctet, -1, 0},
        {"PE data", res<CFLCUGetPeDataResponse>(), kXml, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFLMessage> m(c.make());
        std::string head = frame_for(*m, "", c.ctype);
        // This comes before the reads below, while the message is still as its maker left it,
        // since the same object is used throughout.
        EXPECT_EQ(serialized(*m), head);
        std::string big = frame_for(*m, "", c.ctype, 20000);
        // The size of the frame varies with the message, so a 0 in the table stands for all the
        // bytes handed in.
        EXPECT_EQ(m->deserialize(&big[0], (int)big.size()), c.large == 0 ? (int)big.size() : c.large);
        std::string shortBody = frame_for(*m, "abc", c.ctype, 9);
        // 3 bytes of 9 announced: a short inline body is refused even by the answers that accept a
        // large announcement.
        EXPECT_EQ(m->deserialize(&shortBody[0], (int)shortBody.size()), c.shortBody);
        // "abc" is neither a pair nor XML. The frame is still accepted, because reading the head
        // does not look into the body; that is left to decode().
        std::string whole = frame_for(*m, "abc", c.ctype);
        EXPECT_EQ(m->deserialize(&whole[0], (int)whole.size()), (int)whole.size());
    }
}

// A list whose document passes the inline body travels as the large body:
// the head announces its length and the receiver takes the head at once.
TEST(ListQueryHeads, ALargeDocumentTravelsAsTheLargeBody) {
    CFLCUGetChnDiagResultDataResponse out;
    // An encoded record takes about a hundred characters, so 200 of them give roughly 20000, well
    // past the 8192 that the check below asks for.
    out._infoVec.assign(200, CFLCUGetChnDiagResultDataResponse::DB_VqdChnDiagResult{1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(out.encode(), 0);
    ASSERT_GT(out._encodeBuf.size(), 8192u);
    // encode() has to run first, as it fills the buffer whose address and length are handed over
    // here.
    ASSERT_EQ(out.attachLargeBody(&out._encodeBuf[0], (int)out._encodeBuf.size()), 0);
    std::string head = serialized(out);
    // The expected head is built for an empty body, and the single "0" behind "Content-Length: "
    // is then replaced with the length of the document.
    EXPECT_EQ(head,
              response_frame(kXml, asynch("cuGetChnDiagResultData"), "")
                  .replace(strlen("HTTP/1.1 200 OK\r\nContent-Length: "), 1, std::to_string(out._encodeBuf.size())));
    CFLCUGetChnDiagResultDataResponse in;
    EXPECT_EQ(in.deserialize(&head[0], (int)head.size()), (int)head.size());
    // The document does not come with the head. The receiver hands it to decode() as a separate
    // step, as this line does with the sender's buffer.
    ASSERT_EQ(in.decode(out._encodeBuf.c_str()), 0);
    EXPECT_EQ(in._infoVec.size(), 200u);
}

// ---- list documents ----

// decode() of a text through the class's own entry: the bounded one in a
// buffer of exactly the text's size where the class has it, else the
// std::string one.
template <class M, class = void>
struct HasBoundedDecode : std::false_type {};
// Chosen when decode() can be called with a pointer and a length. Otherwise the expression does
// not compile, this form drops out and the false one above remains.
template <class M>
struct HasBoundedDecode<M, std::void_t<decltype(std::declval<M&>().decode((const char*)nullptr, 0))>> : std::true_type {
};

// Lets one test body serve the classes of both kinds. The branch not taken is discarded at compile
// time, so a class needs just one of the two forms of decode().
template <class M>
int decodeText(M& m, const std::string& text) {
    if constexpr (HasBoundedDecode<M>::value)
        return decode_exact(m, text);
    else
        return m.decode(text);
}

// Builds a reading whose five values rise by one from base, in the order gas, flow, tempreature,
// pressure, dailyValue. A value written under a neighbour's name therefore shows.
MeterStatus meter(const char* dev, float base, int64_t date) {
    MeterStatus r{};
    strcpy(r.devCode, dev);
    r.unitSeq = 1;
    r.channelSeq = -1;
    r.gas = base;
    r.flow = base + 1;
    r.tempreature = base + 2;
    r.pressure = base + 3;
    r.dailyValue = base + 4;
    r.date = date;
    return r;
}

// Builds a record for exact comparison: 0.5 has an exact binary form, the date needs more than 32
// bits, and the "&" in the point name must be escaped in the document.
PeData pe(const char* dev, const char* url) {
    PeData r{};
    strcpy(r.devCode, dev);
    r.unitSeq = 1;
    r.channelSeq = -1;
    r.type = 2;
    r.value = 0.5f;
    strcpy(r.picUrl, url);
    r.dataStatus = 3;
    r.date = 1700000000123;
    strcpy(r.pointName, "p&1");
    return r;
}

TEST(ListDocuments, EncodeExactly) {
    CFLCUGetChnDiagResultDataResponse chn;
    ASSERT_EQ(chn.encode(), 0);
    // An empty list still gives a document, with its root closed in place.
    EXPECT_EQ(chn._encodeBuf, std::string(kDecl) + "<VqdChnDiagResult />\n");
    // The last member is the time, which the document puts first. It is cut to signed 32 bits as
    // in the requests: 2^31 becomes -2147483648 and 2^32 + 9 becomes 9.
    chn._infoVec = {ChnResult{1, -2, 3, 4, 5, 6, k2p31}, ChnResult{0, 0, 0, 0, 0, 0, k2p32 + 9}};
    ASSERT_EQ(chn.encode(), 0);
    EXPECT_EQ(chn._encodeBuf,
              std::string(kDecl) +
                  "<VqdChnDiagResult>\n"
                  "\t<ChnResult diagTime=\"-2147483648\" loss=\"1\" highbright=\"-2\" lowbright=\"3\" "
                  "clarify=\"4\" constract=\"5\" color=\"6\" />\n"
                  "\t<ChnResult diagTime=\"9\" loss=\"0\" highbright=\"0\" lowbright=\"0\" clarify=\"0\" "
                  "constract=\"0\" color=\"0\" />\n"
                  "</VqdChnDiagResult>\n");

    CFLCUGetVqdChnListResponse list;
    // In the attribute the "<" has to be escaped while the ">" stays as it is, which the expected
    // text pins along with the largest time that fits.
    list._infoVec = {ChnInfo{"c<1>", 1, 2, 3, 4, 5, 6, k2p31 - 1}};
    ASSERT_EQ(list.encode(), 0);
    EXPECT_EQ(list._encodeBuf, std::string(kDecl) +
                                   "<VqdChnInfo>\n"
                                   "\t<ChnInfo cameraId=\"c&lt;1>\" diagTime=\"2147483647\" loss=\"1\" "
                                   "highbright=\"2\" lowbright=\"3\" clarify=\"4\" constract=\"5\" color=\"6\" />\n"
                                   "</VqdChnInfo>\n");

    CFLCUGetDiagReportDataResponse report;
    // The entries have to appear in the order of the vector.
    report._infoVec = {ReportEntry{1, "cam1"}, ReportEntry{2, "cam2"}};
    ASSERT_EQ(report.encode(), 0);
    EXPECT_EQ(report._encodeBuf, std::string(kDecl) +
                                     "<DiagReportInfo>\n\t<DiagInfo item=\"1\" cameraId=\"cam1\" />\n"
                                     "\t<DiagInfo item=\"2\" cameraId=\"cam2\" />\n</DiagReportInfo>\n");

    CFLCUGetPeopleCountResponse people;
    ASSERT_EQ(people.encode(), 0);
    EXPECT_EQ(people._encodeBuf, std::string(kDecl) + "<root />\n");
    // The members follow the order of the attributes: both times, both counts, then the two texts.
    // The negative count is printed with its sign.
    people._infoVec = {PeopleCount{"b", "e", 3, -2, "m", "d"}};
    ASSERT_EQ(people.encode(), 0);
    EXPECT_EQ(people._encodeBuf, std::string(kDecl) +
                                     "<root>\n\t<Data beginTime=\"b\" endTime=\"e\" count_in_ship=\"3\" "
                                     "count_out_ship=\"-2\" memo=\"m\" department_code=\"d\" />\n</root>\n");

    CFLCUGetPeDataResponse data;
    data._infoVec = {pe("dev", "http://x/a.jpg")};
    ASSERT_EQ(data.encode(), 0);
    const std::string text =
        std::string(kDecl) +
        "<root>\n\t<Data devCode=\"dev\" unitSeq=\"1\" channelSeq=\"-1\" type=\"2\" value=\"0.5\" "
        "picUrl=\"http://x/a.jpg\" date=\"1700000000123\" dataStatus=\"3\" pointName=\"p&amp;1\" />\n"
        "</root>\n";
    EXPECT_EQ(data._encodeBuf, text);
    // The accessors give the same text as the public member, and the length does not count a
    // terminator.
    EXPECT_EQ(std::string(data.getEncodeBuf(), (size_t)data.getEncodeLen()), text);
}

TEST(ListDocuments, RoundTrips) {
    CFLCUGetChnDiagResultDataResponse chn, chnIn;
    // The lowest time that fits 32 bits. A value outside that range would be cut by encode() and
    // could not compare equal after the way back.
    chn._infoVec = {ChnResult{1, 2, 3, 4, 5, 6, -k2p31}, ChnResult{-1, 0, 0, 0, 0, 9, 0}};
    ASSERT_EQ(chn.encode(), 0);
    ASSERT_EQ(decodeText(chnIn, chn._encodeBuf), 0);
    EXPECT_EQ(chnIn._infoVec, chn._infoVec);
    EXPECT_TRUE(chnIn._encodeBuf.empty()) << "decode() leaves the encoded text alone";

    CFLCUGetVqdChnListResponse list, listIn;
    // The first id needs escaping and the second is empty; both must return unchanged.
    list._infoVec = {ChnInfo{"a&b", 1, 2, 3, 4, 5, 6, 7}, ChnInfo{"", 0, 0, 0, 0, 0, 0, -1}};
    ASSERT_EQ(list.encode(), 0);
    ASSERT_EQ(decodeText(listIn, list._encodeBuf), 0);
    EXPECT_EQ(listIn._infoVec, list._infoVec);

    CFLCUGetDiagReportDataResponse report, reportIn;
    report._infoVec = {ReportEntry{1, "x"}, ReportEntry{2, "y"}};
    ASSERT_EQ(report.encode(), 0);
    ASSERT_EQ(decodeText(reportIn, report._encodeBuf), 0);
    EXPECT_EQ(reportIn._infoVec, report._infoVec);

    CFLCUGetPeopleCountResponse people, peopleIn;
    // Covers empty texts at different places and a quote, which would end the attribute if it were
    // written unescaped.
    people._infoVec = {PeopleCount{"b1", "e1", 1, 2, "", "d"}, PeopleCount{"", "", 0, -9, "m\"q", ""}};
    ASSERT_EQ(people.encode(), 0);
    ASSERT_EQ(decodeText(peopleIn, people._encodeBuf), 0);
    EXPECT_EQ(peopleIn._infoVec, people._infoVec);

    CFLCUGetMeterStatusResponse meters, metersIn;
    // 0.1 has no exact binary form, so it checks that enough digits are printed. At 1e20 the steps
    // of 1 to 4 vanish in a float, so the five values of that record are equal.
    meters._infoVec = {meter("m1", 0.1f, -5), meter("m2", 1e20f, INT64_MIN)};
    // Set on the receiver to see whether decode() touches the limits. Mode 0 writes no "Cfg", so
    // the 9 has to stay.
    metersIn._gasUpperLimit = 9;
    ASSERT_EQ(meters.encode(0), 0);
    ASSERT_EQ(decodeText(metersIn, meters._encodeBuf), 0);
    EXPECT_EQ(metersIn._infoVec, meters._infoVec) << "floats read back as printed";
    EXPECT_EQ(metersIn._gasUpperLimit, 9) << "no \"Cfg\": the limits stay";

    CFLCUGetPeDataResponse data, dataIn;
    // The second record has an empty code and url, which must come back empty and not be skipped.
    data._infoVec = {pe("d1", "u1"), pe("", "")};
    ASSERT_EQ(data.encode(), 0);
    ASSERT_EQ(decodeText(dataIn, data._encodeBuf), 0);
    EXPECT_EQ(dataIn._infoVec, data._infoVec);
}

// How each reader treats what its list held, texts that do not parse, empty
// texts and null texts.
enum class Reset { Never, BeforeParse, AfterParse };

// Checks one reader against its policy. The text must hold exactly two entries, reset says when
// the old list is dropped, and blank is the result for an empty or a null text. With Never the
// list grows by two on each good decode: 2, 4, then 6 after the refill.
template <class M>
void expectListPolicy(const std::string& twoEntries, Reset reset, int blank) {
    SCOPED_TRACE(typeid(M).name());
    M m;
    ASSERT_EQ(decodeText(m, twoEntries), 0);
    ASSERT_EQ(m._infoVec.size(), 2u);
    ASSERT_EQ(decodeText(m, twoEntries), 0);
    EXPECT_EQ(m._infoVec.size(), reset == Reset::Never ? 4u : 2u) << "a second decode";
    // Taken after the second decode, because the size from here on depends on the policy: 4 for a
    // reader that appends, 2 for the others.
    size_t held = m._infoVec.size();
    EXPECT_EQ(decodeText(m, "not XML"), -1);
    // This is what separates the two resetting policies: BeforeParse has already lost its list
    // when the parse fails, AfterParse still has it.
    EXPECT_EQ(m._infoVec.size(), reset == Reset::BeforeParse ? 0u : held) << "a text that does not parse";
    // Fills the list again, since a BeforeParse reader has just been emptied and could not show
    // the effect of the empty text.
    ASSERT_EQ(decodeText(m, twoEntries), 0);
    held = m._infoVec.size();
    EXPECT_EQ(decodeText(m, ""), blank);
    EXPECT_EQ(m._infoVec.size(), reset == Reset::BeforeParse ? 0u : held) << "an empty text";
    // The calls inside do not exist for the classes that take a std::string, so the block must be
    // left out at compile time for them.
    if constexpr (HasBoundedDecode<M>::value) {
        ASSERT_EQ(decodeText(m, twoEntries), 0);
        held = m._infoVec.size();
        EXPECT_EQ(m.decode(nullptr), blank);
        EXPECT_EQ(m.decode(nullptr, 5), blank);
        // A negative length is an error of its own and gives -1 even where a blank text gives 0.
        EXPECT_EQ(m.decode(twoEntries.c_str(), -1), -1);
        EXPECT_EQ(m._infoVec.size(), held) << "a null text or a negative length";
        // The text ends at its first NUL.
        std::string cut = twoEntries;
        // Overwrites the character behind the first entry. "<root><Data/><Data/></root>" then
        // reads as "<root><Data/>" up to the NUL, although the length passed still covers the
        // whole text.
        cut[cut.find("/>") + 2] = '\0';
        EXPECT_EQ(decode_exact(m, cut), -1) << "the root is not closed before the NUL";
    }
}

TEST(ListDocuments, WhatEachReaderDoesWithItsList) {
    // This reader and the next two append, so a caller that wants the new page alone has to clear
    // the list first.
    expectListPolicy<CFLCUGetChnDiagResultDataResponse>(
        "<VqdChnDiagResult><ChnResult loss='1'/><ChnResult/></VqdChnDiagResult>", Reset::Never, -1);
    expectListPolicy<CFLCUGetVqdChnListResponse>("<VqdChnInfo><ChnInfo/><ChnInfo/></VqdChnInfo>", Reset::Never, -1);
    expectListPolicy<CFLCUGetDiagReportDataResponse>("<DiagReportInfo><DiagInfo/><DiagInfo/></DiagReportInfo>",
                                                     Reset::Never, -1);
    // The list is emptied before the parse, so a text that fails to parse costs the old records as
    // well.
    expectListPolicy<CFLCUGetPeopleCountResponse>("<root><Data/><Data/></root>", Reset::BeforeParse, -1);
    expectListPolicy<CFLCUGetMeterStatusResponse>("<root><Data/><Data/></root>", Reset::AfterParse, -1);
    // The one reader that takes an empty or null text as success. It returns 0 and keeps the old
    // records, so a 0 does not prove that new ones arrived.
    expectListPolicy<CFLCUGetPeDataResponse>("<root><Data/><Data/></root>", Reset::AfterParse, 0);
}

// Which elements count as entries, and what absent attributes give.
TEST(ListDocuments, EntriesAndAbsentAttributes) {
    // By name: a sibling of another name is skipped, a root of another name
    // yields nothing.
    CFLCUGetChnDiagResultDataResponse chn;
    // The time 4294967295 is cut to 32 bits and gives -1, and a loss that is not a number gives 0.
    // Attributes that are absent give 0 too.
    ASSERT_EQ(decodeText(chn,
                         "<VqdChnDiagResult><x loss='5'/><ChnResult highbright='2' diagTime='4294967295'/>"
                         "<y/><ChnResult loss='x'/></VqdChnDiagResult>"),
              0);
    ASSERT_EQ(chn._infoVec.size(), 2u);
    EXPECT_EQ(chn._infoVec[0], (ChnResult{0, 2, 0, 0, 0, 0, -1}));
    EXPECT_EQ(chn._infoVec[1], (ChnResult{}));
    // A root of another name is a success without entries. As this reader appends, the two records
    // from before are still there.
    ASSERT_EQ(decodeText(chn, "<VqdChnInfo><ChnResult loss='1'/></VqdChnInfo>"), 0);
    EXPECT_EQ(chn._infoVec.size(), 2u);

    CFLCUGetVqdChnListResponse list;
    // An element of another name is skipped even though it follows an entry and carries a known
    // attribute.
    ASSERT_EQ(decodeText(list, "<VqdChnInfo><ChnInfo loss='3'/><Other cameraId='c'/></VqdChnInfo>"), 0);
    ASSERT_EQ(list._infoVec.size(), 1u);
    EXPECT_EQ(list._infoVec[0], (ChnInfo{"", 3, 0, 0, 0, 0, 0, 0}));

    CFLCUGetDiagReportDataResponse report;
    // An entry counts even when half of it is missing: the absent number reads as 0 and the absent
    // id as an empty text.
    ASSERT_EQ(decodeText(report, "<DiagReportInfo><DiagInfo cameraId='c'/><DiagInfo item='-4'/></DiagReportInfo>"), 0);
    EXPECT_EQ(report._infoVec, (std::vector<ReportEntry>{{0, "c"}, {-4, ""}}));

    // Any sibling after the first "Data" is a record.
    CFLCUGetPeopleCountResponse people;
    // "skip" stands before the first "Data" and is passed over. "Other" stands behind it and
    // becomes the second of three records, with its memo read like any other.
    ASSERT_EQ(decodeText(people,
                         "<root><skip memo='s'/><Data memo='a' count_in_ship='x'/><Other memo='o'/>"
                         "<Data/></root>"),
              0);
    EXPECT_EQ(people._infoVec,
              (std::vector<PeopleCount>{{"", "", 0, 0, "a", ""}, {"", "", 0, 0, "o", ""}, {"", "", 0, 0, "", ""}}));
    // The foreign root gives 0 and no records, and the three from before are gone because this
    // reader empties its list first.
    ASSERT_EQ(decodeText(people, "<other><Data/></other>"), 0);
    EXPECT_TRUE(people._infoVec.empty());

    CFLCUGetPeDataResponse data;
    // Both texts are longer than their fields, which keep 1023 and 63 characters and a terminator.
    const std::string url(1500, 'u'), point(100, 'p');
    ASSERT_EQ(decodeText(data, "<root><Data picUrl='" + url + "' pointName='" + point +
                                   "' date='-9223372036854775808' value='1.25'/><Other/></root>"),
              0);
    ASSERT_EQ(data._infoVec.size(), 2u);
    EXPECT_EQ(std::string(data._infoVec[0].picUrl), url.substr(0, 1023));
    EXPECT_EQ(std::string(data._infoVec[0].pointName), point.substr(0, 63));
    EXPECT_EQ(data._infoVec[0].date, INT64_MIN);
    EXPECT_EQ(data._infoVec[0].value, 1.25f);
    // The element behind the first "Data" counts as a record here too. It has no attributes, so
    // its fields are all zero or empty.
    EXPECT_EQ(data._infoVec[1], PeData{});
    ASSERT_EQ(decodeText(data, "<root/>"), 0);
    EXPECT_TRUE(data._infoVec.empty()) << "an empty root empties the list";
}

// ---- the meter document ----

TEST(MeterDocument, Modes) {
    // Sets six different limits, so a pair of swapped names shows. The values have exact binary
    // forms and can be compared with == after the way through the text.
    auto limits = [](CFLCUGetMeterStatusResponse& m) {
        m._gasUpperLimit = 1.5f;
        m._flowUpperLimit = 2.5f;
        m._tempreatureUpperLimit = 40;
        m._tempreatureLowerLimit = -10;
        m._pressureUpperLimit = 8;
        m._pressureLowerLimit = 0.25f;
    };
    const std::string cfg =
        "\t<Cfg _gasUpperLimit=\"1.5\" _flowUpperLimit=\"2.5\" _tempreatureLowerLimit=\"-10\" "
        "_tempreatureUpperLimit=\"40\" _pressureLowerLimit=\"0.25\" _pressureUpperLimit=\"8\" />\n";
    const std::string lead = "\t<Data devCode=\"m\" unitSeq=\"1\" channelSeq=\"-1\" ";
    struct Case {
        // Mode 0 writes all five readings and no "Cfg". Modes 1, 3 and 5 write the limits and one
        // reading per record, and 7 and -1 write the limits alone.
        int mode;
        size_t records;
        std::string doc;
    } cases[] = {
        {0, 1,
         "<root>\n" + lead +
             "gas=\"1\" flow=\"2\" tempreature=\"3\" pressure=\"4\" dailyValue=\"5\" date=\"-2\" />\n</root>\n"},
        {1, 1, "<root>\n" + cfg + lead + "gas=\"1\" date=\"-2\" />\n</root>\n"},
        {3, 1, "<root>\n" + cfg + lead + "tempreature=\"3\" date=\"-2\" />\n</root>\n"},
        {5, 1, "<root>\n" + cfg + lead + "dailyValue=\"5\" date=\"-2\" />\n</root>\n"},
        {7, 0, "<root>\n" + cfg + "</root>\n"},
        {-1, 0, "<root>\n" + cfg + "</root>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CFLCUGetMeterStatusResponse out;
        limits(out);
        // The readings are 1 to 5, so the value in a document tells which reading it came from:
        // mode 3 must print tempreature="3".
        out._infoVec = {meter("m", 1, -2)};
        ASSERT_EQ(out.encode(c.mode), 0);
        EXPECT_EQ(out._encodeBuf, kDecl + c.doc);
        EXPECT_EQ(std::string(out.getEncodeBuf(), (size_t)out.getEncodeLen()), out._encodeBuf);

        CFLCUGetMeterStatusResponse in;
        // A record and a limit held from before: the record must go in all modes, while the limit
        // stays in mode 0 and is replaced in the others.
        in._infoVec = {meter("held", 9, 9)};
        in._pressureLowerLimit = 77;
        ASSERT_EQ(decodeText(in, out._encodeBuf), 0);
        ASSERT_EQ(in._infoVec.size(), c.records);
        if (c.mode == 0) {
            EXPECT_EQ(in._pressureLowerLimit, 77) << "no \"Cfg\": the limits stay";
        } else {
            EXPECT_EQ(in._gasUpperLimit, 1.5f);
            EXPECT_EQ(in._flowUpperLimit, 2.5f);
            EXPECT_EQ(in._tempreatureLowerLimit, -10);
            EXPECT_EQ(in._tempreatureUpperLimit, 40);
            EXPECT_EQ(in._pressureLowerLimit, 0.25f);
            EXPECT_EQ(in._pressureUpperLimit, 8);
        }
        if (c.records == 1) {
            MeterStatus want = meter("m", 1, -2);
            if (c.mode != 0) {
                // The order matches the mode numbers, so mode n keeps entry n - 1. Mode 3 leaves
                // index 2, the tempreature, and the other four become 0 because their attributes
                // are absent.
                float* values[] = {&want.gas, &want.flow, &want.tempreature, &want.pressure, &want.dailyValue};
                for (int i = 0; i < 5; ++i)
                    if (i != c.mode - 1) *values[i] = 0;
            }
            EXPECT_EQ(in._infoVec[0], want);
        }
    }

    CFLCUGetMeterStatusResponse empty;
    limits(empty);
    // The limits are written even when there is no record to go with them.
    ASSERT_EQ(empty.encode(1), 0);
    // One operand has to be a std::string, as two character arrays cannot be added.
    EXPECT_EQ(empty._encodeBuf, kDecl + std::string("<root>\n") + cfg + "</root>\n");
}

// Covers documents that encode() does not produce: a "Cfg" with one limit, a code longer than its
// field and a foreign element among the records.
TEST(MeterDocument, Decoding) {
    CFLCUGetMeterStatusResponse m;
    m._gasUpperLimit = 5;
    // A limit that the document does not mention, to tell a "Cfg" that sets all limits from one
    // that sets just those it names.
    m._pressureLowerLimit = 5;
    ASSERT_EQ(decodeText(m, "<root><Cfg _gasUpperLimit='2'/><Data devCode='" + std::string(100, 'd') +
                                "' date='4294967296'/><Other gas='0.5'/></root>"),
              0);
    EXPECT_EQ(m._gasUpperLimit, 2);
    EXPECT_EQ(m._pressureLowerLimit, 0) << "a limit absent from \"Cfg\" becomes 0";
    ASSERT_EQ(m._infoVec.size(), 2u) << "\"Cfg\" comes before the first \"Data\"; every node after it is a record";
    EXPECT_EQ(std::string(m._infoVec[0].devCode), std::string(63, 'd'));
    // The date keeps its full 64 bits, where a diagnosis time of the same value would read as 0.
    EXPECT_EQ(m._infoVec[0].date, k2p32);
    EXPECT_EQ(m._infoVec[1].gas, 0.5f);
}

}  // namespace
