// DVRs on a function server: "addDvr" (a device to take on, with a JSON
// text; the one request of the family whose body may travel as the large
// body), "deleteDvr", "addDvrVolume" (a body the caller supplies) and
// "timingDvr" (a DVR's date and time).
#ifndef CFL_FUN_DVR_H
#define CFL_FUN_DVR_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The body is URL-form pairs, the salt among them, ending in "jsonString="
// and the JSON text raw. A body of up to 8191 characters travels inline;
// a longer one becomes the large body (the inline body empty, Content-Length
// its whole length) and the receiver reads it with decode().
class FERRIN_API CFLAddDvrRequest : public CFLMessageRequest {
public:
    CFLAddDvrRequest();
    ~CFLAddDvrRequest() override;
    // A JSON length set without a text (or a negative one) gives -1.
    int serialize() override;
    // The bytes used, -1 for a bad frame, -2 for a body not fully arrived; a
    // frame announcing 8192 bytes or more reads no body (see decode()).
    int deserialize(char* data, int len) override;

    // Keeps a terminated copy of len bytes of data as the JSON text (made
    // before the old text goes, so data may point into it; a len of 0 keeps
    // an empty text). A null data or a negative len keep no text (null,
    // length 0). 0, or -1 with the old text kept for a len above 64 MiB or
    // when memory runs out.
    int setJsonString(char* data, int len);
    // The JSON text held (null when there is none), owned by the message.
    char* getJsonString() { return _jsonString; }
    // Reads the fields from the large body delivered apart from the frame
    // (len bytes; no terminator needed). -2 when the frame announced an
    // inline body; 0 and nothing read for a null data or a len of 0; -1 for
    // a negative len or one above 64 MiB; 0 otherwise.
    int decode(char* data, int len);

    uint32 _devPort;             // "port"
    int32 _streamType;           // "streamtype"
    char _model[16];             // "model"
    char _devIp[64];             // "ip"
    char _userName[64];          // "username"
    char _userPsw[64];           // "userpsw": never logged
    char _provider[8];           // "provider"
    char _dvrId[64];             // "id"
    int32 _devType;              // "devtype"
    int32 _proxyPort;            // "proxyPort"
    char _registerId[256];       // "regid"
    char _deviceThird[100];      // "deviceThrid"
    uint32 _streamMode;          // "streammode"
    int32 _channelNum;           // "channelnum"
    int32 _loginType;            // "loginType"
    char _spareIp[64];           // "spareip"
    int32 _sparePort;            // "spareport"
    int32 _connType;             // "ConnType"
    char _hosturl[128];          // "HostURL"
    char _spareurl[128];         // "SpareURL"
    int32 _combineStatus;        // "_combineStatus"
    int32 _supportConnectivity;  // "_supportConnectivity"
    int32 _isMapping;            // "isMapping"
    uint32 _onvifPort;           // "onvifPort"
    uint32 _rtspPort;            // "rtspPort"
    char _ipcIp[64];             // "ipcIp"
    int32 _ipcport;              // "ipcPort"
    char _ipcspareIp[64];        // "ipcSpareIp"
    int32 _ipcspareport;         // "ipcSparePort"
    char _deviceSN[48];          // "deviceSN"
    bool _needCheckDevSN;        // "needCheckDevSN": 0 or 1, read as non-zero
    int32 _simulator;            // "simulator"
    uint32 _function;            // "function"
    char* _jsonString;           // "jsonString", last and raw; owned
    int _jsonStringLen;
};

class FERRIN_API CFLAddDvrResponse : public CFLMessageResponse {
public:
    CFLAddDvrResponse();
    ~CFLAddDvrResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session", required
    int32 _proxyPort;   // "proxyPort", optional
};

class FERRIN_API CFLDeleteDvrRequest : public CFLMessageRequest {
public:
    CFLDeleteDvrRequest();
    ~CFLDeleteDvrRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "id"
};

class FERRIN_API CFLDeleteDvrResponse : public CFLSaltResponse {
public:
    CFLDeleteDvrResponse();
    ~CFLDeleteDvrResponse() override;
};

// The head alone: the URL as the caller set it (empty in a new message), no
// content type of its own, the body the caller put into _body or attached
// as the large body.
class FERRIN_API CFLAddDvrVolumeRequest : public CFLMessageRequest {
public:
    CFLAddDvrVolumeRequest();
    ~CFLAddDvrVolumeRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLAddDvrVolumeResponse : public CFLMessageResponse {
public:
    CFLAddDvrVolumeResponse();
    ~CFLAddDvrVolumeResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session", required
};

class FERRIN_API CFLTimingDvrRequest : public CFLMessageRequest {
public:
    CFLTimingDvrRequest();
    ~CFLTimingDvrRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _dvrId[64];   // "id"
    uint64 _dateTime;  // "time": its low 32 bits written, the whole value read
};

class FERRIN_API CFLTimingDvrResponse : public CFLMessageResponse {
public:
    CFLTimingDvrResponse();
    ~CFLTimingDvrResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session", required
};

#endif
