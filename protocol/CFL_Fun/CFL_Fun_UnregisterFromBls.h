// "unregister": a server unit withdraws from the server that manages it.
#ifndef CFL_FUN_UNREGISTERFROMBLS_H
#define CFL_FUN_UNREGISTERFROMBLS_H

#include "../CFL_Message.h"

// Adds no data to its base: the operation itself is the whole message.
class FERRIN_API CFLUnregisterFromBlsRequest : public CFLMessageRequest {
public:
    CFLUnregisterFromBlsRequest();
    ~CFLUnregisterFromBlsRequest() override;
    int serialize() override;
    // Takes the head only; no pair is looked for in a body.
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLUnregisterFromBlsResponse : public CFLMessageResponse {
public:
    CFLUnregisterFromBlsResponse();
    ~CFLUnregisterFromBlsResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    // The one value the answer's XML body carries.
    uint32 _time;  // "time"
};

#endif
