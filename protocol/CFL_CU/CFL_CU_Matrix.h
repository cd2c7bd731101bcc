// Matrix control of a client unit: a client starts a matrix session that
// puts a task on chosen outputs of a video matrix ("cuStartMatrix"), stops
// it by session ("cuStopMatrix"), closes outputs ("cuCloseMatrix"),
// controls a window of a TV wall ("cuControlMatrix") and steers matrix
// playback ("cfl_matrixplaypack").
//
//   stop request       URL-form   clientid=..&session=..&matrixId=..
//   close request      URL-form   clientid=..&output=<mask>&matrixId=..
//   playback request   URL-form   speed=<%f>&port=..&devid=..
//   start request      head only; encode() builds
//                                 clientid=..&matrixId=..&output=<mask>&task=<task>
//   control request    head only; encode() builds the seventeen pairs of
//                                 _clientId to _subWinNo, then &task=<task>
//   start answer       TinyXML    "session"
//   control answer     TinyXML    "session", "id"
//   stop/close answer  TinyXML    "useless" (the salt), required on reading
//   playback answer    head only
//
// The stop, close, start and control requests and the start and control
// answers are twins of the function server's (CFL_Fun_Matrix.h): one
// definition serves both units, and what they share (the bodies, the output
// mask, the numbers, the two-step surface, the answers) is stated once on it
// (protocol/detail/CFL_TwinMatrix.h). What differs here: the start decoder
// lets a "task" run to the end of the body wherever it stands (the function
// server's reads by place); the control decoder trims values as well as
// keys; the control request carries "tvWallVersion" and its pairs in an
// order of its own; the stop request's matrix id keeps 31 characters. The
// playback messages are the client unit's alone (pair line and reader
// buffer 1024; "speed" as "%f").
//
// The answer to "cuCloseMatrix" is a CFLCUMatrixStopResponse carrying the
// close code (made by createResponse or read from a frame);
// CFLCUMatrixCloseResponse has the same body for hosts that build it
// themselves.
#ifndef CFL_CU_MATRIX_H
#define CFL_CU_MATRIX_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The window rectangle of a matrix control request.
struct screenPosition_CU {
    float left;
    float top;
    float width;
    float height;
};

class FERRIN_API CFLCUMatrixStopRequest : public CFLMessageRequest {
public:
    CFLCUMatrixStopRequest();
    ~CFLCUMatrixStopRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid": the requesting client
    uint32 _sessionId;   // "session": the matrix session to stop
    char _matrixId[32];  // "matrixId"
};

// Answers "cuStopMatrix" and "cuCloseMatrix": the salt alone.
class FERRIN_API CFLCUMatrixStopResponse : public CFLSaltRequiredResponse {
public:
    CFLCUMatrixStopResponse();
    ~CFLCUMatrixStopResponse() override;
};

class FERRIN_API CFLCUMatrixStartRequest : public CFLMessageRequest {
public:
    CFLCUMatrixStartRequest();
    // Frees the task and the encoded body.
    ~CFLCUMatrixStartRequest() override;
    // The head alone.
    int serialize() override;
    // The head in the large-2 shape.
    int deserialize(char* data, int len) override;

    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // The three pairs, then the task raw and last.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // In place, by place: the first three pairs end at their "&", the
    // fourth is all the rest; a "task" pair also runs to the end of the
    // body wherever it stands. Values are not trimmed.
    int decode(char* text, int len);

    uint32 _clientId;    // "clientid"
    char _matrixId[64];  // "matrixId"
    uint8 _output[32];   // "output": one flag per matrix output 0 to 31
    uint32 _len;         // length of the task
    char* _data;         // "task": the task text, owned, or null
    char* _encodeBuf;    // the text built by encode(), owned, or null
    int32 _encodeLen;    // its length
};

class FERRIN_API CFLCUMatrixStartResponse : public CFLMessageResponse {
public:
    CFLCUMatrixStartResponse();
    ~CFLCUMatrixStartResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session": the session a later stop names
};

class FERRIN_API CFLCUMatrixCloseRequest : public CFLMessageRequest {
public:
    CFLCUMatrixCloseRequest();
    ~CFLCUMatrixCloseRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;    // "clientid"
    char _matrixId[64];  // "matrixId"
    uint8 _output[32];   // "output": the outputs to close
};

// The close answer that hosts build themselves; no operation row makes it.
class FERRIN_API CFLCUMatrixCloseResponse : public CFLSaltRequiredResponse {
public:
    CFLCUMatrixCloseResponse();
    ~CFLCUMatrixCloseResponse() override;
};

class FERRIN_API CFLCUMatrixControlRequest : public CFLMessageRequest {
public:
    // Every field zero or empty but _subWinNo, -1.
    CFLCUMatrixControlRequest();
    // Frees the task and the encoded body.
    ~CFLCUMatrixControlRequest() override;
    // As the start request's.
    int serialize() override;
    int deserialize(char* data, int len) override;

    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // The seventeen pairs, then the task raw and last; sets Content-Length
    // to the encoded length.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Without a change to text; keys and values are trimmed.
    int decode(char* text, int len);

    uint32 _clientId;              // "clientid"
    char _matrixId[64];            // "matrixId"
    int32 _controlType;            // "type"
    int32 _tvIndex;                // "tvIndex"
    int32 _screenId;               // "screenId"
    int32 _subTvIndex;             // "subTvIndex"
    int32 _splitNum;               // "splitNum"
    screenPosition_CU _screenPos;  // "left", "top", "width", "height"
    int32 _tvType;                 // "tvType"
    uint32 _tvWallDBId;            // "tvWallDBId"
    int32 _tvWallVersion;          // "tvWallVersion"
    int32 _zoder;                  // "zoder": layer order of the window
    int32 _subWinNo;               // "subWinNo", -1 by default
    int32 _alarmLevel;             // "alarmLevel"
    uint32 _len;                   // length of the task
    char* _data;                   // "task": the task text, owned, or null
    char* _encodeBuf;              // the text built by encode(), owned, or null
    int32 _encodeLen;              // its length
};

class FERRIN_API CFLCUMatrixControlResponse : public CFLMessageResponse {
public:
    CFLCUMatrixControlResponse();
    ~CFLCUMatrixControlResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _sessionId;      // "session"
    std::string _EncodeID;  // "id"
};

class FERRIN_API CFLCUMatrixPlaybackControlRequest : public CFLMessageRequest {
public:
    CFLCUMatrixPlaybackControlRequest();
    ~CFLCUMatrixPlaybackControlRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    float _speed;        // "speed": playback speed
    int32 _port;         // "port"
    char _deviceId[64];  // "devid"
};

// The head alone (shape plain).
class FERRIN_API CFLCUMatrixPlaybackControlResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLCUMatrixPlaybackControlResponse();
    ~CFLCUMatrixPlaybackControlResponse() override;
};

#endif
