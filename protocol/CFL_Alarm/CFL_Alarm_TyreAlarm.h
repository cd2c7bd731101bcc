// Tyre alarms and alarms raised by client units.
//
// "TyreAlarm" reports a tyre alarm of one device with one opaque data block
// that travels as Base64 text: the request's body is built by encode() and
// travels as the large body, decode() reads it back; the answer is a large
// message with no parameters of its own. "CU_ClientAlarm" carries a client
// unit's alarm in an inline URL-form body; its answer is the head alone.
#ifndef CFL_ALARM_TYREALARM_H
#define CFL_ALARM_TYREALARM_H

#include "../CFL_LargeMessage.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLTyreAlarmRequest : public CFLMessageRequest {
public:
    CFLTyreAlarmRequest();  // every field zero, no data
    ~CFLTyreAlarmRequest() override;

    // Writes the head only; Content-Length announces the attached large
    // body (the URL and content type as the caller or sending layer left
    // them).
    int serialize() override;
    // Reads the head and accepts a large body. The body is decode()'s.
    int deserialize(char* data, int len) override;

    // Keeps the Base64 text of the len bytes (_len is then the text's
    // length); a null data or len 0 leaves none.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }

    // Builds "_deviceId", "_status", "_alarmTime", "count" and then "data"
    // with the data text (no "&" behind it) into the encode buffer. 0, or
    // -1 (the old buffer kept) when the buffer would pass 64 MiB or memory
    // runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes: at most five pairs, the fifth running to
    // the end ("&" included). The data stays Base64 text; _len is the
    // received "count", at most the characters received. The encode buffer
    // becomes the split work copy of the body (_encodeLen = len + 1), no
    // body to send.
    int decode(char* text, int len);

    char _deviceId[64];
    int _status;
    uint32 _alarmTime;
    uint32 _len;
    char* _data;       // owned, terminated
    char* _encodeBuf;  // owned
    int32 _encodeLen;
};

class FERRIN_API CFLTyreAlarmResponse : public CFLLargeMessageResponse {
public:
    CFLTyreAlarmResponse();
    ~CFLTyreAlarmResponse() override;

    // The answer has no parameters: nothing is written or read.
    int encode_params(CTCXml& xml) override;
    int decode_params(CTCXml& xml) override;
};

class FERRIN_API CFLClientAlarmRequest : public CFLMessageRequest {
public:
    CFLClientAlarmRequest();  // every field zero
    ~CFLClientAlarmRequest() override;

    // The UrlHelper body "deviceId", "messageData", "type", "status",
    // "channelno" (signed decimals), "alarmTime", "clientID"; content type 5.
    int serialize() override;
    // Reads those keys, keys and values trimmed (other keys ignored, a
    // repeated key overwrites, a missing one leaves its field).
    int deserialize(char* data, int len) override;

    int _channel;
    char _deviceId[64];
    int _type;
    int _status;
    uint32 _alarmTime;
    int _clientID;
    char _messageData[4096];
};

class FERRIN_API CFLClientAlarmResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLClientAlarmResponse();
    ~CFLClientAlarmResponse() override;
};

#endif
