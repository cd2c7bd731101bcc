/*
 * Carries a violation alarm from a host's AlarmInfo record to a URL-form frame and back into a
 * request. FillDpAlarmRequest copies the record, serialize writes the request's fields as pairs,
 * and deserialize reads received pairs into the same fields. The constructor, the writer and the
 * reader share one pair list, so a key and its field are tied in a single place.
 */
#include "protocol/CFL_PCSPTS/CFL_CU_DpAlarm.h"

#include <string.h>

#include "Ferrin.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/CFL_PCSPTS/detail/CFL_CU_DpAlarmFill.h"
#include "protocol/detail/CFL_AlarmFields.h"
#include "protocol/detail/CFL_Factory.h"

namespace {

const char* const kPlateKeys[4] = {"_nRtPlate0", "_nRtPlate1", "_nRtPlate2", "_nRtPlate3"};

// The pairs in wire order, "_szViolationCode" last; every number "%u".
struct DpAlarmPairs {
    // The longest text is _message: 4095 characters behind "message=" make 4103, which 4224 bytes
    // hold. A larger field needs both sizes raised.
    static constexpr auto kKnobs = cfl::urlForm().line(4224).pairBuf(4224);
    template <class M, class F>
    static constexpr void fields(F&& f) {
        // This shared list supplies seven of the 41 pairs, and the picture list below supplies six
        // more.
        cfl::DeviceAlarmHeadPairs::fields<M>(f);
        f("ptsIp", &M::_ptsIp);
        f("ptsIpy", &M::_ptsIpy);
        f("carNumColor", &M::_nlicentype);
        f("carColor", &M::_carcolor);
        f("logo", &M::_nCarLogo);
        f("wayNo", &M::_nWay);
        f("picGroupStoreID", &M::_ulPicGroupStoreID);
        f("isNeedStore", &M::_bNeedStore);
        f("isStored", &M::_bStored);
        cfl::PicturePathPairs::fields<M>(f);
        f("picPort", &M::_picPort);
        f("picPorty", &M::_picPorty);
        f("message", &M::_message);
        f("_szCameraId", &M::_szCameraId);
        f("_szDeviceName", &M::_szDeviceName);
        f("_szDeviceChnName", &M::_szDeviceChnName);
        f("_szCarNum", &M::_szCarNum);
        f("_nCarType", &M::_nCarType);
        f("_nCarSpeed", &M::_nCarSpeed);
        f("_nCarLen", &M::_nCarLen);
        f("_nCardirect", &M::_nCardirect);
        f("_nMaxSpeed", &M::_nMaxSpeed);
        f("_nMinSpeed", &M::_nMinSpeed);
        // i picks both the key and the array slot, so 2 ties "_nRtPlate2" to _nRtPlate[2].
        for (int i = 0; i < 4; ++i) f(kPlateKeys[i], cfl::element(&M::_nRtPlate, i));
        f("_szCountry", &M::_szCountry);
        f("_szViolationCode", &M::_szViolationCode);
    }
};

}  // namespace

CFLCUDpAlarmRequest::CFLCUDpAlarmRequest() {
    cfl::initRequest<DpAlarmPairs>(*this, CFL_CU_DP_ALARM);
    // Has to follow initRequest, which clears the listed fields. A received frame without
    // "isNeedStore" leaves this 1 in place.
    _bNeedStore = 1;
}
CFLCUDpAlarmRequest::~CFLCUDpAlarmRequest() {}

int CFLCUDpAlarmRequest::serialize() { return cfl::writeForm<DpAlarmPairs>(*this); }

int CFLCUDpAlarmRequest::deserialize(char* data, int len) { return cfl::readForm<DpAlarmPairs>(*this, data, len); }

CFLCUDpAlarmResponse::CFLCUDpAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_DP_ALARM) {}
CFLCUDpAlarmResponse::~CFLCUDpAlarmResponse() {}

// Copies a text of the host's record, which may fill its whole field without
// a terminator, into a request field.
template <size_t D, size_t S>
static void copy_record_text(char (&dst)[D], const char (&src)[S]) {
    cfl::copyText(dst, src, (int)S - 1);
}

// Fields the record does not fill here, such as _szCarNum, _nCarSpeed and _nRtPlate, are left
// alone, so a reused request carries their old values along. The result is always 0.
int FillDpAlarmRequest(const AlarmInfo& info, CFLCUDpAlarmRequest& req) {
    copy_record_text(req._deviceId, info._deviceId);
    req._channel = info._channel;
    req._type = info._type;
    req._status = 1;
    copy_record_text(req._ptsIp, info._ptsIp);
    copy_record_text(req._ptsIpy, info._ptsIpy);
    req._alarmTime = (uint32)info._alarmTime;
    req._deviceType = 6;
    req._picPort = info._picPort;
    req._picPorty = info._picPorty;
    copy_record_text(req._message, info._message);
    // The fields the record shares with the request under the same names.
    req._nlicentype = info._nlicentype;
    req._carcolor = info._carcolor;
    req._nCarLogo = info._nCarLogo;
    req._nWay = info._nWay;
    for (int i = 0; i < 6; ++i) copy_record_text(req._picUrl[i], info._picUrl[i]);
    req._ulPicGroupStoreID = (uint32)info._ulPicGroupStoreID;
    // Replaces the constructor's 1, so a record holding 0 sends 0.
    req._bNeedStore = info._bNeedStore;
    req._bStored = info._bStored;
    req._alarmLevel = info._alarmLevel;
    return 0;
}

CFL_REQUEST_FACTORY(CFLCUDpAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUDpAlarmResponse)
