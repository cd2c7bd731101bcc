// Traffic messages, batch device properties and flow state of the
// device-management server.
//
// "TrafficMsg" and "BatchSetDevProp" carry a payload the host hands over as
// text, encoded by encode() into a body of the message's own that travels as
// the large body; only the traffic message reads its body back (decode()).
// "FlowState" is the head alone both ways, as are the three answers.
#ifndef CFL_DMS_TRAFFICMSG_H
#define CFL_DMS_TRAFFICMSG_H

#include "../CFL_SaltMessages.h"

class FERRIN_API CFLTrafficMsgRequest : public CFLMessageRequest {
public:
    CFLTrafficMsgRequest();  // type -1, no payload
    ~CFLTrafficMsgRequest() override;

    // Writes the head only, with the URL and content type as the caller or
    // sending layer left them; Content-Length announces the attached large
    // body.
    int serialize() override;
    // The bytes used; -1 for a null data; -2 for a head that does not parse
    // or a short inline body. A body of 8192 bytes or more follows apart.
    int deserialize(char* data, int len) override;

    // Keeps a terminated copy of the len bytes (a null data or len 0 leaves
    // none).
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "type=<type>&count=<len>&data=<payload text>" ("%u" numbers,
    // the payload up to its first NUL). 0, or -1 with the old buffer kept
    // for a null payload with a length, a buffer above 64 MiB or no memory.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes without changing it: "type", "count" and
    // "data", which runs to the end ("&" included); _len is the received
    // "count", at most the characters of "data". The encode buffer is left
    // alone.
    int32 decode(char* buf, int len);

    int _type;
    uint32 _len;
    char* _data;       // owned, terminated
    char* _encodeBuf;  // owned
    int32 _encodeLen;
};

class FERRIN_API CFLTrafficMsgResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLTrafficMsgResponse();
    ~CFLTrafficMsgResponse() override;
};

class FERRIN_API CFLBatchSetDevPropRequest : public CFLMessageRequest {
public:
    CFLBatchSetDevPropRequest();  // no payload
    ~CFLBatchSetDevPropRequest() override;

    // Writes the head: request URL, content type 1; Content-Length
    // announces the attached large body.
    int serialize() override;
    // Reads the head and accepts a large body.
    int deserialize(char* data, int len) override;

    // As CFLTrafficMsgRequest::setData().
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "xmlInfo=<payload text>" into _encodeBuf/_encodeLen. 0, or -1
    // as CFLTrafficMsgRequest::encode().
    int32 encode();

    uint32 _len;
    char* _data;       // owned, terminated
    char* _encodeBuf;  // owned
    int32 _encodeLen;
};

class FERRIN_API CFLBatchSetDevPropResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLBatchSetDevPropResponse();
    ~CFLBatchSetDevPropResponse() override;
};

class FERRIN_API CFLFlowStateRequest : public CFLMessageRequest {
public:
    CFLFlowStateRequest();
    ~CFLFlowStateRequest() override;

    // As CFLBatchSetDevPropRequest's.
    int serialize() override;
    int deserialize(char* data, int len) override;
};

class FERRIN_API CFLFlowStateResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLFlowStateResponse();
    ~CFLFlowStateResponse() override;
};

#endif
