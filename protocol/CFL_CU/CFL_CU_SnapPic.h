// Snapshots of a client unit: a client asks for a snapshot of one channel of
// a device, stored under the file name it gives ("cuSnapPic"), answered with
// a client name and level; "cuSnapPicBak" is a request without a body of its
// own, answered with the salt.
//
//   snap request       URL-form  id=..&channelno=..&fileName=<name> (the name
//                      raw and last: an "&" in it travels and reads back)
//   snap answer        TinyXML   "clientname", "level", "useless"
//                      (CFLClientNameResponse)
//   backup request     head only, no URL of its own
//   backup answer      TinyXML   "useless" (the salt), required on reading
#ifndef CFL_CU_SNAPPIC_H
#define CFL_CU_SNAPPIC_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUSnapRequest : public CFLMessageRequest {
public:
    CFLCUSnapRequest();
    ~CFLCUSnapRequest() override;
    // "id" and "channelno" each with its "&", then "fileName=" and the whole
    // name as it is.
    int serialize() override;
    // Pairs are cut to 1151 characters; "fileName" runs to the end of the
    // body, "&" and "=" included; keys and values are trimmed; "channelno"
    // keeps its low 8 bits.
    int deserialize(char* data, int len) override;

    char _deviceId[64];    // "id": device code
    uint8 _channel;        // "channelno": channel on the device
    char _fileName[1024];  // "fileName": where the snapshot is stored
};

class FERRIN_API CFLCUSnapResponse : public CFLClientNameResponse<> {
public:
    CFLCUSnapResponse();
    ~CFLCUSnapResponse() override;
};

// The head alone: the URL as the sender left it (empty in a new message),
// the body the sender placed or attached; read in the large-2 shape.
class FERRIN_API CFLCUSnapBakRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCUSnapBakRequest();
    ~CFLCUSnapBakRequest() override;
};

class FERRIN_API CFLCUSnapBakResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSnapBakResponse();
    ~CFLCUSnapBakResponse() override;
};

#endif
