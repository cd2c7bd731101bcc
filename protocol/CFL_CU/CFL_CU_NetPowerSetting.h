// Network power settings sent to a device for a user, a type and a period:
// its electric network ("cuSetElectricNet", for one channel) and its fibre
// network ("cuSetFiberNet").
//
// The requests are large messages: their fields travel in the parameter
// document of the envelope,
//
//     <Params>
//       <SetElectricNet>        (or SetFiberNet, without ChnlId)
//         UserId, DeviceId, Type, StartTime, EndTime, ChnlId
//       </SetElectricNet>
//     </Params>
//
// and a raw data part of the caller's choice travels beside it (setParam).
// The sender calls encode() and attaches getEncodeBuf()/getEncodeLen() as the
// large body; the receiver gives the delivered body to decode(), which
// returns -2 when the document lacks the element or a required value. The
// answers are salt-only TinyXML bodies whose reader needs "useless".
#ifndef CFL_CU_NETPOWERSETTING_H
#define CFL_CU_NETPOWERSETTING_H

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSetElectricNetRequest : public CFLLargeMessageRequest {
public:
    CFLCUSetElectricNetRequest();
    ~CFLCUSetElectricNetRequest() override;

    // Writes "SetElectricNet" with every value, "ChnlId" last. 0.
    int encode_params(CTCXml& xml) override;
    // Reads "SetElectricNet": the five values are required, "ChnlId" is read
    // only when present (else _chnlId keeps its value).
    int decode_params(CTCXml& xml) override;

    // The raw data part: a copy of len bytes (a null data or len 0 leaves
    // none; a negative len changes nothing), and the data held.
    void setParam(char* data, int len);
    char* getParam();
    uint32 getParamLen();

    uint32 _userId;      // "UserId"
    char _deviceId[64];  // "DeviceId"
    uint32 _chnlId;      // "ChnlId"
    uint32 _type;        // "Type"
    uint32 _startTime;   // "StartTime"
    uint32 _endTime;     // "EndTime"
};

class FERRIN_API CFLCUSetFiberNetRequest : public CFLLargeMessageRequest {
public:
    CFLCUSetFiberNetRequest();
    ~CFLCUSetFiberNetRequest() override;

    // Writes and reads "SetFiberNet" with its five values, all required.
    int encode_params(CTCXml& xml) override;
    int decode_params(CTCXml& xml) override;

    // As CFLCUSetElectricNetRequest.
    void setParam(char* data, int len);
    char* getParam();
    uint32 getParamLen();

    uint32 _userId;      // "UserId"
    char _deviceId[64];  // "DeviceId"
    uint32 _type;        // "Type"
    uint32 _startTime;   // "StartTime"
    uint32 _endTime;     // "EndTime"
};

class FERRIN_API CFLCUSetElectricNetResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetElectricNetResponse();
    ~CFLCUSetElectricNetResponse() override;
};

class FERRIN_API CFLCUSetFiberNetResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetFiberNetResponse();
    ~CFLCUSetFiberNetResponse() override;
};

#endif
