#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"

#include <stdlib.h>
#include <string.h>

#include "protocol/CFL_BodyCodec.h"
#include "protocol/CFL_Factory.h"

CFLNotifyPtsPictureInfoRequest::CFLNotifyPtsPictureInfoRequest()
    : devChnId(0),
      carNumType(0),
      carNumColor(0),
      carSpeed(0),
      carType(0),
      carColor(0),
      carLen(0),
      carDirect(0),
      wayId(0),
      captureTime(0),
      picGroupStoreID(0),
      isNeedStore(1),
      isStoraged(0),
      milliSecond(0),
      carLog(0),
      iLeft(0),
      iTop(0),
      iRight(0),
      iBottom(0) {
    _operation = CFL_FUN_NOTIFY_PTS_PICTURE_INFO;
    method = HTTP_METHOD_POST;
    char* texts[] = {devId,    chnId,    devName,  devChnName, carNum,   captureOrg, optOrg,   opteUser,
                     optNote,  img0Path, img1Path, img2Path,   img3Path, img4Path,   img5Path, img6Path,
                     img7Path, imgPlatePath};
    for (char* t : texts) t[0] = 0;
}
CFLNotifyPtsPictureInfoRequest::~CFLNotifyPtsPictureInfoRequest() {}

int CFLNotifyPtsPictureInfoRequest::serialize() {
    return cfl::UrlFormWriter(*this, 1152)
        .text("devid", devId)
        .u32("devChnId", (uint32)devChnId)
        .text("chnId", chnId)
        .text("devName", devName)
        .text("devChnName", devChnName)
        .text("carNum", carNum)
        .u32("carNumType", (uint32)carNumType)
        .u32("carNumColor", (uint32)carNumColor)
        .u32("carSpeed", (uint32)carSpeed)
        .u32("carType", (uint32)carType)
        .u32("carColor", (uint32)carColor)
        .u32("carLen", (uint32)carLen)
        .u32("carDirect", (uint32)carDirect)
        .u32("wayId", (uint32)wayId)
        .u64("captureTime", captureTime)
        .u64("picGroupStoreID", picGroupStoreID)
        .u32("isNeedStore", (uint32)isNeedStore)
        .u32("isStored", (uint32)isStoraged)
        .u32("millisecond", (uint32)milliSecond)
        .text("captureOrg", captureOrg)
        .text("optOrg", optOrg)
        .text("opteUser", opteUser)
        .text("optNote", optNote)
        .text("img0Path", img0Path)
        .text("img1Path", img1Path)
        .text("img2Path", img2Path)
        .text("img3Path", img3Path)
        .text("img4Path", img4Path)
        .text("img5Path", img5Path)
        .text("img6Path", img6Path)
        .text("img7Path", img7Path)
        .text("imgPlatePath", imgPlatePath)
        .u32("carLog", (uint32)carLog)
        .u32("iLeft", (uint32)iLeft)
        .u32("iTop", (uint32)iTop)
        .u32("iRight", (uint32)iRight)
        .last()
        .u32("iBottom", (uint32)iBottom)
        .finish();
}

int CFLNotifyPtsPictureInfoRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 1024)
        .val("devid", devId)
        .val("devChnId", devChnId)
        .val("chnId", chnId)
        .val("devName", devName)
        .val("devChnName", devChnName)
        .val("carNum", carNum)
        .val("carNumType", carNumType)
        .val("carNumColor", carNumColor)
        .val("carSpeed", carSpeed)
        .val("carType", carType)
        .val("carColor", carColor)
        .val("carLen", carLen)
        .val("carDirect", carDirect)
        .val("wayId", wayId)
        .val("captureTime", captureTime)
        .on("picGroupStoreID", [this](const char* v) { picGroupStoreID = strtoul(v, nullptr, 10); })
        .val("isNeedStore", isNeedStore)
        .val("isStored", isStoraged)
        .val("millisecond", milliSecond)
        .val("captureOrg", captureOrg)
        .val("optOrg", optOrg)
        .val("opteUser", opteUser)
        .val("optNote", optNote)
        .val("img0Path", img0Path)
        .val("img1Path", img1Path)
        .val("img2Path", img2Path)
        .val("img3Path", img3Path)
        .val("img4Path", img4Path)
        .val("img5Path", img5Path)
        .val("img6Path", img6Path)
        .val("img7Path", img7Path)
        .val("imgPlatePath", imgPlatePath)
        .val("carLog", carLog)
        .val("iLeft", iLeft)
        .val("iTop", iTop)
        .val("iRight", iRight)
        .val("iBottom", iBottom)
        .read(data, len, cfl::Shape::Plain);
}

CFLNotifyPtsPictureInfoResponse::CFLNotifyPtsPictureInfoResponse() : _result(0) {
    _operation = CFL_FUN_NOTIFY_PTS_PICTURE_INFO;
}
CFLNotifyPtsPictureInfoResponse::~CFLNotifyPtsPictureInfoResponse() {}

int CFLNotifyPtsPictureInfoResponse::serialize() {
    return cfl::TinyXmlWriter(*this).u32("result", (uint32)_result).finish();
}

int CFLNotifyPtsPictureInfoResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("result", _result).read(data, len);
}

CFL_REQUEST_FACTORY(CFLNotifyPtsPictureInfoRequest)
CFL_RESPONSE_FACTORY(CFLNotifyPtsPictureInfoResponse)
