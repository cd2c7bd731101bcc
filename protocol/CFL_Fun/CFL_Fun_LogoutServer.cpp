/*
 * Gives both logout messages the same command code through their salt base constructors and hands
 * each class to its factory macro; no body code is needed.
 */
#include "protocol/CFL_Fun/CFL_Fun_LogoutServer.h"

#include "protocol/detail/CFL_Factory.h"

CFLLogoutFunServerRequest::CFLLogoutFunServerRequest() : CFLSaltRequest(CFL_LOGOUT_FUN_SERVER) {}
CFLLogoutFunServerRequest::~CFLLogoutFunServerRequest() {}

CFLLogoutFunServerResponse::CFLLogoutFunServerResponse() : CFLSaltResponse(CFL_LOGOUT_FUN_SERVER) {}
CFLLogoutFunServerResponse::~CFLLogoutFunServerResponse() {}

CFL_REQUEST_FACTORY(CFLLogoutFunServerRequest)
CFL_RESPONSE_FACTORY(CFLLogoutFunServerResponse)
