// Bus information of one device: "cuGetBusInfo".
//
//   request   URL-form   type=..&devid=..
//   answer    head only: the body or large body the host placed in it
//
// The request puts its pairs behind any text the host left in the body;
// serializing again gives the same frame.
#ifndef CFL_CU_BUSINFO_H
#define CFL_CU_BUSINFO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUGetBusInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetBusInfoRequest();
    ~CFLCUGetBusInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid"
    int _type;           // "type", "%u"
};

// The answer has no fields: serialize() writes the head with the body the
// host placed; deserialize() reads the head only (a Content-Length of 8192
// or more at once, -2 for a short inline body).
class FERRIN_API CFLCUGetBusInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetBusInfoResponse();
    ~CFLCUGetBusInfoResponse() override;
};

#endif
