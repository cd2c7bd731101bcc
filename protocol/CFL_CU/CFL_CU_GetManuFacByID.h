// "cuGetManuFacByID": the manufacturer's model of a device.
//
//   request  URL-form  id=<device id>&   (the only pair keeps its "&")
//   answer   TinyXML   "model", "devid"; both optional on reading
#ifndef CFL_CU_GETMANUFACBYID_H
#define CFL_CU_GETMANUFACBYID_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUGetManuFacByIDRequest : public CFLMessageRequest {
public:
    CFLCUGetManuFacByIDRequest();
    ~CFLCUGetManuFacByIDRequest() override;
    int serialize() override;
    // "id" keeps at most 63 characters; without it the field stays as it was.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
};

class FERRIN_API CFLCUGetManuFacByIDResponse : public CFLMessageResponse {
public:
    CFLCUGetManuFacByIDResponse();
    ~CFLCUGetManuFacByIDResponse() override;
    int serialize() override;
    // Needs the root "body". A missing element, or one without text, leaves
    // its field as it was; "model" keeps at most 31 characters, "devid" 63.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid"
    char _model[32];     // "model"
};

#endif
