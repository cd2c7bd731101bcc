// "cuGetManuFacByID": the manufacturer's model of a device.
//
//   request  URL-form  id=<device id>&   (the only pair keeps its "&")
//   answer   TinyXML   "model", "devid"; both optional on reading
//
// A message object is used by one thread at a time.
#ifndef CFL_CU_GETMANUFACBYID_H
#define CFL_CU_GETMANUFACBYID_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetManuFacByIDRequest : public CFLMessageRequest {
public:
    CFLCUGetManuFacByIDRequest();
    ~CFLCUGetManuFacByIDRequest() override;
    // Rebuilds the body from the field: 0, or -1 when the frame is refused.
    int serialize() override;
    // The bytes used, or -1 when the frame does not parse or the body is
    // incomplete. "id" keeps at most 63 characters; without it the field
    // stays as it was.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
};

class FERRIN_API CFLCUGetManuFacByIDResponse : public CFLMessageResponse {
public:
    CFLCUGetManuFacByIDResponse();
    ~CFLCUGetManuFacByIDResponse() override;
    // 0, or -1 (no frame) when the document does not fit the inline body.
    int serialize() override;
    // The bytes used; -1 when the frame does not parse, the body is
    // incomplete, is no XML or has no root "body". A missing element, or one
    // without text, leaves its field as it was; "model" keeps at most 31
    // characters, "devid" 63.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid"
    char _model[32];     // "model"
};

#endif
