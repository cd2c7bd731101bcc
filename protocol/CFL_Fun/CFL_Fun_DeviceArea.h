// The areas of a device and its path plan: "funModifyPathPlan" changes a
// device's path plan address, "funGetDeviceAreaInfos" asks for a device's
// area type and area version, and "funAreasNotify" carries a device's areas
// as an opaque text in a large body.
//
//   path plan, area query requests
//                  URL-form bodies, content type 5, POST (pair lines of 4224
//                  and 192, pair buffers of 4224 and 128)
//   areas notice   two-step: serialize() writes the head alone, with the URL,
//                  content type and body the caller left; encode() builds
//                  "id=<device>&count=<n>&data=<text>" in the message's own
//                  buffer, which the sender attaches as the large body, and
//                  decode() cuts a received one in place
//   answers        TinyXML bodies, content type 1: the salt (its reader needs
//                  "useless"), or "devid", "areaType" and "areaVersion", all
//                  needed by the reader, in that order
#ifndef CFL_FUN_DEVICEAREA_H
#define CFL_FUN_DEVICEAREA_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLModifyPathPlanRequest : public CFLMessageRequest {
public:
    CFLModifyPathPlanRequest();
    ~CFLModifyPathPlanRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "id"
    char _address[64];   // "address", last
};

class FERRIN_API CFLModifyPathPlanResponse : public CFLSaltRequiredResponse {
public:
    CFLModifyPathPlanResponse();
    ~CFLModifyPathPlanResponse() override;
};

class FERRIN_API CFLGetDeviceAreaInfosRequest : public CFLMessageRequest {
public:
    CFLGetDeviceAreaInfosRequest();
    ~CFLGetDeviceAreaInfosRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _deviceId[64];  // "devid", the only pair
};

class FERRIN_API CFLGetDeviceAreaInfosResponse : public CFLMessageResponse {
public:
    CFLGetDeviceAreaInfosResponse();
    ~CFLGetDeviceAreaInfosResponse() override;
    int serialize() override;
    // "body" and every element must be present; a document that does not
    // parse first prints an "Error in" line on standard output. An element
    // without text leaves its field.
    int deserialize(char* data, int len) override;

    char _deviceId[64];       // "devid"
    char _areaType[1024];     // "areaType"
    char _areaVersion[1024];  // "areaVersion"
};

class FERRIN_API CFLNotifyAreasRequest : public CFLMessageRequest {
public:
    CFLNotifyAreasRequest();
    ~CFLNotifyAreasRequest() override;
    // The head alone, the URL as the caller set it (empty in a new message);
    // Content-Length is the attached large body's length, else that of the
    // body text the caller left.
    int serialize() override;
    // Reads the head only; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the data by a terminated copy of len bytes (none for a null
    // data or len 0; the length is then 0). data may point into the data
    // held.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    // Builds "id", "count" (the length) and then "data" with the data up to
    // its first NUL, raw and last, in a buffer of at least the length + 1024
    // bytes. 0, or -1 with the old buffer kept when a length is set without
    // data, the length is above 64 MiB or memory runs out.
    int encode();
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }
    // Reads a body of len bytes in place: the first two pairs end at their
    // "&" and the third is all the rest ("&" and "=" included); a NUL is
    // written over each of those two "&", never at or past buf[len], so buf
    // must be writable and needs no terminator. Keys are trimmed, values are
    // not. "id" fills the device id; "data" becomes a new terminated copy of
    // its text (empty without "data"), and the length is "count" (or the old
    // length when none comes) cut to the characters copied. len 0 gives empty
    // data and 0. The encoded body is left alone; buf may be getData() or
    // getEncodeBuf().
    int decode(char* buf, int len);

    char _deviceId[64];  // "id"
    uint32 _len;         // "count", the length of the data
    char* _data;         // "data": owned, terminated
    char* _encodeBuf;    // the encoded body, owned
    int32 _encodeLen;    // its length
};

class FERRIN_API CFLNotifyAreasReponse : public CFLSaltRequiredResponse {
public:
    CFLNotifyAreasReponse();
    ~CFLNotifyAreasReponse() override;
};

#endif
