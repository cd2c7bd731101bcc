// "cuControlOut": a control command for a channel of a device, sent on
// behalf of a client (device id, channel, client id, command, type).
//
//   request  URL-form   id=..&channelno=..&clientid=..&command=..&type=..
//                       (numbers "%u": a negative one travels as the
//                       unsigned value of its 32 bits and reads back)
//   answer   TinyXML    <clientname/><level/><useless/> (the salt);
//                       "clientname" and "level" optional on reading,
//                       "useless" required
//
// Each pair is formatted in a 128-byte line and read through a 128-byte pair
// buffer (a full device id makes a 67-character pair). The writer replaces
// the body on every call.
#ifndef CFL_CU_CONTROLOUT_H
#define CFL_CU_CONTROLOUT_H

#include "../CFL_ClientNameResponse.h"
#include "../CFL_Message.h"

class FERRIN_API CFLCUControlOutRequest : public CFLMessageRequest {
public:
    // Every field zero or empty; method POST.
    CFLCUControlOutRequest();
    ~CFLCUControlOutRequest() override;
    int serialize() override;
    // Keys the body lacks leave their fields.
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    int32 _channel;      // "channelno"
    uint32 _clientId;    // "clientid"
    int32 _cmd;          // "command"
    int32 m_type;        // "type"
};

// The client that the command came from: _clientName (char[64]) and
// _clientLevel (int32; "level" written "%u").
class FERRIN_API CFLCUControlOutResponse : public CFLClientNameResponse<int32> {
public:
    CFLCUControlOutResponse();
    ~CFLCUControlOutResponse() override;
};

#endif
