// Schemes of a client unit: "cuGetSchemeList" fetches every scheme,
// "cuGetSchemeInfo" one scheme with its file, "saveSchemeFile" stores a
// scheme with its file and "deleteSchemeInfo" removes one.
//
//   list request    URL-form  Param=..
//   list answer     head only; encode() builds the document
//                     <Scheme><SchemeList dbid=".." schemename=".." templateid=".."
//                             desc=".." status=".."/> ... one per scheme</Scheme>
//   info request    URL-form  id=..  (behind the text the host left in the body)
//   info answer     head only; encode() builds
//                     id=..&schemename=..&templateid=..&desc=..&status=..&size=<len>&xml=<file>
//   save request    head only; encode() builds
//                     id=..&templateid=..&schemename=..&desc=..&status=..&Param=..&count=<len>&data=<file>
//   save answer     TinyXML   "id" (required)
//   delete request  URL-form  id=..&Param=..
//   delete answer   TinyXML   "useless" (the salt, required)
//
// Numbers travel as "%u" (a signed field as the unsigned value of its 32
// bits) and read back to the same bits. The scheme file is an opaque text
// that runs to the end of its body. A message object is used by one thread at
// a time; the buffers and the list of the large-body classes are owned by the
// message.
#ifndef CFL_CU_SCHEME_H
#define CFL_CU_SCHEME_H

#include <list>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The pair goes through a 4224-byte line into a body emptied first; the
// reader's pairs are cut to 4223 bytes and trimmed. Keys absent from a body
// leave their fields.
class FERRIN_API CFLCuGetSchemeListRequest : public CFLMessageRequest {
public:
    CFLCuGetSchemeListRequest();
    ~CFLCuGetSchemeListRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int m_param;  // "Param"
};

// The schemes travel as a document that encode() builds into _encodebuf
// (the text and a NUL; _encodelen the text's length), which the answering
// host attaches as the large body. serialize() writes the head alone
// (content type 1, Content-Length the attached body's length);
// deserialize() reads the head in the large-2 shape (-2 while a body below
// 8192 bytes is incomplete); the receiver gives the body to decode().
class FERRIN_API CFLCuGetSchemeListResponse : public CFLHeadResponse<cfl::Shape::Large2, 1> {
public:
    typedef struct _Scheme {
        uint32 dbid;           // "dbid"
        char schemeName[256];  // "schemename"
        uint32 templateId;     // "templateid"
        char desc[512];        // "desc"
        int status;            // "status"
    } Scheme;
    typedef std::list<_Scheme> SchemeList;

    CFLCuGetSchemeListResponse();
    ~CFLCuGetSchemeListResponse() override;

    // Builds the document from _schemeList.
    int encode();
    // Appends the schemes of a document of len bytes (an earlier NUL ends
    // it) to _schemeList, each text cut to its field. 0, also for a
    // "Scheme" without entries (nothing added); -1 for a null text, a
    // negative or oversized len, a text that does not parse (an empty one
    // too) or has no root "Scheme" (the entries appended before stay).
    int decode(char* data, int len);

    SchemeList _schemeList;
    char* _encodebuf;  // the encoded document, owned
    int _encodelen;    // its length
};

// The pair goes behind the text the host left in the body (a repeat gives
// the same frame), through a 384-byte line; the reader's pairs are cut to
// 511 bytes and trimmed.
class FERRIN_API CFLCUGetSchemeInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetSchemeInfoRequest();
    ~CFLCUGetSchemeInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _schemeDbid;  // "id"
};

// One scheme with its file. serialize() writes the head alone with the body
// and content type as they stand (Content-Length the attached large body's
// length); deserialize() reads the head in the large-2 shape.
class FERRIN_API CFLCUGetSchemeInfoResponse : public CFLHeadResponse<cfl::Shape::Large2> {
public:
    CFLCUGetSchemeInfoResponse();
    ~CFLCUGetSchemeInfoResponse() override;

    // Replaces the file by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the file held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the body into the encode buffer (the file up to its first NUL).
    // 0, or -1 with the old buffer kept when _len is not 0 but there is no
    // file, _len is above 64 MiB or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes without changing it: every pair ends at its
    // "&" but "xml", which runs to the end of the body; keys and values are
    // trimmed, texts cut to their fields. "size" goes into _len, which
    // afterwards never exceeds the file received (no "xml": empty file, _len
    // 0). -1 with nothing changed for a null text, a len below 1 or above
    // 64 MiB, or when memory runs out. data may be getEncodeBuf() or
    // getData().
    int decode(char* data, int len);

    uint32 _len;            // "size": the length of _data
    char* _data;            // "xml": the file, owned, terminated
    uint32 _dbid;           // "id"
    char _schemeName[256];  // "schemename"
    uint32 _templateId;     // "templateid"
    char _desc[512];        // "desc"
    int _status;            // "status"
    char* _encodeBuf;       // the encoded body, owned
    int32 _encodeLen;       // its length
};

// Stores a scheme with its file. serialize() writes the head alone (URL,
// content type and body as the caller left them; Content-Length the
// attached large body's length); deserialize() reads the head in the
// large-2 shape.
class FERRIN_API CFLCUSaveSchemeFileRequest : public CFLHeadRequest<cfl::UrlKind::None, cfl::Shape::Large2> {
public:
    CFLCUSaveSchemeFileRequest();
    ~CFLCUSaveSchemeFileRequest() override;

    // As CFLCUGetSchemeInfoResponse::setData.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the body into the encode buffer (the file up to its first NUL).
    // 0, or -1 with the old buffer kept when _len is not 0 but there is no
    // file, _len is above 64 MiB or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes in place: a NUL is written where each of the
    // first seven "&" and each key's "=" stood, never at or past data[len],
    // so data must be writable. The eighth pair, and "data" wherever it
    // stands, runs to the end of the body ("&", "=" and blanks included);
    // keys are trimmed, values are not. "count" goes into _len, which
    // afterwards never exceeds the file received. -1 with nothing changed
    // for a null text, a len below 1 or above 64 MiB, or when memory runs
    // out. data may be getEncodeBuf() or getData().
    int decode(char* data, int len);

    uint32 _dbid;           // "id"
    char _schemeName[256];  // "schemename"
    uint32 _templateId;     // "templateid"
    char _desc[512];        // "desc"
    int _status;            // "status"
    int m_param;            // "Param"
    uint32 _len;            // "count": the length of _data
    char* _data;            // "data": the file, owned, terminated
    char* _encodeBuf;       // the encoded body, owned
    int32 _encodeLen;       // its length
};

// The id the server gave the saved scheme.
class FERRIN_API CFLCUSaveSchemeFileResponse : public CFLMessageResponse {
public:
    CFLCUSaveSchemeFileResponse();
    ~CFLCUSaveSchemeFileResponse() override;
    int serialize() override;
    // The bytes used; -1 for a frame that does not parse, a document that
    // does not parse (after an "Error in" line on standard output), no
    // "body" or no "id"; -2 while a body below 8192 bytes is incomplete. A
    // frame announcing 8192 bytes or more is read from its inline part. An
    // "id" without text leaves the field.
    int deserialize(char* data, int len) override;

    int _schemedbid;  // "id"
};

// The pairs go through a 4224-byte line into a body emptied first; the
// reader's pairs are cut to 4223 bytes and trimmed.
class FERRIN_API CFLCUDeleteSchemeInfoRequest : public CFLMessageRequest {
public:
    CFLCUDeleteSchemeInfoRequest();
    ~CFLCUDeleteSchemeInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    uint32 _schemeDbid;  // "id"
    int m_param;         // "Param"
};

// The body is the salt alone; a received one keeps at most its first three
// characters, and a body without "useless" is refused (-1).
class FERRIN_API CFLCUDeleteSchemeInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLCUDeleteSchemeInfoResponse();
    ~CFLCUDeleteSchemeInfoResponse() override;
};

#endif
