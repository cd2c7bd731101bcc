// Record status of the function server: "getRecordStatus" asks for the
// record status of one device channel in a time window;
// "funGetRecordStatusPlus" asks for that of a list of cameras on one date,
// the request carried as a document that encode() builds. Both are answered
// with one text, "day".
//
//   status request       URL-form through 2048 bytes both ways; the salt
//                        travels as "useless" between "token" and "nvrIp"
//                        and is not read back
//   status plus request  the head alone; the document travels as the large body:
//                          <Record type=".." day=".." count="n">
//                            <list camaraID=".."/> ... one per camera
//                          </Record>
//   answers              TinyXML "day" (optional), no salt
//
// The answers and the status plus request are twins of the client unit's
// (CFL_CU_RecordStatus.h): one definition serves both units, and its
// contract (the answers' "day", the document, encode() and decode()) is
// stated once on it (protocol/detail/CFL_TwinRecordStatus.h). What differs
// here: the status request names a device channel and a time window, with
// the device's address and account, and carries the salt.
#ifndef CFL_FUN_RECORDSTATUS_H
#define CFL_FUN_RECORDSTATUS_H

#include <list>
#include <string>

#include "../CFL_Message.h"

// Members in declaration order; the pairs travel in another order (see the
// source). The device password is an ordinary field: written and read as
// given, never logged.
class FERRIN_API CFLGetRecordStatusRequest : public CFLMessageRequest {
public:
    CFLGetRecordStatusRequest();
    ~CFLGetRecordStatusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int32 _type;            // "type"
    char _deviceId[64];     // "id"
    int32 _channel;         // "channelno"
    uint32 _beginTime;      // "begintime"
    uint32 _endTime;        // "endtime"
    uint32 _devType;        // "devtype"
    char _devIp[64];        // "devip"
    uint16 _devPort;        // "devport"
    char _userName[64];     // "username"
    char _userPsw[64];      // "userpsw"
    uint32 _streamType;     // "streamtype"
    uint32 _prot;           // "prot"
    uint32 _forceKeyFrame;  // "keyframe"
    char _rtspUrl[1024];    // "url"
    uint32 _token;          // "token"
    char _channelIp[64];    // "nvrIp"
    uint16 _channelPort;    // "channelPort"
    uint32 _cvrType;        // "cvrType"
    char _streamIds[512];   // "_streamIds", the last pair
};

// The days answer.
class FERRIN_API CFLGetRecordStatusResponse : public CFLMessageResponse {
public:
    CFLGetRecordStatusResponse();
    ~CFLGetRecordStatusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

// The status plus request: the head alone; the host calls encode(), sets
// url and attaches the document as the large body; decode() reads it back
// (as the client unit's twin, CFLCUGetRecordStatusPlusRequest).
class FERRIN_API CFLFunGetRecordStatusPlusRequest : public CFLMessageRequest {
public:
    CFLFunGetRecordStatusPlusRequest();
    ~CFLFunGetRecordStatusPlusRequest() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    int encode();
    int decode(char* buf, int len);

    int32 _type;                           // attribute "type" of "Record"
    char _date[10];                        // attribute "day"
    std::list<std::string> _camaraIDList;  // one "list" with "camaraID" each
    char* _encodebuf;                      // the encoded document, owned
    int32 _encodelen;                      // its length without the NUL
};

// The answer of "funGetRecordStatusPlus" (code 2046): the same body as
// CFLGetRecordStatusResponse.
class FERRIN_API CFLFunGetRecordStatusPlusResponse : public CFLMessageResponse {
public:
    CFLFunGetRecordStatusPlusResponse();
    ~CFLFunGetRecordStatusPlusResponse() override;
    int serialize() override;
    int deserialize(char* data, int len) override;

    char _days[128];  // "day"
};

#endif
