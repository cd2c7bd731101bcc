// The picture service's posts of the web post family (CFL_Web_Post.h), to
// the web server's access actions. Each posts the same body as the cascade
// post it mirrors:
//
//   pcsAddOrganization     large-body post  domainId, sessionId, xmlInfo
//   pcsAddAllOrganization  large-body post  domainId, sessionId, xmlInfo
//   pcsModifyOrganization  large-body post  domainId, sessionId, xmlInfo
//   pcsDeleteOrganization  inline post      sessionId, domainId, orgCode
//   pcsAddDevice           large-body post  domainId, sessionId, orgCode, xmlInfo
//   pcsModifyDevice        large-body post  domainId, sessionId, orgCode, xmlInfo
//   pcsDeleteDevice        inline post      domainId, sessionId, deviceCode
//
// Every answer is a result text.
#ifndef CFL_WEB_PCS_H
#define CFL_WEB_PCS_H

#include "CFL_Web_Post.h"

class FERRIN_API CFLWebPcsAddOrganizationRequest : public CFLWebLargePost {
public:
    CFLWebPcsAddOrganizationRequest();
    ~CFLWebPcsAddOrganizationRequest() override;
};

class FERRIN_API CFLWebPcsAddOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebPcsAddOrganizationResponse();
    ~CFLWebPcsAddOrganizationResponse() override;
};

class FERRIN_API CFLWebPcsAddALLOrganizationRequest : public CFLWebLargePost {
public:
    CFLWebPcsAddALLOrganizationRequest();
    ~CFLWebPcsAddALLOrganizationRequest() override;
};

class FERRIN_API CFLWebPcsAddALLOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebPcsAddALLOrganizationResponse();
    ~CFLWebPcsAddALLOrganizationResponse() override;
};

class FERRIN_API CFLWebPcsModifyOrganizationRequest : public CFLWebLargePost {
public:
    CFLWebPcsModifyOrganizationRequest();
    ~CFLWebPcsModifyOrganizationRequest() override;
};

class FERRIN_API CFLWebPcsModifyOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebPcsModifyOrganizationResponse();
    ~CFLWebPcsModifyOrganizationResponse() override;
};

class FERRIN_API CFLWebPcsDeleteOrganizationRequest : public CFLWebFormPost {
public:
    CFLWebPcsDeleteOrganizationRequest();
    ~CFLWebPcsDeleteOrganizationRequest() override;
    // sessionId=<n>&domainId=<n>&orgCode=<_orgCode> (see CFLWebFormPost).
    int serialize() override;

    char _orgCode[4096];  // "orgCode"
};

class FERRIN_API CFLWebPcsDeleteOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebPcsDeleteOrganizationResponse();
    ~CFLWebPcsDeleteOrganizationResponse() override;
};

class FERRIN_API CFLWebPcsAddDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebPcsAddDeviceRequest();
    ~CFLWebPcsAddDeviceRequest() override;
};

class FERRIN_API CFLWebPcsAddDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebPcsAddDeviceResponse();
    ~CFLWebPcsAddDeviceResponse() override;
};

class FERRIN_API CFLWebPcsModifyDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebPcsModifyDeviceRequest();
    ~CFLWebPcsModifyDeviceRequest() override;
};

class FERRIN_API CFLWebPcsModifyDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebPcsModifyDeviceResponse();
    ~CFLWebPcsModifyDeviceResponse() override;
};

class FERRIN_API CFLWebPcsDeleteDeviceRequest : public CFLWebFormPost {
public:
    CFLWebPcsDeleteDeviceRequest();
    ~CFLWebPcsDeleteDeviceRequest() override;
    // domainId=<n>&sessionId=<n>&deviceCode=<_deviceCode> (see CFLWebFormPost).
    int serialize() override;

    char _deviceCode[4096];  // "deviceCode"
};

class FERRIN_API CFLWebPcsDeleteDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebPcsDeleteDeviceResponse();
    ~CFLWebPcsDeleteDeviceResponse() override;
};

#endif
