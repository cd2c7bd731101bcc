// VMS error reports of video-wall windows.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_CU/cu_frames.h"
#include "protocol/CFL_VMS/CFL_VMS_ReportError.h"

namespace {

using namespace cu_test;

// The expected bodies list the keys alphabetically, whatever the order in which the fields are
// assigned.
TEST(VmsReportError, BodiesBothWays) {
    const FrameCase cases[] = {
        {"a new report: seven pairs, data first", req<CFLVMSReportErrorRequest>(), kOctet,
         "data=&deviceId=&errorCode=0&operatorType=0&screenId=0&tvWallId=0&windowId=0"},
        {"every field, a negative code", req<CFLVMSReportErrorRequest>([](CFLVMSReportErrorRequest& m) {
             m._deviceId = "dev-1";
             m._tvWallId = 1;
             m._screenId = 2;
             m._windowId = 3;
             m._errorCode = -5;
             m._operatorType = 4;
             m._data = "no signal";
         }),
         kOctet, "data=no signal&deviceId=dev-1&errorCode=-5&operatorType=4&screenId=2&tvWallId=1&windowId=3"},
    };
    check_frames_both_ways(cases);
}

// The fields start as 9 and "old", so a row tells a reset field from an untouched one. A missing
// key resets its field, while a refused frame leaves both values alone. In the second row "&" ends
// the data at "a", "b=c" matches no field, and screenId is still read.
TEST(VmsReportError, ReadingOverwritesEveryField) {
    struct Case {
        const char* what;
        std::string body;
        int contentLength;
        int result;  // 1: the whole frame
        int screenId;
        const char* data;
    } cases[] = {
        {"no screenId: 0", "errorCode=-7&data=x", -1, 1, 0, "x"},
        {"data with \"&\" and \"=\" is not kept whole", "data=a&b=c&screenId=4", -1, 1, 4, "a"},
        {"the inline part of an announced large body", "screenId=6", 9000, 1, 6, ""},
        {"a short inline body", "screenId=6", 50, -1, 9, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFLVMSReportErrorRequest m;
        m._screenId = 9;
        m._data = "old";
        std::string f = frame_for(m, c.body, kOctet, c.contentLength);
        // A result of 1 in the table stands for the frame's length, which is known only once the
        // frame is built.
        EXPECT_EQ(m.deserialize(&f[0], (int)f.size()), c.result == 1 ? (int)f.size() : c.result);
        EXPECT_EQ(m._screenId, c.screenId);
        EXPECT_EQ(m._data, c.data);
    }
    CFLVMSReportErrorRequest m;
    std::string f = frame_for(m, "errorCode=-7", kOctet);
    m.deserialize(&f[0], (int)f.size());
    EXPECT_EQ(m._errorCode, -7);
}

TEST(VmsReportError, OverlongBodyIsRefused) {
    CFLVMSReportErrorRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // The 75 are "data=" 5, deviceId 10, errorCode 12, operatorType 15, and 11 each for screenId,
    // tvWallId and windowId, with their "&". That leaves 8116 characters for the data.
    m._data = std::string(8191 - 75, 'd');  // the other pairs take 75
    // Only sizes are compared, so dots can stand in for the form.
    EXPECT_EQ(serialized(m).size(), frame_for(m, std::string(8191, '.'), kOctet).size()) << "8191 characters fit";
    m._data += "d";
    EXPECT_EQ(m.serialize(), -1);
}

TEST(VmsReportError, AnswerIsAHead) {
    CFLVMSReportErrorResponse a;
    EXPECT_EQ(serialized(a), frame_for(a, "", kOctet));
    // One byte of an announced five is a short body and fails. With 9000 announced, the body is
    // too large to be inline, so the part that is there is accepted.
    EXPECT_EQ(read_body(a, "x", kOctet, 5), -1);
    EXPECT_EQ(read_body(a, "x", kOctet, 9000), (int)frame_for(a, "x", kOctet, 9000).size());
}

}  // namespace
