// Relations between devices and vehicle areas: "cuGetDeviceAreaRelation"
// fetches them, "cuSaveDeviceAreaRelation" saves them and
// "cuModifyDevAreaInfos" modifies them.
//
//   fetch request     URL-form   useless=<salt>
//   fetch answer      head only; encode() builds size=<len>&xml=<text>
//   save / modify     head only; encode() builds count=<len>&data=<relations as text>
//   their answers     TinyXML    the salt ("useless", required on reading)
//
// The relation text is opaque and may hold "&" and "=".
#ifndef CFL_CU_DEVAREARELATION_H
#define CFL_CU_DEVAREARELATION_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"
#include "../CFL_SizeXml.h"

class FERRIN_API CFLCUGetDeviceAreaRequest : public CFLSaltRequest {
public:
    CFLCUGetDeviceAreaRequest();
    ~CFLCUGetDeviceAreaRequest() override;
};

// The relations fetched: the text travels as the large body.
class FERRIN_API CFLCUGetDeviceAreaResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetDeviceAreaResponse();
    ~CFLCUGetDeviceAreaResponse() override;
};

// The save and modify requests, alike but for the operation. serialize()
// writes the head only (URL, content type and body as the caller left them);
// the encoded body travels as the large body.
class FERRIN_API CFLCUDevAreaRelationDataRequest : public CFLMessageRequest {
public:
    ~CFLCUDevAreaRelationDataRequest() override;
    int serialize() override;
    // Reads the head only; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the data by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the data held.
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "count=<_len>&data=<text>" (the text up to its first NUL) into
    // the encode buffer. 0, or -1 with the old buffer kept when _len is not 0
    // but there is no data, _len is above 64 MiB or memory runs out.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes in place: the first "&" (not at the start)
    // ends the first pair and becomes a NUL, the rest is the second pair
    // whole (a "data" pair runs to the end also when it comes first); each
    // key's "=" becomes a NUL; nothing at or past text[len] is touched, so
    // text must be writable. Keys are trimmed, values are not. "count" goes
    // into _len, which afterwards never exceeds the bytes of data received;
    // the data is a new terminated copy (without "data": empty, _len 0). len
    // 0 gives empty data and 0. text may be getEncodeBuf() or getData().
    int32 decode(char* text, int32 len);

    uint32 _len;       // "count": the length of _data
    char* _data;       // "data": owned, terminated
    char* _encodeBuf;  // the encoded body, owned
    int32 _encodeLen;  // its length

protected:
    explicit CFLCUDevAreaRelationDataRequest(uint32 operation);
};

class FERRIN_API CFLCUSaveDevAreaRelationRequest : public CFLCUDevAreaRelationDataRequest {
public:
    CFLCUSaveDevAreaRelationRequest();
    ~CFLCUSaveDevAreaRelationRequest() override;
};

class FERRIN_API CFLCUModifyDevAreaRelationRequest : public CFLCUDevAreaRelationDataRequest {
public:
    CFLCUModifyDevAreaRelationRequest();
    ~CFLCUModifyDevAreaRelationRequest() override;
};

class FERRIN_API CFLCUSaveDevAreaRelationResponse : public CFLSaltRequiredResponse {
public:
    CFLCUSaveDevAreaRelationResponse();
    ~CFLCUSaveDevAreaRelationResponse() override;
};

class FERRIN_API CFLCUModifyDevAreaRelationResponse : public CFLSaltRequiredResponse {
public:
    CFLCUModifyDevAreaRelationResponse();
    ~CFLCUModifyDevAreaRelationResponse() override;
};

#endif
