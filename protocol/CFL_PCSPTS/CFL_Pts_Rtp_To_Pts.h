// "funPtsRtpToPts": asks a PTS to relay a camera's RTP stream to another
// PTS at a remote address and port.
//
//   request    URL-form   cameraid=..&ip=..&port=..&alias=..
//   response   TinyXML    "result" and "cameraid" (no salt)
#ifndef CFL_PTS_RTP_TO_PTS_H
#define CFL_PTS_RTP_TO_PTS_H

#include "../CFL_Message.h"

class FERRIN_API CPtsRtpToPtsReq : public CFLMessageRequest {
public:
    // Everything zero or empty, method POST.
    CPtsRtpToPtsReq();
    ~CPtsRtpToPtsReq() override;
    int serialize() override;
    // Pairs are cut to 127 characters.
    int deserialize(char* data, int len) override;

    char _CaremaId[64];      // "cameraid"
    char _RemoteIp[64];      // "ip"
    int _RemotePort;         // "port"
    char _AdditionInfo[64];  // "alias"
};

class FERRIN_API CPtsRtpToPtsRes : public CFLMessageResponse {
public:
    // Result 0, empty camera id.
    CPtsRtpToPtsRes();
    ~CPtsRtpToPtsRes() override;
    // Writes the document ("result" as an unsigned 32-bit decimal).
    int serialize() override;
    // Needs "result" and "cameraid"; a document that does not parse is
    // refused after one "Error in" line on standard output. An element
    // without text leaves its field as it was.
    int deserialize(char* data, int len) override;

    int _Result;         // "result"
    char _CaremaId[64];  // "cameraid"
};

#endif
