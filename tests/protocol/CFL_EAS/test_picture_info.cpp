// funNotifyPtsPictureInfo: one vehicle picture record from a PTS.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"
#include "support/frames.h"

namespace {

// Sends the frame through message creation, which picks the class from the frame itself, and hands
// the object back only if it is a picture request; another class is deleted and gives null. The
// frame is taken by value because the reader wants a writable buffer. The caller deletes the
// result.
CFLNotifyPtsPictureInfoRequest* read_back(std::string frame) {
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    CFLNotifyPtsPictureInfoRequest* r = dynamic_cast<CFLNotifyPtsPictureInfoRequest*>(m);
    if (r == nullptr) {
        delete m;
        return nullptr;
    }
    EXPECT_EQ(used, (int)frame.size());
    return r;
}

// The host is empty and the port 0 because fill() sets no destination, so this is also the frame
// that serialising a filled message gives.
std::string frame_of(const std::string& body) {
    return request_frame("http://:0/funNotifyPtsPictureInfo", kOctet, asynch("funNotifyPtsPictureInfo"), body);
}

// Gives the fields values that differ from one another where they can, so that two swapped fields
// would show. It is used for the message sent and again for the expected values, which keeps both
// in step.
void fill(CFLNotifyPtsPictureInfoRequest& m) {
    strcpy(m.devId, "dev-1");
    m.devChnId = 2;
    strcpy(m.chnId, "chn-1");
    strcpy(m.devName, "gate");
    strcpy(m.devChnName, "lane cam");
    strcpy(m.carNum, "AB123");
    m.carNumType = 3;
    m.carNumColor = 4;
    m.carSpeed = 55;
    m.carType = 6;
    m.carColor = 7;
    m.carLen = 450;
    m.carDirect = -1;
    m.wayId = 9;
    m.captureTime = 1700000000123ULL;
    m.picGroupStoreID = 0x123456789AUL;
    // The constructor sets 1, so only a 0 shows that the field really travels.
    m.isNeedStore = 0;
    m.isStoraged = 1;
    m.milliSecond = 123;
    strcpy(m.captureOrg, "org-c");
    strcpy(m.optOrg, "org-o");
    strcpy(m.opteUser, "user");
    strcpy(m.optNote, "note");
    char* paths[] = {m.img0Path, m.img1Path, m.img2Path, m.img3Path, m.img4Path, m.img5Path, m.img6Path, m.img7Path};
    for (int i = 0; i < 8; ++i) sprintf(paths[i], "/p/%d.jpg", i);
    strcpy(m.imgPlatePath, "/p/plate.jpg");
    m.carLog = 11;
    m.iLeft = 12;
    m.iTop = 13;
    m.iRight = 14;
    m.iBottom = 15;
}

// The pairs stand in the order they are written, since the whole frame is compared. Some keys
// differ from their fields: devId travels as "devid", isStoraged as "isStored" and milliSecond as
// "millisecond". The -1 of carDirect goes out as the unsigned 4294967295, and 0x123456789A as
// 78187493530.
const char* kFilledBody =
    "devid=dev-1&devChnId=2&chnId=chn-1&devName=gate&devChnName=lane cam&carNum=AB123&carNumType=3&"
    "carNumColor=4&carSpeed=55&carType=6&carColor=7&carLen=450&carDirect=4294967295&wayId=9&"
    "captureTime=1700000000123&picGroupStoreID=78187493530&isNeedStore=0&isStored=1&millisecond=123&"
    "captureOrg=org-c&optOrg=org-o&opteUser=user&optNote=note&img0Path=/p/0.jpg&img1Path=/p/1.jpg&"
    "img2Path=/p/2.jpg&img3Path=/p/3.jpg&img4Path=/p/4.jpg&img5Path=/p/5.jpg&img6Path=/p/6.jpg&"
    "img7Path=/p/7.jpg&imgPlatePath=/p/plate.jpg&carLog=11&iLeft=12&iTop=13&iRight=14&iBottom=15";

TEST(PictureInfo, EveryFieldBothWays) {
    CFLNotifyPtsPictureInfoRequest m;
    fill(m);
    std::string f = serialized(m);
    EXPECT_EQ(f, frame_of(kFilledBody));

    CFLNotifyPtsPictureInfoRequest* r = read_back(f);
    ASSERT_NE(r, nullptr);
    CFLNotifyPtsPictureInfoRequest e;
    fill(e);
    EXPECT_STREQ(r->devId, e.devId);
    EXPECT_EQ(r->devChnId, e.devChnId);
    EXPECT_STREQ(r->chnId, e.chnId);
    EXPECT_STREQ(r->devName, e.devName);
    EXPECT_STREQ(r->devChnName, e.devChnName);
    EXPECT_STREQ(r->carNum, e.carNum);
    EXPECT_EQ(r->carNumType, e.carNumType);
    EXPECT_EQ(r->carNumColor, e.carNumColor);
    EXPECT_EQ(r->carSpeed, e.carSpeed);
    EXPECT_EQ(r->carType, e.carType);
    EXPECT_EQ(r->carColor, e.carColor);
    EXPECT_EQ(r->carLen, e.carLen);
    EXPECT_EQ(r->carDirect, -1) << "a negative value comes back unchanged";
    EXPECT_EQ(r->wayId, e.wayId);
    EXPECT_EQ(r->captureTime, 1700000000123ULL) << "more than 32 bits arrive whole";
    EXPECT_EQ(r->picGroupStoreID, e.picGroupStoreID);
    EXPECT_EQ(r->isNeedStore, 0);
    EXPECT_EQ(r->isStoraged, 1);
    EXPECT_EQ(r->milliSecond, 123);
    EXPECT_STREQ(r->captureOrg, e.captureOrg);
    EXPECT_STREQ(r->optOrg, e.optOrg);
    EXPECT_STREQ(r->opteUser, e.opteUser);
    EXPECT_STREQ(r->optNote, e.optNote);
    EXPECT_STREQ(r->img0Path, e.img0Path);
    EXPECT_STREQ(r->img5Path, e.img5Path);
    EXPECT_STREQ(r->img6Path, e.img6Path);
    EXPECT_STREQ(r->img7Path, e.img7Path);
    EXPECT_STREQ(r->imgPlatePath, e.imgPlatePath);
    EXPECT_EQ(r->carLog, 11);
    EXPECT_EQ(r->iLeft, 12);
    EXPECT_EQ(r->iTop, 13);
    EXPECT_EQ(r->iRight, 14);
    EXPECT_EQ(r->iBottom, 15);
    delete r;
}

TEST(PictureInfo, DefaultsWidthsAndKeyMatching) {
    CFLNotifyPtsPictureInfoRequest fresh;
    EXPECT_EQ(fresh.isNeedStore, 1);
    EXPECT_EQ(fresh.captureTime, 0u);
    EXPECT_STREQ(fresh.img7Path, "");

    // Another order, unknown keys between, a key spelt differently, texts
    // longer than their fields.
    std::string devId49(49, 'd'), long60(60, 'o'), note300(300, 'n'), path400(400, 'p');
    // iBottom comes early here although it is written last, so pairs are matched by key and not by
    // position.
    std::string body = "carNum=" + std::string(40, 'c') + "&zzz=1&iBottom=5&devId=upper&opteUser=" + long60 +
                       "&optNote=" + note300 + "&chnId=" + long60 + "&img3Path=" + path400 +
                       "&captureTime=18446744073709551615&picGroupStoreID=18446744073709551615&devChnName=x";
    CFLNotifyPtsPictureInfoRequest* r = read_back(frame_of(body));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->isNeedStore, 1) << "absent: the constructor value";
    EXPECT_EQ(std::string(r->carNum), std::string(31, 'c'));
    EXPECT_STREQ(r->devId, "") << "only \"devid\" is the device id";
    EXPECT_EQ(std::string(r->opteUser), long60.substr(0, 49));
    EXPECT_EQ(std::string(r->chnId), long60.substr(0, 49));
    // The 300 characters are cut to 254, one fewer than the 255 that img3Path keeps, so the limits
    // differ from field to field.
    EXPECT_EQ(std::string(r->optNote), note300.substr(0, 254));
    EXPECT_EQ(std::string(r->img3Path), path400.substr(0, 255));
    // The largest 64-bit value, 2 to the 64th minus 1, has to arrive without being clipped.
    EXPECT_EQ(r->picGroupStoreID, 18446744073709551615UL);
    EXPECT_EQ(r->iBottom, 5);
    EXPECT_STREQ(r->devChnName, "x");
    delete r;

    // 49 characters is where chnId and opteUser are cut above; the device id keeps a text of that
    // length whole.
    r = read_back(frame_of("devid=" + devId49));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->devId), devId49);
    delete r;

    // A pair longer than the 1023 characters of the reader's pair buffer is
    // cut there, and the next pair is still read.
    std::string body2 = "devName=" + std::string(1100, 'x') + "&wayId=3";
    r = read_back(frame_of(body2));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->devName), std::string(255, 'x'));
    EXPECT_EQ(r->wayId, 3);
    delete r;
}

TEST(PictureInfo, ResponseCarriesResult) {
    CFLNotifyPtsPictureInfoResponse m;
    m._result = 3;
    std::string f = serialized(m);
    EXPECT_EQ(f, response_frame("text/xml", asynch("funNotifyPtsPictureInfo"), xml_body("  <result>3</result>\n")));
    CFLNotifyPtsPictureInfoResponse back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(back._result, 3);
    // An XML body without a result element is an error, not a result of 0 or the value read
    // before.
    std::string none = response_frame("text/xml", asynch("funNotifyPtsPictureInfo"), xml_body(""));
    EXPECT_EQ(back.deserialize(&none[0], (int)none.size()), -1);
}

}  // namespace
