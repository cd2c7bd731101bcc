// "getEmapInfo": the address of the electronic-map service.
//
//   request   the head alone: content type 5, the body the sender left in
//             the record, Content-Length its text's length
//   answer    XmlHelper  "ip", "port", "addr", "emapType" under "body"
//
// "port" travels as a signed decimal; "addr" and "emapType" are growable
// texts carried whole. The answer's reader assigns every field (a missing
// element gives 0 or empty) and also accepts a body that does not parse,
// which reads as if every element were missing.
#ifndef CFL_CU_EMAPINFO_H
#define CFL_CU_EMAPINFO_H

#include "../../zuvodirurad_standin/DStr.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUGetEmapInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetEmapInfoRequest();
    ~CFLCUGetEmapInfoRequest() override;
    int serialize() override;
    // The body stays in the record.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLCUGetEmapInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetEmapInfoResponse();
    ~CFLCUGetEmapInfoResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 port;            // "port"
    char ip[64];           // "ip"
    qrn::DStr m_addrs;     // "addr"
    qrn::DStr m_emapType;  // "emapType"
};

#endif
