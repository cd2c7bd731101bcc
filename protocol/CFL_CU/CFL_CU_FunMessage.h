// Client messages and notices: "cuFunMessage", "CU_GeneralMessage",
// "cuOptNotify" and "notify".
//
//   cuFunMessage       request  URL-form  code=..&fromtype=..&totype=..
//                                         &param1=..&param2=..&msg2=..&msg1=..
//                      answer   TinyXML   code, msg1, msg2
//   CU_GeneralMessage  request  URL-form  _iParam1=..&_iParam2=..&_strMsg1=..
//                                         &_strMsg2=..&_subType=..
//                      answer   TinyXML   _iParam1, _iParam2, _strMsg1, _strMsg2
//   cuOptNotify        request  URL-form  userId=..&time=..&type=..
//                                         &channelid=..&ip=..&msg1=..
//                      answer   TinyXML   the salt ("useless", required)
//   notify             request  the head alone
//                      answer   TinyXML   the salt ("useless", required)
//
// The URL-form requests put their pairs behind any text the host left in the
// body (serializing again gives the same frame); nothing is escaped, so a
// text holding "&" is read back as two pairs. Numbers go out "%u" (a negative
// one as its 32-bit two's complement, which reads back the same), the two
// 64-bit parameters "%llu". The answers' readers take every element as
// optional; an element without text leaves its field.
#ifndef CFL_CU_FUNMESSAGE_H
#define CFL_CU_FUNMESSAGE_H

#include "../../zuvodirurad_standin/DStr.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUMessageRequest : public CFLMessageRequest {
public:
    CFLCUMessageRequest();
    ~CFLCUMessageRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _code;          // "code"
    uint8 _fromType;      // "fromtype": the low 8 bits of the number read
    uint8 _toType;        // "totype": the same
    uint64 _param1;       // "param1", "%llu"
    uint64 _param2;       // "param2", "%llu"
    char _strMsg1[3072];  // "msg1", the last pair
    char _strMsg2[3072];  // "msg2", written before "msg1"
};

class FERRIN_API CFLCUMessageResponse : public CFLMessageResponse {
public:
    CFLCUMessageResponse();
    ~CFLCUMessageResponse() override;
    int serialize() override;
    // Needs the root "body".
    int deserialize(char* data, int len) override;

    int32 _code;          // "code"
    char _strMsg1[3072];  // "msg1"
    char _strMsg2[3072];  // "msg2"
};

class FERRIN_API CFLCUGeneralMessageRequest : public CFLMessageRequest {
public:
    CFLCUGeneralMessageRequest();
    ~CFLCUGeneralMessageRequest() override;
    // As CFLCUMessageRequest.
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _iParam1;      // "_iParam1"
    int32 _iParam2;      // "_iParam2"
    char _strMsg1[64];   // "_strMsg1"
    char _strMsg2[128];  // "_strMsg2"
    int32 _subType;      // "_subType", the last pair
};

// The answer carries the request's fields but the subtype.
class FERRIN_API CFLCUGeneralMessageResponse : public CFLMessageResponse {
public:
    CFLCUGeneralMessageResponse();
    ~CFLCUGeneralMessageResponse() override;
    // As CFLCUMessageResponse.
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _iParam1;
    int32 _iParam2;
    char _strMsg1[64];
    char _strMsg2[128];
};

// An operation notice. The texts have no length of their own; the whole
// body must fit the inline body (else serialize() gives -1 and sends
// nothing). A reader keeps at most 1023 characters of a pair.
class FERRIN_API CFLCUOptNotifyRequest : public CFLMessageRequest {
public:
    CFLCUOptNotifyRequest();
    ~CFLCUOptNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    qrn::DStr channelID;  // "channelid"
    qrn::DStr userID;     // "userId"
    qrn::DStr time;       // "time"
    qrn::DStr optType;    // "type"
    qrn::DStr optDesc;    // "msg1", the last pair
    qrn::DStr userIP;     // "ip"
};

class FERRIN_API CFLCUOptNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLCUOptNotifyResponse();
    ~CFLCUOptNotifyResponse() override;
};

// A request without a body of its own: serialize() writes the head with the
// URL as it stands (empty in a new message) and the body the caller placed
// (or attached as the large body), announcing exactly those bytes;
// deserialize() reads the head only (a Content-Length of 8192 or more at
// once, -2 for a short inline body).
class FERRIN_API CFLNotifyRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLNotifyRequest();
    ~CFLNotifyRequest() override;
};

class FERRIN_API CFLNotifyResponse : public CFLSaltRequiredResponse {
public:
    CFLNotifyResponse();
    ~CFLNotifyResponse() override;
};

#endif
