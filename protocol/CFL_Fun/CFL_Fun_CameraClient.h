// Cameras and the clients that receive their streams: "addCamera",
// "deleteCamera", "addClient" and "deleteClient".
#ifndef CFL_FUN_CAMERACLIENT_H
#define CFL_FUN_CAMERACLIENT_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// Asks for a camera's stream to be added. The text members are fixed arrays that include the
// terminating NUL, so a 64-byte one holds 63 characters. A member travels only if the pair table
// in the .cpp names it, so a new one needs a row there.
class FERRIN_API CFLAddCameraRequest : public CFLMessageRequest {
public:
    CFLAddCameraRequest();
    ~CFLAddCameraRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _cameraId[64];           // "cameraid"
    char _devIp[64];              // "devip"
    // The device port is 16 bits wide, while the multicast ports below are 32 bits wide.
    uint16 _devPort;              // "devport"
    uint32 _devType;              // "devtype"
    char _userName[64];           // "username"
    char _userPsw[64];            // "userpsw"
    uint32 _streamType;           // "streamtype"
    uint32 _prot;                 // "prot"
    uint32 _forceKeyFrame;        // "keyframe"
    // Room for 1023 characters and the NUL, by far the largest part of the form; the line size in
    // the pair table has to allow for it.
    char _rtspUrl[1024];          // "url"
    uint32 _token;                // "token"
    char _registerId[128];        // "regid"
    char _multicastIp[64];        // "multicastIp"
    uint32 _multicastPort;        // "multicastPort"
    char _subMulticastIp[64];     // "subMulticastIp"
    uint32 _subMulticastPort;     // "subMulticastPort"
    uint32 _cvrType;              // "cvrType"
    char _audioMulticaseIp[64];   // "audioMulticaseIp"
    uint32 _audioMulticasetPort;  // "audioMulticasePort"
};

// The answer to addCamera. It also carries the salt, which is inherited and so not declared here.
class FERRIN_API CFLAddCameraResponse : public CFLMessageResponse {
public:
    CFLAddCameraResponse();
    ~CFLAddCameraResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _url[1024];           // "url"
    char _registerAddr[1024];  // "registerAddr"
    char _md5Token[128];       // "md5"
    // Keep this value: addClient names its camera with it, and deleteCamera needs it to end the
    // session.
    uint32 _cameraSessionId;   // "cameraSessionId"
};

class FERRIN_API CFLDeleteCameraRequest : public CFLMessageRequest {
public:
    CFLDeleteCameraRequest();
    ~CFLDeleteCameraRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    // The id that the addCamera answer gave, not the "cameraid" text of the request.
    uint32 _cameraSessionId;  // "cameraSessionId"
};

class FERRIN_API CFLDeleteCameraResponse : public CFLSaltResponse {
public:
    CFLDeleteCameraResponse();
    ~CFLDeleteCameraResponse() override;
};

// Adds a receiver to a camera session that already exists, so an addCamera answer must have come
// first.
class FERRIN_API CFLAddClientRequest : public CFLMessageRequest {
public:
    CFLAddClientRequest();
    ~CFLAddClientRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint16 _clientPort;       // "clientport"
    uint32 _clientType;       // "clienttype"
    uint32 _prot;             // "prot"
    uint32 _token;            // "token"
    uint32 _cameraSessionId;  // "cameraSessionId"
    char _clientName[64];     // "clientname"
    char _clientIp[64];       // "clientip"
    // The one 64-bit number among these messages; passing it through a uint32 would lose its upper
    // half.
    uint64 _clientId;         // "clientid"
    // Set by the constructor, so a caller that wants another value assigns it afterwards.
    int32 _trackID;           // "_trackID", 701 by default
};

class FERRIN_API CFLAddClientResponse : public CFLMessageResponse {
public:
    CFLAddClientResponse();
    ~CFLAddClientResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    // Needed later by deleteClient, which sends nothing else but the salt.
    uint32 _clientSessionId;  // "clientSessionId"
    uint32 _token;            // "token"
};

class FERRIN_API CFLDeleteClientRequest : public CFLMessageRequest {
public:
    CFLDeleteClientRequest();
    ~CFLDeleteClientRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientSessionId;  // "clientSessionId"
};

class FERRIN_API CFLDeleteClientResponse : public CFLSaltResponse {
public:
    CFLDeleteClientResponse();
    ~CFLDeleteClientResponse() override;
};

#endif
