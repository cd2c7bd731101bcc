// "cuDoorProgram": a door program for a user and a device (a type, a start
// and an end time) with an opaque block of program data.
//
//   request  large message: inside "Params"
//              <DoorProgram><UserId/><DeviceId/><Type/><StartTime/>
//              <EndTime/></DoorProgram>
//            and the program block as the raw data ("&", "<" and NUL bytes
//            travel as they are)
//   answer   TinyXML "useless" (the salt, required on reading)
//
// Sending: fill the fields, setParam(), encode(), attach getEncodeBuf() /
// getEncodeLen() as the large body and send; serialize() writes the head.
// Receiving: deserialize() reads the head, decode() the envelope.
#ifndef CFL_CU_DOORPROGRAM_H
#define CFL_CU_DOORPROGRAM_H

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUDoorProgramRequest : public CFLLargeMessageRequest {
public:
    CFLCUDoorProgramRequest();
    ~CFLCUDoorProgramRequest() override;

    // Writes "DoorProgram" with its five values.
    int encode_params(CTCXml& xml) override;
    // Reads "DoorProgram" back, "DeviceId" cut to 63 characters.
    int decode_params(CTCXml& xml) override;

    // Replaces the program block: the old one is released, and a copy of
    // length bytes is kept when data is not null and length is above 0
    // (none otherwise). data may point into the old block.
    void setParam(char* data, int length);
    // The program block (owned by the message, null when there is none) and
    // its length.
    char* getParam();
    int getParamLen();

    uint32 _userId;      // "UserId"
    char _deviceId[64];  // "DeviceId"
    uint32 _type;        // "Type"
    uint32 _startTime;   // "StartTime"
    uint32 _endTime;     // "EndTime"
};

class FERRIN_API CFLCUDoorProgramResponse : public CFLSaltRequiredResponse {
public:
    CFLCUDoorProgramResponse();
    ~CFLCUDoorProgramResponse() override;
};

#endif
