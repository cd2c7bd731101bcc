/*
 * Binds the alarm's request and answer to their message code; reading and writing are inherited
 * from the head-only bases.
 */
#include "protocol/CFL_CU/CFL_CU_AppAlarm.h"

#include "protocol/detail/CFL_Factory.h"

CFLAppAlarmRequest::CFLAppAlarmRequest() : CFLHeadRequest(CFL_APPALARM) {}
CFLAppAlarmRequest::~CFLAppAlarmRequest() {}

CFLAppAlarmResponse::CFLAppAlarmResponse() : CFLHeadResponse(CFL_APPALARM) {}
CFLAppAlarmResponse::~CFLAppAlarmResponse() {}

CFL_REQUEST_FACTORY(CFLAppAlarmRequest)
CFL_RESPONSE_FACTORY(CFLAppAlarmResponse)
