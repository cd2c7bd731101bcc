// Decoder matrix and TV wall: "startMatrix" starts a task on a matrix and its
// outputs, "stopMatrix" stops it by its session, "closeMatrix" closes
// outputs of a matrix, "controlMatrix" controls a window of the TV wall,
// "getTVWallConfigInfoVMS" asks for a TV wall's configuration and
// "gettvwalltaskinfocms" for a TV wall task's information.
//
//   stop request       URL-form   clientid=..&session=..&matrixId=..
//   close request      URL-form   clientid=..&output=<mask>&matrixId=..
//   task-info request  URL-form   taskId=..&tvwallId=..&deviceCode=..&type=..
//                                 (pair line and reader buffer 128)
//   start request      head only; encode() builds
//                                 clientid=..&matrixId=..&output=<mask>&task=<task>
//   control request    head only; encode() builds the sixteen pairs of
//                                 _clientId to _subWinNo, then &task=<task>
//   config request,    head only; encode() builds count=<length>&data=<data>
//   task-info answer
//   start answer       TinyXML    "session"
//   control answer     TinyXML    "session", "id"
//   stop/close/config answers
//                      TinyXML    "useless" (the salt), required on reading
//
// The stop, close, start and control requests and the start and control
// answers are twins of the client unit's (CFL_CU_Matrix.h): one definition
// serves both units, and what they share (the bodies, the output mask, the
// numbers, the two-step surface, the answers) is stated once on it
// (protocol/detail/CFL_TwinMatrix.h). What differs here: the start decoder
// reads strictly by place (a "task" in the first three places ends at its
// "&"); the control decoder trims keys only and keeps values as sent; the
// control request has no "tvWallVersion" and its pairs in an order of its
// own. The TV-wall configuration and task-information messages are the
// function server's alone; their data is an opaque text owned by the
// message.
#ifndef CFL_FUN_MATRIX_H
#define CFL_FUN_MATRIX_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLMatrixStopRequest : public CFLMessageRequest {
public:
    CFLMatrixStopRequest();
    ~CFLMatrixStopRequest() override;
    int serialize() override;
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
    // The head alone.
    int serialize() override;
    // The head in the large-2 shape.
    int deserialize(char* data, int len) override;

    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // The three pairs, then the task raw and last.
    int encode();
    // In place, strictly by place: the first three pairs end at their "&",
    // the fourth is all the rest ("&" included). Values are not trimmed.
    // buf may be getTask() or getEncodeBuf().
    int decode(char* buf, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    uint32 _clientId;    // "clientid"
    char _matrixId[64];  // "matrixId"
    uint8 _output[32];   // "output", one flag per output
    uint32 _len;         // the length of the task
    char* _data;         // "task": owned, terminated
    char* _encodeBuf;    // the encoded body, owned
    int32 _encodeLen;    // its length
};

class FERRIN_API CFLMatrixStartResponse : public CFLMessageResponse {
public:
    CFLMatrixStartResponse();
    ~CFLMatrixStartResponse() override;
    int serialize() override;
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
    // As the start request's.
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // The sixteen pairs, then the task raw and last; sets Content-Length to
    // the encoded length.
    int encode();
    // Without a change to buf; keys are trimmed, values are not.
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
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;      // "session"
    std::string _EncodeID;  // "id"
};

class FERRIN_API CFLFunGetTVWallConfigRequest : public CFLMessageRequest {
public:
    CFLFunGetTVWallConfigRequest();
    // Frees the data and the encoded body.
    ~CFLFunGetTVWallConfigRequest() override;
    // The head alone, read in the large-2 shape (as the start request's).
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

    uint32 _len;       // "count": the length of _data
    char* _data;       // "data": owned, terminated
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length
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

    int32 _taskId;        // "taskId"
    int32 _tvwallId;      // "tvwallId"
    char _decoderId[64];  // "deviceCode"
    int32 _type;          // "type"
};

class FERRIN_API CFLFunGetTVWallTaskInfoResponse : public CFLMessageResponse {
public:
    CFLFunGetTVWallTaskInfoResponse();
    // Frees the data and the encoded body.
    ~CFLFunGetTVWallTaskInfoResponse() override;
    // The head only.
    int serialize() override;
    // Reads the head in the large-2 shape (as the start request's).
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

    uint32 _len;       // the length of _data ("count" on the wire)
    char* _data;       // "data": owned, terminated
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length
};

#endif
