// PTZ cruises of a camera: "cuLoadCruise" asks for the cruise with a given
// id and is answered with its definition, "cuSaveCruise" sends a definition
// (or marks the cruise empty) and is answered with the salt alone. The
// definition is an XML text carried as it stands, never read here.
//
//   load request  URL-form  clientid=..&channelno=..&devid=..&cameraid=..&CruiseId=..
//   load answer   URL-form  xml=..        (no content type of its own)
//   save request  URL-form  clientid=..&channelno=..&devid=..&xml=..&cameraid=..
//                           &CruiseId=..&isCruiseEmpty=0|1
//   save answer   TinyXML   "useless" (the salt, required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits; "isCruiseEmpty" reads true for any
// non-zero number. Every pair followed by another is written whole; both
// sides of every received pair are trimmed. The definition travels unescaped:
// inside the save request an "&" in it ends its value on reading, while the
// load answer's "xml", its last value, runs to the end of the body. Keys
// absent from a body leave their fields as they were.
#ifndef CFL_CU_CRUISE_H
#define CFL_CU_CRUISE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCULoadCruiseRequest : public CFLMessageRequest {
public:
    CFLCULoadCruiseRequest();
    ~CFLCULoadCruiseRequest() override;
    // Writes the frame (the body rebuilt on every call), content type 5.
    int serialize() override;
    // Pairs are read through a 512-byte buffer.
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _deviceId[64];  // "devid"
    int32 _channelId;    // "channelno"
    char _cameraId[64];  // "cameraid"
    uint32 m_cruiseId;   // "CruiseId", the last pair
};

class FERRIN_API CFLCULoadCruiseResponse : public CFLMessageResponse {
public:
    CFLCULoadCruiseResponse();
    ~CFLCULoadCruiseResponse() override;
    // Writes "xml=<definition>" and leaves the content type as it is (a new
    // answer sends no Content-Type header).
    int serialize() override;
    // The "xml" value runs to the end of the body and is cut to 7167
    // characters.
    int deserialize(char* data, int len) override;

    char _xml[7168];  // "xml", the cruise definition
};

class FERRIN_API CFLCUSaveCruiseRequest : public CFLMessageRequest {
public:
    CFLCUSaveCruiseRequest();
    ~CFLCUSaveCruiseRequest() override;
    // Writes the frame (the body rebuilt on every call), content type 5.
    int serialize() override;
    // Pairs are read through a 7296-byte buffer.
    int deserialize(char* data, int len) override;

    uint32 _clientId;      // "clientid"
    char _deviceId[64];    // "devid"
    int32 _channelId;      // "channelno"
    char _cameraId[64];    // "cameraid"
    char _xml[7168];       // "xml", the cruise definition
    int32 m_cruiseId;      // "CruiseId"
    bool m_isCruiseEmpty;  // "isCruiseEmpty", the last pair
};

class FERRIN_API CFLCUSaveCruiseResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveCruiseResponse();
    ~CFLCUSaveCruiseResponse() override;
};

#endif
