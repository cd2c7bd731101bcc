// "cuQueryDoorCamera": which camera belongs to a door.
//
//   request   URL-form   cameraid=<door id>            (no "&" at the end)
//   answer    TinyXML    <body><cameraid>..</cameraid></body>, content type 1
//
// The request's pairs go behind whatever text the host left in the body; a
// repeated serialize() replaces its own pairs, so it writes the same frame.
// Its reader takes pairs of at most 511 characters, key and value trimmed; a
// key that does not come leaves its field.
#ifndef CFL_CU_QUERYDOORCAMERA_H
#define CFL_CU_QUERYDOORCAMERA_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUQueryDoorCameraRequest : public CFLMessageRequest {
public:
    // Empty id; method POST.
    CFLCUQueryDoorCameraRequest();
    ~CFLCUQueryDoorCameraRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _doorId[64];  // "cameraid": the door's id
};

class FERRIN_API CFLCUQueryDoorCameraResponse : public CFLMessageResponse {
public:
    CFLCUQueryDoorCameraResponse();
    ~CFLCUQueryDoorCameraResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a body that is no
    // XML or lacks "body" or "cameraid"; -2 for a body below 8192 bytes that
    // has not fully arrived. The received bytes are read also when the
    // frame announces a large body. An element without text keeps the id.
    int deserialize(char* data, int len) override;

    char _cameraId[64];  // "cameraid"
};

#endif
