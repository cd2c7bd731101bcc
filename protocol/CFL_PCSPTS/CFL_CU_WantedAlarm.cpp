#include "protocol/CFL_PCSPTS/CFL_CU_WantedAlarm.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

namespace {
const char* const kImgKeys[6] = {"img0Path", "img1Path", "img2Path", "img3Path", "img4Path", "img5Path"};
// Picture paths are read back to this width although their fields hold more.
const int kImgReadWidth = 256;
}  // namespace

CFLCUWantedAlarmRequest::CFLCUWantedAlarmRequest()
    : _channel(0),
      _type(0),
      _status(0),
      _nalart(0),
      _nsurlevel(0),
      _nState(0),
      _nCartype(0),
      _nlicentype(0),
      _nCarnotype(0),
      _carcolor(0),
      _carlen(0),
      _nbckcolor(0),
      _nSurType(0),
      _begindate(0),
      _enddate(0),
      _ulPicGroupStoreID(0),
      _bNeedStore(1),
      _bStored(0),
      _nCarLogo(0),
      _alarmLevel(0),
      _alarmTime(0),
      _deviceType(0),
      _picPort(0),
      _picPorty(0) {
    _operation = CFL_CU_WANTEDALARM;
    method = HTTP_METHOD_POST;
    _deviceId[0] = _ptsIp[0] = _ptsIpy[0] = _surveyId[0] = _surveryOrg[0] = _arrestOrg[0] = _username[0] = 0;
    _cartypename[0] = _carnum[0] = _carlicenname[0] = _carnotypename[0] = _carpower[0] = _frameno[0] = 0;
    _Identify[0] = _ownname[0] = _ownaddr[0] = _ownphone[0] = _descirbe[0] = 0;
    _orderlyphone[0] = _linkman[0] = _linkmanphone[0] = _oriUrl[0] = _message[0] = _szCountry[0] = 0;
    memset(_picUrl, 0, sizeof _picUrl);
}
CFLCUWantedAlarmRequest::~CFLCUWantedAlarmRequest() {}

int CFLCUWantedAlarmRequest::serialize() {
    cfl::UrlFormWriter w(*this, 4224);
    w.u32("type", _type).u32("status", _status).u32("channelno", _channel);
    w.u32("alarmLevel", _alarmLevel).u32("alarmTime", _alarmTime).u32("devtype", _deviceType);
    w.text("id", _deviceId).text("ptsIp", _ptsIp).text("ptsIpy", _ptsIpy).text("surveyId", _surveyId);
    w.text("optOrg", _surveryOrg).text("captureOrg", _arrestOrg).text("opteUser", _username);
    w.u32("optAlart", _nalart).u32("optLevel", _nsurlevel).u32("optState", _nState);
    w.u32("carType", _nCartype).text("carTypeName", _cartypename).text("carNum", _carnum);
    w.u32("carNumColor", _nlicentype).text("carLicenName", _carlicenname);
    w.u32("carNumType", _nCarnotype).text("carnoTypeName", _carnotypename);
    w.u32("carColor", _carcolor).text("carPower", _carpower).u32("carLen", _carlen).text("frameNo", _frameno);
    w.u32("bckColor", _nbckcolor).u32("optType", _nSurType).u64("beginDate", _begindate).u64("endDate", _enddate);
    w.text("identify", _Identify).text("ownName", _ownname).text("ownAddr", _ownaddr).text("ownPhone", _ownphone);
    w.text("optNote", _descirbe).text("orderlyPhone", _orderlyphone).text("linkMan", _linkman);
    w.text("linkmanPhone", _linkmanphone).text("oriUrl", _oriUrl);
    w.u32("picGroupStoreID", _ulPicGroupStoreID).u32("isNeedStore", _bNeedStore).u32("isStored", _bStored);
    w.u32("logo", _nCarLogo);
    for (int i = 0; i < 6; ++i) w.text(kImgKeys[i], _picUrl[i]);
    w.u32("picPort", _picPort).u32("picPorty", _picPorty).text("message", _message);
    return w.last().text("szCountry", _szCountry).finish();
}

int CFLCUWantedAlarmRequest::deserialize(char* data, int len) {
    cfl::UrlFormReader r(*this, 4224);
    r.val("channelno", _channel).val("id", _deviceId).val("type", _type).val("status", _status);
    r.val("ptsIp", _ptsIp).val("ptsIpy", _ptsIpy).val("surveyId", _surveyId).val("optOrg", _surveryOrg);
    r.val("captureOrg", _arrestOrg).val("opteUser", _username).val("optAlart", _nalart);
    r.val("optLevel", _nsurlevel).val("optState", _nState).val("carType", _nCartype);
    r.val("carTypeName", _cartypename).val("carNum", _carnum).val("carNumColor", _nlicentype);
    r.val("carLicenName", _carlicenname).val("carNumType", _nCarnotype).val("carnoTypeName", _carnotypename);
    r.val("carColor", _carcolor).val("carPower", _carpower).val("carLen", _carlen).val("frameNo", _frameno);
    r.val("bckColor", _nbckcolor).val("optType", _nSurType).val("beginDate", _begindate).val("endDate", _enddate);
    r.val("identify", _Identify).val("ownName", _ownname).val("ownAddr", _ownaddr).val("ownPhone", _ownphone);
    r.val("optNote", _descirbe).val("orderlyPhone", _orderlyphone).val("linkMan", _linkman);
    r.val("linkmanPhone", _linkmanphone).val("oriUrl", _oriUrl);
    for (int i = 0; i < 6; ++i) r.val(kImgKeys[i], _picUrl[i], kImgReadWidth);
    r.val("picGroupStoreID", _ulPicGroupStoreID).val("isNeedStore", _bNeedStore).val("isStored", _bStored);
    r.val("logo", _nCarLogo).val("alarmLevel", _alarmLevel).val("alarmTime", _alarmTime);
    r.val("devtype", _deviceType).val("message", _message).val("picPort", _picPort).val("picPorty", _picPorty);
    r.val("szCountry", _szCountry);
    return r.read(data, len, cfl::Shape::Plain);
}

CFLCUWantedAlarmResponse::CFLCUWantedAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_WANTEDALARM) {}
CFLCUWantedAlarmResponse::~CFLCUWantedAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUWantedAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUWantedAlarmResponse)
