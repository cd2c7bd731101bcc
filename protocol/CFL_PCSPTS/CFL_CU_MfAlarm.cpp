#include "protocol/CFL_PCSPTS/CFL_CU_MfAlarm.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

CFLCUMfAlarmRequest::CFLCUMfAlarmRequest()
    : _channel(0),
      _type(0),
      _status(0),
      _nDevMfMsg1(0),
      _nDevMfMsg2(0),
      _alarmLevel(0),
      _alarmTime(0),
      _deviceType(0),
      _omType(0) {
    _operation = CFL_CU_MFALARM;
    method = HTTP_METHOD_POST;
    _deviceId[0] = _message[0] = 0;
}
CFLCUMfAlarmRequest::~CFLCUMfAlarmRequest() {}

int CFLCUMfAlarmRequest::serialize() {
    return cfl::UrlFormWriter(*this, 4224)
        .u32("type", _type)
        .u32("status", _status)
        .u32("channelno", _channel)
        .u32("alarmLevel", _alarmLevel)
        .u32("alarmTime", _alarmTime)
        .u32("devtype", _deviceType)
        .text("id", _deviceId)
        .u32("mfAlarmMsg1", _nDevMfMsg1)
        .u32("mfAlarmMsg2", _nDevMfMsg2)
        .u32("omtype", _omType)
        .last()
        .text("message", _message)
        .finish();
}

int CFLCUMfAlarmRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4224)
        .val("id", _deviceId)
        .val("message", _message)
        .val("type", _type)
        .val("status", _status)
        .val("channelno", _channel)
        .val("omtype", _omType)
        .val("alarmLevel", _alarmLevel)
        .val("devtype", _deviceType)
        .val("alarmTime", _alarmTime)
        .val("mfAlarmMsg1", _nDevMfMsg1)
        .val("mfAlarmMsg2", _nDevMfMsg2)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUMfAlarmResponse::CFLCUMfAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_MFALARM) {}
CFLCUMfAlarmResponse::~CFLCUMfAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUMfAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUMfAlarmResponse)
