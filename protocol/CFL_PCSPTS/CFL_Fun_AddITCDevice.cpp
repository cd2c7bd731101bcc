#include "protocol/CFL_PCSPTS/CFL_Fun_AddITCDevice.h"

#include <string.h>
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/codec/CFL_TinyXmlCodec.h"
#include "protocol/codec/CFL_UrlFormCodec.h"
#include "protocol/detail/CFL_Factory.h"

// Pairs are formatted in a line of this size (the longest value is 255
// characters, so no pair is cut); readers take pairs of up to 2175
// characters.
static const int kItcLine = 2176;

CFLAddITCDeviceRequset::CFLAddITCDeviceRequset()
    : _port(0),
      _provider(0),
      _model(0),
      _devType(0),
      _chnlNum(0),
      _maxSpeed(0),
      _minSpeed(0),
      _bigmaxSpeed(0),
      _bigminSpeed(0) {
    _operation = CFL_FUN_ADD_ITCDEVICE;
    method = HTTP_METHOD_POST;
    _devId[0] = _devname[0] = _user[0] = _password[0] = _devIp[0] = 0;
    memset(_chnName, 0, sizeof _chnName);
    memset(_chnID, 0, sizeof _chnID);
    memset(_iStop, 0, sizeof _iStop);
    memset(_direct, 0, sizeof _direct);
    memset(_laneno, 0, sizeof _laneno);
    memset(_bigmaxspeed, 0, sizeof _bigmaxspeed);
    memset(_bigminspeed, 0, sizeof _bigminspeed);
    memset(_smallmaxspeed, 0, sizeof _smallmaxspeed);
    memset(_smallminspeed, 0, sizeof _smallminspeed);
    memset(_flag1, 0, sizeof _flag1);
    memset(_flag2, 0, sizeof _flag2);
}
CFLAddITCDeviceRequset::~CFLAddITCDeviceRequset() {}

int CFLAddITCDeviceRequset::serialize() {
    return cfl::UrlFormWriter(*this, kItcLine)
        .u32("port", _port)
        .u32("devtype", _devType)
        .text("id", _devId)
        .text("name", _devname)
        .text("username", _user)
        .text("userpsw", _password)
        .text("ip", _devIp)
        .list("chnlname", _chnName)
        .list("channelno", _chnID)
        .list("bPause", _iStop)
        .list("direct", _direct)
        .list("laneNo", _laneno)
        .list("flag1", _flag1)
        .list("flag2", _flag2)
        .list("bigmax", _bigmaxspeed)
        .list("bigmin", _bigminspeed)
        .list("smallmax", _smallmaxspeed)
        .list("smallmin", _smallminspeed)
        .u32("model", _model)
        .u32("provider", _provider)
        .u32("channelnum", _chnlNum)
        .u32("minSpeed", _minSpeed)
        .u32("maxSpeed", _maxSpeed)
        .u32("bigminSpeed", _bigminSpeed)
        .u32("bigmaxSpeed", _bigmaxSpeed)
        .last()
        .salt()
        .finish();
}

int CFLAddITCDeviceRequset::deserialize(char* data, int len) {
    return cfl::UrlFormReader(*this, kItcLine)
        .val("port", _port)
        .val("devtype", _devType)
        .val("model", _model)
        .val("provider", _provider)
        .val("channelnum", _chnlNum)
        .val("minSpeed", _minSpeed)
        .val("maxSpeed", _maxSpeed)
        .val("bigminSpeed", _bigminSpeed)
        .val("bigmaxSpeed", _bigmaxSpeed)
        .val("id", _devId)
        .val("name", _devname)
        .val("username", _user)
        .val("userpsw", _password)
        .val("ip", _devIp)
        .salt(_salt)
        .list("chnlname", _chnName)
        .list("channelno", _chnID)
        .list("bPause", _iStop)
        .list("direct", _direct)
        .list("laneNo", _laneno)
        .list("flag1", _flag1)
        .list("flag2", _flag2)
        .list("bigmax", _bigmaxspeed)
        .list("bigmin", _bigminspeed)
        .list("smallmax", _smallmaxspeed)
        .list("smallmin", _smallminspeed)
        .read(data, len, cfl::Shape::Plain);
}

CFLAddITCDeviceResponse::CFLAddITCDeviceResponse() : _sessionId(0) { _operation = CFL_FUN_ADD_ITCDEVICE; }
CFLAddITCDeviceResponse::~CFLAddITCDeviceResponse() {}

int CFLAddITCDeviceResponse::serialize() { return cfl::TinyXmlWriter(*this).u32("session", _sessionId).finish(); }

int CFLAddITCDeviceResponse::deserialize(char* data, int len) {
    return cfl::TinyXmlReader(*this).val("session", _sessionId).read(data, len);
}

CFL_REQUEST_FACTORY(CFLAddITCDeviceRequset)
CFL_RESPONSE_FACTORY(CFLAddITCDeviceResponse)
