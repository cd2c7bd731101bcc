// "CFL_CU_TRAFFICMSG": a traffic message: a code, a from-type and a to-type,
// three numeric parameters and two texts.
//
//   request  URL-form   code=..&fromtype=..&totype=..&param1=..&param2=..&param3=..
//                       &msg2=..&msg1=..   ("msg2" before "msg1", which is last)
//   answer   TinyXML    <code/> alone (no salt); optional on reading
//
// The code is a 16-bit signed number written "%u" after widening with its
// sign (-1 travels as 4294967295) and read back into its low 16 bits; the
// types keep their low 8 bits; "param1" and "param2" travel "%llu" and read
// back whole (the full 64-bit range). Each pair is formatted in a 3200-byte
// line and read through a 3200-byte pair buffer, so two full texts travel
// whole. The writer replaces the body on every call; the reader leaves the
// fields of keys the body lacks.
#ifndef CFL_CU_TRAFFICMESSAGE_H
#define CFL_CU_TRAFFICMESSAGE_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUTrafficMessageRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUTrafficMessageRequest();
    ~CFLCUTrafficMessageRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int16 _code;          // "code"
    uint8 _fromType;      // "fromtype"
    uint8 _toType;        // "totype"
    uint64 _param1;       // "param1"
    uint64 _param2;       // "param2"
    uint32 _param3;       // "param3"
    char _strMsg1[3072];  // "msg1"
    char _strMsg2[3072];  // "msg2"
};

class FERRIN_API CFLCUTrafficMessageResponse : public CFLMessageResponse {
public:
    // Code 0.
    CFLCUTrafficMessageResponse();
    ~CFLCUTrafficMessageResponse() override;
    int serialize() override;
    // Needs the root "body"; a document that does not parse is refused after
    // an "Error in" line on standard output. A missing "code" leaves _code.
    int deserialize(char* data, int len) override;

    int16 _code;  // "code"
};

#endif
