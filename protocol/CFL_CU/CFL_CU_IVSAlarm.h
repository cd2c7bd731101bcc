// Intelligent video analysis alarms of a client unit: "cuIVSAlarm" carries
// the alarm's identification, a URL and an opaque data block;
// "cuIVSAlarmWithPic" adds the device address, a message, the result of a
// face comparison, a position, an object type and one picture. Both
// requests' bodies are built by encode() and travel as the large body:
//
//   cuIVSAlarm         type=..&status=..&channelno=..&alarmLevel=..&alarmTime=..&devtype=..&id=..
//                      &alarmSeq=..&url=..&count=<text length>&data=<data in Base64>
//   cuIVSAlarmWithPic  type=..&status=..&channelno=..&alarmLevel=..&alarmTime=..&devtype=..&id=..&ip=..
//                      &alarmSeq=..&message=..&bySimilarity=..&byRange=..&personName=..&year=..&month=..
//                      &day=..&personid=..&importantRank=..&sex=..&facePicNum=..&facePicInfo=..
//                      &personType=..&idType=..&province=..&city=..&uid=..&facePicAddr1=..
//                      &facePicAddr2=..&facePicAddr3=..&dbLongitude=..&dbLatitude=..&dbHeight=..
//                      &dbSpeed=..&dbAngle=..&objectType=..&count=<text length>&data=<data in Base64>
//                      &picDataLen=<text length>&picData=<picture in Base64>
//
// Numbers travel as "%u" (a negative int as its unsigned 32-bit value) and
// read back to the same value; texts travel as they are. The answers are
// the head alone.
//
// Sending: fill the fields, setData() (and setPicData()), encode(), attach
// getEncodeBuf() / getEncodeLen() as the large body and send. Receiving:
// deserialize() reads the head, then decode() reads the body (the inline one,
// or the large body delivered apart). The data block and the picture mean
// different things on the two sides: after setData() / setPicData() the
// accessors give the Base64 text and its length, after decode() the decoded
// bytes and their count. The buffers are owned by the message; a pointer from
// an accessor stays valid until the next setData(), setPicData(), encode(),
// decode() or the destructor.
#ifndef CFL_CU_IVSALARM_H
#define CFL_CU_IVSALARM_H

#include <string>

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

class FERRIN_API CFLIvsAlarmRequest : public CFLMessageRequest {
public:
    CFLIvsAlarmRequest();
    ~CFLIvsAlarmRequest() override;

    // Writes the head as the fields stand (no URL or body of its own; the
    // sending layer sets the content type and length of the large body).
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body).
    int deserialize(char* data, int len) override;

    // Replaces the data block by the Base64 text of the len bytes at data
    // (data may point into the block held, so setData(getData(),
    // getDataLen()) is safe); _len becomes the text's length. Null data or
    // len 0 leave no block and _len 0.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }

    // Builds the body into the encode buffer (at least _len + 1024 bytes,
    // more when the text needs them, so nothing is cut): a pair longer than
    // its 1024-byte line loses the end of its value, never its "&". 0, or -1
    // with the old buffer kept when _len is not 0 but there is no block, the
    // body would pass 64 MiB or memory runs out.
    int32 encode();
    // Reads a body of len bytes: a terminated copy is kept as the encode
    // buffer (_encodeLen = len + 1). The first ten pairs end at their "&"
    // (an "&" at a pair's very start ends the splitting), the eleventh runs
    // to the end of the body; keys are trimmed, values are not. The "data"
    // text is decoded into a fresh block only when "count" is there and not
    // 0; otherwise, and for a text that is not Base64, the block is a zeroed
    // buffer and _len 0.
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    int32 _channel;      // "channelno"
    char _deviceId[64];  // "id"
    int32 _type;         // "type"
    int32 _status;       // "status"
    int32 _alarmLevel;   // "alarmLevel"
    uint32 _alarmTime;   // "alarmTime"
    int32 _deviceType;   // "devtype"
    int32 _alarmSeq;     // "alarmSeq"
    char _ivsURL[1024];  // "url"
    uint32 _len;         // "count": the length of what _data holds
    char* _data;         // "data", owned
    char* _encodeBuf;    // owned
    int32 _encodeLen;
};

class FERRIN_API CFLIvsAlarmResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLIvsAlarmResponse();
    ~CFLIvsAlarmResponse() override;
};

class FERRIN_API CFLIvsAlarmWithPicRequest : public CFLMessageRequest {
public:
    CFLIvsAlarmWithPicRequest();
    ~CFLIvsAlarmWithPicRequest() override;

    // As CFLIvsAlarmRequest.
    int serialize() override;
    int deserialize(char* data, int len) override;

    // As CFLIvsAlarmRequest::setData(), for the data block and the picture.
    void setData(const char* data, unsigned int len);
    char* getData() { return _data; }
    uint32 getDataLen() { return _len; }
    void setPicData(const char* data, unsigned int len);
    char* getPicData() { return _picData; }
    int32 getPicDataLen() { return _picDataLen; }

    // Builds the body into the encode buffer (at least _len + 5280 +
    // _picDataLen bytes, more when the texts need them): a pair longer than
    // its 5120-byte line loses the end of its value, never its "&"; the data
    // block and the picture are written whole. 0, or -1 with the old buffer
    // kept when a length is set without its buffer, the body would pass
    // 64 MiB or memory runs out.
    int32 encode();
    // As CFLIvsAlarmRequest::decode(), with 38 cuts (the 39th pair runs to
    // the end): "data" is decoded when "count" is not 0, "picData" when
    // "picDataLen" is not 0.
    int32 decode(char* text, int len);
    char* getEncodeBuf() { return _encodeBuf; }
    int32 getEncodeLen() { return _encodeLen; }

    int32 _channel;              // "channelno"
    char _deviceId[64];          // "id"
    int32 _type;                 // "type"
    int32 _status;               // "status"
    int32 _alarmLevel;           // "alarmLevel"
    uint32 _alarmTime;           // "alarmTime"
    int32 _deviceType;           // "devtype"
    int32 _alarmSeq;             // "alarmSeq"
    char _deviceIp[64];          // "ip"
    char _message[4096];         // "message"
    int32 m_bySimilarity;        // "bySimilarity"
    int32 m_byRange;             // "byRange"
    std::string m_personName;    // "personName"
    int32 m_year;                // "year"
    int32 m_month;               // "month"
    int32 m_day;                 // "day"
    std::string m_personid;      // "personid"
    int32 m_importantRank;       // "importantRank"
    int32 m_sex;                 // "sex"
    int32 m_facePicNum;          // "facePicNum"
    std::string m_facePicInfo;   // "facePicInfo"
    int32 m_personType;          // "personType"
    int32 m_idType;              // "idType"
    std::string m_province;      // "province"
    std::string m_city;          // "city"
    std::string m_uid;           // "uid"
    std::string m_facePicAddr1;  // "facePicAddr1"
    std::string m_facePicAddr2;  // "facePicAddr2"
    std::string m_facePicAddr3;  // "facePicAddr3"
    int32 m_objectType;          // "objectType"
    char _dbLongitude[32];       // "dbLongitude"
    char _dbLatitude[32];        // "dbLatitude"
    char _dbHeight[32];          // "dbHeight"
    char _dbSpeed[32];           // "dbSpeed"
    char _dbAngle[32];           // "dbAngle"
    uint32 _len;                 // "count": the length of what _data holds
    char* _data;                 // "data", owned
    char* _picData;              // "picData", owned
    int32 _picDataLen;           // "picDataLen": the length of what _picData holds
    char* _encodeBuf;            // owned
    int32 _encodeLen;
};

class FERRIN_API CFLIvsAlarmWithPicResponse : public CFLHeadResponse<cfl::Shape::Plain> {
public:
    CFLIvsAlarmWithPicResponse();
    ~CFLIvsAlarmWithPicResponse() override;
};

#endif
