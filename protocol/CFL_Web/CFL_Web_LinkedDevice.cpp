/*
 * Binds the linked-device posts of the web family to their message constants; all formatting and
 * parsing is inherited, and no class here adds a field or a method beyond its constructor and
 * destructor. A request and its answer pass the same constant, which ties the two together. To
 * change how one of these messages travels, change its base class, in the header and in the
 * constructor here alike.
 */
#include "protocol/CFL_Web/CFL_Web_LinkedDevice.h"

#include "protocol/detail/CFL_Factory.h"

// The one pair here built on the head-only bases, for the request as well as the answer; the other
// answers use the result-text base.
CFLWebLinkedResourceRequest::CFLWebLinkedResourceRequest() : CFLWebHeadPost(CFL_WEBLINKEDRESOURCE) {}
CFLWebLinkedResourceRequest::~CFLWebLinkedResourceRequest() {}
CFLWebLinkedResourceResponse::CFLWebLinkedResourceResponse() : CFLWebHeadResponse(CFL_WEBLINKEDRESOURCE) {}
CFLWebLinkedResourceResponse::~CFLWebLinkedResourceResponse() {}

// This post covers all devices and uses the base without an organisation code, while add, modify
// and delete below use the one with it.
CFLWebAddAllLinkedDeviceRequest::CFLWebAddAllLinkedDeviceRequest() : CFLWebLargePost(CFL_WEB_ADD_ALLLINKEDDEV) {}
CFLWebAddAllLinkedDeviceRequest::~CFLWebAddAllLinkedDeviceRequest() {}
CFLWebAddAllLinkedDeviceResponse::CFLWebAddAllLinkedDeviceResponse() : CFLWebResultResponse(CFL_WEB_ADD_ALLLINKEDDEV) {}
CFLWebAddAllLinkedDeviceResponse::~CFLWebAddAllLinkedDeviceResponse() {}

CFLWebAddLinkedDeviceRequest::CFLWebAddLinkedDeviceRequest() : CFLWebLargeOrgPost(CFL_WEB_ADD_LINKEDDEV) {}
CFLWebAddLinkedDeviceRequest::~CFLWebAddLinkedDeviceRequest() {}
CFLWebAddLinkedDeviceResponse::CFLWebAddLinkedDeviceResponse() : CFLWebResultResponse(CFL_WEB_ADD_LINKEDDEV) {}
CFLWebAddLinkedDeviceResponse::~CFLWebAddLinkedDeviceResponse() {}

CFLWebModifyLinkedDeviceRequest::CFLWebModifyLinkedDeviceRequest() : CFLWebLargeOrgPost(CFL_WEB_MODIFY_LINKEDDEV) {}
CFLWebModifyLinkedDeviceRequest::~CFLWebModifyLinkedDeviceRequest() {}
CFLWebModifyLinkedDeviceResponse::CFLWebModifyLinkedDeviceResponse() : CFLWebResultResponse(CFL_WEB_MODIFY_LINKEDDEV) {}
CFLWebModifyLinkedDeviceResponse::~CFLWebModifyLinkedDeviceResponse() {}

// Built like add and modify, so the caller supplies an organisation code and a document here too,
// not a bare device code in an inline form.
CFLWebDeleteLinkedDeviceRequest::CFLWebDeleteLinkedDeviceRequest() : CFLWebLargeOrgPost(CFL_WEB_DELETE_LINKEDDEV) {}
CFLWebDeleteLinkedDeviceRequest::~CFLWebDeleteLinkedDeviceRequest() {}
CFLWebDeleteLinkedDeviceResponse::CFLWebDeleteLinkedDeviceResponse() : CFLWebResultResponse(CFL_WEB_DELETE_LINKEDDEV) {}
CFLWebDeleteLinkedDeviceResponse::~CFLWebDeleteLinkedDeviceResponse() {}

// Each request is listed next to its answer; keep the pairs complete when a message is added.
CFL_REQUEST_FACTORY(CFLWebLinkedResourceRequest)
CFL_RESPONSE_FACTORY(CFLWebLinkedResourceResponse)
CFL_REQUEST_FACTORY(CFLWebAddAllLinkedDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebAddAllLinkedDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebAddLinkedDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebAddLinkedDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebModifyLinkedDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebModifyLinkedDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebDeleteLinkedDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebDeleteLinkedDeviceResponse)
