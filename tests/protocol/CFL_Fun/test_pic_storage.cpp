// Picture storage plans and picture records: the five request bodies byte
// for byte and back, what their readers cut and which keys they take, and
// the salt answers.
#include <gtest/gtest.h>
#include <string.h>

#include <functional>
#include <memory>
#include <string>

#include "body_cases.h"
#include "protocol/CFL_Fun/CFL_Fun_IscsiRecord.h"
#include "protocol/CFL_Fun/CFL_Fun_PicStorage.h"
#include "support/messages.h"

namespace {

using namespace fun_cases;

// Compares seven objects of five request classes with their exact bodies through the shared table
// check. The update and delete-plan writers end in "&" while the others do not, so the expected
// texts must keep that difference. The picture record row fills both of its texts to the largest
// length used here, 31 and 255 characters.
TEST(PicStorage, RequestBodiesBothWays) {
    const BodyCase cases[] = {
        {"pause a plan",
         [] {
             auto* m = new CFLPlanStorageRequest;
             strcpy(m->_devId, "d1");
             m->_chnNum = 2;
             m->_iStop = 1;
             return m;
         },
         "id=d1&channelno=2&bPause=1"},
        {"pause, signed fields as %u",
         [] {
             auto* m = new CFLPlanStorageRequest;
             // The signed channel and pause flag go out as 32-bit unsigned numbers, -1 as
             // 4294967295 and -2 as 4294967294, and must come back negative.
             m->_chnNum = -1;
             m->_iStop = -2;
             return m;
         },
         "id=&channelno=4294967295&bPause=4294967294"},
        {"update a plan, 64-bit times, ends in \"&\"",
         [] {
             auto* m = new CFLUpdatePlanStorageRequest;
             strcpy(m->_szDevId, "d1");
             m->_chnNum = 3;
             // The unsigned plan number and the signed _iEnable of -1 give the same text,
             // 4294967295. Only the field's type decides what the reader makes of it.
             m->_uPlanID = 4294967295u;
             m->_iEnable = -1;
             m->_iType = 2;
             strcpy(m->_szWeekday, "1111100");
             // Both times need 64 bits: the start lies above 2^32 and the end is 2^64 - 1.
             m->_ullStarttime = 5000000000ull;
             m->_ullEndtime = 18446744073709551615ull;
             return m;
         },
         "id=d1&channelno=3&planId=4294967295&enable=4294967295&type=2&weekday=1111100&startTime=5000000000&"
         "endtime=18446744073709551615&"},
        {"update, empty", [] { return new CFLUpdatePlanStorageRequest; },
         "id=&channelno=0&planId=0&enable=0&type=0&weekday=&startTime=0&endtime=0&"},
        {"delete a plan, ends in \"&\"",
         [] {
             auto* m = new CFLDeletePlanStorageRequest;
             strcpy(m->_szDevId, "d1");
             m->_chnNum = 2;
             m->_uPlanID = 5;
             return m;
         },
         "id=d1&channelno=2&planId=5&"},
        {"picture record",
         [] {
             auto* m = new CFLFunSavePicInfoRequest;
             m->_time = 4294967295u;
             // Filling stops at 31 characters here and at 255 for the path; the byte after each
             // must still be zero from the constructor to end the text.
             memset(m->_devId, 'i', 31);
             m->_channelId = 1;
             m->_alarmType = 2;
             m->_fileSize = 3;
             memset(m->_filePath, 'p', 255);
             return m;
         },
         "time=4294967295&id=" + std::string(31, 'i') + "&channelno=1&type=2&size=3&filePath=" + std::string(255, 'p')},
        {"delete picture records",
         [] {
             auto* m = new CFLFunDeletePicInfoRequest;
             // The two keys differ in style, "startTime" with a capital and "endtime" without.
             // Making them alike in the writer would break the exact match in the reader.
             m->_startTime = 1;
             m->_endTime = 4294967295u;
             return m;
         },
         "startTime=1&endtime=4294967295"},
    };
    expectBodiesBothWays(cases);
}

TEST(PicStorage, ReadersCutTextsAndCompareKeysWithCase) {
    CFLUpdatePlanStorageRequest update;
    // The 9 is a marker: it survives only if no pair in the body reaches this field.
    update._ullStarttime = 9;
    ASSERT_GT(read_frame(update, request("funUpdateStoragePlan",
                                         "weekday=" + std::string(20, 'w') + "&starttime=1&endtime=5000000000&")),
              0);
    // Twenty characters are cut to 13 without refusing the body. The misspelt key is skipped in
    // the same way, and the pair after it is still read.
    EXPECT_EQ(std::string(update._szWeekday), std::string(13, 'w'));
    EXPECT_EQ(update._ullStarttime, 9u) << "\"starttime\" is not \"startTime\"";
    EXPECT_EQ(update._ullEndtime, 5000000000ull);

    CFLFunDeletePicInfoRequest del;
    del._startTime = 9;
    // The same exact match holds in this class: "starttime" is passed over and the marker stays,
    // while "endtime" is taken.
    ASSERT_GT(read_frame(del, request("funDeletePicInfo", "starttime=1&endtime=2")), 0);
    EXPECT_EQ(del._startTime, 9u);
    EXPECT_EQ(del._endTime, 2u);

    CFLFunSavePicInfoRequest pic;
    ASSERT_GT(read_frame(pic, request("funPicInfo", "id=" + std::string(40, 'i') + "&filePath=/p/a.jpg")), 0);
    // Of 40 characters the first 31 are kept, and the cut does not disturb the path that follows.
    EXPECT_EQ(std::string(pic._devId), std::string(31, 'i'));
    EXPECT_STREQ(pic._filePath, "/p/a.jpg");

    std::string shortBody = request("funDeleteStoragePlan", "id=d1&channelno=2&planId=5&");
    // Dropping the last three characters, "=5&", leaves 24 of the 27 body bytes that the head
    // announces. Such a short body is refused with -1.
    shortBody.resize(shortBody.size() - 3);
    CFLDeletePlanStorageRequest plan;
    EXPECT_EQ(read_frame(plan, shortBody), -1);
}

// The function-server requests whose last pair is a path or a file name
// written raw: an "&" or "=" in it belongs to it.
TEST(RawLastValues, FunctionServerPathsAndFileNames) {
    using std::to_string;
    const RawLastCase cases[] = {
        raw_last_case<CFLFunSavePicInfoRequest>("funPicInfo", &CFLFunSavePicInfoRequest::_filePath,
                                                "time=1&id=d1&channelno=2&type=3&size=4&", "filePath", "type",
                                                [](CFLFunSavePicInfoRequest& m) {
                                                    // Joins the fields other than the path into one
                                                    // string, so a single comparison shows whether an
                                                    // "&" or "=" in the path spilled into them. The
                                                    // pairs above give "1,d1,2,3,4".
                                                    return to_string(m._time) + "," + m._devId + "," +
                                                           to_string(m._channelId) + "," + to_string(m._alarmType) +
                                                           "," + to_string(m._fileSize);
                                                }),
        raw_last_case<CFLAddISCSIRecordNotifyRequest>(
            "addIscsiRecord", &CFLAddISCSIRecordNotifyRequest::_filename,
            "id=d1&channelno=2&streamtype=3&streamid=4&begintime=5&endtime=6&filesize=7&diskid=k&", "filename",
            "streamid",
            [](CFLAddISCSIRecordNotifyRequest& m) {
                // The first field is wrapped in a std::string because two C strings cannot be
                // joined with "+". The order follows the pairs in front of the file name.
                return std::string(m._deviceId) + "," + to_string(m._channel) + "," + to_string(m._streamType) + "," +
                       to_string(m._streamId) + "," + to_string(m._beginTime) + "," + to_string(m._endTime) + "," +
                       to_string(m._totalSize) + "," + m._diskuuId;
            }),
    };
    for (const RawLastCase& c : cases) expect_raw_last_value(c);
}

// All five answers must carry "useless". Each object first reads a good answer, whose six
// characters are cut to "abc", and then one with a different element only, which is refused with
// -1.
TEST(PicStorage, AnswersNeedTheSalt) {
    struct Case {
        const char* op;
        std::function<CFLMessageResponse*()> make;
    } cases[] = {
        {"funPicStoragePlan", [] { return new CFLPlanStorageResponse; }},
        {"funUpdateStoragePlan", [] { return new CFLUpdatePlanStorageResponse; }},
        {"funDeleteStoragePlan", [] { return new CFLDeletePlanStorageResponse; }},
        {"funPicInfo", [] { return new CFLFunSavePicInfoResponse; }},
        {"funDeletePicInfo", [] { return new CFLFunDeletePicInfoResponse; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::unique_ptr<CFLMessageResponse> m(c.make());
        EXPECT_GT(read_frame(*m, answer(c.op, "  <useless>abcdef</useless>\n")), 0);
        EXPECT_STREQ(m->_salt, "abc");
        EXPECT_EQ(read_frame(*m, answer(c.op, "  <other>1</other>\n")), -1);
        char name[32];
        // The name is asked for after the refused read and must still be the class's own
        // operation. The longest one here has 20 characters, so the buffer leaves room to spare.
        m->operationIntToStr(name, sizeof name);
        EXPECT_STREQ(name, c.op);
    }
}

}  // namespace
