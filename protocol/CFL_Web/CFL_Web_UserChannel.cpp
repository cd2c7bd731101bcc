#include "protocol/CFL_Web/CFL_Web_UserChannel.h"

#include <string.h>

#include "protocol/detail/CFL_Factory.h"

CFLWeb_AddAllUserChnRequest::CFLWeb_AddAllUserChnRequest() : CFLWebLargePost(CFL_WEB_ADDALLUSERCHN) {}
CFLWeb_AddAllUserChnRequest::~CFLWeb_AddAllUserChnRequest() {}
CFLWeb_AddAllUserChnResponse::CFLWeb_AddAllUserChnResponse() : CFLWebHeadResponse(CFL_WEB_ADDALLUSERCHN) {}
CFLWeb_AddAllUserChnResponse::~CFLWeb_AddAllUserChnResponse() {}

CFLWeb_AddUserChnRequest::CFLWeb_AddUserChnRequest() : CFLWebLargePost(CFL_WEB_ADDUSERCHN) {}
CFLWeb_AddUserChnRequest::~CFLWeb_AddUserChnRequest() {}
CFLWeb_AddUserChnResponse::CFLWeb_AddUserChnResponse() : CFLWebHeadResponse(CFL_WEB_ADDUSERCHN) {}
CFLWeb_AddUserChnResponse::~CFLWeb_AddUserChnResponse() {}

CFLWeb_ModifyUserChnRequest::CFLWeb_ModifyUserChnRequest() : CFLWebLargePost(CFL_WEB_MODIFYUSERCHN) {}
CFLWeb_ModifyUserChnRequest::~CFLWeb_ModifyUserChnRequest() {}
CFLWeb_ModifyUserChnResponse::CFLWeb_ModifyUserChnResponse() : CFLWebHeadResponse(CFL_WEB_MODIFYUSERCHN) {}
CFLWeb_ModifyUserChnResponse::~CFLWeb_ModifyUserChnResponse() {}

CFLWeb_DeleteUserChnRequest::CFLWeb_DeleteUserChnRequest() : CFLWebFormPost(CFL_WEB_DELETEUSERCHN) {
    memset(_userIds, 0, sizeof _userIds);
}
CFLWeb_DeleteUserChnRequest::~CFLWeb_DeleteUserChnRequest() {}
int CFLWeb_DeleteUserChnRequest::serialize() { return writeSignedForm(_userIds); }
CFLWeb_DeleteUserChnResponse::CFLWeb_DeleteUserChnResponse() : CFLWebHeadResponse(CFL_WEB_DELETEUSERCHN) {}
CFLWeb_DeleteUserChnResponse::~CFLWeb_DeleteUserChnResponse() {}

CFL_REQUEST_FACTORY(CFLWeb_AddAllUserChnRequest)
CFL_RESPONSE_FACTORY(CFLWeb_AddAllUserChnResponse)
CFL_REQUEST_FACTORY(CFLWeb_AddUserChnRequest)
CFL_RESPONSE_FACTORY(CFLWeb_AddUserChnResponse)
CFL_REQUEST_FACTORY(CFLWeb_ModifyUserChnRequest)
CFL_RESPONSE_FACTORY(CFLWeb_ModifyUserChnResponse)
CFL_REQUEST_FACTORY(CFLWeb_DeleteUserChnRequest)
CFL_RESPONSE_FACTORY(CFLWeb_DeleteUserChnResponse)
