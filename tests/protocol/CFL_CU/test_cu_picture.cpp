// Pictures and picture files: the two URL-form requests both ways (the -1
// channel, a path written whole and read back cut by the pair buffer), the
// UrlHelper registration both ways (signed and 64-bit numbers, the spelling
// of its keys, a URL holding "=", absent keys), its answer, and the heads of
// the two count-and-data answers.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "cu_frames.h"
#include "cu_messages.h"
#include "protocol/CFL_CU/CFL_CU_Picture.h"

namespace {

using cu_test::FrameCase;
using cu_test::kOctet;
using cu_test::req;
using cu_test::res;

// What a newly constructed download request writes. The keys stand in writing order, and a field
// left at its default still gets its key, with an empty text or a 0.
const std::string kNewDownload =
    "downLoadType=0&id=&filePath=&channelno=0&size=0&time=0&driveNo=0&startCluster=0&recordFileType=0&"
    "importantRecid=0&hint=0";
// The same for a new upload request. Keys are matched as written, so odd spellings such as
// "opratorId" are part of the format and must stay.
const std::string kNewUpload =
    "deviceId=&deviceName=&unit_seq=0&chn_seq=0&chnName=&operateTime=0&opratorId=&opratorName=&operateReason=&"
    "alarmCode=&remark=&picUrl=";

// The table pairs a message with the exact body expected for it. New messages pin down the
// defaults and the filled ones the key order and the number conversions.
TEST(Picture, FramesBothWays) {
    const FrameCase cases[] = {
        {"new info request", req<CFLCUGetPicInfoRequest>(), kOctet, "id=&channelno=4294967295&begintime=0&endtime=0"},
        {"info request", req<CFLCUGetPicInfoRequest>([](CFLCUGetPicInfoRequest& m) {
             // Only 31 bytes are filled. The terminator is the zero the constructor left behind
             // them, and the expected body relies on it by ending the id after 31 letters.
             memset(m._deviceId, 'd', 31);
             m._channelId = 2;
             m._startTime = 4294967295u;
             m._endTime = 7;
         }),
         kOctet, "id=" + std::string(31, 'd') + "&channelno=2&begintime=4294967295&endtime=7"},
        {"new download request", req<CFLCUDownLoadPicFileRequest>(), kOctet, kNewDownload},
        {"download request", req<CFLCUDownLoadPicFileRequest>([](CFLCUDownLoadPicFileRequest& m) {
             // The field holds -1 but is written as an unsigned 32-bit number, so downLoadType
             // becomes 4294967295 (2^32 - 1).
             m._src = -1;
             strcpy(m._deviceId, "D");
             strcpy(m._picPath, "/p/1.jpg");
             m._channelId = 1;
             m._size = 2;
             m._time = 3;
             m._driveNo = 4;
             m._startCluster = 5;
             m._nRecordFileType = 6;
             m._bImportantRecID = 7;
             m._bHint = 8;
         }),
         kOctet,
         "downLoadType=4294967295&id=D&filePath=/p/1.jpg&channelno=1&size=2&time=3&driveNo=4&startCluster=5&"
         "recordFileType=6&importantRecid=7&hint=8"},
        {"new upload request", req<CFLUploadPictureRequest>(), kOctet, kNewUpload},
        {"upload request", req<CFLUploadPictureRequest>([](CFLUploadPictureRequest& m) {
             strcpy(m.deviceId, "D1");
             strcpy(m.deviceName, "cam a");
             // This request writes its numbers signed, so -2 stays "-2" here, unlike the -1 of the
             // download request.
             m.unit_seq = -2;
             m.chn_seq = 2147483647;
             strcpy(m.chnName, "c");
             // Larger than 2^32 (4294967296), so the value would come out changed if any step on
             // the way held it in 32 bits.
             m.operateTime = 5000000000;
             strcpy(m.opratorId, "o1");
             strcpy(m.opratorName, "op");
             strcpy(m.operateReason, "why");
             strcpy(m.alarmCode, "A");
             strcpy(m.remark, "r");
             strcpy(m.picUrl, "http://p/1.jpg");
         }),
         kOctet,
         "deviceId=D1&deviceName=cam a&unit_seq=-2&chn_seq=2147483647&chnName=c&operateTime=5000000000&"
         "opratorId=o1&opratorName=op&operateReason=why&alarmCode=A&remark=r&picUrl=http://p/1.jpg"},
        {"a time before the epoch",
         req<CFLUploadPictureRequest>([](CFLUploadPictureRequest& m) { m.operateTime = -5000000000; }), kOctet,
         "deviceId=&deviceName=&unit_seq=0&chn_seq=0&chnName=&operateTime=-5000000000&opratorId=&opratorName=&"
         "operateReason=&alarmCode=&remark=&picUrl="},
        {"new upload answer", res<CFLUploadPictureResponse>(), kOctet, "dbId="},
        {"upload answer", res<CFLUploadPictureResponse>([](CFLUploadPictureResponse& m) { memset(m.dbId, 'i', 63); }),
         kOctet, "dbId=" + std::string(63, 'i')},
    };
    cu_test::check_frames_both_ways(cases);
}

TEST(Picture, InfoRequestReadsItsDefaultBack) {
    CFLCUGetPicInfoRequest m;
    EXPECT_EQ(m._channelId, -1);
    // The default is overwritten first, so the -1 checked below can only come from the text:
    // 4294967295 stored in a signed 32-bit field is -1.
    m._channelId = 3;
    m._endTime = 7;
    ASSERT_GT(cu_test::read_body(m, "id=D&channelno=4294967295", kOctet), 0);
    EXPECT_EQ(m._channelId, -1);
    EXPECT_EQ(m._endTime, 7u) << "an absent key leaves its field";
}

TEST(Picture, DownloadPathWrittenWholeReadThroughItsPairBuffer) {
    CFLCUDownLoadPicFileRequest m;
    strcpy(m._destIp, "h");
    m._destPort = 1;
    // Fills 255 bytes and leaves the zero behind them as the terminator.
    memset(m._picPath, 'p', 255);
    m._channelId = 9;
    m._bHint = 1;
    std::string f = serialized(m);
    // Searching for the next keys as well proves that the path ends after exactly 255 letters and
    // does not run into channelno.
    EXPECT_NE(f.find("&filePath=" + std::string(255, 'p') + "&channelno=9&size=0"), std::string::npos);

    // "filePath=" takes 9 characters and 118 of the path fit behind it, 127 in all. So 118 is the
    // longest path read back whole, while 200 and 255 are both cut to it.
    for (size_t n : {118u, 200u, 255u}) {
        SCOPED_TRACE(n);
        CFLCUDownLoadPicFileRequest in;
        ASSERT_GT(cu_test::read_body(in, "filePath=" + std::string(n, 'p') + "&channelno=9&hint=1", kOctet), 0);
        EXPECT_EQ(std::string(in._picPath), std::string(118, 'p')) << "the path keeps what the pair buffer holds";
        EXPECT_EQ(in._channelId, 9u) << "the keys behind it are read";
        EXPECT_EQ(in._bHint, 1u);
    }
}

TEST(Picture, UploadReader) {
    CFLUploadPictureRequest m;
    // Both fields are set beforehand to show that this reader resets what the text does not
    // mention, whereas the info request above keeps its old value.
    strcpy(m.remark, "held");
    m.chn_seq = 5;
    ASSERT_GT(cu_test::read_body(m, "unit_seq=-3&operateTime=-1&picUrl=http://p/q?a=b&deviceId=D", kOctet), 0);
    EXPECT_EQ(m.unit_seq, -3);
    EXPECT_EQ(m.operateTime, -1);
    EXPECT_STREQ(m.deviceId, "D");
    EXPECT_STREQ(m.picUrl, "") << "a URL holding \"=\" is split at its last \"=\"";
    EXPECT_STREQ(m.remark, "") << "an absent key empties its field";
    EXPECT_EQ(m.chn_seq, 0);
}

TEST(Picture, DataAnswerHeads) {
    CFLCUGetPicInfoResponse info;
    EXPECT_EQ(info._operation, (uint32)CFL_CU_GET_PIC_INFO);
    // The frame is expected to hold the head with no content type and no body, even though these
    // answers carry data.
    cutest::expect_head_only(info, response_frame("", asynch("cuGetPicInfo"), ""));
    CFLCUDownLoadPicFileResponse file;
    EXPECT_EQ(file._operation, (uint32)CFL_CU_DOWN_LOAD_PIC_FILE);
    cutest::expect_head_only(file, response_frame("", asynch("cuDownLoadPicFile"), ""));
}

}  // namespace
