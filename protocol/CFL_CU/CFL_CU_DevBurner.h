// Disc burners of a device: "CU_ControlDevBurner" sends a burner command,
// "CU_GetDevBurnerCDState" asks for the state of the disc in one burner.
//
//   control request   URL-form   _deviceId=..&_controlType=..&_channelMask=..&_emMode=..&_emPack=..
//                                &_burntype=..&_startTime=..&_endTime=..&_burnerMask=..
//   control answer    TinyXML    the salt ("useless", required on reading)
//   state request     URL-form   _deviceId=..&_burnerId=..
//   state answer      TinyXML    thirteen elements named as the fields, "%u"
//
// Signed 32-bit fields travel as the unsigned value of their bits and read
// back to the same value; the two times travel as signed 64-bit decimals.
#ifndef CFL_CU_DEVBURNER_H
#define CFL_CU_DEVBURNER_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUControlDevBurnerRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _burntype 1 and _endTime -1; method POST.
    CFLCUControlDevBurnerRequest();
    ~CFLCUControlDevBurnerRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
    int32 _controlType;  // "_controlType"
    int32 _channelMask;  // "_channelMask"
    int32 _burnerMask;   // "_burnerMask", the last pair
    int32 _emMode;       // "_emMode"
    int32 _emPack;       // "_emPack"
    int32 _burntype;     // "_burntype", 1 by default
    int64 _startTime;    // "_startTime"
    int64 _endTime;      // "_endTime", -1 by default
};

// The answer: only the salt.
class FERRIN_API CFLCUControlDevBurnerResponse : public CFLSaltRequiredResponse {
public:
    CFLCUControlDevBurnerResponse();
    ~CFLCUControlDevBurnerResponse() override;
};

class FERRIN_API CFLCUGetDevBurnerCDStateRequest : public CFLMessageRequest {
public:
    CFLCUGetDevBurnerCDStateRequest();
    ~CFLCUGetDevBurnerCDStateRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "_deviceId"
    uint32 _burnerId;    // "_burnerId"
};

// The disc state. Every element is required on reading: a missing one ends
// the reading with -1 (the fields read before it keep their new values); an
// empty element leaves its field.
class FERRIN_API CFLCUGetDevBurnerCDStateResponse : public CFLMessageResponse {
public:
    CFLCUGetDevBurnerCDStateResponse();
    ~CFLCUGetDevBurnerCDStateResponse() override;
    int serialize() override;
    // "body" and every element must be present; a document that does not
    // parse first prints an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    uint32 _burnerId;
    int32 _burnerState;
    int32 _romType;
    int32 _operateType;
    int32 _processState;
    int32 _startTime;
    int32 _elapseTime;
    int32 _totalSpace;
    int32 _remainSpace;
    int32 _burned;
    int32 _channelMask;
    int32 _emMode;
    int32 _emPack;
};

#endif
