// "devSelfCheckNotify": a device's self-check report, its id and a JSON
// document, carried as the large body:
//
//   deviceId=<id>&devinfo=<the document as styled JSON text>
//
// Nothing is escaped: the JSON text travels with its line breaks, and a text
// that holds "&" or "=" (inside a string) cannot be read back. The sender
// calls encode() and attaches getEncodeBuf()/getEncodeLen() as the large
// body; the receiver hands the received body (the large body, or the frame
// body of a short one) to decode(). The answer is the head alone.
#ifndef CFL_DMS_SELFCHECK_H
#define CFL_DMS_SELFCHECK_H

#include "../../zuvodirurad_standin/DStr.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"
#include "../../zuvodirurad_standin/qrn_libs.h"

// serialize(): the frame head only, the URL and the content type as the
// caller set them; deserialize(): the head, -2 for a short inline body, a
// Content-Length of 8192 or more taken at once.
class FERRIN_API CFLDMSDevSelfCheckNotifyRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLDMSDevSelfCheckNotifyRequest();
    ~CFLDMSDevSelfCheckNotifyRequest() override;

    // Rebuilds _encodeBuf from deviceId and devinfo.
    int encode();
    const char* getEncodeBuf();
    int getEncodeLen();
    // Reads a body of len bytes (it need not be terminated; an earlier NUL
    // ends it): deviceId from "deviceId" (at most 63 characters, empty when
    // absent), then devinfo from the JSON text of "devinfo". 0; -1 when that
    // text does not parse (also when it is absent or empty: devinfo then
    // keeps its value), for a null buf or a negative len (nothing changed).
    int decode(const char* buf, int len);

    qrn::DStr _encodeBuf;
    char deviceId[64];
    qrn::Json::Value devinfo;
};

// Head only: content type 5; deserialize() -1 for a short inline body.
class FERRIN_API CFLDMSDevSelfCheckNotifyResponse : public CFLHeadResponse<cfl::Shape::Large1, 5> {
public:
    CFLDMSDevSelfCheckNotifyResponse();
    ~CFLDMSDevSelfCheckNotifyResponse() override;
};

#endif
