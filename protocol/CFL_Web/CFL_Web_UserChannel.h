// The user-channel posts of the web post family (CFL_Web_Post.h):
//
//   Web_AddAllUserChn  large-body post  domainId, sessionId, xmlInfo
//   Web_AddUserChn     large-body post  domainId, sessionId, xmlInfo
//   Web_ModifyUserChn  large-body post  domainId, sessionId, xmlInfo
//   Web_DeleteUserChn  inline post      domainId, sessionId, userids (the
//                      numbers signed, "-1"; the key in lower case)
//
// Every answer is the head alone.
#ifndef CFL_WEB_USERCHANNEL_H
#define CFL_WEB_USERCHANNEL_H

#include "CFL_Web_Post.h"

class FERRIN_API CFLWeb_AddAllUserChnRequest : public CFLWebLargePost {
public:
    CFLWeb_AddAllUserChnRequest();
    ~CFLWeb_AddAllUserChnRequest() override;
};

class FERRIN_API CFLWeb_AddAllUserChnResponse : public CFLWebHeadResponse {
public:
    CFLWeb_AddAllUserChnResponse();
    ~CFLWeb_AddAllUserChnResponse() override;
};

class FERRIN_API CFLWeb_AddUserChnRequest : public CFLWebLargePost {
public:
    CFLWeb_AddUserChnRequest();
    ~CFLWeb_AddUserChnRequest() override;
};

class FERRIN_API CFLWeb_AddUserChnResponse : public CFLWebHeadResponse {
public:
    CFLWeb_AddUserChnResponse();
    ~CFLWeb_AddUserChnResponse() override;
};

class FERRIN_API CFLWeb_ModifyUserChnRequest : public CFLWebLargePost {
public:
    CFLWeb_ModifyUserChnRequest();
    ~CFLWeb_ModifyUserChnRequest() override;
};

class FERRIN_API CFLWeb_ModifyUserChnResponse : public CFLWebHeadResponse {
public:
    CFLWeb_ModifyUserChnResponse();
    ~CFLWeb_ModifyUserChnResponse() override;
};

class FERRIN_API CFLWeb_DeleteUserChnRequest : public CFLWebFormPost {
public:
    CFLWeb_DeleteUserChnRequest();
    ~CFLWeb_DeleteUserChnRequest() override;
    // domainId=<n>&sessionId=<n>&userids=<_userIds>, the numbers signed
    // (see CFLWebFormPost::writeSignedForm).
    int serialize() override;

    char _userIds[1024];  // "userids"
};

class FERRIN_API CFLWeb_DeleteUserChnResponse : public CFLWebHeadResponse {
public:
    CFLWeb_DeleteUserChnResponse();
    ~CFLWeb_DeleteUserChnResponse() override;
};

#endif
