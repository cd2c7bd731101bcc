// Shared bases of the messages whose whole body is the salt.
//
// CFLSaltResponse: a TinyXML body with the one element "useless" holding the
// salt; its reader needs the root "body" and takes "useless" when present
// (CFLSaltRequiredResponse: needs it); "useless" without text keeps the salt.
// CFLSaltRequest: the URL-form body "useless=<salt>"; its reader takes the
// salt from the text after the body's first "=" when "useless" occurs in it.
#ifndef CFL_SALTMESSAGES_H
#define CFL_SALTMESSAGES_H

#include "protocol/CFL_Message.h"

class FERRIN_API CFLSaltResponse : public CFLMessageResponse {
public:
    ~CFLSaltResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltResponse(uint32 operation);
};

// The same, for the answers whose reader needs the element "useless".
class FERRIN_API CFLSaltRequiredResponse : public CFLSaltResponse {
public:
    ~CFLSaltRequiredResponse() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltRequiredResponse(uint32 operation);
};

class FERRIN_API CFLSaltRequest : public CFLMessageRequest {
public:
    ~CFLSaltRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

protected:
    explicit CFLSaltRequest(uint32 operation);
};

#endif
