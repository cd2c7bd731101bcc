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
//   control request    head only; encode() builds the sixteen window pairs,
//                                 then &task=<task>
//   start answer       TinyXML    "session"
//   control answer     TinyXML    "session", "id"
//   stop/close answer  TinyXML    "useless" (the salt), required on reading
//   playback answer    head only
//
// The output flags travel as one number: bit i is the lowest bit of
// _output[i]; a reading sets every entry to its bit (0 or 1). Numbers of 32
// bits travel as "%u", so a negative int32 goes out as the decimal of its
// bits and reads back unchanged; floats as "%f" (six decimals). The task is
// an opaque text of the hosts, written raw as the last pair: it may hold
// "&" and "=". Two-step requests: the host sets the fields and the task,
// calls encode() and attaches getEncodeBuf()/getEncodeLen() as the large
// body before sending; the receiver hands that body (or the inline body when
// it travelled inline) to decode().
//
// The answer to "cuCloseMatrix" is a CFLCUMatrixStopResponse carrying the
// close code (made by createResponse or read from a frame);
// CFLCUMatrixCloseResponse has the same body for hosts that build it
// themselves. Threading: a message object is used by one thread at a time;
// the task and the encoded body are owned by the message.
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
    // 0, or -1 when the frame is refused.
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse or a short body.
    // Keys that do not come leave their fields.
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
    // The head alone: no URL unless the sender filled url, no content type
    // of its own; Content-Length announces the attached large body. 0, or -1
    // when the frame is refused.
    int serialize() override;
    // Reads the head only: the bytes used; -1 when it does not parse, -2
    // while an inline body is incomplete; a Content-Length of 8192 or more
    // is accepted at once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the task by a terminated copy of len bytes (none for a null
    // task or len 0; _len is then 0). task may point into the task held.
    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // Builds the three pairs and the task (up to its first NUL) into a new
    // encode buffer. 0, or -1 with the old buffer kept when _len is not 0
    // but there is no task, _len is above 64 MiB or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes in place: NULs are written into text where
    // the first three pairs end and where each key's "=" stood, never at or
    // past text[len]. The fourth pair, and the "task" pair wherever it
    // stands, run to the end of the body ("&" included); keys are trimmed,
    // values are not. The task is a new terminated copy of the text value and
    // _len its length (without "task": empty, _len 0). len 0 gives an empty
    // task and 0. -1 with nothing changed for a null text, a negative len or
    // one above 64 MiB, or when memory runs out.
    int decode(char* text, int len);

    uint32 _clientId;      // "clientid"
    char _matrixId[64];    // "matrixId"
    uint8 _output[32];     // "output": one flag per matrix output 0 to 31
    uint32 _len;           // length of the task
    char* _data;           // "task": the task text, owned, or null
    char* _encodeBuf;      // the text built by encode(), owned, or null
    int32 _encodeLen;      // its length
};

class FERRIN_API CFLCUMatrixStartResponse : public CFLMessageResponse {
public:
    CFLCUMatrixStartResponse();
    ~CFLCUMatrixStartResponse() override;
    // 0, or -1 when the document does not fit the body.
    int serialize() override;
    // The bytes used; -1 for a frame or document that does not read or a
    // missing "session" (an empty one keeps the field).
    int deserialize(char* data, int len) override;

    uint32 _sessionId;  // "session": the session a later stop names
};

class FERRIN_API CFLCUMatrixCloseRequest : public CFLMessageRequest {
public:
    CFLCUMatrixCloseRequest();
    ~CFLCUMatrixCloseRequest() override;
    // 0, or -1 when the frame is refused.
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse or a short body.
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
    // As CFLCUMatrixStartRequest::serialize().
    int serialize() override;
    // As CFLCUMatrixStartRequest::deserialize().
    int deserialize(char* data, int len) override;

    // As in CFLCUMatrixStartRequest.
    void setTask(const char* task, unsigned int len);
    char* getTask() { return _data; }
    uint32 getTaskLen() { return _len; }
    // Builds the sixteen pairs and the task (up to its first NUL) into a new
    // encode buffer and sets Content-Length to its length. 0, or -1 with the
    // old buffer kept when _len is not 0 but there is no task, _len is above
    // 64 MiB or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes without changing it: every pair ends at its
    // "&" but the "task" pair, which runs to the end of the body; keys and
    // values are trimmed, fields whose keys do not come keep their values.
    // The task is a new terminated copy of the text value and _len its
    // length (without "task": empty, _len 0). len 0 gives an empty task and
    // 0. -1 with nothing changed for a null text, a negative len or one above
    // 64 MiB, or when memory runs out.
    int decode(char* text, int len);

    uint32 _clientId;               // "clientid"
    char _matrixId[64];             // "matrixId"
    int32 _controlType;             // "type"
    int32 _tvIndex;                 // "tvIndex"
    int32 _screenId;                // "screenId"
    int32 _subTvIndex;              // "subTvIndex"
    int32 _splitNum;                // "splitNum"
    screenPosition_CU _screenPos;   // "left", "top", "width", "height"
    int32 _tvType;                  // "tvType"
    uint32 _tvWallDBId;             // "tvWallDBId"
    int32 _tvWallVersion;           // "tvWallVersion"
    int32 _zoder;                   // "zoder": layer order of the window
    int32 _subWinNo;                // "subWinNo", -1 by default
    int32 _alarmLevel;              // "alarmLevel"
    uint32 _len;                    // length of the task
    char* _data;                    // "task": the task text, owned, or null
    char* _encodeBuf;               // the text built by encode(), owned, or null
    int32 _encodeLen;               // its length
};

class FERRIN_API CFLCUMatrixControlResponse : public CFLMessageResponse {
public:
    CFLCUMatrixControlResponse();
    ~CFLCUMatrixControlResponse() override;
    // "session", then "id" with the whole _EncodeID. 0, or -1 when the
    // document does not fit the body.
    int serialize() override;
    // The bytes used; -1 for a frame or document that does not read or a
    // missing "session" (an empty one keeps the field). _EncodeID takes the
    // first 127 characters of "id", or becomes empty when "id" is missing or
    // empty.
    int deserialize(char* data, int len) override;

    uint32 _sessionId;      // "session"
    std::string _EncodeID;  // "id"
};

class FERRIN_API CFLCUMatrixPlaybackControlRequest : public CFLMessageRequest {
public:
    CFLCUMatrixPlaybackControlRequest();
    ~CFLCUMatrixPlaybackControlRequest() override;
    // 0, or -1 when the frame is refused.
    int serialize() override;
    // The bytes used, or -1 for a frame that does not parse or a short body.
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
