// "cuStartCarInfo": a client unit asks where and how to fetch the
// car-information stream of a camera.
//
//   request    URL-form   cameraid=..&type=..&streamtype=..[&msg1=..]
//   response   TinyXML    where the stream is and how to log in to it
#ifndef CFL_CU_CARINFO_H
#define CFL_CU_CARINFO_H

#include "../CFL_Message.h"

class FERRIN_API CFLCUCarInfoRequest : public CFLMessageRequest {
public:
    // Everything zero or empty, method POST.
    CFLCUCarInfoRequest();
    ~CFLCUCarInfoRequest() override;
    // Writes the frame (the body is rebuilt on every call; pairs go through a
    // 192-byte line, so "msg1" carries at most 186 characters, and "msg1" is
    // written only when _extraData is not empty).
    int serialize() override;
    // Pairs are cut to 127 characters.
    int deserialize(char* data, int len) override;

    char _cameraId[64];     // "cameraid"
    int32 _type;            // "type"
    int32 _subStream;       // "streamtype"
    char _extraData[1024];  // "msg1", optional
};

class FERRIN_API CFLCUCarInfoResponse : public CFLMessageResponse {
public:
    // Everything zero or empty.
    CFLCUCarInfoResponse();
    ~CFLCUCarInfoResponse() override;
    // Writes the document (16- and 8-bit numbers widened with their sign and
    // written as unsigned 32-bit decimals).
    int serialize() override;
    // All fourteen elements are required; a document that does not parse is
    // refused after one "Error in" line on standard output. Numbers are
    // narrowed to their fields; an element without text leaves its field as
    // it was.
    int deserialize(char* data, int len) override;

    int16 _rate;          // "rate"
    int32 _proto;         // "protocol"
    char _ip[64];         // "ip"
    int32 _port;          // "port"
    char _stun;           // "stum"
    int16 _stunPort;      // "stumport"
    char _rtspUrl[1024];  // "url"
    int16 _type;          // "type"
    int16 _manufacturer;  // "manufacturer"
    int16 _model;         // "model"
    char _userName[64];   // "username"
    char _password[128];  // "password"
    uint32 _sessionId;    // "session"
    uint32 _token;        // "token"
};

#endif
