/*
 * Binds the organisation posts of the web family to their message constants, the same one for a
 * request and its answer. Four of the five requests use the large-body base and inherit their
 * serialize(); the delete sends an inline form instead and adds the code to send. Every answer
 * uses the result-text base.
 */
#include "protocol/CFL_Web/CFL_Web_Organization.h"

#include <string.h>

#include "protocol/detail/CFL_Factory.h"

CFLWebAddALLOrganizationRequest::CFLWebAddALLOrganizationRequest() : CFLWebLargePost(CFL_WEB_ADD_ALLORG) {}
CFLWebAddALLOrganizationRequest::~CFLWebAddALLOrganizationRequest() {}
CFLWebAddALLOrganizationResponse::CFLWebAddALLOrganizationResponse() : CFLWebResultResponse(CFL_WEB_ADD_ALLORG) {}
CFLWebAddALLOrganizationResponse::~CFLWebAddALLOrganizationResponse() {}

// Add and modify use the large-body base without a separate organisation code, unlike their device
// counterparts.
CFLWebAddOrganizationRequest::CFLWebAddOrganizationRequest() : CFLWebLargePost(CFL_WEB_ADD_ORG) {}
CFLWebAddOrganizationRequest::~CFLWebAddOrganizationRequest() {}
CFLWebAddOrganizationResponse::CFLWebAddOrganizationResponse() : CFLWebResultResponse(CFL_WEB_ADD_ORG) {}
CFLWebAddOrganizationResponse::~CFLWebAddOrganizationResponse() {}

CFLWebModifyOrganizationRequest::CFLWebModifyOrganizationRequest() : CFLWebLargePost(CFL_WEB_MODIFY_ORG) {}
CFLWebModifyOrganizationRequest::~CFLWebModifyOrganizationRequest() {}
CFLWebModifyOrganizationResponse::CFLWebModifyOrganizationResponse() : CFLWebResultResponse(CFL_WEB_MODIFY_ORG) {}
CFLWebModifyOrganizationResponse::~CFLWebModifyOrganizationResponse() {}

CFLWebDeleteOrganizationRequest::CFLWebDeleteOrganizationRequest() : CFLWebFormPost(CFL_WEB_DELETE_ORG) {
    // Clears the full array, so that a request serialized before a code is set sends an empty
    // value, not leftover memory.
    memset(_orgCode, 0, sizeof _orgCode);
}
CFLWebDeleteOrganizationRequest::~CFLWebDeleteOrganizationRequest() {}
// Reads _orgCode at the time of the call, so set it first; a later change needs another
// serialize().
int CFLWebDeleteOrganizationRequest::serialize() { return writeForm(_orgCode); }
CFLWebDeleteOrganizationResponse::CFLWebDeleteOrganizationResponse() : CFLWebResultResponse(CFL_WEB_DELETE_ORG) {}
CFLWebDeleteOrganizationResponse::~CFLWebDeleteOrganizationResponse() {}

// The sort change takes the large-body route like add and modify, with no field of its own.
CFLWebChangeOrgSortRequest::CFLWebChangeOrgSortRequest() : CFLWebLargePost(CFL_WEB_CHANGE_ORG_SORT) {}
CFLWebChangeOrgSortRequest::~CFLWebChangeOrgSortRequest() {}
CFLWebChangeOrgSortResponse::CFLWebChangeOrgSortResponse() : CFLWebResultResponse(CFL_WEB_CHANGE_ORG_SORT) {}
CFLWebChangeOrgSortResponse::~CFLWebChangeOrgSortResponse() {}

// The macros take the class names alone; the message constant of each class is given only in its
// constructor above.
CFL_REQUEST_FACTORY(CFLWebAddALLOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebAddALLOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebAddOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebAddOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebModifyOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebModifyOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebDeleteOrganizationRequest)
CFL_RESPONSE_FACTORY(CFLWebDeleteOrganizationResponse)
CFL_REQUEST_FACTORY(CFLWebChangeOrgSortRequest)
CFL_RESPONSE_FACTORY(CFLWebChangeOrgSortResponse)
