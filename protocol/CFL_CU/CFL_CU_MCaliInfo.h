// Calibration information files ("MCali") of a client unit:
// "SaveMCaliInfo" stores a named file, "LoadMCaliInfo" fetches one by name,
// "MCaliInfoNotify" announces a file name.
//
//   save request     head only; encode() builds filename=..&count=<len>&data=<content>
//   save answer      TinyXML    "useless" (the salt; required on reading)
//   load request     URL-form   filename=..
//   load answer      head only; encode() builds size=<len>&xml=<text>
//   notice request   UrlHelper  _filename=..
//   notice answer    head only
//
// The content and the XML text are opaque texts. The load request puts its
// pair behind any text the host left in the body; serializing again gives the
// same frame. File names are cut to 255 characters.
#ifndef CFL_CU_MCALIINFO_H
#define CFL_CU_MCALIINFO_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"
#include "../CFL_SizeXml.h"

// Stores a file. serialize() writes the head only (URL, content type and
// body as the caller left them); the encoded body travels as the large body.
class FERRIN_API CFLSaveMCaliInfoRequest : public CFLMessageRequest {
public:
    CFLSaveMCaliInfoRequest();
    ~CFLSaveMCaliInfoRequest() override;
    int serialize() override;
    // Reads the head only; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the content by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the content held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    unsigned int getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }
    // Builds the body into the encode buffer (the content up to its first
    // NUL). 0, or -1 with the old buffer kept when _len is not 0 but there is
    // no content, _len is above 64 MiB or memory runs out.
    int encode();
    // Reads a body of len bytes in place: NULs are written into text where
    // "filename" and "count" end and where each key's "=" stood, never at or
    // past text[len], so text must be writable. All that follows the second
    // "&", and "data" wherever it stands, is the content, "&", "=" and blanks
    // included; keys are trimmed, values are not. "count" goes into _len,
    // which afterwards never exceeds the content received. len 0 gives empty
    // content and 0. text may be getEncodeBuf() or getData().
    int decode(char* data, int len);

    char _filename[256];  // "filename"
    uint32 _len;          // "count": the length of _data
    char* _data;          // "data": the content, owned, terminated
    char* _encodeBuf;     // the encoded body, owned
    int32 _encodeLen;     // its length
};

// The body is the salt alone; a received one keeps at most its first three
// characters, and a body without "useless" is refused (-1).
class FERRIN_API CFLSaveMCaliInfoResponse : public CFLSaltRequiredResponse {
public:
    CFLSaveMCaliInfoResponse();
    ~CFLSaveMCaliInfoResponse() override;
};

class FERRIN_API CFLLoadMCaliInfoRequest : public CFLMessageRequest {
public:
    CFLLoadMCaliInfoRequest();
    ~CFLLoadMCaliInfoRequest() override;
    int serialize() override;
    // Pairs are cut to 511 bytes and trimmed; "filename" takes the rest of
    // the body, "&" and "=" included; a body without it leaves _filename.
    int deserialize(char* data, int len) override;

    char _filename[256];  // "filename"
};

// The file's content as XML text: it travels as the large body.
class FERRIN_API CFLLoadMCaliInfoResponse : public CFLSizeXmlResponse {
public:
    CFLLoadMCaliInfoResponse();
    ~CFLLoadMCaliInfoResponse() override;
};

// The name travels under "_filename". The body replaces whatever the body
// held; the reader takes the value untrimmed, its key ending at the pair's
// last "=", and a body without "_filename" empties the field.
class FERRIN_API CFLMCaliInfoNotifyRequest : public CFLMessageRequest {
public:
    CFLMCaliInfoNotifyRequest();
    ~CFLMCaliInfoNotifyRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _filename[256];  // "_filename"
};

// Head only: serialize() writes the status line and headers with the body
// the host placed (none in a new answer); deserialize() reads the head and
// ignores any body (-1 for a frame that does not parse or a short body).
class FERRIN_API CFLMCaliInfoNotifyResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLMCaliInfoNotifyResponse();
    ~CFLMCaliInfoNotifyResponse() override;
};

#endif
