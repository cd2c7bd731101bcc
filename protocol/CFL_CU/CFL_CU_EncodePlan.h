// Encode plans of a channel: "CU_GetEncodePlan" asks for the encode types on
// offer, the common encode type, the bit rate and the device id;
// "CU_SetEncodePlan" sets the encode type and bit rate of a channel.
//
//   get request   URL-form  _devId=..&_channel=..&_expectTime=..&_capacity=..
//   get answer    CTCXml document in the frame body (content type 1):
//                   <EncodeInfo>
//                     <Encodes count="n"><Encode type=".."/> ...</Encodes>
//                     <CommEncode encode=".."/><BitRate bit=".."/><DevId id=".."/>
//                   </EncodeInfo>
//   set request   URL-form  _devId=..&_channel=..&_expectTime=..&_encodeType=..&_bitRate=..
//   set answer    TinyXML   the salt ("useless", required on reading)
//
// Request numbers travel as "%u" (a negative channel as the unsigned value of
// its bits) and read back to the same bits; a key absent from a request body
// leaves its field as it was.
#ifndef CFL_CU_ENCODEPLAN_H
#define CFL_CU_ENCODEPLAN_H

#include <deque>
#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Pairs through a 4224-byte line, read through a 4224-byte buffer.
class FERRIN_API CFLCUGetEncodePlanRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUGetEncodePlanRequest();
    ~CFLCUGetEncodePlanRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];     // "_devId"
    int32 _channel;      // "_channel"
    uint32 _expectTime;  // "_expectTime"
    uint32 _capacity;    // "_capacity", the last pair
};

class FERRIN_API CFLCUGetEncodePlanResponse : public CFLMessageResponse {
public:
    // No encode types, empty texts, bit rate 0.
    CFLCUGetEncodePlanResponse();
    ~CFLCUGetEncodePlanResponse() override;

    // Writes the document into the inline body (content type 1) and the
    // frame; "count" is the number of encode types.
    int serialize() override;
    // The encode types are appended to _encodeTypes: every "Encode" present
    // when "count" (taken as signed) is above 0, none otherwise (a count
    // above 0 without any "Encode" is an error). "id" keeps 31 characters.
    int deserialize(char* data, int len) override;

    char _devId[32];                       // "DevId" "id"
    std::deque<std::string> _encodeTypes;  // "Encodes" / "Encode" "type", in order
    std::string _commEncodeType;           // "CommEncode" "encode"
    uint32 _bitRate;                       // "BitRate" "bit"
};

// Pairs through a 4224-byte line, read through a 4224-byte buffer; the encode
// type is read whole (up to the buffer).
class FERRIN_API CFLCUSetEncodePlanRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUSetEncodePlanRequest();
    ~CFLCUSetEncodePlanRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _devId[64];          // "_devId"
    int32 _channel;           // "_channel"
    uint32 _expectTime;       // "_expectTime"
    std::string _encodeType;  // "_encodeType"
    uint32 _bitRate;          // "_bitRate", the last pair
};

// The answer: only the salt.
class FERRIN_API CFLCUSetEncodePlanResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSetEncodePlanResponse();
    ~CFLCUSetEncodePlanResponse() override;
};

#endif
