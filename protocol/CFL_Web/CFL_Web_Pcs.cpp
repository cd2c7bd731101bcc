#include "protocol/CFL_Web/CFL_Web_Pcs.h"

#include <string.h>

#include "protocol/detail/CFL_Factory.h"

CFLWebPcsAddOrganizationRequest::CFLWebPcsAddOrganizationRequest() : CFLWebLargePost(CFL_WEBPCS_ADD_ORG) {}
CFLWebPcsAddOrganizationRequest::~CFLWebPcsAddOrganizationRequest() {}
CFLWebPcsAddOrganizationResponse::CFLWebPcsAddOrganizationResponse() : CFLWebResultResponse(CFL_WEBPCS_ADD_ORG) {}
CFLWebPcsAddOrganizationResponse::~CFLWebPcsAddOrganizationResponse() {}

CFLWebPcsAddALLOrganizationRequest::CFLWebPcsAddALLOrganizationRequest() : CFLWebLargePost(CFL_WEBPCS_ADD_ALLORG) {}
CFLWebPcsAddALLOrganizationRequest::~CFLWebPcsAddALLOrganizationRequest() {}
CFLWebPcsAddALLOrganizationResponse::CFLWebPcsAddALLOrganizationResponse()
    : CFLWebResultResponse(CFL_WEBPCS_ADD_ALLORG) {}
CFLWebPcsAddALLOrganizationResponse::~CFLWebPcsAddALLOrganizationResponse() {}

CFLWebPcsModifyOrganizationRequest::CFLWebPcsModifyOrganizationRequest() : CFLWebLargePost(CFL_WEBPCS_MODIFY_ORG) {}
CFLWebPcsModifyOrganizationRequest::~CFLWebPcsModifyOrganizationRequest() {}
CFLWebPcsModifyOrganizationResponse::CFLWebPcsModifyOrganizationResponse()
    : CFLWebResultResponse(CFL_WEBPCS_MODIFY_ORG) {}
CFLWebPcsModifyOrganizationResponse::~CFLWebPcsModifyOrganizationResponse() {}

CFLWebPcsDeleteOrganizationRequest::CFLWebPcsDeleteOrganizationRequest() : CFLWebFormPost(CFL_WEBPCS_DELETE_ORG) {
    memset(_orgCode, 0, sizeof _orgCode);
}
CFLWebPcsDeleteOrganizationRequest::~CFLWebPcsDeleteOrganizationRequest() {}
int CFLWebPcsDeleteOrganizationRequest::serialize() { return writeForm(_orgCode); }
CFLWebPcsDeleteOrganizationResponse::CFLWebPcsDeleteOrganizationResponse()
    : CFLWebResultResponse(CFL_WEBPCS_DELETE_ORG) {}
CFLWebPcsDeleteOrganizationResponse::~CFLWebPcsDeleteOrganizationResponse() {}

CFLWebPcsAddDeviceRequest::CFLWebPcsAddDeviceRequest() : CFLWebLargeOrgPost(CFL_WEBPCS_ADD_DEV) {}
CFLWebPcsAddDeviceRequest::~CFLWebPcsAddDeviceRequest() {}
CFLWebPcsAddDeviceResponse::CFLWebPcsAddDeviceResponse() : CFLWebResultResponse(CFL_WEBPCS_ADD_DEV) {}
CFLWebPcsAddDeviceResponse::~CFLWebPcsAddDeviceResponse() {}

CFLWebPcsModifyDeviceRequest::CFLWebPcsModifyDeviceRequest() : CFLWebLargeOrgPost(CFL_WEBPCS_MODIFY_DEV) {}
CFLWebPcsModifyDeviceRequest::~CFLWebPcsModifyDeviceRequest() {}
CFLWebPcsModifyDeviceResponse::CFLWebPcsModifyDeviceResponse() : CFLWebResultResponse(CFL_WEBPCS_MODIFY_DEV) {}
CFLWebPcsModifyDeviceResponse::~CFLWebPcsModifyDeviceResponse() {}

CFLWebPcsDeleteDeviceRequest::CFLWebPcsDeleteDeviceRequest() : CFLWebFormPost(CFL_WEBPCS_DELETE_DEV) {
    memset(_deviceCode, 0, sizeof _deviceCode);
}
CFLWebPcsDeleteDeviceRequest::~CFLWebPcsDeleteDeviceRequest() {}
int CFLWebPcsDeleteDeviceRequest::serialize() { return writeForm(_deviceCode); }
CFLWebPcsDeleteDeviceResponse::CFLWebPcsDeleteDeviceResponse() : CFLWebResultResponse(CFL_WEBPCS_DELETE_DEV) {}
CFLWebPcsDeleteDeviceResponse::~CFLWebPcsDeleteDeviceResponse() {}

CFL_REQUEST_FACTORY(CFLWebPcsAddOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsAddOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebPcsAddALLOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsAddALLOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebPcsModifyOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsModifyOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebPcsDeleteOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsDeleteOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebPcsAddDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsAddDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebPcsModifyDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsModifyDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebPcsDeleteDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebPcsDeleteDeviceResponse)
