// Files and configuration texts a client unit stores on its server:
// "cuSaveData" stores a named file with the video-wall, task and device values
// that go with it, "cuLoadData" fetches a file by client id and name,
// "cuSaveConfig" stores a device's configuration text.
//
//   save request    head only; encode() builds
//                     clientid=..&filename=..&tvwallId=..&taskId=..&count=<len>&desc=..&type=..
//                     &data=<file>&devId=..&remaintime=..&tasksortpri=..
//   save answer     TinyXML   "useless" (the salt, required)
//   load request    URL-form  clientid=..&filename=..
//   load answer     head only; encode() builds size=<len>&xml=<file>
//   config request  URL-form  id=..&config=..
//   config answer   TinyXML   "useless" (the salt, required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits. The two URL-form requests put their
// pairs behind the text the host left in the body; serializing again gives
// the same frame.
#ifndef CFL_CU_STOREDDATA_H
#define CFL_CU_STOREDDATA_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"
#include "../CFL_SizeXml.h"

// Stores a file. serialize() writes the head alone (URL, content type and
// body as the caller left them; Content-Length the attached large body's
// length); deserialize() reads the head in the large-2 shape.
class FERRIN_API CFLCUSaveDataRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCUSaveDataRequest();
    ~CFLCUSaveDataRequest() override;

    // Replaces the file by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the file held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the body into the encode buffer, the file (up to its first NUL)
    // with its "&" between "type" and "devId". 0, or -1 with the old buffer
    // kept when _len is not 0 but there is no file, _len is above 64 MiB or
    // memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes in place: a NUL is written where each of the
    // first ten "&" and each key's "=" stood, never at or past data[len], so
    // data must be writable; the eleventh pair is all the rest. Keys are
    // trimmed, values are not. The file ends at its pair's end, so each "&"
    // it holds uses up one cut and the pairs behind it are read from the
    // rest or not at all. "count" goes into _len, which afterwards never
    // exceeds the file received. -1 with nothing changed for a null text, a
    // len below 1 or above 64 MiB, or when memory runs out. data may be
    // getEncodeBuf() or getData().
    int decode(char* data, int len);

    uint32 _clientId;     // "clientid"
    char _filename[256];  // "filename"
    int _tvwallId;        // "tvwallId"
    int _taskId;          // "taskId"
    char _taskDes[256];   // "desc"
    int _fileType;        // "type"
    char _devId[64];      // "devId"
    uint32 m_remaintime;  // "remaintime"
    int m_iTaskSortPRI;   // "tasksortpri", -1 in a new message
    uint32 _len;          // "count": the length of _data
    char* _data;          // "data": the file, owned, terminated
    char* _encodeBuf;     // the encoded body, owned
    int32 _encodeLen;     // its length
};

// The body is the salt alone; a received one keeps at most its first three
// characters, and a body without "useless" is refused (-1).
class FERRIN_API CFLCUSaveDataResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveDataResponse();
    ~CFLCUSaveDataResponse() override;
};

// Each pair goes through a 384-byte line; the reader's pairs are cut to 511
// bytes and trimmed. Keys absent from a body leave their fields.
class FERRIN_API CFLCULoadDataRequest : public CFLMessageRequest {
public:
    CFLCULoadDataRequest();
    ~CFLCULoadDataRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _clientId;     // "clientid"
    char _filename[256];  // "filename", the last pair, raw: read to the end of the body
};

// The file as text: it travels as the large body (see CFLSizeXmlResponse).
class FERRIN_API CFLCULoadDataResponse : public CFLSizeXmlResponse {
public:
    CFLCULoadDataResponse();
    ~CFLCULoadDataResponse() override;
    // As CFLSizeXmlResponse::decode, but a len below 1 is refused too (-1,
    // nothing changed).
    int32 decode(char* text, int32 len);
};

// Each pair goes through a 1152-byte line; the reader's pairs are cut to
// 1151 bytes and trimmed. A configuration text can hold no "&": its pair
// ends there.
class FERRIN_API CFLCUSaveConfigRequest : public CFLMessageRequest {
public:
    CFLCUSaveConfigRequest();
    ~CFLCUSaveConfigRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];      // "id"
    char _configData[1024];  // "config"
};

// The body is the salt alone; a received one keeps at most its first three
// characters, and a body without "useless" is refused (-1).
class FERRIN_API CFLCUSaveConfigResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveConfigResponse();
    ~CFLCUSaveConfigResponse() override;
};

#endif
