// Vehicle areas of a client unit: "cuLoadAreaInfo" loads areas,
// "cuSaveAreaInfo" saves one, "cuDeleteAreaInfo" deletes areas and
// "cuGetAreaPoints" fetches the points of one area.
//
//   load request      URL-form   AreaReqType=..&type=..
//   load answer       head only; encode() builds size=<len>&xml=<text>
//   save request      head only; encode() builds type=..&id=..&attribute=..&name=..&speed=..&carLimit=..
//                                &count=<len>&Radius=..&startTime=..&endtime=..&OverSpeedTime=..&AreaAttr=..
//                                &data=<area data as text>
//   save answer       TinyXML    "id" (required on reading)
//   delete request    URL-form   id=..
//   delete answer     TinyXML    "useless" (the salt), "id"; both optional
//   points request    URL-form   id=..
//   points answer     head only; encode() as the load answer
//
// The URL-form requests put their pairs behind any text the host left in the
// body; serializing again gives the same frame. Numbers travel as "%u" (a
// negative int as its unsigned 32-bit value) and read back to the same value.
// The area data and the returned texts are opaque.
#ifndef CFL_CU_AREAINFO_H
#define CFL_CU_AREAINFO_H

#include "../CFL_Message.h"
#include "../CFL_SizeXml.h"

class FERRIN_API CFLCUGetAreaInfoRequest : public CFLMessageRequest {
public:
    CFLCUGetAreaInfoRequest();
    ~CFLCUGetAreaInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _areaType;  // "type"
    int _reqType;   // "AreaReqType"
};

// The areas loaded: the text travels as the large body.
class FERRIN_API CFLCUGetAreaInfoResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetAreaInfoResponse();
    ~CFLCUGetAreaInfoResponse() override;
};

// Saves one area. serialize() writes the head only (URL, content type and
// body as the caller left them); the encoded body travels as the large body.
class FERRIN_API CFLCUSaveAreaInfoRequest : public CFLMessageRequest {
public:
    CFLCUSaveAreaInfoRequest();
    ~CFLCUSaveAreaInfoRequest() override;
    int serialize() override;
    // Reads the head only; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the data by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). data may point into the data held.
    void setData(const char* data, uint32 len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds the twelve pairs and the data (up to its first NUL) into the
    // encode buffer. 0, or -1 with the old buffer kept when _len is not 0
    // but there is no data, _len is above 64 MiB or memory runs out.
    int32 encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes in place: NULs are written into text where
    // the first twelve pairs end and where each key's "=" stood, never at or
    // past text[len], so text must be writable. The thirteenth pair, and the
    // "data" pair wherever it stands, run to the end (the data may hold "&"
    // and "="); keys are trimmed, values are not. "count" goes into _len,
    // which afterwards never exceeds the bytes of data received; the data is
    // a new terminated copy (without "data": empty, _len 0). len 0 gives
    // empty data and 0. text may be getEncodeBuf() or getData().
    int32 decode(char* text, int32 len);

    char _areaId[64];       // "id"
    int _areaType;          // "type"
    char _areaAttr[32];     // "attribute"
    char _areaName[64];     // "name"
    int _maxSpeed;          // "speed"
    int _carlimit;          // "carLimit"
    double _dRadius;        // "Radius", six decimals
    char _szStartTime[32];  // "startTime"
    char _szEndTime[32];    // "endtime"
    int _nOverspeedTime;    // "OverSpeedTime"
    int _nAreaAttr;         // "AreaAttr"
    uint32 _len;            // "count": the length of _data
    char* _data;            // "data": owned, terminated
    char* _encodeBuf;       // the encoded body, owned
    int32 _encodeLen;       // its length
};

class FERRIN_API CFLCUSaveAreaInfoResponse : public CFLMessageResponse {
public:
    CFLCUSaveAreaInfoResponse();
    ~CFLCUSaveAreaInfoResponse() override;
    int serialize() override;
    // Needs "body" and "id"; a document that does not parse is refused after
    // an "Error in" line on standard output. An "id" without text leaves
    // _areaId.
    int deserialize(char* data, int len) override;

    char _areaId[64];  // "id"
};

class FERRIN_API CFLCUDeleteAreaInfoRequest : public CFLMessageRequest {
public:
    CFLCUDeleteAreaInfoRequest();
    ~CFLCUDeleteAreaInfoRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _areaId[1024];  // "id"
};

class FERRIN_API CFLCUDeleteAreaInfoResponse : public CFLMessageResponse {
public:
    CFLCUDeleteAreaInfoResponse();
    ~CFLCUDeleteAreaInfoResponse() override;
    int serialize() override;
    // As the save answer's, but "useless" and "id" are both optional.
    int deserialize(char* data, int len) override;

    char _areaId[1024];  // "id"
};

class FERRIN_API CFLCUGetAreaPointsRequest : public CFLMessageRequest {
public:
    CFLCUGetAreaPointsRequest();
    ~CFLCUGetAreaPointsRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _areaId[64];  // "id"
};

// The points of the area: the text travels as the large body.
class FERRIN_API CFLCUGetAreaPointsResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetAreaPointsResponse();
    ~CFLCUGetAreaPointsResponse() override;
};

#endif
