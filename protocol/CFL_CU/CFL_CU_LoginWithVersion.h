// "LoginWithVersion": a client unit reports its version; the server answers
// with its own.
//
//   request    UrlHelper  m_expires=..&m_param=..&clientVersion=..  ("%u")
//   response   UrlHelper  respVersion=..  (content type 5)
#ifndef CFL_CU_LOGINWITHVERSION_H
#define CFL_CU_LOGINWITHVERSION_H

#include "../CFL_Message.h"

class FERRIN_API CFLLoginWithVersionRequest : public CFLMessageRequest {
public:
    CFLLoginWithVersionRequest();
    ~CFLLoginWithVersionRequest() override;
    int serialize() override;
    // A key that does not come sets its field to 0 or empty.
    int deserialize(char* data, int len) override;

    uint32 m_expires;        // "m_expires": session lifetime asked for, seconds
    uint32 m_param;          // "m_param"
    char clientVersion[64];  // "clientVersion"
};

class FERRIN_API CFLLoginWithVersionResponse : public CFLMessageResponse {
public:
    CFLLoginWithVersionResponse();
    ~CFLLoginWithVersionResponse() override;
    int serialize() override;
    // A body without "respVersion" empties it.
    int deserialize(char* data, int len) override;

    char respVersion[64];  // "respVersion"
};

#endif
