#include "protocol/CFL_CU/CFL_CU_Alarm.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

// ---- cuAlarm ----

CFLCUAlarmRequest::CFLCUAlarmRequest()
    : _channel(0), _type(0), _status(0), _alarmLevel(0), _alarmTime(0), _deviceType(0), _gpsType(0), _lastTime(-1) {
    _operation = CFL_CU_ALARM;
    method = HTTP_METHOD_POST;
    _deviceId[0] = _message[0] = _picPath[0] = 0;
}
CFLCUAlarmRequest::~CFLCUAlarmRequest() {}

int CFLCUAlarmRequest::serialize() {
    return cfl::UrlFormWriter(*this, 4224)
        .u32("type", _type)
        .u32("status", _status)
        .u32("channelno", _channel)
        .u32("alarmLevel", _alarmLevel)
        .u32("alarmTime", _alarmTime)
        .u32("devtype", _deviceType)
        .text("id", _deviceId)
        .u32("gpsType", _gpsType)
        .text("picPath", _picPath)
        .u32("lastTime", _lastTime)
        .last()
        .text("message", _message)
        .finish();
}

int CFLCUAlarmRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4224)
        .val("channelno", _channel)
        .val("id", _deviceId)
        .val("type", _type)
        .val("status", _status)
        .val("alarmLevel", _alarmLevel)
        .val("alarmTime", _alarmTime)
        .val("devtype", _deviceType)
        .val("message", _message)
        .val("gpsType", _gpsType)
        .val("picPath", _picPath)
        .val("lastTime", _lastTime)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUAlarmResponse::CFLCUAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_ALARM) {}
CFLCUAlarmResponse::~CFLCUAlarmResponse() {}

// ---- cuAlarmUpdate ----

CFLCUAlarmUpdateRequest::CFLCUAlarmUpdateRequest()
    : _channel(0),
      _type(0),
      _status(0),
      _alarmLevel(0),
      _alarmTime(0),
      _userId(0),
      _confirmTime(0),
      _alarmNewLevel(0),
      _userType(0) {
    _operation = CFL_CU_ALARM_UPDATE;
    method = HTTP_METHOD_POST;
    _deviceId[0] = _userName[0] = _message[0] = _alarmId[0] = _reserve[0] = 0;
}
CFLCUAlarmUpdateRequest::~CFLCUAlarmUpdateRequest() {}

int CFLCUAlarmUpdateRequest::serialize() {
    return cfl::UrlFormWriter(*this, 2112)
        .u32("channelno", _channel)
        .text("devid", _deviceId)
        .u32("type", _type)
        .u32("status", _status)
        .u32("alarmLevel", _alarmLevel)
        .u32("alarmTime", _alarmTime)
        .u32("userId", _userId)
        .text("username", _userName)
        .u32("confirmTime", _confirmTime)
        .u32("alarmNewLevel", _alarmNewLevel)
        .text("alarmId", _alarmId)
        .u32("userType", _userType)
        .text("reserve", _reserve)
        .last()
        .text("message", _message)
        .finish();
}

int CFLCUAlarmUpdateRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 2048)
        .val("channelno", _channel)
        .val("devid", _deviceId)
        .val("type", _type)
        .val("status", _status)
        .val("alarmLevel", _alarmLevel)
        .val("alarmTime", _alarmTime)
        .val("userId", _userId)
        .val("username", _userName)
        .val("confirmTime", _confirmTime)
        .val("message", _message)
        .val("alarmNewLevel", _alarmNewLevel)
        .val("alarmId", _alarmId)
        .val("userType", _userType)
        .val("reserve", _reserve)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUAlarmUpdateResponse::CFLCUAlarmUpdateResponse() : CFLSaltRequiredResponse(CFL_CU_ALARM_UPDATE) {}
CFLCUAlarmUpdateResponse::~CFLCUAlarmUpdateResponse() {}

// ---- CU_AlarmUpdateConfirm ----

CFLCUAlarmUpdateConfirmRequest::CFLCUAlarmUpdateConfirmRequest()
    : _channel(0),
      _type(0),
      _status(0),
      _alarmLevel(0),
      _alarmNewLevel(0),
      _alarmTime(0),
      _userId(0),
      _confirmTime(0),
      _handleMode(0) {
    _operation = CFL_CU_ALARM_UPDATE_CONFIRM;
    method = HTTP_METHOD_POST;
    _deviceId[0] = _message[0] = _alarmId[0] = 0;
}
CFLCUAlarmUpdateConfirmRequest::~CFLCUAlarmUpdateConfirmRequest() {}

int CFLCUAlarmUpdateConfirmRequest::serialize() {
    // Every pair ends with "&", the last one too.
    return cfl::UrlFormWriter(*this, 4160)
        .u32("channel", _channel)
        .text("deviceId", _deviceId)
        .u32("type", _type)
        .u32("status", _status)
        .u32("alarmLevel", _alarmLevel)
        .u32("alarmTime", _alarmTime)
        .u32("userId", _userId)
        .u32("confirmTime", _confirmTime)
        .u32("alarmNewLevel", _alarmNewLevel)
        .text("message", _message)
        .text("alarmId", _alarmId)
        .u32("handleMode", _handleMode)
        .finish();
}

int CFLCUAlarmUpdateConfirmRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4096)
        .val("channel", _channel)
        .val("deviceId", _deviceId)
        .val("type", _type)
        .val("status", _status)
        .val("alarmLevel", _alarmLevel)
        .val("alarmNewLevel", _alarmNewLevel)
        .val("alarmTime", _alarmTime)
        .val("userId", _userId)
        .val("confirmTime", _confirmTime)
        .val("message", _message)
        .val("alarmId", _alarmId)
        .val("handleMode", _handleMode)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUAlarmUpdateConfirmResponse::CFLCUAlarmUpdateConfirmResponse() { _operation = CFL_CU_ALARM_UPDATE_CONFIRM; }
CFLCUAlarmUpdateConfirmResponse::~CFLCUAlarmUpdateConfirmResponse() {}

int CFLCUAlarmUpdateConfirmResponse::serialize() { return cfl::writeHead(*this); }

int CFLCUAlarmUpdateConfirmResponse::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Large2);
}

// ---- cuSystemAlarm ----

CFLCUSystemAlarmRequest::CFLCUSystemAlarmRequest()
    : _serverID(0), _serverType(0), _alarmType(0), _alarmLevel(0), _alarmTime(0), _status(0) {
    _operation = CFL_CU_SYSTEM_ALARM;
    method = HTTP_METHOD_POST;
    _message[0] = 0;
}
CFLCUSystemAlarmRequest::~CFLCUSystemAlarmRequest() {}

int CFLCUSystemAlarmRequest::serialize() {
    return cfl::UrlFormWriter(*this, 4224)
        .u32("id", _serverID)
        .u32("type", _serverType)
        .u32("status", _status)
        .u32("subType", _alarmType)
        .u32("alarmLevel", _alarmLevel)
        .u32("alarmTime", _alarmTime)
        .last()
        .text("message", _message)
        .finish();
}

int CFLCUSystemAlarmRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4224)
        .val("id", _serverID)
        .val("type", _serverType)
        .val("subType", _alarmType)
        .val("alarmLevel", _alarmLevel)
        .val("alarmTime", _alarmTime)
        .val("status", _status)
        .val("message", _message)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUSystemAlarmResponse::CFLCUSystemAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_SYSTEM_ALARM) {}
CFLCUSystemAlarmResponse::~CFLCUSystemAlarmResponse() {}

// ---- cuOsdAlarm ----

CFLCUOSDAlarmRequest::CFLCUOSDAlarmRequest() : _channel(0) {
    _operation = CFL_CU_OSD_ALARM;
    method = HTTP_METHOD_POST;
    _deviceId[0] = _message[0] = 0;
}
CFLCUOSDAlarmRequest::~CFLCUOSDAlarmRequest() {}

int CFLCUOSDAlarmRequest::serialize() {
    return cfl::UrlFormWriter(*this, 4224)
        .u32("channelno", _channel)
        .text("id", _deviceId)
        .last()
        .text("message", _message)
        .finish();
}

int CFLCUOSDAlarmRequest::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, 4224)
        .val("channelno", _channel)
        .val("id", _deviceId)
        .val("message", _message)
        .read(data, len, cfl::Shape::Plain);
}

CFLCUOSDAlarmResponse::CFLCUOSDAlarmResponse() : CFLSaltRequiredResponse(CFL_CU_OSD_ALARM) {}
CFLCUOSDAlarmResponse::~CFLCUOSDAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLCUAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUAlarmUpdateRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmUpdateResponse)
CFL_REQUEST_FACTORY(CFLCUAlarmUpdateConfirmRequest)
CFL_RESPONSE_FACTORY(CFLCUAlarmUpdateConfirmResponse)
CFL_REQUEST_FACTORY(CFLCUSystemAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUSystemAlarmResponse)
CFL_REQUEST_FACTORY(CFLCUOSDAlarmRequest)
CFL_RESPONSE_FACTORY(CFLCUOSDAlarmResponse)
