// "CU_FaceRecognitionAlarm": a face-recognition alarm of a device channel,
// carrying the recognition result as an opaque JSON text.
//
//   request    head only; the body is built by encode() and travels as the
//              large body: id=..&ptsIp=..&ptsIpy=..&picPort=..&picPorty=..
//              &type=..&channelno=..&status=..&jsonLen=..&jsonData=<JSON>
//              (the JSON text raw, "&" and "=" included)
//   response   TinyXML    the salt ("useless") only
//
// Sending: fill the fields, setJsonData(), encode(), attach getEncodeBuf()
// with getEncodeLen() bytes as the large body, send. Receiving: the
// operation table reads the head; then call decode() with the inline body
// (Content-Length below 8192) or with the large body delivered with it.
#ifndef CFL_CU_FACERECOGNITIONALARM_H
#define CFL_CU_FACERECOGNITIONALARM_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLCUFaceRecognitionAlarmRequest : public CFLMessageRequest {
public:
    // Everything zero, empty or null, method POST.
    CFLCUFaceRecognitionAlarmRequest();
    ~CFLCUFaceRecognitionAlarmRequest() override;
    // Writes the head only (content type 5, the current Content-Length).
    int serialize() override;
    // Reads the head only: the bytes used; -1 when the frame does not parse;
    // -2 when an inline body (Content-Length below 8192) has not fully
    // arrived. A Content-Length of 8192 or more announces a large body.
    int deserialize(char* data, int len) override;

    // Replaces the JSON text with a terminated copy of the len bytes at data
    // and sets m_jsonLen to len. A null data (or no memory) leaves no text
    // and m_jsonLen 0. The encoded body is left as it was.
    void setJsonData(const char* data, unsigned int len);
    // Builds the body into a new encoded buffer (the old one released): the
    // nine pairs, then "jsonData=" and the whole JSON text up to its first
    // NUL byte. 0; -1 with nothing changed when m_jsonLen is set without a
    // JSON text, or the body would exceed 64 MiB, or memory runs out.
    int encode();
    // The encoded body and its length (owned by the message).
    char* getEncodeBuf() { return m_encodeBuf; }
    int getEncodeLen() { return m_encodeLen; }
    // Reads a received body of len bytes: keeps a copy of it in the encoded
    // buffer (m_encodeLen = len + 1, the copy and its terminator), replaces
    // the JSON text and sets the fields of the keys present (m_jsonLen is
    // what "jsonLen" carried, 0 without it, and never more than the length
    // of the JSON text received). The value of "jsonData" runs to the end of
    // the body, "&" and "=" included. Only keys are trimmed.
    int decode(char* data, int len);

    int32 m_channel;      // "channelno"
    char m_deviceId[64];  // "id"
    int32 m_type;         // "type"
    uint8 m_status;       // "status"
    char m_ptsIp[64];     // "ptsIp"
    char m_ptsIpy[64];    // "ptsIpy"
    int32 m_picPort;      // "picPort"
    int32 m_picPorty;     // "picPorty"
    char* m_encodeBuf;    // owned (new[]), or null
    int32 m_encodeLen;
    char* m_jsonData;  // owned (new[]), terminated, or null; "jsonData"
    uint32 m_jsonLen;  // "jsonLen"

private:
    CFLCUFaceRecognitionAlarmRequest(const CFLCUFaceRecognitionAlarmRequest&) = delete;
    CFLCUFaceRecognitionAlarmRequest& operator=(const CFLCUFaceRecognitionAlarmRequest&) = delete;
};

// The answer: its body is the salt; its reader needs "useless".
class FERRIN_API CFLCUFaceRecognitionAlarmResponse : public CFLSaltRequiredResponse {
public:
    CFLCUFaceRecognitionAlarmResponse();
    ~CFLCUFaceRecognitionAlarmResponse() override;
};

#endif
