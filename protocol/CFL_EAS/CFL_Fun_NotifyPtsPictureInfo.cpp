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
    static constexpr void fields(F&& f) {
        f("devid", &M::devId);
        f("devChnId", &M::devChnId);
        f("chnId", &M::chnId);
        f("devName", &M::devName);
        f("devChnName", &M::devChnName);
        f("carNum", &M::carNum);
        f("carNumType", &M::carNumType);
        f("carNumColor", &M::carNumColor);
        f("carSpeed", &M::carSpeed);
        f("carType", &M::carType);
        f("carColor", &M::carColor);
        f("carLen", &M::carLen);
        f("carDirect", &M::carDirect);
        f("wayId", &M::wayId);
        f("captureTime", &M::captureTime);
        f("picGroupStoreID", &M::picGroupStoreID);
        f("isNeedStore", &M::isNeedStore);
        f("isStored", &M::isStoraged);
        f("millisecond", &M::milliSecond);
        f("captureOrg", &M::captureOrg);
        f("optOrg", &M::optOrg);
        f("opteUser", &M::opteUser);
        f("optNote", &M::optNote);
        f("img0Path", &M::img0Path);
        f("img1Path", &M::img1Path);
        f("img2Path", &M::img2Path);
        f("img3Path", &M::img3Path);
        f("img4Path", &M::img4Path);
        f("img5Path", &M::img5Path);
        f("img6Path", &M::img6Path);
        f("img7Path", &M::img7Path);
        f("imgPlatePath", &M::imgPlatePath);
        f("carLog", &M::carLog);
        f("iLeft", &M::iLeft);
        f("iTop", &M::iTop);
        f("iRight", &M::iRight);
        f("iBottom", &M::iBottom);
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
    return cfl::readForm<PicturePairs>(*this, 1024, data, len);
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
