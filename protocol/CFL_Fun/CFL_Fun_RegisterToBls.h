// "register": a server unit announces itself to the server that manages it.
#ifndef CFL_FUN_REGISTERTOBLS_H
#define CFL_FUN_REGISTERTOBLS_H

#include "../CFL_Message.h"

class FERRIN_API CFLRegisterToBlsRequest : public CFLMessageRequest {
public:
    CFLRegisterToBlsRequest();
    ~CFLRegisterToBlsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _svrType;            // "type": unit type of the registering server
    int _svrId;              // "id"
    int _capacity;           // "capability"
    int _currSession;        // "session"
    char _svrPath[256];      // "path"
    char _machineSN[256];    // "sn"
    char _tcpAddr[1024];     // "tcpAddr", written when not empty
    char _mtsId[64];         // "marryip", written when not empty
    int _devRegPort;         // "proxyPort", written when above 0
    int _isCloud;            // "isCloud"
    char _mdsAddr[1024];     // "mdsAddr"
    char _mdsUUID[256];      // "mdsUUID"
    char _mdsUsrName[256];   // "mdsUsrName"
    char _mdsPwd[256];       // "mdsPwd"
    int _manufacturer;       // "manufacturer"
    int _isLocalDataCenter;  // "isLocalDataCenter"
    int _publicKeyLen;       // bytes in _publicKey
    char _publicKey[512];    // "publicKey", sent as upper-case hexadecimal
};

class FERRIN_API CFLRegisterToBlsResponse : public CFLMessageResponse {
public:
    CFLRegisterToBlsResponse();
    ~CFLRegisterToBlsResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _time;       // "time": server time
    int _expires;       // "expires": lifetime of the registration in seconds
    int _svrId;         // "id"
    int _cmsKeyLen;     // bytes in _cmsKey
    char _cmsKey[512];  // "cmsKey", sent as upper-case hexadecimal
};

#endif
