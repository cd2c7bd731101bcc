// The linked-device posts of the web post family (CFL_Web_Post.h):
//
//   webLinkedResource   head only        no body of its own
//   webAddAllLinkedDev  large-body post  domainId, sessionId, xmlInfo
//   webAddLinkedDev     large-body post  domainId, sessionId, orgCode, xmlInfo
//   webModifyLinkedDev  large-body post  domainId, sessionId, orgCode, xmlInfo
//   webDeleteLinkedDev  large-body post  domainId, sessionId, orgCode, xmlInfo
//                       (a delete that carries a document, unlike the
//                       organisation and device deletes)
//
// The resource post is answered by the head alone, the others by a result
// text.
#ifndef CFL_WEB_LINKEDDEVICE_H
#define CFL_WEB_LINKEDDEVICE_H

#include "CFL_Web_Post.h"

class FERRIN_API CFLWebLinkedResourceRequest : public CFLWebHeadPost {
public:
    CFLWebLinkedResourceRequest();
    ~CFLWebLinkedResourceRequest() override;
};

class FERRIN_API CFLWebLinkedResourceResponse : public CFLWebHeadResponse {
public:
    CFLWebLinkedResourceResponse();
    ~CFLWebLinkedResourceResponse() override;
};

class FERRIN_API CFLWebAddAllLinkedDeviceRequest : public CFLWebLargePost {
public:
    CFLWebAddAllLinkedDeviceRequest();
    ~CFLWebAddAllLinkedDeviceRequest() override;
};

class FERRIN_API CFLWebAddAllLinkedDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebAddAllLinkedDeviceResponse();
    ~CFLWebAddAllLinkedDeviceResponse() override;
};

class FERRIN_API CFLWebAddLinkedDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebAddLinkedDeviceRequest();
    ~CFLWebAddLinkedDeviceRequest() override;
};

class FERRIN_API CFLWebAddLinkedDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebAddLinkedDeviceResponse();
    ~CFLWebAddLinkedDeviceResponse() override;
};

class FERRIN_API CFLWebModifyLinkedDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebModifyLinkedDeviceRequest();
    ~CFLWebModifyLinkedDeviceRequest() override;
};

class FERRIN_API CFLWebModifyLinkedDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebModifyLinkedDeviceResponse();
    ~CFLWebModifyLinkedDeviceResponse() override;
};

class FERRIN_API CFLWebDeleteLinkedDeviceRequest : public CFLWebLargeOrgPost {
public:
    CFLWebDeleteLinkedDeviceRequest();
    ~CFLWebDeleteLinkedDeviceRequest() override;
};

class FERRIN_API CFLWebDeleteLinkedDeviceResponse : public CFLWebResultResponse {
public:
    CFLWebDeleteLinkedDeviceResponse();
    ~CFLWebDeleteLinkedDeviceResponse() override;
};

#endif
