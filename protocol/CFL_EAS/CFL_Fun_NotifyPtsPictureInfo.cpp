#include "protocol/CFL_EAS/CFL_Fun_NotifyPtsPictureInfo.h"

#include <string.h>
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

// The pairs of a picture record in wire order, written and read alike.
struct PicturePairs {
    static constexpr auto kKnobs = cfl::urlForm().line(1152).pairBuf(1024);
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

// The answer's one element.
struct ResultElement {
    template <class M, class F>
    static constexpr void fields(F&& f) {
        f("result", &M::_result);
    }
};

}  // namespace

CFLNotifyPtsPictureInfoRequest::CFLNotifyPtsPictureInfoRequest() {
    cfl::initRequest<PicturePairs>(*this, CFL_FUN_NOTIFY_PTS_PICTURE_INFO);
    isNeedStore = 1;
}
CFLNotifyPtsPictureInfoRequest::~CFLNotifyPtsPictureInfoRequest() {}

int CFLNotifyPtsPictureInfoRequest::serialize() { return cfl::writeForm<PicturePairs>(*this); }

// The unit reads a picture record per frame on its receiving road: through
// the list's table, without binding the members anew each time.
int CFLNotifyPtsPictureInfoRequest::deserialize(char* data, int len) {
    return cfl::readForm<PicturePairs>(*this, data, len);
}

CFLNotifyPtsPictureInfoResponse::CFLNotifyPtsPictureInfoResponse() {
    cfl::initResponse<ResultElement>(*this, CFL_FUN_NOTIFY_PTS_PICTURE_INFO);
}
CFLNotifyPtsPictureInfoResponse::~CFLNotifyPtsPictureInfoResponse() {}

int CFLNotifyPtsPictureInfoResponse::serialize() { return cfl::writeTinyXml<ResultElement>(*this); }

int CFLNotifyPtsPictureInfoResponse::deserialize(char* data, int len) {
    return cfl::readTinyXml<ResultElement>(*this, data, len);
}

CFL_REQUEST_FACTORY(CFLNotifyPtsPictureInfoRequest)
CFL_RESPONSE_FACTORY(CFLNotifyPtsPictureInfoResponse)
