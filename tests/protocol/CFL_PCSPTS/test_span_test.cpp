// Span speed tests: "reportSpanTestInfo" (bodies through UrlHelper).
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_ReportSpanTestInfo.h"
#include "support/frames.h"

namespace {

// Builds the expected frames for the span speed test request, whose text the tests compare with
// real serialized output or feed to the reader. The request writes all its keys even when unset,
// and the reader in turn sets the fields of keys that are absent back to empty or zero. Later
// tests cover a body announced as larger than what is inline, a body that is cut short, and the
// answer, which has a head and no body fields.
std::string span_frame(const std::string& body) {
    return request_frame("http://10.1.1.1:8000/reportSpanTestInfo", kOctet, asynch("reportSpanTestInfo"), body);
}

TEST(SpanTestRequest, NewRequestWritesEveryKeyInOrder) {
    CFLReportSpanTestInfoRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    // The keys stand in alphabetical order, and arrays are spread over numbered keys such as
    // "picURL0" to "picURL5". Unset texts end at "=" and unset numbers write "0".
    const std::string body =
        "areaId=&areaName=&areaRange=0&carAvgSpeed=0&carColor=0&carLogo=0&carNum=&carNumColor=0&carNumType=0&"
        "carPlatePicURL=&carType=0&endCapTime=0&endCarSpeed=0&endChnId=&endChnNum=0&endDevChnName=&endDevId=&"
        "endDevName=&endPosId=&endPosName=&isIllegalSpeed=0&maxSpeed=0&minSpeed=0&picNum=0&picURL0=&picURL1=&"
        "picURL2=&picURL3=&picURL4=&picURL5=&rtPlate0=0&rtPlate1=0&rtPlate2=0&rtPlate3=0&startCapTime=0&"
        "startCarSpeed=0&startChnId=&startChnNum=0&startDevChnName=&startDevId=&startDevName=&startPosId=&"
        "startPosName=";
    std::string f = serialized(m);
    EXPECT_EQ(f, span_frame(body));
    EXPECT_EQ(m.contentLength, (int)body.size());
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";
}

TEST(SpanTestRequest, FilledRequestReadsBack) {
    CFLReportSpanTestInfoRequest m;
    strcpy(m.areaId, "A1");
    strcpy(m.areaName, "north");
    strcpy(m.startDevId, "d1");
    m.startChnNum = 1;
    m.startCapTime = 1700000000123ULL;
    // The largest 64-bit value shows that the capture times are neither cut to 32 bits nor treated
    // as signed.
    m.endCapTime = 0xFFFFFFFFFFFFFFFFULL;
    m.endCarSpeed = 99;
    strcpy(m.endPosName, "end");
    m.maxSpeed = 120;
    strcpy(m.carNum, "AB123");
    m.isIllegalSpeed = 1;
    m.picNum = 2;
    strcpy(m.picURL[0], "http://p/0");
    // The first and last picture slots are filled and the ones between stay empty, so a shifted
    // index would show up in the comparison below.
    strcpy(m.picURL[5], "http://p/5");
    for (int i = 0; i < 4; ++i) m.rtPlate[i] = 10u + (uint32)i;
    strcpy(m.carPlatePicURL, "http://p/plate");
    std::string f = serialized(m);
    EXPECT_NE(f.find("&endCapTime=18446744073709551615&"), std::string::npos);
    EXPECT_NE(f.find("&startCapTime=1700000000123&"), std::string::npos);

    CFLReportSpanTestInfoRequest r;
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(r.areaId, "A1");
    EXPECT_STREQ(r.areaName, "north");
    EXPECT_STREQ(r.startDevId, "d1");
    EXPECT_EQ(r.startChnNum, 1u);
    EXPECT_EQ(r.startCapTime, 1700000000123ULL);
    EXPECT_EQ(r.endCapTime, 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(r.endCarSpeed, 99u);
    EXPECT_STREQ(r.endPosName, "end");
    EXPECT_EQ(r.maxSpeed, 120u);
    EXPECT_STREQ(r.carNum, "AB123");
    EXPECT_EQ(r.isIllegalSpeed, 1u);
    EXPECT_EQ(r.picNum, 2u);
    EXPECT_STREQ(r.picURL[0], "http://p/0");
    EXPECT_STREQ(r.picURL[1], "");
    EXPECT_STREQ(r.picURL[5], "http://p/5");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.rtPlate[i], 10u + (uint32)i);
    EXPECT_STREQ(r.carPlatePicURL, "http://p/plate");
}

TEST(SpanTestRequest, ReaderSetsEveryFieldByHelperRules) {
    CFLReportSpanTestInfoRequest r;
    // Old values are planted in a text, an array slot, a time and an array number to show that
    // reading a body without their keys clears them.
    strcpy(r.areaName, "old");
    strcpy(r.picURL[3], "old");
    r.startCapTime = 5;
    r.rtPlate[2] = 7;
    std::string f = span_frame("areaId=" + std::string(60, 'a'));
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    // The 60 characters are cut to 49.
    EXPECT_EQ(std::string(r.areaId), std::string(49, 'a'));
    EXPECT_STREQ(r.areaName, "") << "a missing key empties its field";
    EXPECT_STREQ(r.picURL[3], "");
    EXPECT_EQ(r.startCapTime, 0u);
    EXPECT_EQ(r.rtPlate[2], 0u);

    // Pairs split at their last "=", nothing trimmed; the last repeat wins;
    // numbers keep their low 32 bits.
    f = span_frame("carNum=a=b&areaName=x=1&areaId= A &picNum=4294967298&minSpeed=1&minSpeed=2");
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(r.carNum, "");
    EXPECT_STREQ(r.areaName, "");
    EXPECT_STREQ(r.areaId, " A ");
    EXPECT_EQ(r.picNum, 2u);
    EXPECT_EQ(r.minSpeed, 2u);
}

TEST(SpanTestRequest, LargeShapeReadsWhatIsInline) {
    std::string head = "POST http://h:1/reportSpanTestInfo HTTP/1.1\r\nContent-Length: ";
    std::string rest = "\r\nContent-Type: application/octet-stream\r\n" + asynch("reportSpanTestInfo") + "\r\n";
    // The head announces 9000 bytes while a few are present. That is accepted as a large body, and
    // the pairs already inline are read.
    std::string large = head + "9000" + rest + "areaId=big&maxSpeed=80";
    CFLReportSpanTestInfoRequest r;
    EXPECT_EQ(r.deserialize(&large[0], (int)large.size()), (int)large.size());
    EXPECT_STREQ(r.areaId, "big");
    EXPECT_EQ(r.maxSpeed, 80u);

    // With 100 bytes announced and 40 present the frame is refused instead, and the preset area id
    // shows that no field was touched.
    std::string partial = head + "100" + rest + std::string(40, 'x');
    CFLReportSpanTestInfoRequest p;
    strcpy(p.areaId, "kept");
    EXPECT_EQ(p.deserialize(&partial[0], (int)partial.size()), -1);
    EXPECT_STREQ(p.areaId, "kept");
}

TEST(SpanTestResponse, HeadOnly) {
    CFLReportSpanTestInfoRequest req;
    // The sequence number of the request has to reappear in the answer's frame, which is why the
    // expected header is built with 4.
    req._sequence = 4;
    CFLMessageResponse* res = req.createResponse(200, "OK");
    ASSERT_NE(dynamic_cast<CFLReportSpanTestInfoResponse*>(res), nullptr);
    std::string f = serialized(*res);
    EXPECT_EQ(f, response_frame(kOctet, asynch("reportSpanTestInfo", 4), ""));
    int used = 0;
    // The general factory must recognise the answer from the stream alone and report the whole
    // frame as used.
    CFLMessage* back = CFLMessage::createPDUFromStream(&f[0], (int)f.size(), used);
    EXPECT_NE(dynamic_cast<CFLReportSpanTestInfoResponse*>(back), nullptr);
    EXPECT_EQ(used, (int)f.size());
    delete back;
    delete res;

    // Three of ten announced bytes are present, so even this answer without fields of its own is
    // refused until its body is complete.
    std::string partial = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n" + asynch("reportSpanTestInfo") + "\r\nabc";
    CFLReportSpanTestInfoResponse p;
    EXPECT_EQ(p.deserialize(&partial[0], (int)partial.size()), -1);
}

}  // namespace
