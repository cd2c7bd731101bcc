// Wanted-vehicle alarms: "cuWantedAlarm".
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_PCSPTS/CFL_CU_WantedAlarm.h"
#include "support/frames.h"

namespace {

std::string wanted_frame(const std::string& body) {
    return request_frame("http://10.1.1.1:8000/cuWantedAlarm", kOctet, asynch("cuWantedAlarm"), body);
}

// Reads body into a fresh request; the byte count must be the frame's.
void read_body(CFLCUWantedAlarmRequest& r, const std::string& body) {
    // The frame is copied into a named string because the reader takes a writable buffer. A failed
    // ASSERT here leaves only this helper, so the calling test carries on with whatever r then
    // holds.
    std::string f = wanted_frame(body);
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
}

// Pins the order of the keys and the defaults of a new request. Empty texts are still sent as
// "key=", and isNeedStore is the one number that does not start at 0.
TEST(WantedAlarmRequest, NewRequestWritesEveryKey) {
    CFLCUWantedAlarmRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    std::string f = serialized(m);
    EXPECT_EQ(f, wanted_frame(
                     "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ptsIp=&ptsIpy=&surveyId=&"
                     "optOrg=&captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&carType=0&carTypeName=&carNum=&"
                     "carNumColor=0&carLicenName=&carNumType=0&carnoTypeName=&carColor=0&carPower=&carLen=0&frameNo=&"
                     "bckColor=0&optType=0&beginDate=0&endDate=0&identify=&ownName=&ownAddr=&ownPhone=&optNote=&"
                     "orderlyPhone=&linkMan=&linkmanPhone=&oriUrl=&picGroupStoreID=0&isNeedStore=1&isStored=0&logo=0&"
                     "img0Path=&img1Path=&img2Path=&img3Path=&img4Path=&img5Path=&picPort=0&picPorty=0&message=&"
                     "szCountry="));
    EXPECT_EQ(serialized(m), f) << "a second serialize writes the same frame";
}

TEST(WantedAlarmRequest, FilledRequestReadsBack) {
    CFLCUWantedAlarmRequest m;
    strcpy(m._destIp, "10.1.1.1");
    m._destPort = 8000;
    m._channel = 3;
    strcpy(m._deviceId, "dev");
    // A negative type goes out as unsigned 32-bit text, 2^32 - 1 = 4294967295, and must come back
    // as -1.
    m._type = -1;
    m._status = 200;
    strcpy(m._ptsIp, "1.1.1.1");
    strcpy(m._ptsIpy, "2.2.2.2");
    strcpy(m._surveyId, "s1");
    strcpy(m._surveryOrg, "org");
    strcpy(m._carnum, "AB123");
    m._nCartype = 4;
    // Both dates lie above 2^32 = 4294967296 (0x123456789 is 4886718345), so a writer or reader
    // that kept 32 bits would fail here.
    m._begindate = 0x123456789ULL;
    m._enddate = 5000000000ULL;
    strcpy(m._linkman, "lm");
    // The "=" inside the value must survive: the reader may split a pair at its first "=" but not
    // at a later one.
    strcpy(m._oriUrl, "http://o/x=1");
    // Each path gets its own letter, "a" to "f", so two swapped slots would show. Setting one
    // character relies on the rest of a new path being zero.
    for (int i = 0; i < 6; ++i) m._picUrl[i][0] = (char)('a' + i);
    m._bNeedStore = 0;
    // Above 2147483647, so a signed conversion on the way out or back would change it.
    m._alarmTime = 4000000000u;
    strcpy(m._message, "msg");
    m._picPorty = 81;
    strcpy(m._szCountry, "c");
    std::string f = serialized(m);
    ASSERT_FALSE(f.empty());
    // The blank line in front of "type" proves that it is the first pair of the body.
    EXPECT_NE(f.find("\r\n\r\ntype=4294967295&status=200&channelno=3&"), std::string::npos);

    CFLCUWantedAlarmRequest r;
    ASSERT_EQ(r.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(r._channel, 3);
    EXPECT_STREQ(r._deviceId, "dev");
    EXPECT_EQ(r._type, -1);
    EXPECT_EQ(r._status, 200);
    EXPECT_STREQ(r._ptsIp, "1.1.1.1");
    EXPECT_STREQ(r._ptsIpy, "2.2.2.2");
    EXPECT_STREQ(r._surveyId, "s1");
    EXPECT_STREQ(r._surveryOrg, "org");
    EXPECT_STREQ(r._carnum, "AB123");
    EXPECT_EQ(r._nCartype, 4);
    EXPECT_EQ(r._begindate, 0x123456789ULL);
    EXPECT_EQ(r._enddate, 5000000000ULL);
    EXPECT_STREQ(r._linkman, "lm");
    EXPECT_STREQ(r._oriUrl, "http://o/x=1");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::string(r._picUrl[i]), std::string(1, (char)('a' + i)));
    EXPECT_EQ(r._bNeedStore, 0);
    EXPECT_EQ(r._alarmTime, 4000000000u);
    EXPECT_STREQ(r._message, "msg");
    EXPECT_EQ(r._picPorty, 81);
    EXPECT_STREQ(r._szCountry, "c");
}

TEST(WantedAlarmRequest, ReaderWidthsAndDefaults) {
    std::string v600(600, 'p');
    std::string v20(20, 'l');

    CFLCUWantedAlarmRequest r;
    read_body(r, "status=300&img2Path=" + v600 + "&oriUrl=" + v600 + "&linkMan=" + v20);
    // 300 is 256 + 44, and the low eight bits are kept.
    EXPECT_EQ(r._status, 44) << "8 bits";
    EXPECT_EQ(std::string(r._picUrl[2]), v600.substr(0, 255)) << "picture paths are read to 255 characters";
    // The same 600 characters arrive whole here, so the limit of 255 belongs to the picture paths
    // and not to values in general.
    EXPECT_EQ(std::string(r._oriUrl), v600);
    EXPECT_EQ(std::string(r._linkman), v20.substr(0, 15));
    EXPECT_EQ(r._bNeedStore, 1) << "absent keys keep the defaults";

    // A picture path written whole (1023 characters) comes back as 255.
    CFLCUWantedAlarmRequest m;
    std::string p1023(1023, 'q');
    strcpy(m._picUrl[0], p1023.c_str());
    std::string f = serialized(m);
    CFLCUWantedAlarmRequest back;
    ASSERT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(std::string(back._picUrl[0]), p1023.substr(0, 255));

    // The head still announces the full body, so with three bytes missing the reader must return
    // -1 instead of taking a shortened last pair.
    std::string cut = f.substr(0, f.size() - 3);
    CFLCUWantedAlarmRequest shortBody;
    EXPECT_EQ(shortBody.deserialize(&cut[0], (int)cut.size()), -1);
}

TEST(WantedAlarmRequest, PairsThatDoNotFitTheBodyAreNotSent) {
    // 6 * 1033 + 4104 characters of pairs: more than the inline body holds.
    CFLCUWantedAlarmRequest m;
    std::string path(1023, 'p');
    for (int i = 0; i < 6; ++i) strcpy(m._picUrl[i], path.c_str());
    // strcpy adds a terminator, so 4095 characters are the most that a 4096-byte text can take.
    strcpy(m._message, std::string(4095, 'm').c_str());
    // The frame is refused as a whole, not cut: 6198 + 4104 = 10302 characters of pairs, and a
    // length of 0 shows that no partial frame is left.
    EXPECT_EQ(m.serialize(), -1);
    EXPECT_EQ(m.getLength(), 0);

    // Just within the body: a 4095-character message and two long paths.
    CFLCUWantedAlarmRequest fits;
    // The first and the last slot are used. With the message they make 2 * 1033 + 4104 = 6170
    // characters, to which the remaining keys are added.
    strcpy(fits._picUrl[0], path.c_str());
    strcpy(fits._picUrl[5], path.c_str());
    strcpy(fits._message, std::string(4095, 'm').c_str());
    std::string f = serialized(fits);
    ASSERT_FALSE(f.empty());
    CFLCUWantedAlarmRequest back;
    ASSERT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    // Unlike a picture path, the message is not shortened by the reader.
    EXPECT_EQ(strlen(back._message), 4095u);
}

TEST(WantedAlarmResponse, SaltOnlyAndRequired) {
    CFLCUWantedAlarmRequest req;
    CFLMessageResponse* res = req.createResponse(200, "OK");
    ASSERT_NE(dynamic_cast<CFLCUWantedAlarmResponse*>(res), nullptr);
    // The salt is the one value this answer carries. It travels in the "useless" element.
    strcpy(res->_salt, "s");
    std::string f = serialized(*res);
    EXPECT_EQ(f, response_frame("text/xml", asynch("cuWantedAlarm"), xml_body("  <useless>s</useless>\n")));
    CFLCUWantedAlarmResponse back;
    EXPECT_EQ(back.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(back._salt, "s");
    // The answer made by createResponse() is the caller's to delete.
    delete res;

    // The head is right and the XML is well formed, but without the "useless" element the answer
    // is refused.
    std::string none = response_frame("text/xml", asynch("cuWantedAlarm"), xml_body("  <other>1</other>\n"));
    CFLCUWantedAlarmResponse missing;
    EXPECT_EQ(missing.deserialize(&none[0], (int)none.size()), -1);
}

}  // namespace
