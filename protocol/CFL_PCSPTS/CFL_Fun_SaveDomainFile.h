// "funSaveDomainFile": a named configuration file of a domain, with its
// source, its server and an authorisation text, in a two-step body.
#ifndef CFL_FUN_SAVEDOMAINFILE_H
#define CFL_FUN_SAVEDOMAINFILE_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request. serialize() writes the head only; the body is built by
// encode() and travels as the large body:
//     srcId=..&srcType=..&server=..&type=..&name=..&authString=..&count=<len>&data=<file as text>
// The file content is cut at its first NUL byte on the wire, while "count"
// states its full length; it may hold "&" and "=". A receiver calls decode()
// over the body (inline or large).
class FERRIN_API CFLSaveDomainFileRequest : public CFLMessageRequest {
public:
    CFLSaveDomainFileRequest();
    ~CFLSaveDomainFileRequest() override;

    // The head: URL, content type 5, no inline body.
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body). Fills no field.
    int deserialize(char* buf, int len) override;

    // Replaces the payload with a copy of len bytes (none for null or 0).
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the body into the encode buffer: 0, or -1 (nothing changed)
    // when a length is set without a payload.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes into the fields and the payload (whose length
    // never exceeds the bytes received); the encode buffer then holds the
    // split working copy (len + 1 bytes).
    int32 decode(char* buf, int32 len);

    uint32 _srcId;          // "srcId"
    uint32 _srcType;        // "srcType"
    uint32 _serverId;       // "server"
    uint32 _serverType;     // "type"
    char _configName[256];  // "name"
    char _authString[256];  // "authString"

protected:
    uint32 _len;  // "count"
    char* _data;  // "data", owned, NUL behind it

private:
    char* _encodeBuf;
    int32 _encodeLen;
};

// The answer: only the salt ("useless" required on reading).
class FERRIN_API CFLSaveDomainFileResponse : public CFLSaltRequiredResponse {
public:
    CFLSaveDomainFileResponse();
    ~CFLSaveDomainFileResponse() override;
};

#endif
