// Live video of a camera: "cuRequestVideo" asks for the stream and learns
// where and how to fetch it, "cuStopVideo" stops it.
//
//   video request   URL-form   cameraid=..&type=..&mobile=..&planId=..&_trackID=..&isMinRoute=..
//                              &hostIp=..&busitype=..&streamtype=..&isNewMedia=..[&msg1=..]
//   video answer    TinyXML    19 elements (see CFLCUVideoResponse)
//   stop request    URL-form   planId=..&session=..&cameraId=..
//   stop answer     TinyXML    the salt ("useless", optional on reading)
//
// Numbers travel as "%u" (signed and short members as the unsigned value of
// their 32 bits) and read back to the same bits. Keys absent from a request
// body leave their fields as they were.
#ifndef CFL_CU_VIDEO_H
#define CFL_CU_VIDEO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUVideoRequest : public CFLMessageRequest {
public:
    // Zero and empty fields but _trackID 701; method POST.
    CFLCUVideoRequest();
    ~CFLCUVideoRequest() override;
    // "msg1" follows "isNewMedia" only when _extraData is not empty, and only
    // its first 186 characters travel.
    int serialize() override;
    // A pair is read through a 128-byte line, so at most 122 characters of
    // "msg1" are kept.
    int deserialize(char* data, int len) override;

    char _cameraId[64];     // "cameraid"
    int32 _type;            // "type"
    int32 _subStream;       // "streamtype": main or sub stream
    char _extraData[1024];  // "msg1", sent only when not empty
    int32 _isMobile;        // "mobile": the requester is a mobile client
    uint64 _planID;         // "planId"
    int32 _trackID;         // "_trackID", 701 by default
    int32 _isMinRoute;      // "isMinRoute"
    char _hostIp[64];       // "hostIp"
    int32 _busiType;        // "busitype"
    int32 _isNewMedia;      // "isNewMedia", the last fixed pair
};

// Where and how to fetch the stream. The reader needs the first fourteen
// elements ("port" to "password", in its own order) and takes "trackID",
// "isFromDeviceGetStream", "isMinRoute", "isDirectMedia" and "domainType"
// when present; a missing required element ends it with -1, the fields read
// before keeping their new values; an element without text leaves its
// field. _password is a secret: nothing here logs or prints it.
class FERRIN_API CFLCUVideoResponse : public CFLMessageResponse {
public:
    CFLCUVideoResponse();
    ~CFLCUVideoResponse() override;
    int serialize() override;
    // "body" and the required elements must be present; a document that does
    // not parse first prints an "Error in" line on standard output.
    int deserialize(char* data, int len) override;

    int16 _rate;                   // "rate"
    int32 _proto;                  // "protocol": transport protocol
    char _ip[64];                  // "ip": media address
    int16 _port;                   // "port": media port
    int8 _stun;                    // "stum": STUN setting
    int16 _stunPort;               // "stumport"
    char _rtspUrl[1024];           // "url": the stream's RTSP URL
    int16 _type;                   // "type"
    uint32 _sessionId;             // "session": media session
    uint32 _token;                 // "token" of the media session
    int32 _trackID;                // "trackID"
    int16 _manufacturer;           // "manufacturer": device maker code
    int16 _model;                  // "model": device model code
    char _userName[64];            // "username" for direct media
    char _password[128];           // "password" for direct media (secret)
    int32 _isFromDeviceGetStream;  // "isFromDeviceGetStream"
    int32 _isMinRoute;             // "isMinRoute"
    int32 _isDirectMedia;          // "isDirectMedia"
    int32 _domainType;             // "domainType"
};

class FERRIN_API CFLCUStopVideoRequest : public CFLMessageRequest {
public:
    CFLCUStopVideoRequest();
    ~CFLCUStopVideoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;     // "session": the media session to stop
    uint64 _planId;        // "planId"
    char _szCameraId[64];  // "cameraId", the last pair
};

// The answer: only the salt.
class FERRIN_API CFLCUStopVideoResponse : public CFLSaltResponse {
public:
    CFLCUStopVideoResponse();
    ~CFLCUStopVideoResponse() override;
};

#endif
