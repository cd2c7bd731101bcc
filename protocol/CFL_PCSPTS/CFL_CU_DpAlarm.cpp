#include "protocol/CFL_PCSPTS/CFL_CU_DpAlarm.h"

#include <string.h>

#include "Ferrin.h"
#include "protocol/codec/CFL_CodecCommon.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLCUDpAlarmRequest::CFLCUDpAlarmRequest()
    : _channel(0),
      _type(0),
      _status(0),
      _nlicentype(0),
      _carcolor(0),
      _nCarLogo(0),
      _nWay(0),
      _ulPicGroupStoreID(0),
      _bNeedStore(1),
      _bStored(0),
      _alarmLevel(0),
      _alarmTime(0),
      _deviceType(0),
      _picPort(0),
      _picPorty(0),
      _nCarType(0),
      _nCarSpeed(0),
      _nCarLen(0),
      _nCardirect(0),
      _nMaxSpeed(0),
      _nMinSpeed(0) {
    _operation = CFL_CU_DP_ALARM;
    method = HTTP_METHOD_POST;
    memset(_deviceId, 0, sizeof _deviceId);
    memset(_ptsIp, 0, sizeof _ptsIp);
    memset(_ptsIpy, 0, sizeof _ptsIpy);
    memset(_picUrl, 0, sizeof _picUrl);
    memset(_message, 0, sizeof _message);
    memset(_szCameraId, 0, sizeof _szCameraId);
    memset(_szDeviceName, 0, sizeof _szDeviceName);
    memset(_szDeviceChnName, 0, sizeof _szDeviceChnName);
    memset(_szCarNum, 0, sizeof _szCarNum);
    memset(_nRtPlate, 0, sizeof _nRtPlate);
    memset(_szCountry, 0, sizeof _szCountry);
    memset(_szViolationCode, 0, sizeof _szViolationCode);
}
CFLCUDpAlarmRequest::~CFLCUDpAlarmRequest() {}

int CFLCUDpAlarmRequest::serialize() {
    return cfl::UrlFormWriter(*this, 4224)
        .u32("type", (uint32)_type)
        .u32("status", _status)
        .u32("channelno", (uint32)_channel)
        .u32("alarmLevel", (uint32)_alarmLevel)
        .u32("alarmTime", _alarmTime)
        .u32("devtype", (uint32)_deviceType)
        .text("id", _deviceId)
        .text("ptsIp", _ptsIp)
        .text("ptsIpy", _ptsIpy)
        .u32("carNumColor", (uint32)_nlicentype)
        .u32("carColor", (uint32)_carcolor)
        .u32("logo", (uint32)_nCarLogo)
        .u32("wayNo", (uint32)_nWay)
        .u32("picGroupStoreID", _ulPicGroupStoreID)
        .u32("isNeedStore", (uint32)_bNeedStore)
        .u32("isStored", (uint32)_bStored)
        .text("img0Path", _picUrl[0])
        .text("img1Path", _picUrl[1])
        .text("img2Path", _picUrl[2])
        .text("img3Path", _picUrl[3])
        .text("img4Path", _picUrl[4])
        .text("img5Path", _picUrl[5])
        .u32("picPort", (uint32)_picPort)
        .u32("picPorty", (uint32)_picPorty)
        .text("message", _message)
        .text("_szCameraId", _szCameraId)
        .text("_szDeviceName", _szDeviceName)
        .text("_szDeviceChnName", _szDeviceChnName)
        .text("_szCarNum", _szCarNum)
        .u32("_nCarType", (uint32)_nCarType)
        .u32("_nCarSpeed", (uint32)_nCarSpeed)
        .u32("_nCarLen", (uint32)_nCarLen)
        .u32("_nCardirect", (uint32)_nCardirect)
        .u32("_nMaxSpeed", (uint32)_nMaxSpeed)
        .u32("_nMinSpeed", (uint32)_nMinSpeed)
        .u32("_nRtPlate0", (uint32)_nRtPlate[0])
        .u32("_nRtPlate1", (uint32)_nRtPlate[1])
        .u32("_nRtPlate2", (uint32)_nRtPlate[2])
        .u32("_nRtPlate3", (uint32)_nRtPlate[3])
        .text("_szCountry", _szCountry)
        .last()
        .text("_szViolationCode", _szViolationCode)
        .finish();
}

int CFLCUDpAlarmRequest::deserialize(char* data, int len) {
    // Picture paths are read with at most 255 characters each.
    const int kPathWidth = 256;
    return cfl::UrlFormReader(*this, 4224)
        .val("type", _type)
        .val("status", _status)
        .val("channelno", _channel)
        .val("alarmLevel", _alarmLevel)
        .val("alarmTime", _alarmTime)
        .val("devtype", _deviceType)
        .val("id", _deviceId)
        .val("ptsIp", _ptsIp)
        .val("ptsIpy", _ptsIpy)
        .val("carNumColor", _nlicentype)
        .val("carColor", _carcolor)
        .val("logo", _nCarLogo)
        .val("wayNo", _nWay)
        .val("picGroupStoreID", _ulPicGroupStoreID)
        .val("isNeedStore", _bNeedStore)
        .val("isStored", _bStored)
        .val("img0Path", _picUrl[0], kPathWidth)
        .val("img1Path", _picUrl[1], kPathWidth)
        .val("img2Path", _picUrl[2], kPathWidth)
        .val("img3Path", _picUrl[3], kPathWidth)
        .val("img4Path", _picUrl[4], kPathWidth)
        .val("img5Path", _picUrl[5], kPathWidth)
        .val("picPort", _picPort)
        .val("picPorty", _picPorty)
        .val("message", _message)
        .val("_szCameraId", _szCameraId)
        .val("_szDeviceName", _szDeviceName)
        .val("_szDeviceChnName", _szDeviceChnName)
        .val("_szCarNum", _szCarNum)
        .val("_nCarType", _nCarType)
        .val("_nCarSpeed", _nCarSpeed)
        .val("_nCarLen", _nCarLen)
        .val("_nCardirect", _nCardirect)
        .val("_nMaxSpeed", _nMaxSpeed)
        .val("_nMinSpeed", _nMinSpeed)
        .val("_nRtPlate0", _nRtPlate[0])
        .val("_nRtPlate1", _nRtPlate[1])
        .val("_nRtPlate2", _nRtPlate[2])
        .val("_nRtPlate3", _nRtPlate[3])
        .val("_szCountry", _szCountry)
        .val("_szViolationCode", _szViolationCode)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUDpAlarmResponse::CFLCUDpAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_DP_ALARM) {}
CFLCUDpAlarmResponse::~CFLCUDpAlarmResponse() {}

// Copies a text of the host's record, which may fill its whole field without
// a terminator, into a request field.
template <size_t D, size_t S>
static void copy_record_text(char (&dst)[D], const char (&src)[S]) {
    cfl::copyText(dst, src, (int)S - 1);
}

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
    req._bNeedStore = info._bNeedStore;
    req._bStored = info._bStored;
    req._alarmLevel = info._alarmLevel;
    return 0;
}

CFL_REQUEST_FACTORY(CFLCUDpAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUDpAlarmResponse)
