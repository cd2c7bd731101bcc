// Decoder matrix and TV wall: "startMatrix" starts a task on a matrix and its
// outputs, "stopMatrix" stops it by its session, "closeMatrix" closes
// outputs of a matrix, "controlMatrix" controls a window of the TV wall,
// "getTVWallConfigInfoVMS" asks for a TV wall's configuration and
// "gettvwalltaskinfocms" for a TV wall task's information.
//
//   stop, close, task-info requests
//                  URL-form bodies, content type 5 (pair lines of 128;
//                  reader buffers 256, 256 and 128)
//   start, control requests, config request, task-info answer
//                  two-step: serialize() writes the head only (URL, content
//                  type and body as the caller left them), deserialize()
//                  reads the head; encode() builds the body in the
//                  message's own buffer, which the sender attaches as the
//                  large body, and decode() reads it back
//   answers        TinyXML bodies, content type 1 (the salt, or "session"
//                  and "id")
//
// The outputs of a matrix travel as one number: bit i is the lowest bit of
// _output[i], and a reading sets every byte to its bit (0 or 1). Numbers
// travel "%u" (a negative one as its unsigned 32-bit value, read back to
// the same value); floats "%f". The task and the TV-wall data are opaque
// texts owned by the message. A message object is used by one thread at a
// time.
#ifndef CFL_FUN_MATRIX_H
#define CFL_FUN_MATRIX_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLMatrixStopRequest : public CFLMessageRequest {
public:
    CFLMatrixStopRequest();
    ~CFLMatrixStopRequest() override;
    // 0, or -1 when the body does not fit or the frame is refused.
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse or a short body.
    // Keys that do not come leave their fields.
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    uint32 _sessionId;   // "session"
    char _matrixId[64];  // "matrixId"
};

// The salt; its reader needs "useless".
class FERRIN_API CFLMatrixStopResponse : public CFLSaltRequiredResponse {
public:
    CFLMatrixStopResponse();
    ~CFLMatrixStopResponse() override;
};

class FERRIN_API CFLMatrixStartRequest : public CFLMessageRequest {
public:
    CFLMatrixStartRequest();
    // Frees the task and the encoded body.
    ~CFLMatrixStartRequest() override;
    // The head only: 0, or -1 when the frame is refused.
    int serialize() override;
    // Reads the head only: the bytes used; -1 when it does not parse, -2
    // while an inline body is incomplete; a Content-Length of 8192 or more is
    // accepted at once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the task by a terminated copy of len bytes (none for a null
    // task or len 0; the length is then 0). task may point into the task
    // held.
    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // Builds "clientid", "matrixId", "output" and then "task" with the task
    // up to its first NUL, raw and last. 0, or -1 with the old buffer kept
    // when a length is set without a task, the length is above 64 MiB or
    // memory runs out.
    int encode();
    // Reads a body of len bytes in place: the first three pairs end at their
    // "&" and the fourth is all the rest ("&" included); a NUL is written
    // over each of those three "&" and over each pair's first "=", never at
    // or past buf[len], so buf must be writable and needs no terminator.
    // Keys are trimmed, values are not; "task" becomes a new terminated copy
    // of its text, the length its text length (empty without "task"). len 0
    // gives an empty task and 0. -1 with nothing changed for a null buf, a
    // negative len or one above 64 MiB, or when memory runs out. The encoded
    // body is left alone; buf may be getTask() or getEncodeBuf().
    int decode(char* buf, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _clientId;     // "clientid"
    char _matrixId[64];   // "matrixId"
    uint8 _output[32];    // "output", one flag per output
    uint32 _len;          // the length of the task
    char* _data;          // "task": owned, terminated
    char* _encodeBuf;     // the encoded body, owned
    int32 _encodeLen;     // its length
};

class FERRIN_API CFLMatrixStartResponse : public CFLMessageResponse {
public:
    CFLMatrixStartResponse();
    ~CFLMatrixStartResponse() override;
    // 0, or -1 (no frame) when the document does not fit the body.
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse, a short body, a
    // document that does not parse (after an "Error in" line on standard
    // output), no "body" or no "session". A "session" without text leaves
    // the field.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session"
};

class FERRIN_API CFLMatrixCloseRequest : public CFLMessageRequest {
public:
    CFLMatrixCloseRequest();
    ~CFLMatrixCloseRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    uint8 _output[32];   // "output", one flag per output
    char _matrixId[64];  // "matrixId"
};

// The salt; its reader needs "useless".
class FERRIN_API CFLMatrixCloseResponse : public CFLSaltRequiredResponse {
public:
    CFLMatrixCloseResponse();
    ~CFLMatrixCloseResponse() override;
};

// Where a window of the TV wall lies.
struct screenPosition_Fun {
    float left;
    float top;
    float width;
    float height;
};

class FERRIN_API CFLMatrixControlRequest : public CFLMessageRequest {
public:
    // _subWinNo starts at -1, every other field at 0 or empty.
    CFLMatrixControlRequest();
    // Frees the task and the encoded body.
    ~CFLMatrixControlRequest() override;
    // The head only (see CFLMatrixStartRequest).
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // Builds the sixteen pairs and then "task" (as CFLMatrixStartRequest),
    // and sets the frame's Content-Length to the encoded length.
    int encode();
    // Reads a body of len bytes without changing it: every pair ends at its
    // "&" but "task", whose value runs to the end of the body ("&" and "="
    // included). Keys are trimmed, values are not; floats are read by strtod
    // and narrowed. "task" becomes a new terminated copy of its text, the
    // length its text length (empty without "task"); keys that do not come
    // leave their fields. Results and refusals as CFLMatrixStartRequest's;
    // the encoded body is left alone.
    int decode(char* buf, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _clientId;               // "clientid"
    char _matrixId[64];             // "matrixId"
    int32 _controlType;             // "type"
    int32 _tvIndex;                 // "tvIndex"
    int32 _subTvIndex;              // "subTvIndex"
    int32 _splitNum;                // "splitNum"
    screenPosition_Fun _screenPos;  // "left", "top", "width", "height"
    int32 _tvType;                  // "tvType"
    int32 _screenId;                // "screenId"
    uint32 _tvWallDBId;             // "tvWallDBId"
    int32 _alarmLevel;              // "alarmLevel"
    int32 _zoder;                   // "zoder"
    int32 _subWinNo;                // "subWinNo", -1 by default
    uint32 _len;                    // the length of the task
    char* _data;                    // "task": owned, terminated
    char* _encodeBuf;               // the encoded body, owned
    int32 _encodeLen;               // its length
};

class FERRIN_API CFLMatrixControlResponse : public CFLMessageResponse {
public:
    CFLMatrixControlResponse();
    ~CFLMatrixControlResponse() override;
    // 0, or -1 (no frame) when the document does not fit the body.
    int serialize() override;
    // As the start answer's; "id" may be absent: _EncodeID then becomes
    // empty, as it does for an "id" without text; else it takes at most 127
    // characters of it.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;      // "session"
    std::string _EncodeID;  // "id"
};

class FERRIN_API CFLFunGetTVWallConfigRequest : public CFLMessageRequest {
public:
    CFLFunGetTVWallConfigRequest();
    // Frees the data and the encoded body.
    ~CFLFunGetTVWallConfigRequest() override;
    // The head only (see CFLMatrixStartRequest).
    int serialize() override;
    int deserialize(char* data, int len) override;

    // Replaces the data by a terminated copy of len bytes (none for null
    // data or len 0; the length is then 0). data may point into the data
    // held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "count" (the length) and then "data" with the data up to its
    // first NUL, raw and last. 0, or -1 with the old buffer kept when a
    // length is set without data, the length is above 64 MiB or memory runs
    // out.
    int encode();
    // Reads a body of len bytes from a terminated copy, which then replaces
    // the encoded body (getEncodeLen() is len + 1): the first pair ends at
    // its "&", the second is all the rest, so "data" takes every byte to the
    // end of the body. "count" goes into the length, which afterwards never
    // exceeds the bytes of data received (a body without "count" keeps the
    // old length as the bound); the data is a new terminated copy (without
    // "data": empty, length 0). len 0 gives empty data and 0. -1 with
    // nothing changed for a null buf, a negative len or one above 64 MiB, or
    // when memory runs out. buf may be getData() or getEncodeBuf().
    int decode(char* buf, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _len;        // "count": the length of _data
    char* _data;        // "data": owned, terminated
    char* _encodeBuf;   // the encoded body, owned
    int32 _encodeLen;   // its length
};

// The salt; its reader needs "useless".
class FERRIN_API CFLFunGetTVWallConfigResponse : public CFLSaltRequiredResponse {
public:
    CFLFunGetTVWallConfigResponse();
    ~CFLFunGetTVWallConfigResponse() override;
};

class FERRIN_API CFLFunGetTVWallTaskInfoRequest : public CFLMessageRequest {
public:
    CFLFunGetTVWallTaskInfoRequest();
    ~CFLFunGetTVWallTaskInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _taskId;         // "taskId"
    int32 _tvwallId;       // "tvwallId"
    char _decoderId[64];   // "deviceCode"
    int32 _type;           // "type"
};

class FERRIN_API CFLFunGetTVWallTaskInfoResponse : public CFLMessageResponse {
public:
    CFLFunGetTVWallTaskInfoResponse();
    // Frees the data and the encoded body.
    ~CFLFunGetTVWallTaskInfoResponse() override;
    // The head only: 0, or -1 when the frame is refused.
    int serialize() override;
    // Reads the head only (see CFLMatrixStartRequest).
    int deserialize(char* data, int len) override;

    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // As CFLFunGetTVWallConfigRequest::encode().
    int encode();
    // Reads a body of len bytes without changing it: every pair ends at its
    // "&" but "data", whose value runs to the end of the body ("&" and "="
    // included). The data is a new terminated copy of its text and the
    // length its text length ("count" is not needed). Results and refusals
    // as CFLFunGetTVWallConfigRequest's; the encoded body is left alone.
    int decode(char* buf, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _len;        // the length of _data ("count" on the wire)
    char* _data;        // "data": owned, terminated
    char* _encodeBuf;   // the encoded body, owned
    int32 _encodeLen;   // its length
};

#endif
