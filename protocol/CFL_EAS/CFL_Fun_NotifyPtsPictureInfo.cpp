#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"

#include <string.h>
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"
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

namespace {

// The pairs of a picture record in wire order, written and read alike.
struct PicturePairs {
    template <class M, class F>
    static void each(M& m, F&& f) {
        f("devid", m.devId);
        f("devChnId", m.devChnId);
        f("chnId", m.chnId);
        f("devName", m.devName);
        f("devChnName", m.devChnName);
        f("carNum", m.carNum);
        f("carNumType", m.carNumType);
        f("carNumColor", m.carNumColor);
        f("carSpeed", m.carSpeed);
        f("carType", m.carType);
        f("carColor", m.carColor);
        f("carLen", m.carLen);
        f("carDirect", m.carDirect);
        f("wayId", m.wayId);
        f("captureTime", m.captureTime);
        f("picGroupStoreID", m.picGroupStoreID);
        f("isNeedStore", m.isNeedStore);
        f("isStored", m.isStoraged);
        f("millisecond", m.milliSecond);
        f("captureOrg", m.captureOrg);
        f("optOrg", m.optOrg);
        f("opteUser", m.opteUser);
        f("optNote", m.optNote);
        f("img0Path", m.img0Path);
        f("img1Path", m.img1Path);
        f("img2Path", m.img2Path);
        f("img3Path", m.img3Path);
        f("img4Path", m.img4Path);
        f("img5Path", m.img5Path);
        f("img6Path", m.img6Path);
        f("img7Path", m.img7Path);
        f("imgPlatePath", m.imgPlatePath);
        f("carLog", m.carLog);
        f("iLeft", m.iLeft);
        f("iTop", m.iTop);
        f("iRight", m.iRight);
        f("iBottom", m.iBottom);
    }
};

}  // namespace

int CFLNotifyPtsPictureInfoRequest::serialize() {
    cfl::UrlFormWriter w(*this, 1152);
    return cfl::writeFields<PicturePairs>(w, *this);
}

// The unit reads a picture record per frame on its receiving road: through
// the list's table, without binding the members anew each time.
int CFLNotifyPtsPictureInfoRequest::deserialize(char* data, int len) {
    return cfl::readFormByTable<PicturePairs>(*this, 1024, data, len);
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
