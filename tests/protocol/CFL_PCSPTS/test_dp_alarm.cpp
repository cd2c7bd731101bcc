// cuDpAlarm: the peccancy alarm the DAV unit sends to its PCS.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "Ferrin.h"
#include "protocol/CFL_PCSPTS/CFL_CU_DpAlarm.h"
#include "protocol/CFL_PCSPTS/detail/CFL_CU_DpAlarmFill.h"
#include "support/frames.h"

namespace {

// Follows an alarm from the host's AlarmInfo through FillDpAlarmRequest into a request, then
// through serialize into key=value text, and back into an object through createPDUFromStream. This
// helper builds the expected frame; its URL has an empty host and port 0 because the tests here
// set no destination. Further tests cover texts without a terminator, the differing widths of
// writer and reader, a body too large to send, and the XML answer.
std::string frame_of(const std::string& body) {
    return request_frame("http://:0/cuDpAlarm", kOctet, asynch("cuDpAlarm"), body);
}

// The frame is taken by value because the parser wants a writable buffer. The caller owns the
// returned object. A message of another type is deleted here and reported as null, and the byte
// count must cover the whole frame.
CFLCUDpAlarmRequest* read_back(std::string frame) {
    int used = 0;
    CFLMessage* m = CFLMessage::createPDUFromStream(&frame[0], (int)frame.size(), used);
    CFLCUDpAlarmRequest* r = dynamic_cast<CFLCUDpAlarmRequest*>(m);
    if (r == nullptr) {
        delete m;
        return nullptr;
    }
    EXPECT_EQ(used, (int)frame.size());
    return r;
}

AlarmInfo filled_alarm() {
    AlarmInfo a;
    // Zeroing first makes every text that is not set below an empty string and every number 0, so
    // the expected body depends on nothing uninitialized.
    memset(&a, 0, sizeof a);
    strcpy(a._deviceId, "cam-7");
    a._channel = 2;
    a._type = 13;
    strcpy(a._ptsIp, "10.0.0.8");
    strcpy(a._ptsIpy, "10.1.0.8");
    a._picPort = 8081;
    a._picPorty = 8082;
    a._nlicentype = 1;
    a._carcolor = 5;
    a._nCarLogo = 33;
    a._nWay = 3;
    for (int i = 0; i < 6; ++i) sprintf(a._picUrl[i], "http://pics/%d.jpg", i);
    // The value lies above 32 bits on purpose: the request carries the low half, so 0x200000007
    // goes out as 7, just as the alarm time 0x100000005 goes out as 5.
    a._ulPicGroupStoreID = 0x200000007ULL;
    // The request's constructor value is 1, so a 0 in the body proves that the field was copied
    // from the alarm.
    a._bNeedStore = 0;
    a._bStored = 1;
    a._alarmLevel = 4;
    a._alarmTime = 0x100000005ULL;
    strcpy(a._message, "AB123 ran a red light");
    return a;
}

// Values stand unescaped, with spaces and slashes as they are. status=1 and devtype=6 have no
// counterpart among the values set in filled_alarm. The keys from _szCameraId onward stay empty or
// 0 after the fill, and no "&" follows the last pair.
const char* kFilledBody =
    "type=13&status=1&channelno=2&alarmLevel=4&alarmTime=5&devtype=6&id=cam-7&ptsIp=10.0.0.8&"
    "ptsIpy=10.1.0.8&carNumColor=1&carColor=5&logo=33&wayNo=3&picGroupStoreID=7&isNeedStore=0&isStored=1&"
    "img0Path=http://pics/0.jpg&img1Path=http://pics/1.jpg&img2Path=http://pics/2.jpg&"
    "img3Path=http://pics/3.jpg&img4Path=http://pics/4.jpg&img5Path=http://pics/5.jpg&picPort=8081&"
    "picPorty=8082&message=AB123 ran a red light&_szCameraId=&_szDeviceName=&_szDeviceChnName=&_szCarNum=&"
    "_nCarType=0&_nCarSpeed=0&_nCarLen=0&_nCardirect=0&_nMaxSpeed=0&_nMinSpeed=0&_nRtPlate0=0&"
    "_nRtPlate1=0&_nRtPlate2=0&_nRtPlate3=0&_szCountry=&_szViolationCode=";

TEST(DpAlarm, BodyBuiltFromTheHostsAlarm) {
    AlarmInfo a = filled_alarm();
    CFLCUDpAlarmRequest m;
    EXPECT_EQ(FillDpAlarmRequest(a, m), 0);
    std::string f = serialized(m);
    EXPECT_EQ(f, frame_of(kFilledBody));
    // Serializing must rebuild the body rather than append to the one left from the first call.
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same body";

    CFLCUDpAlarmRequest* r = read_back(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_type, 13);
    EXPECT_EQ(r->_status, 1);
    EXPECT_EQ(r->_channel, 2);
    EXPECT_EQ(r->_alarmLevel, 4);
    EXPECT_EQ(r->_alarmTime, 5u) << "the low 32 bits of the alarm time";
    EXPECT_EQ(r->_deviceType, 6);
    EXPECT_STREQ(r->_deviceId, "cam-7");
    EXPECT_STREQ(r->_ptsIp, "10.0.0.8");
    EXPECT_STREQ(r->_ptsIpy, "10.1.0.8");
    EXPECT_EQ(r->_nlicentype, 1);
    EXPECT_EQ(r->_carcolor, 5);
    EXPECT_EQ(r->_nCarLogo, 33);
    EXPECT_EQ(r->_nWay, 3);
    EXPECT_EQ(r->_ulPicGroupStoreID, 7u);
    EXPECT_EQ(r->_bNeedStore, 0);
    EXPECT_EQ(r->_bStored, 1);
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(r->_picUrl[i], a._picUrl[i]);
    EXPECT_EQ(r->_picPort, 8081);
    EXPECT_EQ(r->_picPorty, 8082);
    EXPECT_STREQ(r->_message, a._message);
    delete r;
}

TEST(DpAlarm, RecordTextsWithoutTerminatorAreBounded) {
    AlarmInfo a = filled_alarm();
    // Each array is filled to its last byte, so the copy has to stop by width; looking for a NUL
    // would run into the neighbouring members.
    memset(a._deviceId, 'd', sizeof a._deviceId);
    memset(a._ptsIp, 'i', sizeof a._ptsIp);
    memset(a._picUrl[5], 'u', sizeof a._picUrl[5]);
    memset(a._message, 'm', sizeof a._message);
    CFLCUDpAlarmRequest m;
    FillDpAlarmRequest(a, m);
    EXPECT_EQ(std::string(m._deviceId), std::string(31, 'd'));
    EXPECT_EQ(std::string(m._ptsIp), std::string(63, 'i'));
    // The fill stops at 255 characters, although the request's own path field takes 600 in the
    // next test.
    EXPECT_EQ(std::string(m._picUrl[5]), std::string(255, 'u'));
    EXPECT_EQ(std::string(m._message), std::string(4095, 'm'));
}

TEST(DpAlarm, ReaderEdges) {
    // Every field of the request's own, and a 600-character path.
    CFLCUDpAlarmRequest m;
    std::string path(600, 'p');
    strcpy(m._picUrl[2], path.c_str());
    strcpy(m._szCameraId, "cam");
    strcpy(m._szDeviceName, "dev name");
    strcpy(m._szDeviceChnName, "chn name");
    strcpy(m._szCarNum, "XY987");
    m._nCarType = 1;
    m._nCarSpeed = 2;
    m._nCarLen = 3;
    m._nCardirect = 4;
    m._nMaxSpeed = 5;
    // A negative speed shows that the number is written and read as signed.
    m._nMinSpeed = -6;
    for (int i = 0; i < 4; ++i) m._nRtPlate[i] = 10 + i;
    strcpy(m._szCountry, "land");
    strcpy(m._szViolationCode, "V42");
    std::string f = serialized(m);
    ASSERT_NE(f.find("img2Path=" + path + "&"), std::string::npos) << "written whole";
    CFLCUDpAlarmRequest* r = read_back(f);
    ASSERT_NE(r, nullptr);
    // Writing and reading are not symmetric: the 600-character path leaves whole but comes back
    // cut to 255, so a message passed on after reading can be shorter than the one received.
    EXPECT_EQ(std::string(r->_picUrl[2]), path.substr(0, 255));
    EXPECT_STREQ(r->_szCameraId, "cam");
    EXPECT_STREQ(r->_szDeviceName, "dev name");
    EXPECT_STREQ(r->_szDeviceChnName, "chn name");
    EXPECT_STREQ(r->_szCarNum, "XY987");
    EXPECT_EQ(r->_nCarType, 1);
    EXPECT_EQ(r->_nCarSpeed, 2);
    EXPECT_EQ(r->_nCarLen, 3);
    EXPECT_EQ(r->_nCardirect, 4);
    EXPECT_EQ(r->_nMaxSpeed, 5);
    EXPECT_EQ(r->_nMinSpeed, -6);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r->_nRtPlate[i], 10 + i);
    EXPECT_STREQ(r->_szCountry, "land");
    EXPECT_STREQ(r->_szViolationCode, "V42");
    delete r;

    // A body with just two keys is accepted, since a missing key is no error and leaves the member
    // as constructed.
    r = read_back(frame_of("type=3&status=1"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->_bNeedStore, 1) << "absent: the constructor value";
    EXPECT_EQ(r->_type, 3);
    delete r;
}

TEST(DpAlarm, BodyThatDoesNotFitIsNotSent) {
    CFLCUDpAlarmRequest m;
    // The six paths make 6138 characters and the message adds 4095, 10233 in all before any key is
    // written, more than the inline body takes.
    for (int i = 0; i < 6; ++i) memset(m._picUrl[i], 'p', 1023);
    memset(m._message, 'm', 4095);
    EXPECT_EQ(m.serialize(), -1);
    // A length of 0 confirms that no half-built frame remains for a caller who ignores the -1.
    EXPECT_EQ(m.getLength(), 0);
}

TEST(DpAlarm, ResponseNeedsTheSalt) {
    CFLCUDpAlarmResponse m;
    strcpy(m._salt, "xy");
    std::string f = serialized(m);
    // The salt travels in the element named "useless"; despite that name, the reader depends on
    // it.
    EXPECT_EQ(f, response_frame("text/xml", asynch("cuDpAlarm"), xml_body("  <useless>xy</useless>\n")));
    CFLCUDpAlarmResponse back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back._salt, "xy");
    // The same envelope without that element is refused with -1, even though the XML itself is
    // well formed.
    std::string none = response_frame("text/xml", asynch("cuDpAlarm"), xml_body(""));
    EXPECT_EQ(back.deserialize(&none[0], (int)none.size()), -1);
}

}  // namespace
