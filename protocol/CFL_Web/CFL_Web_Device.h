// The device and channel posts of the web post family (CFL_Web_Post.h):
//
//   addAllDevice       large-body post  domainId, sessionId, xmlInfo
//   addDevice          large-body post  domainId, sessionId, orgCode, xmlInfo
//   modifyDevice       large-body post  domainId, sessionId, orgCode, xmlInfo
//   deleteDevice       inline post      domainId, sessionId, deviceCode
//   changeChannelOwer  inline post      domainId, sessionId, channelId
//   Web_CfgNvrChannel  large-body post  sessionId, jsonInfo (_domainId is
//                                       held, not posted)
//
// Every answer is a result text. The documents are handed in as finished
// text and posted raw.
#ifndef CFL_WEB_DEVICE_H
#define CFL_WEB_DEVICE_H

#include "CFL_Web_Post.h"

class FERRIN_API CFLWebAddAllDeviceRequest : public CFLWebLargePost {
public:
    CFLWebAddAllDeviceRequest();
    ~CFLWebAddAllDeviceRequest() override;
};

class FERRIN_API CFLWebAddAllDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebAddAllDeviceResponse();
    ~CFLWebAddAllDeviceResponse() override;
};

class FERRIN_API CFLWebAddDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebAddDeviceRequest();
    ~CFLWebAddDeviceRequest() override;
};

class FERRIN_API CFLWebAddDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebAddDeviceResponse();
    ~CFLWebAddDeviceResponse() override;
};

class FERRIN_API CFLWebModifyDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebModifyDeviceRequest();
    ~CFLWebModifyDeviceRequest() override;
};

class FERRIN_API CFLWebModifyDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebModifyDeviceResponse();
    ~CFLWebModifyDeviceResponse() override;
};

class FERRIN_API CFLWebDeleteDeviceRequest : public CFLWebFormPost {
public:
    CFLWebDeleteDeviceRequest();
    ~CFLWebDeleteDeviceRequest() override;
    // domainId=<n>&sessionId=<n>&deviceCode=<_deviceCode> (see CFLWebFormPost).
    int serialize() override;

    char _deviceCode[4096];  // "deviceCode"
};

class FERRIN_API CFLWebDeleteDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebDeleteDeviceResponse();
    ~CFLWebDeleteDeviceResponse() override;
};

class FERRIN_API CFLWebChangeChnOwerRequest : public CFLWebFormPost {
public:
    CFLWebChangeChnOwerRequest();
    ~CFLWebChangeChnOwerRequest() override;
    // domainId=<n>&sessionId=<n>&channelId=<_channelId> (see CFLWebFormPost).
    int serialize() override;

    char _channelId[4096];  // "channelId"
};

class FERRIN_API CFLWebChangeChnOwerResponse : public CFLWebResultResponse {
public:
    CFLWebChangeChnOwerResponse();
    ~CFLWebChangeChnOwerResponse() override;
};

class FERRIN_API CFLWebCfgNvrChannelRequest : public CFLWebLargePost {
public:
    CFLWebCfgNvrChannelRequest();
    ~CFLWebCfgNvrChannelRequest() override;
};

class FERRIN_API CFLWebCfgNvrChannelResponse : public CFLWebResultResponse {
public:
    CFLWebCfgNvrChannelResponse();
    ~CFLWebCfgNvrChannelResponse() override;
};

#endif
