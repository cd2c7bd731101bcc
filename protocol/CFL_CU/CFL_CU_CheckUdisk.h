// "cuCheckUdisk": sends the id of a removable (USB) disk and receives a
// status code for it.
//
//   request    URL-form   id=..  (the pair is formatted in a 128-byte line:
//                                 ids of up to 124 characters travel whole)
//   response   TinyXML    "status", "%u" (the default -1 as 4294967295)
#ifndef CFL_CU_CHECKUDISK_H
#define CFL_CU_CHECKUDISK_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUCheckUdiskIdRequest : public CFLMessageRequest {
public:
    CFLCUCheckUdiskIdRequest();
    ~CFLCUCheckUdiskIdRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _uDiskId[128];  // "id"
};

class FERRIN_API CFLCUCheckUdiskIdResponse : public CFLMessageResponse {
public:
    // Status -1.
    CFLCUCheckUdiskIdResponse();
    ~CFLCUCheckUdiskIdResponse() override;
    int serialize() override;
    // Needs "body" and "status"; a document that does not parse is refused
    // after an "Error in" line on standard output. An empty "status" leaves
    // _status.
    int deserialize(char* data, int len) override;

    int32 _status;  // "status"
};

#endif
