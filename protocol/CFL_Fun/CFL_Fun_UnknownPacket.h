// Unknown packets: the messages of every frame whose operation has no row.
// They read any frame the frame parser accepts and interpret nothing: the
// body stays in the record as received (or follows as the large body).
#ifndef CFL_FUN_UNKNOWNPACKET_H
#define CFL_FUN_UNKNOWNPACKET_H

#include "../CFL_Message.h"

class FERRIN_API CFLUnknownPacketRequest : public CFLMessageRequest {
public:
    CFLUnknownPacketRequest();
    ~CFLUnknownPacketRequest() override;
    // Writes the URL of the operation's name and the frame with whatever
    // content type, length and body the caller set.
    int serialize() override;
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLUnknownPacketResponse : public CFLMessageResponse {
public:
    CFLUnknownPacketResponse();
    ~CFLUnknownPacketResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;
};

#endif
