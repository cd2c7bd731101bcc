// "SafeLogin": the digest login of a client unit; the server answers with a
// random text and its version.
//
//   request    UrlHelper  username=..&digest=..
//   response   XmlHelper  "username", "random", "version", "id" (signed)
//
// How the digest is formed and the random text chosen is the client's and the
// server's business: the classes only carry the fields.
#ifndef CFL_CU_SAFELOGIN_H
#define CFL_CU_SAFELOGIN_H

#include "../CFL_Message.h"

class FERRIN_API CFLSafeLoginRequest : public CFLMessageRequest {
public:
    CFLSafeLoginRequest();
    ~CFLSafeLoginRequest() override;
    int serialize() override;
    // A key that does not come empties its field.
    int deserialize(char* data, int len) override;

    char username[128];  // "username"
    char digest[128];    // "digest"
};

class FERRIN_API CFLSafeLoginResponse : public CFLMessageResponse {
public:
    CFLSafeLoginResponse();
    ~CFLSafeLoginResponse() override;
    // Writes the frame (content type 1).
    int serialize() override;
    // Every field is assigned (a missing element gives 0 or empty); a body
    // that is no XML reads as if every element were missing.
    int deserialize(char* data, int len) override;

    char username[128];  // "username"
    char random[64];     // "random"
    char version[128];   // "version"
    int32 id;            // "id"
};

#endif
