// "funNotifyPtsList": the PCS pushes a PTS list to the DAV unit, or announces
// the deletion of one PTS.
#ifndef CFL_FUN_NOTIFYPTSLIST_H
#define CFL_FUN_NOTIFYPTSLIST_H

#include "../CFL_Message.h"

// A two-step request: its body "size=<n>&xml=<document>" is built by
// encode() into a buffer of its own and read back by decode();
// serialize() and deserialize() handle only the frame. The document is the
// raw value of the last key and may hold any character but NUL.
class FERRIN_API CFLNotifyPtsListRequest : public CFLMessageRequest {
public:
    CFLNotifyPtsListRequest();
    ~CFLNotifyPtsListRequest() override;

    // Writes the frame head: the request URL, content type 5 and the inline
    // body as it stands (the sender puts the encoded body there or attaches
    // it as the large body).
    int serialize() override;
    // Reads the frame; a body of 8192 bytes or more is accepted and follows
    // as the large body. The body stays undecoded until decode().
    int deserialize(char* data, int len) override;

    // Replaces the data by a terminated copy of len bytes (none for null
    // data or len 0; _len is then 0). Returns 0, -1 when memory runs out
    // (no data then).
    int setData(const char* data, uint32 len);
    const char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    char* getEncodeBuf() { return _encodeBuf; }
    int getEncodeLen() { return _encodeLen; }

    // Builds the encoded body into getEncodeBuf()/getEncodeLen(). 0, or -1
    // when _len is not 0 but there is no data.
    int encode();
    // Reads an encoded body of len bytes (the inline body or the large one):
    // "size" into _len and the "xml" value, trimmed, into a new terminated
    // _data. _len never exceeds the bytes of data received.
    int decode(char* buf, int len);

    uint32 _len;       // data length, as the "size" key says
    char* _data;       // owned, terminated
    char* _encodeBuf;  // owned encoded body
    int32 _encodeLen;
};

// TinyXML body with the one element "result".
class FERRIN_API CFLNotifyPtsListResponse : public CFLMessageResponse {
public:
    CFLNotifyPtsListResponse();
    ~CFLNotifyPtsListResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int _Result;  // "result"
};

#endif
