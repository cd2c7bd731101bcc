// The organisation posts of the web post family (CFL_Web_Post.h):
//
//   addAllOrganization      large-body post  domainId, sessionId, xmlInfo
//   addOrganization         large-body post  domainId, sessionId, xmlInfo
//   modifyOrganization      large-body post  domainId, sessionId, xmlInfo
//   deleteOrganization      inline post      sessionId, domainId, orgCode
//   notifyWebChangeOrgSort  large-body post  domainId, sessionId, info
//
// Every answer is a result text. The documents are handed in as finished
// text and posted raw.
#ifndef CFL_WEB_ORGANIZATION_H
#define CFL_WEB_ORGANIZATION_H

#include "CFL_Web_Post.h"

class FERRIN_API CFLWebAddALLOrganizationRequest : public CFLWebLargePost {
public:
    CFLWebAddALLOrganizationRequest();
    ~CFLWebAddALLOrganizationRequest() override;
};

class FERRIN_API CFLWebAddALLOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebAddALLOrganizationResponse();
    ~CFLWebAddALLOrganizationResponse() override;
};

class FERRIN_API CFLWebAddOrganizationRequest : public CFLWebLargePost {
public:
    CFLWebAddOrganizationRequest();
    ~CFLWebAddOrganizationRequest() override;
};

class FERRIN_API CFLWebAddOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebAddOrganizationResponse();
    ~CFLWebAddOrganizationResponse() override;
};

class FERRIN_API CFLWebModifyOrganizationRequest : public CFLWebLargePost {
public:
    CFLWebModifyOrganizationRequest();
    ~CFLWebModifyOrganizationRequest() override;
};

class FERRIN_API CFLWebModifyOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebModifyOrganizationResponse();
    ~CFLWebModifyOrganizationResponse() override;
};

class FERRIN_API CFLWebDeleteOrganizationRequest : public CFLWebFormPost {
public:
    CFLWebDeleteOrganizationRequest();
    ~CFLWebDeleteOrganizationRequest() override;
    // sessionId=<n>&domainId=<n>&orgCode=<_orgCode> (see CFLWebFormPost).
    int serialize() override;

    char _orgCode[4096];  // "orgCode"
};

class FERRIN_API CFLWebDeleteOrganizationResponse : public CFLWebResultResponse {
public:
    CFLWebDeleteOrganizationResponse();
    ~CFLWebDeleteOrganizationResponse() override;
};

class FERRIN_API CFLWebChangeOrgSortRequest : public CFLWebLargePost {
public:
    CFLWebChangeOrgSortRequest();
    ~CFLWebChangeOrgSortRequest() override;
};

class FERRIN_API CFLWebChangeOrgSortResponse : public CFLWebResultResponse {
public:
    CFLWebChangeOrgSortResponse();
    ~CFLWebChangeOrgSortResponse() override;
};

#endif
