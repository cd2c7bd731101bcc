/*
 * Binds the device and channel posts of the web family to their message constants. A request and
 * its answer hand the same constant to their base classes, and the base picked decides how the
 * body is built: large-body, large-body with an organisation code, or inline form. Two requests,
 * the device delete and the channel owner change, add a text field and a serialize() that passes
 * it to writeForm(). The macros at the end name both classes of each pair once.
 */
#include "protocol/CFL_Web/CFL_Web_Device.h"

#include <string.h>

#include "protocol/detail/CFL_Factory.h"

CFLWebAddAllDeviceRequest::CFLWebAddAllDeviceRequest() : CFLWebLargePost(CFL_WEB_ADD_ALLDEV) {}
CFLWebAddAllDeviceRequest::~CFLWebAddAllDeviceRequest() {}
CFLWebAddAllDeviceResponse::CFLWebAddAllDeviceResponse() : CFLWebResultResponse(CFL_WEB_ADD_ALLDEV) {}
CFLWebAddAllDeviceResponse::~CFLWebAddAllDeviceResponse() {}

// Add and modify share the base that also carries an organisation code; the add-all post above
// uses the one without it.
CFLWebAddDeviceRequest::CFLWebAddDeviceRequest() : CFLWebLargeOrgPost(CFL_WEB_ADD_DEV) {}
CFLWebAddDeviceRequest::~CFLWebAddDeviceRequest() {}
CFLWebAddDeviceResponse::CFLWebAddDeviceResponse() : CFLWebResultResponse(CFL_WEB_ADD_DEV) {}
CFLWebAddDeviceResponse::~CFLWebAddDeviceResponse() {}

CFLWebModifyDeviceRequest::CFLWebModifyDeviceRequest() : CFLWebLargeOrgPost(CFL_WEB_MODIFY_DEV) {}
CFLWebModifyDeviceRequest::~CFLWebModifyDeviceRequest() {}
CFLWebModifyDeviceResponse::CFLWebModifyDeviceResponse() : CFLWebResultResponse(CFL_WEB_MODIFY_DEV) {}
CFLWebModifyDeviceResponse::~CFLWebModifyDeviceResponse() {}

CFLWebDeleteDeviceRequest::CFLWebDeleteDeviceRequest() : CFLWebFormPost(CFL_WEB_DELETE_DEV) {
    // The whole array is cleared, so a code the caller never sets is an empty text, not
    // indeterminate bytes, when serialize() passes it on.
    memset(_deviceCode, 0, sizeof _deviceCode);
}
CFLWebDeleteDeviceRequest::~CFLWebDeleteDeviceRequest() {}
// Only the value is passed: the two ids and the key in front of it come from the base, so a change
// to the pair layout belongs there.
int CFLWebDeleteDeviceRequest::serialize() { return writeForm(_deviceCode); }
CFLWebDeleteDeviceResponse::CFLWebDeleteDeviceResponse() : CFLWebResultResponse(CFL_WEB_DELETE_DEV) {}
CFLWebDeleteDeviceResponse::~CFLWebDeleteDeviceResponse() {}

CFLWebChangeChnOwerRequest::CFLWebChangeChnOwerRequest() : CFLWebFormPost(CFL_WEB_CHANGE_CHN_OWER) {
    // Cleared for the same reason as _deviceCode: serialize() reads the array whether or not the
    // caller filled it.
    memset(_channelId, 0, sizeof _channelId);
}
CFLWebChangeChnOwerRequest::~CFLWebChangeChnOwerRequest() {}
int CFLWebChangeChnOwerRequest::serialize() { return writeForm(_channelId); }
CFLWebChangeChnOwerResponse::CFLWebChangeChnOwerResponse() : CFLWebResultResponse(CFL_WEB_CHANGE_CHN_OWER) {}
CFLWebChangeChnOwerResponse::~CFLWebChangeChnOwerResponse() {}

CFLWebCfgNvrChannelRequest::CFLWebCfgNvrChannelRequest() : CFLWebLargePost(CFL_WEB_CFG_NVRCHANNEL) {}
CFLWebCfgNvrChannelRequest::~CFLWebCfgNvrChannelRequest() {}
CFLWebCfgNvrChannelResponse::CFLWebCfgNvrChannelResponse() : CFLWebResultResponse(CFL_WEB_CFG_NVRCHANNEL) {}
CFLWebCfgNvrChannelResponse::~CFLWebCfgNvrChannelResponse() {}

CFL_REQUEST_FACTORY(CFLWebAddAllDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebAddAllDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebAddDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebAddDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebModifyDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebModifyDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebDeleteDeviceRequest)
CFL_RESPONSE_FACTORY(CFLWebDeleteDeviceResponse)
CFL_REQUEST_FACTORY(CFLWebChangeChnOwerRequest)
CFL_RESPONSE_FACTORY(CFLWebChangeChnOwerResponse)
CFL_REQUEST_FACTORY(CFLWebCfgNvrChannelRequest)
CFL_RESPONSE_FACTORY(CFLWebCfgNvrChannelResponse)
