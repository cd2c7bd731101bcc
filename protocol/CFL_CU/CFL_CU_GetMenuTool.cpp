/*
 * Neither message has a field table: NoFields stands in for one when the request is initialised,
 * and its two methods go straight to the head functions. The answer inherits both directions from
 * CFLHeadResponse and supplies only its command.
 */
#include "protocol/CFL_CU/CFL_CU_GetMenuTool.h"
#include "protocol/codec/CFL_FrameCodec.h"
#include "protocol/detail/CFL_Factory.h"
#include "protocol/detail/CFL_NoFields.h"

CFLCU_GetMenuToolRequest::CFLCU_GetMenuToolRequest() { cfl::initRequest<cfl::NoFields>(*this, CFL_CU_GET_MENU_TOOL); }
CFLCU_GetMenuToolRequest::~CFLCU_GetMenuToolRequest() {}

int CFLCU_GetMenuToolRequest::serialize() { return cfl::writeHead(*this); }

int CFLCU_GetMenuToolRequest::deserialize(char* data, int len) {
    return cfl::readHead(*this, data, len, cfl::Shape::Plain);
}

CFLCU_GetMenuToolResponse::CFLCU_GetMenuToolResponse() : CFLHeadResponse(CFL_CU_GET_MENU_TOOL) {}
CFLCU_GetMenuToolResponse::~CFLCU_GetMenuToolResponse() {}

CFL_REQUEST_FACTORY(CFLCU_GetMenuToolRequest)
CFL_RESPONSE_FACTORY(CFLCU_GetMenuToolResponse)
