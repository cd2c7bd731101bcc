// The exported records are a binary interface: every size and field offset
// is fixed (x86-64, natural alignment, no packing).
#include <gtest/gtest.h>
#include <stddef.h>

#include <type_traits>

#include "Ferrin.h"
#include "Globle/FerrinDefine.h"

// Checked while compiling: a moved field stops the build, and the stringized type and field name
// say which one.
#define AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f)

static_assert(sizeof(pic_uint32) == 8, "pic_uint32 is 64 bits wide");

AT(SDK_Config, pcsRefreshTime, 0);
AT(SDK_Config, ptsRefreshTime, 4);
AT(SDK_Config, logLevel, 8);
static_assert(sizeof(SDK_Config) == 12, "SDK_Config");

AT(PtsInfo, _ip, 0);
AT(PtsInfo, _serverId, 64);
AT(PtsInfo, _ipy, 68);
AT(PtsInfo, _port, 132);
AT(PtsInfo, picPort, 136);
AT(PtsInfo, picPorty, 140);
AT(PtsInfo, status, 144);
static_assert(sizeof(PtsInfo) == 148, "PtsInfo");

AT(AlarmInfo, _deviceId, 0);
AT(AlarmInfo, _channel, 32);
AT(AlarmInfo, _type, 36);
AT(AlarmInfo, _ptsIp, 40);
AT(AlarmInfo, _ptsIpy, 104);
AT(AlarmInfo, _picPort, 168);
AT(AlarmInfo, _picPorty, 172);
AT(AlarmInfo, _nlicentype, 176);
AT(AlarmInfo, _carcolor, 180);
AT(AlarmInfo, _nCarLogo, 184);
AT(AlarmInfo, _nWay, 188);
AT(AlarmInfo, _picUrl, 192);
AT(AlarmInfo, _ulPicGroupStoreID, 1728);
AT(AlarmInfo, _bNeedStore, 1736);
AT(AlarmInfo, _bStored, 1740);
AT(AlarmInfo, _alarmLevel, 1744);
// 1748 is not a multiple of 8, so the eight-byte slot starts at 1752; the gap after a four-byte
// _alarmLevel is padding.
AT(AlarmInfo, _alarmTime, 1752);
AT(AlarmInfo, _message, 1760);
static_assert(sizeof(AlarmInfo) == 5856, "AlarmInfo");

AT(ItsPictureInfo, devId, 0);
AT(ItsPictureInfo, devChnId, 64);
AT(ItsPictureInfo, chnId, 68);
AT(ItsPictureInfo, devName, 132);
AT(ItsPictureInfo, devChnName, 388);
AT(ItsPictureInfo, carNum, 644);
AT(ItsPictureInfo, carNumType, 676);
AT(ItsPictureInfo, carNumColor, 680);
AT(ItsPictureInfo, carSpeed, 684);
AT(ItsPictureInfo, carType, 688);
AT(ItsPictureInfo, carColor, 692);
AT(ItsPictureInfo, carLen, 696);
AT(ItsPictureInfo, carDirect, 700);
AT(ItsPictureInfo, wayId, 704);
// wayId starts at 704 and four bytes end at 708; eight-byte alignment rounds that up to 712.
AT(ItsPictureInfo, captureTime, 712);
AT(ItsPictureInfo, picGroupStoreID, 720);
AT(ItsPictureInfo, isNeedStore, 728);
AT(ItsPictureInfo, isStoraged, 732);
AT(ItsPictureInfo, captureOrg, 736);
AT(ItsPictureInfo, optOrg, 992);
AT(ItsPictureInfo, opteUser, 1248);
AT(ItsPictureInfo, optNote, 1504);
// From here the paths sit 256 bytes apart: 1760 + 6 * 256 = 3296 for imgPlatePath, and one more
// step gives 3552 for icarLog.
AT(ItsPictureInfo, img0Path, 1760);
AT(ItsPictureInfo, img1Path, 2016);
AT(ItsPictureInfo, img2Path, 2272);
AT(ItsPictureInfo, img3Path, 2528);
AT(ItsPictureInfo, img4Path, 2784);
AT(ItsPictureInfo, img5Path, 3040);
AT(ItsPictureInfo, imgPlatePath, 3296);
AT(ItsPictureInfo, icarLog, 3552);
AT(ItsPictureInfo, iPlateLeft, 3556);
AT(ItsPictureInfo, iPlateRight, 3560);
AT(ItsPictureInfo, iPlateTop, 3564);
AT(ItsPictureInfo, iPlateBottom, 3568);
// Four bytes at 3568 end at 3572; the size rounds up to 3576 (8 * 447) so that captureTime stays
// aligned in each element of an array.
static_assert(sizeof(ItsPictureInfo) == 3576, "ItsPictureInfo");
// Offsets alone don't prove the width, since a four-byte field followed by padding could give the
// same 712 and 720. The null pointer is never dereferenced: sizeof does not evaluate its operand.
static_assert(sizeof(((ItsPictureInfo*)0)->captureTime) == 8 && sizeof(((ItsPictureInfo*)0)->picGroupStoreID) == 8,
              "64-bit picture times and ids");

AT(CAR_INFO_T, szPlateNum, 0);
AT(CAR_INFO_T, iPlateColor, 16);
AT(CAR_INFO_T, iCarNumType, 20);
AT(CAR_INFO_T, iCarColor, 24);
AT(CAR_INFO_T, iCarType, 28);
AT(CAR_INFO_T, szTitle, 32);
AT(CAR_INFO_T, szDesc, 64);
AT(CAR_INFO_T, iSpeed, 320);
AT(CAR_INFO_T, capTime, 328);
AT(CAR_INFO_T, iPeccancyType, 336);
AT(CAR_INFO_T, iCarLen, 340);
AT(CAR_INFO_T, iCarDirect, 344);
AT(CAR_INFO_T, iWayId, 348);
AT(CAR_INFO_T, szImg0Path, 352);
// 352 + 5 * 256 = 1632, so this one offset also fixes the total space of the image paths before
// it.
AT(CAR_INFO_T, szImg5Path, 1632);
AT(CAR_INFO_T, szOptOrg, 1888);
AT(CAR_INFO_T, szOptUser, 2144);
AT(CAR_INFO_T, szArrestOrg, 2400);
static_assert(sizeof(CAR_INFO_T) == 2656, "CAR_INFO_T");

namespace {

TEST(Records, PlainLayoutsAndCallbackValues) {
    // Trivial types can be copied as raw bytes, and standard layout is what makes offsetof well
    // defined; a virtual function would break both.
    EXPECT_TRUE(std::is_standard_layout<ItsPictureInfo>::value && std::is_trivial<ItsPictureInfo>::value);
    EXPECT_TRUE(std::is_trivial<AlarmInfo>::value && std::is_trivial<PtsInfo>::value &&
                std::is_trivial<SDK_Config>::value);
    // Callers compile these constants in as plain numbers, so renumbering one would make an
    // already built caller misread it.
    EXPECT_EQ(MSGTYPE_PCS_STATUS, 0);
    EXPECT_EQ(MSGTYPE_PTS_STATUS, 1);
    EXPECT_EQ(MSGTYPE_PTSLIST_UPDATE, 2);
    EXPECT_EQ(MSGTYPE_PTS_DELET, 3);
    EXPECT_EQ(SERVICE_OFFLINE, 0);
    EXPECT_EQ(SERVICE_ONLINE, 1);
    EXPECT_EQ(EAS_PCS_MODULE, 1);
    EXPECT_EQ(EAS_PTS_MODULE, 2);
    EXPECT_EQ(EAS_PTS_PICINFO, 9);
    EXPECT_EQ(OPT_DEL, 2);
}

}  // namespace
